#include "hostdb/ProviderZuordnung.h"

#include "hostdb/Verbindungstext.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>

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

tQtZiel sqlite(const QString& Datei, bool NurLesen)
{
    tQtZiel z;
    z.Treiber = QStringLiteral("QSQLITE");
    z.Datenbankname = Datei;
    z.NurLesen = NurLesen;
    z.Optionen = QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000");
    if (NurLesen)
        z.Optionen += QStringLiteral(";QSQLITE_OPEN_READONLY");
    return z;
}

tQtZiel odbc(const tVerbindungstext& Odbc, bool NurLesen)
{
    tQtZiel z;
    z.Treiber = QStringLiteral("QODBC");
    z.NurLesen = NurLesen;
    z.Datenbankname = Odbc.Text();
    if (!QSqlDatabase::isDriverAvailable(z.Treiber))
        z.Fehler = QStringLiteral("Für diese Verbindung wird der ODBC-Treiber von Qt benötigt (Paket "
                                  "libqt6sql6-odbc).");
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
    const QString benutzer = Ole.Wert(QStringLiteral("User ID"));
    const QString passwort = Ole.Wert(QStringLiteral("Password"));
    const QString erweitert = Ole.Wert(QStringLiteral("Extended Properties"));
    if (!erweitert.trimmed().isEmpty()) {
        tVerbindungstext o = tVerbindungstext::Lies(erweitert, tStil::Odbc);
        if (!o.Hat(QStringLiteral("DRIVER")) && !o.Hat(QStringLiteral("SERVER")) && o.Hat(QStringLiteral("DSN"))) {
            // Qt opens a name without driver or server as a DSN of its own.
            tQtZiel z = odbc(o, NurLesen);
            z.Datenbankname = o.Wert(QStringLiteral("DSN"));
            z.Benutzer = odbcAnmeldewert(benutzer.isEmpty() ? o.Wert(QStringLiteral("UID")) : benutzer);
            z.Passwort = odbcAnmeldewert(passwort.isEmpty() ? o.Wert(QStringLiteral("PWD")) : passwort);
            return z;
        }
        if (!benutzer.isEmpty())
            o.Setze(QStringLiteral("UID"), benutzer);
        if (!passwort.isEmpty())
            o.Setze(QStringLiteral("PWD"), passwort);
        const QString katalog = Ole.Wert(QStringLiteral("Initial Catalog"));
        if (!katalog.isEmpty())
            o.Setze(QStringLiteral("DATABASE"), katalog);
        return odbc(o, NurLesen);
    }
    const QString dsn = Ole.Wert(QStringLiteral("Data Source"));
    if (dsn.trimmed().isEmpty())
        return fehler(QStringLiteral("Die MSDASQL-Verbindung nennt weder eine ODBC-Datenquelle (Data Source) noch "
                                     "eine Treiberangabe (Extended Properties)."));
    tQtZiel z = odbc(tVerbindungstext(tStil::Odbc), NurLesen);
    z.Datenbankname = dsn.trimmed();
    z.Benutzer = odbcAnmeldewert(benutzer);
    z.Passwort = odbcAnmeldewert(passwort);
    return z;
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
    o.Setze(QStringLiteral("UID"), Ole.Wert(QStringLiteral("User ID")));
    o.Setze(QStringLiteral("PWD"), Ole.Wert(QStringLiteral("Password")));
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

bool IstOdbcTreiberInstalliert(const QString& Name)
{
    const QString ordner = qEnvironmentVariable("ODBCSYSINI", QStringLiteral("/etc"));
    const QString datei = qEnvironmentVariable("ODBCINSTINI", QStringLiteral("odbcinst.ini"));
    QFile f(QFileInfo(datei).isAbsolute() ? datei : QDir(ordner).filePath(datei));
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    const QString gesucht = u'[' + Name + u']';
    while (!f.atEnd()) {
        if (QString::fromUtf8(f.readLine()).trimmed().compare(gesucht, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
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
    QString text = Treiber + QStringLiteral(": ") +
                   (Treiber == QLatin1String("QODBC") && Datenbankname.contains(u'=')
                        ? MaskierterVerbindungstext(Datenbankname, tVerbindungstext::tStil::Odbc)
                        : Datenbankname);
    if (!Benutzer.isEmpty())
        text += QStringLiteral(" (Benutzer ") + Benutzer + u')';
    if (NurLesen)
        text += QStringLiteral(" [nur lesen]");
    return text;
}
