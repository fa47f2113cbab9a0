/*
 * Makes a copy of the demo school's database that tests may change, as an SQLite file or on a
 * PostgreSQL or MariaDB test server. The constructor creates it together with a data-link file, or
 * leaves the reason in m_fehlt. Konfiguriere then points the program at that link file, while Lies
 * and Fuehre reach the same data through the database's command-line client and AndereVerbindung
 * through a second Qt connection. The destructor drops a copy made on a server.
 */
#include "DemoHostKopie.h"

#include "HostFixture.h"
#include "hostdb/Verbindungstext.h"
#include "support/MariaDBTestServer.h"
#include "support/PostgresTestServer.h"

#include <QAtomicInt>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>

namespace {

const QString kDemo = QStringLiteral(QZ4_DEMO_HOST_DIR);

// Takes the fixed path if it exists, otherwise leaves the search to PATH.
QString psql()
{
    return QFile::exists(QStringLiteral("/usr/bin/psql")) ? QStringLiteral("/usr/bin/psql") : QStringLiteral("psql");
}

QString mariadb()
{
    // The fallback is the client's older name.
    return QFile::exists(QStringLiteral("/usr/bin/mariadb")) ? QStringLiteral("/usr/bin/mariadb")
                                                             : QStringLiteral("mysql");
}

// The client logs in with the school's login; the password goes through the
// environment, not the command line.
QProcess& mitPasswort(QProcess& P)
{
    // Setting an environment replaces the inherited one, so the system's is taken as the base;
    // otherwise PATH and the rest would be lost. The process is returned so that start() can
    // follow directly.
    QProcessEnvironment Umgebung = QProcessEnvironment::systemEnvironment();
    Umgebung.insert(QStringLiteral("MYSQL_PWD"), kMariaDBPasswort);
    P.setProcessEnvironment(Umgebung);
    return P;
}

QStringList mariadbArgumente(const QString& Port)
{
    // The client accepts --no-defaults only as its first argument, so callers append theirs behind
    // this list. The numeric address makes it connect over TCP, where the port counts; with
    // "localhost" it would use the socket.
    return {QStringLiteral("--no-defaults"),
            QStringLiteral("--default-character-set=utf8mb4"),
            QStringLiteral("-h"),
            QStringLiteral("127.0.0.1"),
            QStringLiteral("-P"),
            Port,
            QStringLiteral("-u"),
            kMariaDBBenutzer};
}

} // namespace

std::string tDemoHostKopie::Name(tArt Art)
{
    switch (Art) {
    case SQLite:
        return "SQLite";
    case PostgreSQL:
        return "PostgreSQL";
    case MariaDB:
        return "MariaDB";
    }
    return "?";
}

QString tDemoHostKopie::ServerProvider(tArt Art)
{
    const QString Odbc = Art == PostgreSQL ? PostgresOdbcString() : Art == MariaDB ? MariaDBVerbindung() : QString();
    // Empty for SQLite, and also when the server's helper has no connection to offer.
    if (Odbc.isEmpty())
        return {};
    tVerbindungstext t;
    t.Setze(QStringLiteral("Provider"), QStringLiteral("MSDASQL.1"));
    t.Setze(QStringLiteral("Persist Security Info"), QStringLiteral("False"));
    if (Art == MariaDB) {
        t.Setze(QStringLiteral("User ID"), kMariaDBBenutzer);
        t.Setze(QStringLiteral("Password"), kMariaDBPasswort);
    }
    t.Setze(QStringLiteral("Extended Properties"), Odbc);
    return t.Text();
}

tDemoHostKopie::tDemoHostKopie(tArt Art) : m_art(Art)
{
    QDir().mkpath(m_ordner.filePath(QStringLiteral("KeyTabs")));
    QFile::copy(kDemo + QStringLiteral("/KeyTabs/varnikintern.mdb"),
                m_ordner.filePath(QStringLiteral("KeyTabs/varnikintern.mdb")));
    if (Art == SQLite) {
        if (!QFile::copy(kDemo + QStringLiteral("/Varnik-Demo.db3"), m_ordner.filePath(QStringLiteral("Varnik.db3"))))
            m_fehlt = QStringLiteral("Demo-Datenbank fehlt");
        // QFile::copy takes the permissions along, so a read-only demo file would give a copy that
        // cannot be written.
        QFile(m_ordner.filePath(QStringLiteral("Varnik.db3"))).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        SchreibeDatenlink(m_ordner.filePath(QStringLiteral("Varnik.udl")),
                          QStringLiteral("Provider=SQLite;Data Source=Varnik.db3"));
        return;
    }
    // Shared by both servers. Together with the process ID it keeps names apart between copies and
    // between test programs running side by side: the first copy of process 4711 ends in 4711_0.
    static QAtomicInt zaehler;
    if (Art == MariaDB) {
        const QString Verbindung = MariaDBVerbindung();
        m_port = MariaDBPort();
        if (Verbindung.isEmpty() || m_port.isEmpty()) {
            // m_datenbank is still empty here, which tells the destructor that there is nothing to
            // drop.
            m_fehlt = QString::fromUtf8(MariaDBFehltText());
            return;
        }
        // Set before the database is created, so the destructor also clears away a copy whose
        // loading failed halfway.
        m_datenbank = QStringLiteral("varnik_kopie_%1_%2")
                          .arg(QCoreApplication::applicationPid())
                          .arg(zaehler.fetchAndAddRelaxed(1));
        QProcess Anlegen;
        mitPasswort(Anlegen).start(mariadb(), mariadbArgumente(m_port)
                                                  << QStringLiteral("-e")
                                                  << QStringLiteral("CREATE DATABASE ") + m_datenbank +
                                                         QStringLiteral(" CHARACTER SET utf8mb4"));
        // Has to be finished before the script is loaded, because the second client connects to
        // the new database right away.
        const bool Angelegt = Anlegen.waitForFinished(60000) && Anlegen.exitCode() == 0;
        QProcess Laden;
        // The script is fed through standard input, which has to be set before the process starts.
        Laden.setStandardInputFile(QStringLiteral(QZ4_SOURCE_DIR "/demo/host/varnik-demo-mariadb.sql"));
        mitPasswort(Laden).start(mariadb(), mariadbArgumente(m_port) << m_datenbank);
        if (!Angelegt || !Laden.waitForFinished(120000) || Laden.exitCode() != 0) {
            m_fehlt = QStringLiteral("MariaDB-Kopie nicht angelegt");
            return;
        }
        // Only the Database part changes, up to the next semicolon; server, port and driver stay.
        // In the link file the result stands in double quotes, as its own semicolons would
        // otherwise end the Extended Properties.
        QString Kopie = Verbindung;
        Kopie.replace(QRegularExpression(QStringLiteral("Database=[^;]*")), QStringLiteral("Database=") + m_datenbank);
        // The login in the data-link file, as a school writes it for a server.
        SchreibeDatenlink(m_ordner.filePath(QStringLiteral("Varnik.udl")),
                          QStringLiteral("Provider=MSDASQL.1;Persist Security Info=True;User ID=") + kMariaDBBenutzer +
                              QStringLiteral(";Password=") + kMariaDBPasswort +
                              QStringLiteral(";Extended Properties=\"") + Kopie + u'"');
        return;
    }
    const QString Cs = PostgresOdbcString();
    if (Cs.isEmpty()) {
        m_fehlt = QString::fromUtf8(PostgresFehltText());
        return;
    }
    // "Port=5433" gives 5433. The client needs the port as a separate argument.
    m_port = QRegularExpression(QStringLiteral("Port=(\\d+)")).match(Cs).captured(1);
    m_datenbank =
        QStringLiteral("kopie_%1_%2").arg(QCoreApplication::applicationPid()).arg(zaehler.fetchAndAddRelaxed(1));
    // ON_ERROR_STOP makes psql return an error code when a statement in the script fails; without
    // it a half-loaded copy would pass as complete. -X leaves out the personal startup file.
    auto Lauf = [&](const QStringList& Argumente) {
        QProcess p;
        p.start(psql(),
                QStringList{QStringLiteral("-X"), QStringLiteral("-q"), QStringLiteral("-v"),
                            QStringLiteral("ON_ERROR_STOP=1"), QStringLiteral("-h"), QStringLiteral("127.0.0.1"),
                            QStringLiteral("-p"), m_port, QStringLiteral("-U"), QStringLiteral("varnik")} +
                    Argumente);
        return p.waitForFinished(120000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    };
    // The copy does not exist yet, so the first call connects to the database "postgres". If
    // creating fails, the script is not loaded.
    if (!Lauf({QStringLiteral("-d"), QStringLiteral("postgres"), QStringLiteral("-c"),
               QStringLiteral("CREATE DATABASE ") + m_datenbank}) ||
        !Lauf({QStringLiteral("-d"), m_datenbank, QStringLiteral("-f"),
               QStringLiteral(QZ4_SOURCE_DIR "/demo/host/varnik-demo-postgresql.sql")})) {
        m_fehlt = QStringLiteral("PostgreSQL-Kopie nicht angelegt");
        return;
    }
    QString Kopie = Cs;
    Kopie.replace(QRegularExpression(QStringLiteral("Database=[^;]*")), QStringLiteral("Database=") + m_datenbank);
    SchreibeDatenlink(m_ordner.filePath(QStringLiteral("Varnik.udl")),
                      QStringLiteral("Provider=MSDASQL.1;Extended Properties=\"") + Kopie + u'"');
    // Reached only by a finished PostgreSQL copy; AndereVerbindung connects with it.
    m_odbc = Kopie;
}

// Name has to differ from the connections in use, because addDatabase replaces one of the same
// name. The result of open() is not passed on, so the caller has to ask the returned object
// whether it is open.
QSqlDatabase tDemoHostKopie::AndereVerbindung(const QString& Name) const
{
    if (m_art == MariaDB) {
        QSqlDatabase Db = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), Name);
        Db.setHostName(QStringLiteral("127.0.0.1"));
        Db.setPort(m_port.toInt());
        Db.setDatabaseName(m_datenbank);
        Db.setUserName(kMariaDBBenutzer);
        Db.setPassword(kMariaDBPasswort);
        Db.open();
        return Db;
    }
    // QSQLITE expects the file as database name, QODBC the whole connection string. QMYSQL above
    // takes the parts one by one.
    QSqlDatabase Db =
        QSqlDatabase::addDatabase(m_art == SQLite ? QStringLiteral("QSQLITE") : QStringLiteral("QODBC"), Name);
    Db.setDatabaseName(m_art == SQLite ? m_ordner.filePath(QStringLiteral("Varnik.db3")) : m_odbc);
    Db.open();
    return Db;
}

tDemoHostKopie::~tDemoHostKopie()
{
    if (m_art == MariaDB && !m_datenbank.isEmpty()) {
        QProcess P;
        mitPasswort(P).start(mariadb(), mariadbArgumente(m_port)
                                            << QStringLiteral("-e")
                                            << QStringLiteral("DROP DATABASE IF EXISTS ") + m_datenbank);
        P.waitForFinished(60000);
    }
    // A database cannot be dropped from a session connected to it, hence "postgres". FORCE ends
    // sessions still open on the copy, which would otherwise block the command.
    if (m_art == PostgreSQL && !m_datenbank.isEmpty())
        QProcess::execute(
            psql(), {QStringLiteral("-X"), QStringLiteral("-q"), QStringLiteral("-h"), QStringLiteral("127.0.0.1"),
                     QStringLiteral("-p"), m_port, QStringLiteral("-U"), QStringLiteral("varnik"), QStringLiteral("-d"),
                     QStringLiteral("postgres"), QStringLiteral("-c"),
                     QStringLiteral("DROP DATABASE IF EXISTS ") + m_datenbank + QStringLiteral(" WITH (FORCE)")});
}

void tDemoHostKopie::Konfiguriere(tQZ4Dat& Dat) const
{
    tVarnikZugriff& z = Dat.AdminDaten.VarnikZugriff;
    // The file form serves the server copies too, since their link file leads on to the server.
    z.ZugriffTyp = ztUDL;
    z.DBDateiname = m_ordner.filePath(QStringLiteral("Varnik.udl"));
    z.Intern_DBDateiname = m_ordner.filePath(QStringLiteral("KeyTabs/varnikintern.mdb"));
    // The demo school maps its Spanish course to the row EF1.
    Dat.Parameter.FachErsetzungen = QStringLiteral(";EF1=S8;");
}

// Starts a client process for each call. The options reduce the output to bare rows without
// headings or frames. Columns are split by a bar in sqlite3 and psql but by a tab in the MariaDB
// client, so results compare equally across the three as long as one column is read.
QString tDemoHostKopie::client(const QString& Sql, bool& Ok) const
{
    QProcess p;
    if (m_art == SQLite)
        p.start(QStringLiteral("sqlite3"), {m_ordner.filePath(QStringLiteral("Varnik.db3")), Sql});
    else if (m_art == MariaDB)
        mitPasswort(p).start(mariadb(), mariadbArgumente(m_port)
                                            << QStringLiteral("-N") << QStringLiteral("-B") << QStringLiteral("--raw")
                                            << QStringLiteral("-e") << Sql << m_datenbank);
    else
        p.start(psql(), {QStringLiteral("-X"), QStringLiteral("-q"), QStringLiteral("-A"), QStringLiteral("-t"),
                         QStringLiteral("-v"), QStringLiteral("ON_ERROR_STOP=1"), QStringLiteral("-h"),
                         QStringLiteral("127.0.0.1"), QStringLiteral("-p"), m_port, QStringLiteral("-U"),
                         QStringLiteral("varnik"), QStringLiteral("-d"), m_datenbank, QStringLiteral("-c"), Sql});
    // Also false when the client cannot be started or takes longer than a minute.
    Ok = p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    QString Text = QString::fromUtf8(p.readAllStandardOutput());
    // Removes the one line break that ends the output, so that a single value "12" can be compared
    // directly. Breaks between rows stay.
    if (Text.endsWith(u'\n'))
        Text.chop(1);
    return Text;
}

// The success flag is dropped here, so an empty text can mean no rows or a failed statement.
// Fuehre tells whether it ran.
QString tDemoHostKopie::Lies(const QString& Sql) const
{
    bool Ok = false;
    return client(Sql, Ok);
}

bool tDemoHostKopie::Fuehre(const QString& Sql) const
{
    bool Ok = false;
    client(Sql, Ok);
    return Ok;
}

// For the PostgreSQL copy. Forbidding connections leaves open sessions alive, and ending sessions
// alone would let them connect again, so both are done. The command runs from "postgres" because
// PostgreSQL refuses to close the database a session is connected to.
void tDemoHostKopie::SperreDatenbank() const
{
    QProcess::execute(psql(),
                      {QStringLiteral("-X"), QStringLiteral("-q"), QStringLiteral("-h"), QStringLiteral("127.0.0.1"),
                       QStringLiteral("-p"), m_port, QStringLiteral("-U"), QStringLiteral("varnik"),
                       QStringLiteral("-d"), QStringLiteral("postgres"), QStringLiteral("-c"),
                       QStringLiteral("ALTER DATABASE ") + m_datenbank +
                           QStringLiteral(" ALLOW_CONNECTIONS false; SELECT pg_terminate_backend(pid) FROM "
                                          "pg_stat_activity WHERE datname = '") +
                           m_datenbank + u'\''});
}
