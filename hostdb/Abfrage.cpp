/*
 * Runs one SQL statement at a time on a named host connection and turns the fields of the current
 * row into text, numbers and bytes. Ausfuehren prepares, binds and executes, then maps the
 * result's column names to indexes. The value accessors go through spalte, which finds the index,
 * and wertAn, which turns NULL into an empty QVariant before any conversion is tried. The name
 * caches m_gefragt and m_literale belong to the current result, so Schliessen empties them
 * together with m_spalten.
 */
#include "hostdb/Abfrage.h"

#include "hostdb/DatenbankFehler.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QSqlError>
#include <QSqlRecord>

#include <cstring>

tAbfrage::tAbfrage(QString Verbindungsname, int Cursorart)
    : m_verbindungsname(std::move(Verbindungsname)), m_cursorart(Cursorart)
{
}

void tAbfrage::Schliessen()
{
    // finish gives up the result but keeps the prepared statement, which Ausfuehren may still want
    // to run again. The column indexes go, as another result may order its columns differently.
    m_query.finish();
    m_spalten.clear();
    m_gefragt.clear();
    m_literale.clear();
    m_naechstesLiteral = 0;
}

bool tAbfrage::Ausfuehren(const QString& SQL, const QVariantList& Werte)
{
    // Has to be worked out before m_sql takes the new text, or the comparison would hold for every
    // statement.
    const bool erneut = m_wiederverwenden && m_vorbereitet && SQL == m_sql;
    Schliessen();
    m_sql = SQL;
    m_werte = Werte;
    if (!erneut) {
        m_vorbereitet = false;
        const QSqlDatabase db = QSqlDatabase::database(m_verbindungsname, false);
        m_query = QSqlQuery(db);
        // Qt knows forward-only and scrollable; keyset, dynamic and static all scroll.
        // Qt's PostgreSQL driver reads a forward-only result row by row from the
        // server and loses it as soon as another statement runs on the connection;
        // the readers nest statements (a student's grades while walking the
        // class), so there the whole result is fetched at once.
        m_query.setForwardOnly(m_cursorart == 1 && db.driverName() != QLatin1String("QPSQL"));
        if (!m_query.prepare(SQL))
            return false;
        m_vorbereitet = true;
    }
    for (int i = 0; i < Werte.size(); ++i)
        m_query.bindValue(i, Werte[i]);
    if (!m_query.exec()) {
        m_vorbereitet = false; // the next run prepares afresh
        return false;
    }
    const QSqlRecord satz = m_query.record();
    // When two column names differ only in case, the later one wins: ID, Name, id leaves id at
    // column 2.
    for (int i = 0; i < satz.count(); ++i)
        m_spalten.insert(satz.fieldName(i).toLower(), i);
    return true;
}

QString tAbfrage::Fehlertext() const
{
    const QSqlError f = m_query.lastError();
    const QString db = f.databaseText().trimmed();
    const QString treiber = f.driverText().trimmed();
    if (db.isEmpty() || db == treiber)
        return treiber;
    if (treiber.isEmpty())
        return db;
    return db + u' ' + treiber;
}

bool tAbfrage::ZumAnfang()
{
    // The query is asked, not m_cursorart: cursor kind 1 on QPSQL is still scrollable and can go
    // back.
    if (m_query.isForwardOnly())
        return false;
    m_query.seek(QSql::BeforeFirstRow);
    return true;
}

int tAbfrage::spalte(const QString& Name) const
{
    if (const auto schon = m_gefragt.constFind(Name); schon != m_gefragt.constEnd())
        return *schon;
    const auto it = m_spalten.constFind(Name.toLower());
    if (it == m_spalten.constEnd())
        throw EDatenbankFehler(QStringLiteral("Das Feld \"") + Name + QStringLiteral("\" wurde nicht gefunden."));
    m_gefragt.insert(Name, *it);
    return *it;
}

int tAbfrage::spalte(const char* Name) const
{
    const size_t n = m_literale.size();
    for (size_t k = 0; k < n; ++k) {
        // The search begins behind the last hit. With three names asked in order,
        // m_naechstesLiteral is 3 after the last one, and (3 + 0) % 3 leads straight to the first
        // for the next row. An empty list never reaches the division.
        const size_t j = (m_naechstesLiteral + k) % n;
        const tLiteral& l = m_literale[j];
        // The text is compared too: a buffer at the same address may hold another name by now.
        if (l.Name == Name && std::strcmp(l.Text.constData(), Name) == 0) {
            m_naechstesLiteral = j + 1;
            return l.Spalte;
        }
    }
    const int i = spalte(QString::fromUtf8(Name));
    m_literale.push_back({Name, QByteArray(Name), i});
    m_naechstesLiteral = 0;
    return i;
}

bool tAbfrage::IstNull(const QString& Name) const
{
    return m_query.isNull(spalte(Name));
}

QVariant tAbfrage::wertAn(int Spalte) const
{
    if (m_query.isNull(Spalte))
        return {};
    return m_query.value(Spalte);
}

QVariant tAbfrage::Wert(const QString& Name) const
{
    return wertAn(spalte(Name));
}

QString tAbfrage::AlsText(const QVariant& Wert)
{
    if (Wert.isNull())
        return {};
    switch (Wert.typeId()) {
    case QMetaType::QDate:
        return Wert.toDate().toString(QStringLiteral("dd.MM.yyyy"));
    case QMetaType::QDateTime: {
        const QDateTime z = Wert.toDateTime();
        if (z.time() == QTime(0, 0))
            return z.date().toString(QStringLiteral("dd.MM.yyyy"));
        return z.toString(QStringLiteral("dd.MM.yyyy HH:mm:ss"));
    }
    case QMetaType::Double:
    case QMetaType::Float: {
        // 1234.5 reads as 1234,5, without a dot for the thousands.
        QLocale deutsch(QLocale::German, QLocale::Germany);
        deutsch.setNumberOptions(QLocale::OmitGroupSeparator);
        return deutsch.toString(Wert.toDouble(), 'g', QLocale::FloatingPointShortest);
    }
    case QMetaType::QByteArray:
        return QString::fromUtf8(Wert.toByteArray());
    default:
        return Wert.toString();
    }
}

QString tAbfrage::Text(const QString& Name) const
{
    return AlsText(Wert(Name));
}

int tAbfrage::Int(const QString& Name, int NullWert) const
{
    return alsInt(Wert(Name), NullWert);
}

// NullWert stands for NULL only: with NullWert -1, a text such as abc that is no number still
// gives 0.
int tAbfrage::alsInt(const QVariant& w, int NullWert)
{
    if (w.isNull())
        return NullWert;
    bool ok = false;
    const qlonglong zahl = w.toLongLong(&ok);
    if (ok)
        return int(zahl);
    const qlonglong ausText = AlsText(w).trimmed().toLongLong(&ok);
    return ok ? int(ausText) : 0;
}

qint64 tAbfrage::Zahl64(const QString& Name) const
{
    bool ok = false;
    // The detour over the text decides what counts as whole: a double 5.0 becomes 5, but 2.5
    // becomes 2,5 and gives -1. A stored -1 cannot be told from a failure.
    const qint64 zahl = Text(Name).trimmed().toLongLong(&ok);
    return ok ? zahl : -1;
}

double tAbfrage::Float(const QString& Name) const
{
    const QVariant w = Wert(Name);
    if (w.isNull())
        return 0;
    bool ok = false;
    const double zahl = w.toDouble(&ok);
    if (ok)
        return zahl;
    QString text = AlsText(w).trimmed();
    const double ausText = text.replace(u',', u'.').toDouble(&ok);
    return ok ? ausText : 0;
}

QByteArray tAbfrage::Bytes(const QString& Name) const
{
    return Wert(Name).toByteArray();
}
