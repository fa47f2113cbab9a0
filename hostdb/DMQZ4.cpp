/*
 * Manages two named Qt connections, one to the host database and one to the internal key tables,
 * and runs statements on them. Each opening function builds a connection text and hands it to
 * oeffne, which registers the connection; on success the sorted table list is stored for later
 * name lookups. Queries go through stelleZusammen, which joins statement, filter, school-owner
 * condition and order and binds the values. That condition depends on m_aktuellerZugriff, so a
 * connection has to be opened before a query can be filtered correctly.
 */
#include "hostdb/DMQZ4.h"

#include "app/messages/Meldung.h"
#include "app/start/LogDatei.h"
#include "hostdb/DatenbankFehler.h"
#include "hostdb/Datenlink.h"
#include "hostdb/Pfadsuche.h"
#include "hostdb/Verbindungsstring.h"
#include "hostdb/Verbindungstext.h"

#include <QAtomicInt>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>

namespace {

// Qt keeps connections in a process-wide registry by name, and adding a name twice replaces the
// earlier connection. The counter is shared by both stems, so the first data module of a process
// gets "varnik0" and "varnikintern1", the next one "varnik2" and "varnikintern3".
QString naechsterName(const char* Stamm)
{
    static QAtomicInt zaehler;
    return QLatin1String(Stamm) + QString::number(zaehler.fetchAndAddRelaxed(1));
}

// The one ordering for the table lists: sortierteTabellen sorts by it, and tabellenname and
// TabelleExistiert search by it. If one of them used another comparison, the binary searches would
// miss tables that exist.
bool kleiner(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) < 0;
}

// The tables of the connected database alone. Qt's own list of a PostgreSQL
// server holds every schema the login can see (other schemas' tables with
// their schema's name in front), and through ODBC every database of a
// MariaDB/MySQL server the login can see; a namesake there could shadow the
// school's table. Qt's MySQL driver lists the connected database already.
// Other ODBC servers refuse the MySQL form and keep Qt's list (SQL Server's
// and PostgreSQL's ODBC drivers list the connected database only).
QStringList tabellenDerDatenbank(const QSqlDatabase& Db)
{
    QString sql;
    if (Db.driverName() == QLatin1String("QPSQL"))
        sql = QStringLiteral("SELECT table_name FROM information_schema.tables WHERE table_schema = "
                             "current_schema() AND table_type = 'BASE TABLE'");
    else if (Db.driverName() == QLatin1String("QODBC"))
        sql = QStringLiteral("SELECT table_name FROM information_schema.tables WHERE table_schema = DATABASE() "
                             "AND table_type = 'BASE TABLE'");
    else
        return Db.tables(QSql::Tables);
    QStringList namen;
    QSqlQuery q(Db);
    // A server that refuses the statement is not an error here; Qt's own list takes its place and
    // nothing is reported.
    if (!q.exec(sql))
        return Db.tables(QSql::Tables);
    while (q.next())
        namen << q.value(0).toString();
    return namen;
}

QStringList sortierteTabellen(const QSqlDatabase& Db, bool MitSystemtabellen)
{
    QStringList namen = tabellenDerDatenbank(Db);
    // System tables are appended before the sort, so the result is one sorted list whichever way
    // it was filled.
    if (MitSystemtabellen)
        namen += Db.tables(QSql::SystemTables);
    std::sort(namen.begin(), namen.end(), kleiner);
    return namen;
}

// Binary search without regard to case: with "Schueler" in the list, "SCHUELER" yields "Schueler".
// The list must come from sortierteTabellen. lower_bound only gives the first entry not less than
// Name, so equality is checked separately.
QString tabellenname(const QStringList& Liste, const QString& Name)
{
    const auto it = std::lower_bound(Liste.cbegin(), Liste.cend(), Name, kleiner);
    if (it != Liste.cend() && it->compare(Name, Qt::CaseInsensitive) == 0)
        return *it;
    return Name;
}

void meldeOeffnen(const QString& Anweisung, const tVarnikZugriff& A, bool Silent)
{
    if (!Silent)
        ZeigeMeldung(QStringLiteral("Varnik-Datenbank öffnen"), Anweisung, MeldungsDaten(A.DBDateiname), miFehler,
                     MeldungsButton::OK);
}

// Doubles quotes inside the text, so a'b becomes 'a''b'. Used for message texts; values of
// statements are bound instead.
QString inEinfachenAnfuehrungen(const QString& Text)
{
    QString t = Text;
    return u'\'' + t.replace(QStringLiteral("'"), QStringLiteral("''")) + u'\'';
}

// The school-owner number is an integer column; bind it as one.
QVariant schulnrWert(const QString& SchulNrEigner)
{
    // " 123 " is bound as the number 123; text that is no whole number is bound unchanged as text.
    bool ok = false;
    const qlonglong zahl = SchulNrEigner.trimmed().toLongLong(&ok);
    return ok ? QVariant(zahl) : QVariant(SchulNrEigner);
}

} // namespace

QString SichtbarFilter()
{
    return QStringLiteral("WHERE Sichtbar = '+'");
}

TDMQZ4::TDMQZ4() : m_name(naechsterName("varnik")), m_internName(naechsterName("varnikintern")) {}

TDMQZ4::~TDMQZ4()
{
    for (const QString& name : {m_name, m_internName}) {
        if (QSqlDatabase::contains(name)) {
            // The handle is a temporary that is gone at the end of this statement. removeDatabase
            // must not run while a handle or query still uses the connection. The argument false
            // keeps Qt from opening a closed connection just to close it.
            QSqlDatabase::database(name, false).close();
            QSqlDatabase::removeDatabase(name);
        }
    }
}

// Yields an invalid QSqlDatabase when the name is not registered; its isOpen() is false, so
// callers can ask it without checking first. A closed connection is returned closed, not reopened.
QSqlDatabase TDMQZ4::Verbindung() const
{
    return QSqlDatabase::contains(m_name) ? QSqlDatabase::database(m_name, false) : QSqlDatabase();
}

QSqlDatabase TDMQZ4::InternVerbindung() const
{
    return QSqlDatabase::contains(m_internName) ? QSqlDatabase::database(m_internName, false) : QSqlDatabase();
}

bool TDMQZ4::IstVarnikDBOffen() const
{
    return Verbindung().isOpen();
}

void TDMQZ4::CloseDBVarnik()
{
    if (QSqlDatabase::contains(m_name)) {
        QSqlDatabase::database(m_name, false).close();
        QSqlDatabase::removeDatabase(m_name);
    }
    // An empty m_kennung marks that no host connection is open, which OeffneLeseverbindungWie
    // relies on. The table list and the access record keep their last values.
    m_kennung.clear();
}

void TDMQZ4::CloseDBVarnikIntern()
{
    if (QSqlDatabase::contains(m_internName)) {
        QSqlDatabase::database(m_internName, false).close();
        QSqlDatabase::removeDatabase(m_internName);
    }
}

// Registers and opens one connection under the given name. Kennung is written only on success. On
// failure the name is removed from the registry again, the error is logged and shown, and false is
// returned; this happens regardless of any Silent flag, which is not passed down here.
bool TDMQZ4::oeffne(const QString& Verbindungsname, const QString& CS, const QString& Basisordner, bool NurLesen,
                    const QString& Caption, QString& Kennung)
{
    const tQtZiel ziel = OrdneProviderZu(CS, Basisordner, NurLesen);
    if (!ziel.Gueltig()) {
        SchreibeLog(Caption + QStringLiteral(": ") + ziel.Fehler);
        ZeigeFehlermeldung(Caption, ziel.Fehler);
        return false;
    }
    SchreibeLog(QStringLiteral("Datenbank öffnen: ") + ziel.Beschreibung());
    // Declared outside the block below because the error text is still needed after the handle has
    // gone.
    QString fehlertext;
    {
        // The block ends the life of db before removeDatabase runs on the failure path; with the
        // handle alive Qt would warn that the connection is still in use. On success the registry
        // keeps the connection after db is gone.
        QSqlDatabase db = QSqlDatabase::addDatabase(ziel.Treiber, Verbindungsname);
        db.setDatabaseName(ziel.Datenbankname);
        db.setHostName(ziel.Server);
        db.setPort(ziel.Port);
        db.setUserName(ziel.Benutzer);
        db.setPassword(ziel.Passwort);
        db.setConnectOptions(ziel.Optionen);
        if (db.open()) {
            // Limits are set on the open connection, so a later SetzeZeitlimit affects only
            // connections opened after it.
            SetzeZeitlimits(db, m_zeitlimit);
            Kennung = ziel.Beschreibung();
            return true;
        }
        const QSqlError f = db.lastError();
        fehlertext = f.databaseText().trimmed();
        // The driver's text is added only when it says something else: database text "A" and
        // driver text "B" give "A B", two equal texts give just one.
        if (!f.driverText().trimmed().isEmpty() && f.driverText().trimmed() != fehlertext)
            fehlertext = (fehlertext.isEmpty() ? QString() : fehlertext + u' ') + f.driverText().trimmed();
    }
    QSqlDatabase::removeDatabase(Verbindungsname);
    SchreibeLog(Caption + QStringLiteral(": ") + fehlertext);
    ZeigeFehlermeldung(Caption, fehlertext);
    return false;
}

// Closes the previous host connection before anything is tried, so a failed call leaves none open.
// A.CS is an output for file-based access: it is overwritten with the text built here.
// m_aktuellerZugriff is replaced only at the end, after the connection has opened.
bool TDMQZ4::VerbindeVarnikDB(tVarnikZugriff& A, bool Silent)
{
    const QString caption = QStringLiteral("Varnik-Datenbank konnte nicht geöffnet werden");
    if (A.ZugriffTyp == ztZentral) {
        CloseDBVarnik();
        // The login may fill A.CS, so the check for an empty text has to follow it. Without an
        // installed login the record must already carry its connection text.
        if (m_zentralAnmeldung && !m_zentralAnmeldung(A, Silent))
            return false;
        if (A.CS.trimmed().isEmpty())
            return false;
        if (!oeffne(m_name, A.CS, QString(), false,
                    QStringLiteral("Varnikzentral-Datenbank konnte nicht geöffnet werden"), m_kennung))
            return false;
        // Central access also lists system tables; the file-based branch below asks for ordinary
        // tables only.
        m_tabellen = sortierteTabellen(Verbindung(), true);
        m_aktuellerZugriff = A;
        return true;
    }

    CloseDBVarnik();
    QString basisordner;
    if (A.ZugriffTyp == ztUDL) {
        QFile datei(A.DBDateiname);
        // The file is opened in the last condition, so an empty name and a path that is no regular
        // file never reach open().
        if (A.DBDateiname.isEmpty() || !QFileInfo(A.DBDateiname).isFile() || !datei.open(QIODevice::ReadOnly)) {
            meldeOeffnen(QStringLiteral("MS-Verknüpfungsdatei für Varnik-Datenbank nicht gefunden!"), A, Silent);
            return false;
        }
        const QString provider = DatenlinkProviderZeile(DatenlinkText(datei.readAll()));
        if (provider.isEmpty()) {
            meldeOeffnen(QStringLiteral("MS-Verknüpfungsdatei: Keine Provider-Information gefunden!"), A, Silent);
            return false;
        }
        A.CS = provider;
        // The data-link file's own folder is passed on as the base folder, not the program's
        // working directory.
        basisordner = QFileInfo(A.DBDateiname).absolutePath();
    } else {
        if (A.DBDateiname.isEmpty() || !QFileInfo(A.DBDateiname).isFile()) {
            meldeOeffnen(QStringLiteral("Varnik-Datenbank nicht gefunden!"), A, Silent);
            return false;
        }
        A.CS = MDBVerbindungstext(A.DBDateiname);
        basisordner = QFileInfo(A.DBDateiname).absolutePath();
    }
    // Runs after both branches because it works on the record whose CS they have just set.
    ErgaenzeVerbindungstext(A, m_jetPasswort);

    if (!oeffne(m_name, A.CS, basisordner, false, caption, m_kennung))
        return false;
    m_tabellen = sortierteTabellen(Verbindung(), false);
    m_aktuellerZugriff = A;
    return true;
}

// Copies the finished connection text from Vorbild instead of building it again, and takes over
// its table list without a query. An empty m_kennung means that Vorbild has nothing open, so there
// is nothing to follow.
bool TDMQZ4::OeffneLeseverbindungWie(const TDMQZ4& Vorbild)
{
    const tVarnikZugriff& A = Vorbild.m_aktuellerZugriff;
    // Vorbild's connection itself belongs to its thread: only its records are read here.
    if (A.ZugriffTyp == ztZentral || Vorbild.m_kennung.isEmpty() || A.CS.isEmpty())
        return false;
    CloseDBVarnik();
    if (!oeffne(m_name, A.CS, QFileInfo(A.DBDateiname).absolutePath(), true,
                QStringLiteral("Varnik-Datenbank konnte nicht geöffnet werden"), m_kennung))
        return false;
    m_tabellen = Vorbild.m_tabellen;
    m_aktuellerZugriff = A;
    m_jetPasswort = Vorbild.m_jetPasswort;
    return true;
}

bool TDMQZ4::VerbindeVarnikInternDB(const QString& Datei, const QString& CS)
{
    const QString datei = LoeseGrossKleinAuf(Datei);
    // With a connection text given, the file need not exist; the check applies only when the file
    // itself is to be opened. The messages show the name as configured, not the resolved one.
    if (CS.isEmpty() && !QFileInfo(datei).isFile()) {
        if (!Datei.isEmpty()) {
            const QFileInfo info(Datei);
            ZeigeMeldung(QStringLiteral("VarnikIntern-Datenbank öffnen"),
                         QStringLiteral("VarnikIntern-Datenbank ") + inEinfachenAnfuehrungen(Datei) +
                             QStringLiteral("nicht gefunden!"),
                         QStringLiteral("Kopieren Sie die Datei ") +
                             MeldungsDaten(inEinfachenAnfuehrungen(info.fileName())) +
                             QStringLiteral(" aus dem Varnik-Ordner \"\\KeyTabs\"\r\rin den Ordner  ") +
                             MeldungsDaten(inEinfachenAnfuehrungen(info.path() + u'/')),
                         miFehler, MeldungsButton::OK);
        } else {
            ZeigeKurzMeldung(QStringLiteral("VarnikIntern-Datenbank kann nicht geöffnet öffnen"), miFehler,
                             MeldungsButton::OK);
        }
        return false;
    }
    CloseDBVarnikIntern();
    const QString text = InternVerbindungstext(datei, CS, m_jetPasswort);
    // A local is used so that m_kennung goes on describing the host connection.
    QString kennung;
    if (!oeffne(m_internName, text, QFileInfo(datei).absolutePath(), true,
                QStringLiteral("VarnikIntern-Datenbank konnte nicht geöffnet werden"), kennung))
        return false;
    m_internTabellen = sortierteTabellen(InternVerbindung(), false);
    return true;
}

// The query finds its connection by name, so it belongs to whatever is registered under m_name.
std::unique_ptr<tAbfrage> TDMQZ4::CreateQry(int Cursorart) const
{
    return std::make_unique<tAbfrage>(m_name, Cursorart);
}

std::unique_ptr<tAbfrage> TDMQZ4::CreateQryIntern(int Cursorart) const
{
    return std::make_unique<tAbfrage>(m_internName, Cursorart);
}

QString TDMQZ4::GetDBTabellenname(const QString& Name) const
{
    return tabellenname(m_tabellen, Name);
}

QString TDMQZ4::SelectAlle(const QString& Tabelle) const
{
    return QStringLiteral("SELECT * FROM ") + GetDBTabellenname(Tabelle);
}

QString TDMQZ4::GetInternTabellenname(const QString& Name) const
{
    return tabellenname(m_internTabellen, Name);
}

bool TDMQZ4::TabelleExistiert(const QString& Name) const
{
    // Needs the order of sortierteTabellen; before a database has been opened the list is empty
    // and the answer is false.
    return std::binary_search(m_tabellen.cbegin(), m_tabellen.cend(), Name, kleiner);
}

// Joins the parts with line breaks and binds the values in the order of their "?". For example,
// "SELECT * FROM X" with "WHERE Jahr = ?" and central access gives a second line with the filter
// and a third with " AND SchulnrEigner = ?". Conditions therefore belong in Filter, beginning with
// WHERE, not in SQL.
bool TDMQZ4::stelleZusammen(const QSqlDatabase& Db, const QString& SQL, const QString& Filter, const QString& Order,
                            bool MitSchulnrEigner, int Modus, tAbfrage& Q, const QVariantList& Werte, bool Melden)
{
    // A closed connection yields false without a message, even when Melden is set.
    if (!Db.isOpen())
        return false;
    // Ends the query's previous use, so one tAbfrage can serve several statements in turn.
    Q.Schliessen();
    QStringList zeilen{SQL};
    QVariantList werte = Werte;
    if (!Filter.isEmpty())
        zeilen.append(Filter.startsWith(u' ') ? Filter : u' ' + Filter);
    if (MitSchulnrEigner && m_aktuellerZugriff.ZugriffTyp == ztZentral) {
        zeilen.append(Filter.isEmpty() ? QStringLiteral(" WHERE SchulnrEigner = ?")
                                       : QStringLiteral(" AND SchulnrEigner = ?"));
        // Appended last because its "?" follows those of SQL and Filter; Order comes after it and
        // must not contain a placeholder of its own.
        werte.append(schulnrWert(m_aktuellerZugriff.SchulNrEigner));
    }
    if (!Order.isEmpty())
        zeilen.append(Order.startsWith(u' ') ? Order : u' ' + Order);
    // Any other mode is refused before the statement reaches the database.
    if (Modus != 0 && Modus != 1)
        return false;
    if (!Q.Ausfuehren(zeilen.join(u'\n'), werte)) {
        if (Melden)
            ZeigeFehlermeldung(QStringLiteral("Fehler bei Datenbankabfrage"), Q.Fehlertext());
        return false;
    }
    // Mode 0 succeeds even when no row was found, so callers must test for a first row. Mode 1
    // gives false without a message when the statement ran but affected nothing.
    return Modus == 0 || Q.BetroffeneZeilen() >= 1;
}

bool TDMQZ4::OpenOrExecQry(const QString& SQL, const QString& Filter, const QString& Order, bool MitSchulnrEigner,
                           int Modus, tAbfrage& Q, const QVariantList& Werte)
{
    return stelleZusammen(Verbindung(), SQL, Filter, Order, MitSchulnrEigner, Modus, Q, Werte);
}

bool TDMQZ4::FuehreAusStill(const QString& SQL, const QString& Filter, bool MitSchulnrEigner, tAbfrage& Q,
                            const QVariantList& Werte)
{
    // Mode 0 is passed so that zero affected rows still count as success; the final false
    // suppresses the error dialog.
    return stelleZusammen(Verbindung(), SQL, Filter, QString(), MitSchulnrEigner, 0, Q, Werte, false);
}

bool TDMQZ4::OpenOrExecQryIntern(const QString& SQL, const QString& Filter, const QString& Order, int Modus,
                                 tAbfrage& Q, const QVariantList& Werte)
{
    return stelleZusammen(InternVerbindung(), SQL, Filter, Order, false, Modus, Q, Werte);
}

bool TDMQZ4::OpenQry(const QString& SQL, const QString& Filter, const QString& Order, bool MitSchulnrEigner,
                     tAbfrage& Q, const QVariantList& Werte)
{
    // The word is matched exactly, in lower case. It is replaced before assembly, so the
    // school-owner condition can follow the resulting WHERE with AND.
    const QString filter = Filter == QLatin1String("sichtbar") ? SichtbarFilter() : Filter;
    return OpenOrExecQry(SQL, filter, Order, MitSchulnrEigner, 0, Q, Werte);
}

bool TDMQZ4::OpenQryIntern(const QString& SQL, const QString& Filter, const QString& Order, tAbfrage& Q,
                           const QVariantList& Werte)
{
    const QString filter = Filter == QLatin1String("sichtbar") ? SichtbarFilter() : Filter;
    return OpenOrExecQryIntern(SQL, filter, Order, 0, Q, Werte);
}
