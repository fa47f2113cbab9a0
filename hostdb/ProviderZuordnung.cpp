#include "hostdb/ProviderZuordnung.h"

#include "hostdb/Verbindungstext.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QStringList>

#include <initializer_list>

namespace {

using tStil = tVerbindungstext::tStil;

bool beginntMit(const QString& Text, const char* Anfang)
{
    return Text.startsWith(QLatin1String(Anfang), Qt::CaseInsensitive);
}

bool istAccessDatei(const QString& Datei)
{
    QFile f(Datei);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray kopf = f.read(20).mid(4);
    return kopf.startsWith("Standard Jet DB") || kopf.startsWith("Standard ACE DB");
}

QString absolut(const QString& Datei, const QString& Basisordner)
{
    if (Datei.isEmpty() || QFileInfo(Datei).isAbsolute() || Basisordner.isEmpty())
        return Datei;
    return QDir(Basisordner).absoluteFilePath(Datei);
}

tQtZiel fehler(const QString& Text)
{
    tQtZiel z;
    z.Fehler = Text;
    return z;
}

enum class tServer { Andere, PostgreSQL, MariaDB };

// Which server an ODBC driver serves, by the names its packages register
// ("PostgreSQL Unicode", "MariaDB Unicode", "MySQL ODBC 8.0 Unicode Driver")
// or by its library file (psqlodbcw.so, libmaodbc.so, libmyodbc8w.so).
tServer serverDesTreibers(const QString& Treiber)
{
    const QString t = Treiber.toLower();
    if (t.contains(QLatin1String("postgres")) || t.contains(QLatin1String("psqlodbc")))
        return tServer::PostgreSQL;
    if (t.contains(QLatin1String("mariadb")) || t.contains(QLatin1String("mysql")) ||
        t.contains(QLatin1String("maodbc")) || t.contains(QLatin1String("myodbc")))
        return tServer::MariaDB;
    return tServer::Andere;
}

// The Debian package that brings an ODBC driver, empty when we do not know it.
QString odbcPaket(const QString& Treiber)
{
    const QString t = Treiber.toLower();
    if (serverDesTreibers(Treiber) == tServer::PostgreSQL)
        return QStringLiteral("odbc-postgresql");
    if (serverDesTreibers(Treiber) == tServer::MariaDB)
        return QStringLiteral("odbc-mariadb");
    if (t.contains(QLatin1String("freetds")) || t.contains(QLatin1String("sql server")))
        return QStringLiteral("tdsodbc");
    if (t.contains(QLatin1String("mdbtools")))
        return QStringLiteral("odbc-mdbtools");
    return {};
}

// The first of the keys that has a value; ODBC drivers name one thing in several ways.
QString ersterWert(const tVerbindungstext& Attribute, std::initializer_list<const char*> Schluessel)
{
    for (const char* s : Schluessel)
        if (const QString w = Attribute.GesetzterWert(QLatin1String(s)).trimmed(); !w.isEmpty())
            return w;
    return {};
}

// The connect options of each Qt driver: the one place where settings that
// only one driver knows are made. SSL settings come from the ODBC attributes
// of the same meaning.
QString treiberOptionen(const QString& Treiber, const tVerbindungstext& Attribute, bool NurLesen)
{
    QStringList o;
    const auto uebernimm = [&](const char* OdbcName, const char* Option) {
        if (const QString w = Attribute.GesetzterWert(QLatin1String(OdbcName)).trimmed(); !w.isEmpty())
            o << QLatin1String(Option) + u'=' + w;
    };
    if (Treiber == QLatin1String("QSQLITE")) {
        o << QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000");
        if (NurLesen)
            o << QStringLiteral("QSQLITE_OPEN_READONLY");
    } else if (Treiber == QLatin1String("QPSQL")) {
        // libpq's own keywords.
        uebernimm("SSLmode", "sslmode");
        uebernimm("SSLrootcert", "sslrootcert");
        uebernimm("SSLcert", "sslcert");
        uebernimm("SSLkey", "sslkey");
    } else if (Treiber == QLatin1String("QMYSQL")) {
        uebernimm("SSLCA", "SSL_CA");
        uebernimm("SSLCAPATH", "SSL_CAPATH");
        uebernimm("SSLCERT", "SSL_CERT");
        uebernimm("SSLKEY", "SSL_KEY");
        uebernimm("SSLCIPHER", "SSL_CIPHER");
        uebernimm("SOCKET", "UNIX_SOCKET");
    }
    return o.join(u';');
}

tQtZiel sqlite(const QString& Datei, bool NurLesen)
{
    tQtZiel z;
    z.Treiber = QStringLiteral("QSQLITE");
    z.Datenbankname = Datei;
    z.NurLesen = NurLesen;
    z.Optionen = treiberOptionen(z.Treiber, tVerbindungstext(), NurLesen);
    return z;
}

tQtZiel odbc(const tVerbindungstext& Odbc, bool NurLesen)
{
    tQtZiel z;
    z.Treiber = QStringLiteral("QODBC");
    z.NurLesen = NurLesen;
    // Qt 6.4 hands the string to the driver with its terminating NUL counted
    // in; after a final ";" some drivers (MariaDB's) read that NUL as one
    // more attribute and refuse the whole string.
    z.Datenbankname = Odbc.Text();
    if (z.Datenbankname.endsWith(u';'))
        z.Datenbankname.chop(1);
    if (!QSqlDatabase::isDriverAvailable(z.Treiber))
        z.Fehler = QStringLiteral("Für diese Verbindung wird der ODBC-Treiber von Qt benötigt (Paket "
                                  "libqt6sql6-odbc).");
    return z;
}

// A server that Qt has a driver of its own for: the ODBC attributes say where
// it is; user and password come apart.
tQtZiel nativerServer(tServer Server, const tVerbindungstext& Attribute, const QString& Benutzer,
                      const QString& Passwort, bool NurLesen)
{
    tQtZiel z;
    const bool pg = Server == tServer::PostgreSQL;
    z.Treiber = pg ? QStringLiteral("QPSQL") : QStringLiteral("QMYSQL");
    if (!QSqlDatabase::isDriverAvailable(z.Treiber))
        return fehler(pg ? QStringLiteral("PostgreSQL-Verbindungen benötigen den PostgreSQL-Treiber von Qt (Paket "
                                          "libqt6sql6-psql).")
                         : QStringLiteral("MariaDB- und MySQL-Verbindungen benötigen den MySQL-Treiber von Qt (Paket "
                                          "libqt6sql6-mysql)."));
    z.Server = ersterWert(Attribute, {"Server", "Servername", "Host"});
    bool ok = false;
    const int port = ersterWert(Attribute, {"Port"}).toInt(&ok);
    z.Port = ok && port > 0 ? port : -1;
    z.Datenbankname = ersterWert(Attribute, {"Database", "DB", "Dbname"});
    z.Benutzer = Benutzer;
    z.Passwort = Passwort;
    z.NurLesen = NurLesen;
    z.Optionen = treiberOptionen(z.Treiber, Attribute, NurLesen);
    return z;
}

// Qt's ODBC driver appends user and password to a DSN unquoted; braces keep a
// ";" inside them from starting a new attribute.
QString odbcAnmeldewert(const QString& Wert)
{
    return tVerbindungstext::Wertform(Wert, tStil::Odbc);
}

tQtZiel msdasql(const tVerbindungstext& Ole, bool NurLesen)
{
    // The last user the string names counts, unless it is the empty one the
    // host appends when no database user is configured.
    const QString benutzer = Ole.GesetzterWert(QStringLiteral("User ID"));
    const QString passwort = Ole.GesetzterWert(QStringLiteral("Password"));
    const QString erweitert = Ole.Wert(QStringLiteral("Extended Properties"));
    tVerbindungstext angaben(tStil::Odbc);
    QString dsn;
    if (!erweitert.trimmed().isEmpty()) {
        angaben = tVerbindungstext::Lies(erweitert, tStil::Odbc);
        if (!angaben.Hat(QStringLiteral("DRIVER")) && !angaben.Hat(QStringLiteral("SERVER")))
            dsn = angaben.Wert(QStringLiteral("DSN")).trimmed();
    } else {
        dsn = Ole.Wert(QStringLiteral("Data Source")).trimmed();
        if (dsn.isEmpty())
            return fehler(QStringLiteral("Die MSDASQL-Verbindung nennt weder eine ODBC-Datenquelle (Data Source) "
                                         "noch eine Treiberangabe (Extended Properties)."));
    }
    const QString katalog = Ole.Wert(QStringLiteral("Initial Catalog"));

    // What the DSN's entry says, and over it what the string itself says.
    tVerbindungstext attribute = dsn.isEmpty() ? tVerbindungstext(tStil::Odbc) : OdbcDatenquelle(dsn);
    for (const auto& p : angaben.Paare())
        if (p.first.compare(QLatin1String("DSN"), Qt::CaseInsensitive) != 0)
            attribute.Setze(p.first, p.second);
    if (!katalog.isEmpty())
        attribute.Setze(QStringLiteral("Database"), katalog);
    const QString uid = !benutzer.isEmpty() ? benutzer : ersterWert(attribute, {"UID", "User", "Username"});
    const QString pwd = !passwort.isEmpty() ? passwort : ersterWert(attribute, {"PWD", "Password"});
    const QString treiber = attribute.Wert(QStringLiteral("Driver")).trimmed();
    if (const tServer s = serverDesTreibers(treiber); s != tServer::Andere)
        return nativerServer(s, attribute, uid, pwd, NurLesen);

    if (!dsn.isEmpty()) {
        // Qt opens a name without driver or server as a DSN of its own; the
        // ODBC driver reads the DSN's own login when none is given.
        tQtZiel z = odbc(tVerbindungstext(tStil::Odbc), NurLesen);
        z.Datenbankname = dsn;
        z.Benutzer = odbcAnmeldewert(!benutzer.isEmpty() ? benutzer : angaben.GesetzterWert(QStringLiteral("UID")));
        z.Passwort = odbcAnmeldewert(!passwort.isEmpty() ? passwort : angaben.GesetzterWert(QStringLiteral("PWD")));
        return z;
    }
    if (!uid.isEmpty())
        angaben.Setze(QStringLiteral("UID"), uid);
    if (!pwd.isEmpty())
        angaben.Setze(QStringLiteral("PWD"), pwd);
    if (!katalog.isEmpty())
        angaben.Setze(QStringLiteral("DATABASE"), katalog);
    if (const QString paket = odbcPaket(treiber);
        !paket.isEmpty() && !treiber.contains(u'/') && !IstOdbcTreiberInstalliert(treiber))
        return fehler(QStringLiteral("Der ODBC-Treiber \"") + treiber +
                      QStringLiteral("\" ist nicht installiert (Paket ") + paket + QStringLiteral(")."));
    return odbc(angaben, NurLesen);
}

tQtZiel sqlServer(const tVerbindungstext& Ole, bool NurLesen)
{
    if (!IstOdbcTreiberInstalliert(QStringLiteral("FreeTDS")))
        return fehler(QStringLiteral("SQL-Server-Verbindungen benötigen den ODBC-Treiber FreeTDS (Paket tdsodbc)."));
    QString server = Ole.Wert(QStringLiteral("Data Source")).trimmed();
    if (server.startsWith(QLatin1String("tcp:"), Qt::CaseInsensitive))
        server.remove(0, 4);
    QString port = QStringLiteral("1433");
    const qsizetype komma = server.indexOf(u',');
    if (komma >= 0) {
        port = server.mid(komma + 1).trimmed();
        server = server.left(komma).trimmed();
    }
    tVerbindungstext o(tStil::Odbc);
    o.Setze(QStringLiteral("Driver"), QStringLiteral("FreeTDS"));
    o.Setze(QStringLiteral("Server"), server);
    if (!server.contains(u'\\')) // a named instance is found through the server's browser service
        o.Setze(QStringLiteral("Port"), port);
    o.Setze(QStringLiteral("Database"), Ole.Wert(QStringLiteral("Initial Catalog")));
    o.Setze(QStringLiteral("UID"), Ole.GesetzterWert(QStringLiteral("User ID")));
    o.Setze(QStringLiteral("PWD"), Ole.GesetzterWert(QStringLiteral("Password")));
    o.Setze(QStringLiteral("TDS_Version"), QStringLiteral("7.4"));
    o.Setze(QStringLiteral("ClientCharset"), QStringLiteral("UTF-8"));
    return odbc(o, NurLesen);
}

tQtZiel access(const QString& Datei, bool NurLesen)
{
    Q_UNUSED(NurLesen)
    if (!IstOdbcTreiberInstalliert(QStringLiteral("MDBTools")))
        return fehler(QStringLiteral("Access-Dateien benötigen den ODBC-Treiber MDBTools (Paket odbc-mdbtools)."));
    tVerbindungstext o(tStil::Odbc);
    o.Setze(QStringLiteral("Driver"), QStringLiteral("MDBTools"));
    o.Setze(QStringLiteral("DBQ"), Datei);
    // The MDBTools driver only reads; saving into an Access file is not possible here.
    return odbc(o, true);
}

} // namespace

bool IstSQLiteDatei(const QString& Datei)
{
    QFile f(Datei);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    return f.read(16) == QByteArray("SQLite format 3\0", 16);
}

tQtZiel OrdneProviderZu(const QString& CS, const QString& Basisordner, bool NurLesen)
{
    const tVerbindungstext ole = tVerbindungstext::Lies(CS);
    const QString provider = ole.Wert(QStringLiteral("Provider")).trimmed();
    const QString quelle = ole.Wert(QStringLiteral("Data Source")).trimmed();
    const QString datei = absolut(quelle, Basisordner);

    // The content decides, whatever provider or extension the string names:
    // the embedded default is an SQLite file behind a data-link file.
    if (!quelle.isEmpty() && QFileInfo(datei).isFile() && IstSQLiteDatei(datei))
        return sqlite(datei, NurLesen);
    if (provider.compare(QLatin1String("SQLite"), Qt::CaseInsensitive) == 0) {
        // The driver would create an empty database under a wrong name.
        if (!QFileInfo(datei).isFile())
            return fehler(QStringLiteral("Die Datenbankdatei \"") + datei + QStringLiteral("\" wurde nicht gefunden."));
        return fehler(QStringLiteral("Die Datei \"") + datei + QStringLiteral("\" ist keine SQLite-Datenbank."));
    }
    if (beginntMit(provider, "MSDASQL"))
        return msdasql(ole, NurLesen);
    if (beginntMit(provider, "SQLOLEDB") || beginntMit(provider, "SQLNCLI") || beginntMit(provider, "MSOLEDBSQL"))
        return sqlServer(ole, NurLesen);
    if (beginntMit(provider, "Microsoft.Jet.OLEDB") || beginntMit(provider, "Microsoft.ACE.OLEDB")) {
        if (!QFileInfo(datei).isFile())
            return fehler(QStringLiteral("Die Datenbankdatei \"") + datei + QStringLiteral("\" wurde nicht gefunden."));
        if (!istAccessDatei(datei))
            return fehler(QStringLiteral("Die Datei \"") + datei +
                          QStringLiteral("\" ist weder eine Access- noch eine SQLite-Datenbank."));
        return access(datei, NurLesen);
    }
    return fehler(QStringLiteral("Provider \"") + provider + QStringLiteral("\" wird unter Linux nicht unterstützt."));
}

QString tQtZiel::Beschreibung() const
{
    QString ort = Datenbankname;
    if (Treiber == QLatin1String("QODBC") && Datenbankname.contains(u'='))
        ort = MaskierterVerbindungstext(Datenbankname, tVerbindungstext::tStil::Odbc);
    else if (Treiber == QLatin1String("QPSQL") || Treiber == QLatin1String("QMYSQL"))
        ort = (Server.isEmpty() ? QStringLiteral("localhost") : Server) +
              (Port > 0 ? u':' + QString::number(Port) : QString()) + u'/' + Datenbankname;
    QString text = Treiber + QStringLiteral(": ") + ort;
    if (!Benutzer.isEmpty())
        text += QStringLiteral(" (Benutzer ") + Benutzer + u')';
    if (NurLesen)
        text += QStringLiteral(" [nur lesen]");
    return text;
}
