#include "hostdb/Abfrage.h"

#include "hostdb/DatenbankFehler.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QSqlError>
#include <QSqlRecord>

tAbfrage::tAbfrage(QString Verbindungsname, int Cursorart)
    : m_verbindungsname(std::move(Verbindungsname)), m_cursorart(Cursorart)
{
}

void tAbfrage::Schliessen()
{
    m_query.finish();
    m_spalten.clear();
    m_gefragt.clear();
}

bool tAbfrage::Ausfuehren(const QString& SQL, const QVariantList& Werte)
{
    Schliessen();
    m_sql = SQL;
    m_werte = Werte;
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
    for (const QVariant& w : Werte)
        m_query.addBindValue(w);
    if (!m_query.exec())
        return false;
    const QSqlRecord satz = m_query.record();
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
    if (m_query.isForwardOnly())
        return false;
    m_query.seek(QSql::BeforeFirstRow);
    return true;
}

int tAbfrage::spalte(const QString& Name) const
{
    // The readers ask for the same few names in every row, each always spelt alike.
    const auto gefragt = m_gefragt.constFind(Name);
    if (gefragt != m_gefragt.constEnd())
        return *gefragt;
    const auto it = m_spalten.constFind(Name.toLower());
    if (it == m_spalten.constEnd())
        throw EDatenbankFehler(QStringLiteral("Das Feld \"") + Name + QStringLiteral("\" wurde nicht gefunden."));
    m_gefragt.insert(Name, *it);
    return *it;
}

bool tAbfrage::IstNull(const QString& Name) const
{
    return m_query.isNull(spalte(Name));
}

QVariant tAbfrage::Wert(const QString& Name) const
{
    const int i = spalte(Name);
    if (m_query.isNull(i))
        return {};
    return m_query.value(i);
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
    const QVariant w = Wert(Name);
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
