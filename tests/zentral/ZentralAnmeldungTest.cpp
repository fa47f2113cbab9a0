#include "hostdb/ZentralAnmeldung.h"
#include "ZentralHost.h"
#include "support/SkriptPresenter.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const QString kCS = QStringLiteral("Provider=MSDASQL.1;Extended Properties=\"Driver={X};PWD=p;\"");
const QString kStandard = QStringLiteral("Provider=SQLite;Data Source=/standard.db3");

tVarnikZugriff zugriff(const QString& SchulNr, const QString& Name, const QString& PW)
{
    tVarnikZugriff a;
    a.ZugriffTyp = ztZentral;
    a.ZentralUser.SchulNr = SchulNr;
    a.ZentralUser.B_LoginName = Name;
    a.ZentralUser.B_PW = PW;
    a.CS = QStringLiteral("alt");
    return a;
}

struct tFall
{
    const char* Name;
    bool MitBibliothek;
    bool OhneExport;
    QStringList Zusatz;
    QString SchulNr, Login, PW;
    int Modus;
    bool Ok;
    QString Fehler; // "%1": the library file
    QString CS;     // afterwards
};

} // namespace

TEST(VarnikzentralAnmeldung, ErgebnisUndFehlertextJeFall)
{
    const QString falsch = QStringLiteral("100001: Varnikzentral-Zugriff: Benutzername oder Passwort falsch!");
    const QString pw1 = QLatin1String(kPasswort100001);
    const QList<tFall> faelle{
        {"richtig", true, false, {}, "100001", "admin", pw1, 1, true, "", kCS},
        {"Name in anderer Schreibung", true, false, {}, "100001", "ADMIN", pw1, 1, true, "", kCS},
        {"Bibliothek fehlt",
         false,
         false,
         {},
         "100001",
         "admin",
         pw1,
         1,
         false,
         "Zugriffs-Schnittstelle für Varnikzentral \"%1\" nicht gefunden!",
         "alt"},
        {"Schulnummer fehlt",
         true,
         false,
         {},
         "",
         "admin",
         pw1,
         1,
         false,
         "Varnikzentral-Zugriff: Schulnummer nicht festgelegt!",
         "alt"},
        {"Benutzer fehlt",
         true,
         false,
         {},
         "100001",
         "",
         pw1,
         1,
         false,
         "Varnikzentral-Zugriff: Benutzername nicht festgelegt!",
         "alt"},
        {"falsches Passwort", true, false, {}, "100001", "admin", "falsch", 1, false, falsch, ""},
        {"Passwort der anderen Schule", true, false, {}, "100001", "admin", kPasswort100002, 1, false, falsch, ""},
        {"Init scheitert",
         true,
         false,
         {"init_fehler=Lizenz für Varnikzentral abgelaufen"},
         "100001",
         "admin",
         pw1,
         1,
         false,
         "Lizenz für Varnikzentral abgelaufen",
         ""},
        {"leerer Verbindungstext nach Anmeldung",
         true,
         false,
         {"leerer_cs=1"},
         "100001",
         "admin",
         pw1,
         1,
         true,
         "",
         kStandard},
        {"leerer Verbindungstext ohne Anmeldung",
         true,
         false,
         {"leerer_cs=1"},
         "100001",
         "admin",
         "falsch",
         1,
         false,
         falsch,
         ""},
        {"Export fehlt", true, true, {}, "100001", "admin", pw1, 1, false, falsch, ""},
        {"interaktiv", true, false, {"interaktiv=100001|admin"}, "", "", "", 0, true, "", kCS},
        {"interaktiv abgelehnt",
         true,
         false,
         {},
         "100001",
         "",
         "",
         0,
         false,
         "100001: Varnikzentral-Zugriff: Benutzername oder Passwort falsch!",
         ""},
        {"unbekannter Modus", true, false, {}, "100001", "admin", pw1, 2, false, falsch, ""},
    };
    for (const tFall& f : faelle) {
        SCOPED_TRACE(f.Name);
        tSkriptPresenter presenter;
        tZentralHost host(f.MitBibliothek, f.OhneExport);
        host.Konfiguriere(kCS, f.Zusatz);
        tVarnikZugriff a = zugriff(f.SchulNr, f.Login, f.PW);
        EXPECT_EQ(VarnikzentralAnmeldung(a, f.Modus, host.Kontext(kStandard)), f.Ok);
        EXPECT_EQ(a.Fehler, QString(f.Fehler).replace("%1", host.Ordner() + "libVarnikUAzentral.so"));
        EXPECT_EQ(a.CS, f.CS);
        EXPECT_TRUE(presenter.Meldungen().isEmpty()); // the non-interactive texts are the caller's
        EXPECT_FALSE(BibliothekGeladen());
        if (f.Ok) {
            EXPECT_EQ(a.SchulNrEigner, "100001");
            EXPECT_EQ(a.ZentralUser.SchulNr, "100001");
            EXPECT_EQ(a.ZentralUser.B_Name, "Administrator Eins");
            EXPECT_EQ(a.ZentralUser.B_Privileges, "$");
            EXPECT_EQ(a.VarnikDir, host.Ordner());
            EXPECT_EQ(a.GroupDir, host.Ordner() + "Gruppen/");
            EXPECT_EQ(a.PrivateDir, host.Ordner() + "Privat/");
            EXPECT_EQ(a.KeytabsDir, host.Ordner() + "KeyTabs/");
        }
    }
}

TEST(VarnikzentralAnmeldung, InteraktivZeigtFehlendeBibliothek)
{
    tSkriptPresenter presenter;
    tZentralHost host(false);
    tVarnikZugriff a = zugriff("100001", "", "");
    EXPECT_FALSE(VarnikzentralAnmeldung(a, kVarnikUAInteraktiv, host.Kontext()));
    ASSERT_EQ(presenter.Meldungen().size(), 1);
    EXPECT_EQ(presenter.Letzte().Anweisung, a.Fehler);
    EXPECT_EQ(presenter.Letzte().Icon, miFehler);
}

TEST(VarnikzentralAnmeldung, AuthentifizierterBenutzerOhnePasswortpruefung)
{
    tZentralHost host;
    host.Konfiguriere(kCS);
    tVarnikZugriff a = zugriff("100002", "admin", VarnikzentralAuthentifiziert());
    a.ZentralUser.B_Name = "vom Host";
    ASSERT_TRUE(VarnikzentralAnmeldung(a, kVarnikUAParameter, host.Kontext()));
    EXPECT_EQ(host.Aufrufe(), QStringList{"Init"});
    EXPECT_EQ(a.SchulNrEigner, "100002");
    EXPECT_EQ(a.ZentralUser.B_Name, "vom Host"); // not the library's: nobody logged in there
    EXPECT_EQ(a.CS, kCS);
}

TEST(VarnikzentralStandardCS, VorgabeOhnePasswort)
{
    QTemporaryDir ordner;
    QSettings ini(ordner.filePath("QZ4.INI"), QSettings::IniFormat);
    const tVarnikzentralStandard leer = LiesVarnikzentralStandard(ini);
    EXPECT_TRUE(leer.Passwort.isEmpty());
    EXPECT_EQ(VarnikzentralStandardCS(leer), "Provider=SQLOLEDB.1;Persist security info=true;Initial "
                                             "Catalog=varnikzentral;Data Source=;Password=;USER ID=varnikzentral");
    SchreibeVarnikzentralStandard(ini, {"sql01\\VARNIK", "s3cret"});
    EXPECT_EQ(VarnikzentralStandardCS(LiesVarnikzentralStandard(ini)),
              "Provider=SQLOLEDB.1;Persist security info=true;Initial Catalog=varnikzentral;Data "
              "Source=sql01\\VARNIK;Password=s3cret;USER ID=varnikzentral");
}

TEST(KorrigiereInternCS, SchluesseldateiDesHostordners)
{
    QTemporaryDir host;
    QDir(host.path()).mkpath("keytabs");
    const QString vorhanden = host.filePath("keytabs/varnikintern.mdb");
    QFile(vorhanden).open(QIODevice::WriteOnly);
    const QString ordner = host.path() + u'/';
    QTemporaryDir leer;
    struct
    {
        const char* Name;
        QString C, Ordner, Erwartet;
    } faelle[] = {
        {"Datei vorhanden", "Provider=Jet;Data Source=" + vorhanden + ";", ordner,
         "Provider=Jet;Data Source=" + vorhanden + ";"},
        {"fremde Datei, jedes Vorkommen ersetzt",
         "Data Source=C:\\Varnik\\KEYTABS\\x.mdb;Info=c:\\varnik\\keytabs\\X.MDB;", ordner,
         "Data Source=" + vorhanden + ";Info=" + vorhanden + ";"},
        {"kein Ersatz im Hostordner", "Data Source=C:\\x.mdb;", leer.path() + u'/', ""},
        {"Wert ohne folgendes Semikolon", "Provider=Jet;Data Source=C:\\x.mdb", ordner, ""},
        {"Schlüssel in anderer Schreibung", "data source=C:\\x.mdb;", ordner, ""},
        {"leer", "", ordner, ""},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(KorrigiereInternCS(f.C, f.Ordner), f.Erwartet) << f.Name;
}
