#include "classview/HostStart.h"
#include "../classview/ProtokollStartFenster.h"
#include "DemoAnmeldung.h"
#include "app/settings/EinstellungsSpeicher.h"
#include "app/start/ProgrammPfade.h"
#include "app/start/ProgrammStopp.h"
#include "support/TestDatei.h"

#include <QSettings>
#include <gtest/gtest.h>

// The normal start-up on the demo school's host database: the login, the
// checks around the opening and the dispatch, in the order the module runs
// them, with the first start's hint and configuration.

namespace {

const QString kLogin = QStringLiteral("Login QZ4 -  Zugangskontrolle");
const QString kAdminLogin = QStringLiteral("Login Als QZ4Admin anmelden!");
const QString kNeuesAdminPasswort = QStringLiteral("Neu#Start-2024");

class HostStart : public tTestOrdner
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(A.Demo.Ok);
        A.Demo.DM.CloseDBVarnik();
        SetzeProgrammStoppZurueck();
        m_stopp = [this] { Schritte << "Stopp"; };
        m_vorherStopp = ProgrammStoppHandler().Setze(&m_stopp);
        QDir().mkpath(Pfad("arbeit"));
        // The key tables come from the host's program folder.
        m_einstellungen.setValue(VarnikProgrammverzeichnisSchluessel, DemoHostPfad(""));
        // QZ4Admin configures the demo school's access with a new password,
        // then the subject rules in the settings window.
        Fenster.Ersteinrichtung = [this] {
            Schritte << "Ersteinrichtung";
            OrdnerBeiErsteinrichtung = QFileInfo(Pfad("arbeit/ini")).isDir();
            if (!ZugriffBestaetigen)
                return false;
            A.Dat().AdminDaten.VarnikZugriff = m_zugriff;
            A.Dat().AdminDaten.AdminPasswort = kNeuesAdminPasswort;
            return true;
        };
        Fenster.Einstellungen = [this] {
            Schritte << "Einstellungen";
            A.Dat().Parameter.FachErsetzungen = ";WPU=IF;";
            A.Dat().Parameter.ZusaetzlicheFS = "S8,";
            return true;
        };
        Fenster.VarnikZugriff = [this] { Schritte << "Varnik-Zugriff"; };
        m_zugriff = A.Dat().AdminDaten.VarnikZugriff;
        A.Presenter.Protokolliere(&Schritte);
        A.Login.Protokolliere(&Schritte);
    }
    void TearDown() override
    {
        ProgrammStoppHandler().Setze(m_vorherStopp);
        SetzeProgrammStoppZurueck();
    }

    tEinstellungsPfade Pfade() const
    {
        tEinstellungsPfade pfade;
        pfade.Schulpath = Pfad("arbeit/");
        pfade.IniPath = Pfad("arbeit/ini/");
        return pfade;
    }

    // "QZ4.INI" with the demo school's access (or another file): no first start.
    void Eingerichtet(const QString& Datei = {})
    {
        QDir().mkpath(Pfad("arbeit/ini"));
        tQZ4Dat dat = A.Dat();
        if (!Datei.isEmpty())
            dat.AdminDaten.VarnikZugriff.DBDateiname = Datei;
        ASSERT_TRUE(tEinstellungsSpeicher(Pfade()).SchreibeAdminDaten(dat));
    }

    tStartErgebnis Starte(const QStringList& Argumente)
    {
        tStartUmgebung umgebung;
        umgebung.Arbeitsordner = Pfad("arbeit");
        umgebung.Programmdatei = Pfad("arbeit/qz4");
        umgebung.Argumente = Argumente;
        umgebung.Temporaerordner = Pfad("tmp");
        tVarnikStart host(Anmeldung, A.Demo.DM, m_einstellungen, Fenster, nullptr);
        tProtokollStartFenster fenster(Schritte);
        A.Dat().AdminDaten = {};
        A.Dat().BenutzerDaten = {};
        tStartErgebnis ergebnis = FuehreStartAus(umgebung, m_einstellungen, A.Dat(), fenster, host);
        MitKlassen = host.MitKlassen();
        return ergebnis;
    }

    tDemoAnmeldung A{DemoHostPfad("Varnik.udl")};
    // The login reads the start parameters the start-up has read.
    tAnmeldung Anmeldung{A.Dat(), A.Demo.DM, ModulStartParameter()};
    tAnmeldeFenster Fenster;
    QStringList Schritte;
    bool MitKlassen = false;
    bool ZugriffBestaetigen = true;
    bool OrdnerBeiErsteinrichtung = false;
    QSettings m_einstellungen{Pfad("einstellungen.ini"), QSettings::IniFormat};
    tVarnikZugriff m_zugriff;
    std::function<void()> m_stopp;
    const std::function<void()>* m_vorherStopp = nullptr;
};

} // namespace

// Every step the user or the files can see, for the normal and the first
// start and their refusals: messages, login windows, the first start's
// windows, the window's calls, the stop; then the database and the files.
TEST_F(HostStart, SchritteInDieserReihenfolge)
{
    struct tEingabe
    {
        QString Name, Passwort;
        tLoginLogik::tErgebnis Ergebnis = tLoginLogik::tErgebnis::Anmelden;
    };
    // clang-format off
    struct Fall {
        const char* name;
        bool eingerichtet; QList<int> antworten; QList<tEingabe> logins; bool zugriff; QStringList argumente;
        QStringList schritte; bool gestartet; bool offen; bool qz4Ini; bool gQz4Ini;
    };
    const Fall faelle[] = {
        {"Klassenleitung mit KLASSE=", true, {}, {{"KRA", kDemoPasswort}}, true, {"BN=KRA", "KLASSE=10a"},
         {kLogin, "Benutzereinstellungen", "Zeigen", "HostKlasse 10a"}, true, true, true, false},
        // The login comes before the opening; its check after it refuses the
        // password, and the user logs in anew.
        {"falsches Passwort, neu angemeldet", true, {}, {{"KRA", "falsch"}, {"KRA", kDemoPasswort}}, true, {},
         {kLogin, "Meldung Fehler bei der Varnik - Anmeldung", kLogin, "Benutzereinstellungen", "Zeigen",
          "StartAuswahl"}, true, true, true, false},
        {"ohne Varnik", true, {}, {{"", "", tLoginLogik::tErgebnis::OhneVarnik}}, true, {},
         {kLogin, "HostVerbergen", "Benutzereinstellungen", "Zeigen", "StartAuswahl"}, true, false, true, false},
        {"Login abgebrochen", true, {}, {{"", "", tLoginLogik::tErgebnis::Abbrechen}}, true, {}, {kLogin, "Stopp"},
         false, false, true, false},
        {"erster Start", false, {MeldungsErgebnis::OK}, {{"", "Tumbra"}, {"KRA", kDemoPasswort}}, true, {},
         {"Meldung Ersteinrichtung", kAdminLogin, "Ersteinrichtung", "Einstellungen",
          "Meldung Melden Sie sich bitte neu an ...", kLogin, "Benutzereinstellungen", "Zeigen", "StartAuswahl"},
         true, true, true, true},
        {"erster Start, Hinweis abgebrochen", false, {MeldungsErgebnis::Abbrechen}, {}, true, {},
         {"Meldung Ersteinrichtung", "Stopp"}, false, false, false, false},
        {"erster Start, Zugriff abgebrochen", false, {MeldungsErgebnis::OK}, {{"", "Tumbra"}}, false, {},
         {"Meldung Ersteinrichtung", kAdminLogin, "Ersteinrichtung", "Stopp"}, false, false, false, false},
        // After the configuration QZ4Admin must log in as a host user; he
        // cannot, and the program stops.
        {"erster Start, keine Neuanmeldung", false, {MeldungsErgebnis::OK}, {{"", "Tumbra"}}, true, {},
         {"Meldung Ersteinrichtung", kAdminLogin, "Ersteinrichtung", "Einstellungen",
          "Meldung Melden Sie sich bitte neu an ...", kLogin, "Stopp"}, false, true, true, true},
    };
    // clang-format on
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        QDir(Pfad("arbeit")).removeRecursively();
        QDir().mkpath(Pfad("arbeit"));
        if (f.eingerichtet)
            Eingerichtet();
        A.Demo.DM.CloseDBVarnik();
        SetzeProgrammStoppZurueck();
        Schritte.clear();
        A.Presenter.Leeren();
        for (const int antwort : f.antworten)
            A.Presenter.Antworte(antwort);
        for (const tEingabe& e : f.logins) {
            if (e.Ergebnis == tLoginLogik::tErgebnis::Anmelden)
                A.Login.Anmelden(e.Name, e.Passwort);
            else
                A.Login.Schliesse(e.Ergebnis);
        }
        ZugriffBestaetigen = f.zugriff;

        const tStartErgebnis e = Starte(f.argumente);
        EXPECT_EQ(Schritte, f.schritte);
        EXPECT_EQ(e.Gestartet, f.gestartet);
        EXPECT_EQ(A.Demo.DM.IstVarnikDBOffen(), f.offen);
        EXPECT_EQ(QFileInfo::exists(Pfad("arbeit/QZ4.INI")), f.qz4Ini);
        EXPECT_EQ(QFileInfo::exists(Pfad("arbeit/ini/G_QZ4.INI")), f.gQz4Ini);
        // The program's folders are made after the first start's hint, before the login.
        EXPECT_EQ(QFileInfo(Pfad("arbeit/ini")).isDir(), f.schritte.size() > 2 || f.eingerichtet);
        if (Schritte.contains("Ersteinrichtung")) {
            EXPECT_TRUE(OrdnerBeiErsteinrichtung);
        }
    }
}

TEST_F(HostStart, KlassenleitungMitKlasseAusDemStartaufruf)
{
    Eingerichtet();
    A.Login.Anmelden("KRA", kDemoPasswort);
    const tStartErgebnis e = Starte({"BN=KRA", "KLASSE=10a"});
    EXPECT_TRUE(e.Gestartet);
    EXPECT_FALSE(e.Offline);
    ASSERT_EQ(A.Login.Gezeigt().size(), 1);
    EXPECT_EQ(A.Login.Gezeigt().at(0).Name, "KRA");
    EXPECT_TRUE(A.Presenter.Meldungen().isEmpty());
    EXPECT_TRUE(MitKlassen);
    EXPECT_EQ(A.Dat().BenutzerDaten.B_LoginName, "KRA");
    EXPECT_EQ(A.Dat().slUserLAKlassen, QStringList{"10a — KRA — SEN — 10"});
    EXPECT_FALSE(A.Dat().slNoten.isEmpty());
}

TEST_F(HostStart, ErsterStartHinweisUndGeschriebeneEinstellungen)
{
    A.Presenter.Antworte(MeldungsErgebnis::OK);
    A.Login.Anmelden("", "Tumbra");
    A.Login.Anmelden("KRA", kDemoPasswort);
    const tStartErgebnis e = Starte({});
    ASSERT_TRUE(e.Gestartet);
    EXPECT_TRUE(e.ErsterStart);
    EXPECT_TRUE(MitKlassen);

    const tMeldung& hinweis = A.Presenter.Meldungen().at(0);
    EXPECT_EQ(hinweis.Titel, "QZ4 - Prognosemodul für Varnik");
    EXPECT_EQ(hinweis.Anweisung, "Ersteinrichtung");
    EXPECT_TRUE(hinweis.AnzeigeInhalt.startsWith("1. Melden Sie sich als Benutzer \"QZ4Admin\" an\r    (Das "
                                                 "Startkennwort lautet \"Tumbra\")."));
    EXPECT_EQ(hinweis.Details,
              "Erst wenn die Ersteinrichtung abgeschlossen ist, erfolgt der eigentliche Programmstart.");
    EXPECT_EQ(hinweis.Buttons, MeldungsButton::OK | MeldungsButton::Abbrechen);
    EXPECT_EQ(hinweis.Icon, miAnwendung);
    ASSERT_EQ(A.Login.Gezeigt().size(), 2);
    EXPECT_EQ(A.Login.Gezeigt().at(0).Name, "QZ4Admin");
    EXPECT_TRUE(A.Login.Gezeigt().at(0).NameNurLesen);

    // What QZ4Admin configured is kept although a class teacher works now:
    // the next start is a normal one with the new password and the access.
    tEinstellungsSpeicher speicher(Pfade());
    tQZ4Dat gelesen;
    ASSERT_TRUE(speicher.LiesAdminDaten(gelesen));
    EXPECT_EQ(gelesen.AdminDaten.AdminPasswort, kNeuesAdminPasswort);
    EXPECT_EQ(gelesen.AdminDaten.VarnikZugriff.ZugriffTyp, m_zugriff.ZugriffTyp);
    EXPECT_EQ(gelesen.AdminDaten.VarnikZugriff.DBDateiname, m_zugriff.DBDateiname);
    speicher.LiesGlobaleParameter(gelesen);
    EXPECT_EQ(gelesen.Parameter.FachErsetzungen, ";WPU=IF;");
    EXPECT_EQ(gelesen.Parameter.ZusaetzlicheFS, "S8,");

    Schritte.clear();
    A.Presenter.Leeren();
    A.Login.Anmelden("KRA", kDemoPasswort);
    EXPECT_TRUE(Starte({}).Gestartet);
    EXPECT_EQ(Schritte, (QStringList{kLogin, "Benutzereinstellungen", "Zeigen", "StartAuswahl"}));
}

// An installation's own start password: the hint names it, QZ4Admin logs in
// with it, and the built-in one no longer opens the configuration.
TEST_F(HostStart, EigenesStartkennwortDerInstallation)
{
    m_einstellungen.setValue(StartkennwortSchluessel, "Schule#Anfang-1");
    A.Presenter.Antworte(MeldungsErgebnis::OK);
    A.Login.Anmelden("", "Tumbra");
    A.Presenter.Antworte(MeldungsErgebnis::OK); // "Passwort falsch"
    A.Login.Anmelden("", "Schule#Anfang-1");
    A.Login.Anmelden("KRA", kDemoPasswort);
    ASSERT_TRUE(Starte({}).Gestartet);
    EXPECT_TRUE(
        A.Presenter.Meldungen().at(0).AnzeigeInhalt.contains("(Das Startkennwort lautet \"Schule#Anfang-1\")."));
    EXPECT_EQ(A.Presenter.Meldungen().at(1).Anweisung, "Fehler bei der QZ4Admin - Anmeldung");
    EXPECT_TRUE(Schritte.contains("Ersteinrichtung"));
}

// A failed opening: cancelled, the program stops; confirmed, the command
// "Varnik-Zugriff" runs for QZ4Admin alone, and a second failure stops.
TEST_F(HostStart, FehlgeschlageneOeffnung)
{
    Schreibe(Pfad("Kaputt.udl"), "kein Datenlink");
    // The opening's own message, then the question; the second opening is silent.
    const QString datenlink = "Meldung MS-Verknüpfungsdatei: Keine Provider-Information gefunden!";
    const QString oeffnen = "Meldung Varnik-Datenbank konnte nicht geöffnet werden";
    // clang-format off
    struct Fall { const char* name; bool ersterStart; QList<int> antworten; QStringList schritte; };
    const Fall faelle[] = {
        {"abgebrochen",       false, {MeldungsErgebnis::OK, MeldungsErgebnis::Abbrechen},
         {kLogin, datenlink, oeffnen, "Stopp"}},
        {"Klassenleitung",    false, {MeldungsErgebnis::OK, MeldungsErgebnis::OK},
         {kLogin, datenlink, oeffnen, "Meldung Unzureichende Rechte!", "Stopp"}},
        {"QZ4Admin",          true,  {MeldungsErgebnis::OK, MeldungsErgebnis::OK, MeldungsErgebnis::OK},
         {"Meldung Ersteinrichtung", kAdminLogin, "Ersteinrichtung", "Einstellungen",
          datenlink, oeffnen, "Varnik-Zugriff", "Stopp"}},
    };
    // clang-format on
    m_zugriff.DBDateiname = Pfad("Kaputt.udl");
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        QDir(Pfad("arbeit")).removeRecursively();
        QDir().mkpath(Pfad("arbeit"));
        if (!f.ersterStart)
            Eingerichtet(Pfad("Kaputt.udl"));
        SetzeProgrammStoppZurueck();
        Schritte.clear();
        A.Presenter.Leeren();
        for (const int antwort : f.antworten)
            A.Presenter.Antworte(antwort);
        if (f.ersterStart)
            A.Login.Anmelden("", "Tumbra");
        else
            A.Login.Anmelden("KRA", kDemoPasswort);
        EXPECT_FALSE(Starte({}).Gestartet);
        EXPECT_EQ(Schritte, f.schritte) << Schritte.join(" | ").toStdString();
        EXPECT_FALSE(A.Demo.DM.IstVarnikDBOffen());
    }
}

TEST_F(HostStart, ZentralerStartGehtAnSeineAnmeldung)
{
    EXPECT_FALSE(Starte({"SZSN=187654"}).Gestartet);
    EXPECT_TRUE(A.Login.Gezeigt().isEmpty());
    EXPECT_EQ(Schritte.last(), "Stopp");
}
