#include "classview/HostStart.h"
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

class tProtokollFenster : public tStartFenster
{
public:
    explicit tProtokollFenster(QStringList& Schritte) : m_schritte(Schritte) {}
    void HostBefehleVerbergen() override { m_schritte << "HostVerbergen"; }
    void BenutzereinstellungenAnwenden() override { m_schritte << "Benutzereinstellungen"; }
    void EinzelanalyseOhneHauptfenster() override { m_schritte << "Einzelanalyse"; }
    void HostKlasseLaden(const QString& Klasse) override { m_schritte << "HostKlasse " + Klasse; }
    void NotendateiOeffnen(const QString& Pfad) override { m_schritte << "Datei " + Pfad; }
    void StartAuswahl() override { m_schritte << "StartAuswahl"; }
    void Zeigen() override { m_schritte << "Zeigen"; }
    void Schliessen() override { m_schritte << "Schliessen"; }

private:
    QStringList& m_schritte;
};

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
        QDir().mkpath(Pfad("arbeit/ini"));
        // The key tables come from the host's program folder.
        m_einstellungen.setValue(VarnikProgrammverzeichnisSchluessel, DemoHostPfad(""));
        Fenster.Ersteinrichtung = [this] {
            Schritte << "Ersteinrichtung";
            A.Dat().AdminDaten.VarnikZugriff = m_zugriff;
            return true;
        };
        Fenster.VarnikZugriff = [this] { Schritte << "Varnik-Zugriff"; };
        m_zugriff = A.Dat().AdminDaten.VarnikZugriff;
    }
    void TearDown() override
    {
        ProgrammStoppHandler().Setze(m_vorherStopp);
        SetzeProgrammStoppZurueck();
    }

    // "QZ4.INI" with the demo school's access: no first start.
    void Eingerichtet()
    {
        tEinstellungsPfade pfade;
        pfade.Schulpath = Pfad("arbeit/");
        pfade.IniPath = Pfad("arbeit/ini/");
        ASSERT_TRUE(tEinstellungsSpeicher(pfade).SchreibeAdminDaten(A.Dat()));
    }

    tStartErgebnis Starte(const QStringList& Argumente)
    {
        tStartUmgebung umgebung;
        umgebung.Arbeitsordner = Pfad("arbeit");
        umgebung.Programmdatei = Pfad("arbeit/qz4");
        umgebung.Argumente = Argumente;
        umgebung.Temporaerordner = Pfad("tmp");
        tVarnikStart host(Anmeldung, A.Demo.DM, m_einstellungen, Fenster, nullptr);
        tProtokollFenster fenster(Schritte);
        A.Dat().AdminDaten = {};
        A.Dat().BenutzerDaten = {};
        tStartErgebnis ergebnis = FuehreStartAus(umgebung, m_einstellungen, A.Dat(), fenster, host);
        MitKlassen = host.MitKlassen();
        return ergebnis;
    }

    // The login windows shown, by title and pre-filled name.
    QStringList Logins() const
    {
        QStringList l;
        for (const tSkriptLogin::tGezeigt& g : A.Login.Gezeigt())
            l << g.Titel + " / " + g.Name;
        return l;
    }

    tDemoAnmeldung A{DemoHostPfad("Varnik.udl")};
    // The login reads the start parameters the start-up has read.
    tAnmeldung Anmeldung{A.Dat(), A.Demo.DM, ModulStartParameter()};
    tAnmeldeFenster Fenster;
    QStringList Schritte;
    bool MitKlassen = false;
    QSettings m_einstellungen{Pfad("einstellungen.ini"), QSettings::IniFormat};
    tVarnikZugriff m_zugriff;
    std::function<void()> m_stopp;
    const std::function<void()>* m_vorherStopp = nullptr;
};

} // namespace

TEST_F(HostStart, KlassenleitungMitKlasseAusDemStartaufruf)
{
    Eingerichtet();
    A.Login.Anmelden("KRA", kDemoPasswort);
    const tStartErgebnis e = Starte({"BN=KRA", "KLASSE=10a"});
    EXPECT_TRUE(e.Gestartet);
    EXPECT_FALSE(e.Offline);
    EXPECT_EQ(Schritte, (QStringList{"Benutzereinstellungen", "Zeigen", "HostKlasse 10a"}));
    ASSERT_EQ(A.Login.Gezeigt().size(), 1);
    EXPECT_EQ(A.Login.Gezeigt().at(0).Name, "KRA");
    EXPECT_TRUE(A.Presenter.Meldungen().isEmpty());
    EXPECT_TRUE(A.Demo.DM.IstVarnikDBOffen());
    EXPECT_TRUE(MitKlassen);
    EXPECT_EQ(A.Dat().BenutzerDaten.B_LoginName, "KRA");
    EXPECT_EQ(A.Dat().slUserLAKlassen, QStringList{"10a — KRA — SEN — 10"});
    EXPECT_FALSE(A.Dat().slNoten.isEmpty());
}

TEST_F(HostStart, OhneVarnikGehtOfflineWeiter)
{
    Eingerichtet();
    A.Login.Schliesse(tLoginLogik::tErgebnis::OhneVarnik);
    const tStartErgebnis e = Starte({});
    EXPECT_TRUE(e.Gestartet);
    EXPECT_TRUE(e.Offline);
    EXPECT_EQ(Schritte, (QStringList{"HostVerbergen", "Benutzereinstellungen", "Zeigen", "StartAuswahl"}));
    EXPECT_FALSE(A.Demo.DM.IstVarnikDBOffen());
}

TEST_F(HostStart, ErsterStartZuerstDerHinweis)
{
    // Cancelled: nothing else happens.
    A.Presenter.Antworte(MeldungsErgebnis::Abbrechen);
    EXPECT_FALSE(Starte({}).Gestartet);
    EXPECT_EQ(Schritte, QStringList{"Stopp"});
    EXPECT_TRUE(A.Login.Gezeigt().isEmpty());
    ASSERT_EQ(A.Presenter.Meldungen().size(), 1);
    const tMeldung& hinweis = A.Presenter.Letzte();
    EXPECT_EQ(hinweis.Titel, "QZ4 - Prognosemodul für Varnik");
    EXPECT_EQ(hinweis.Anweisung, "Ersteinrichtung");
    EXPECT_TRUE(hinweis.AnzeigeInhalt.startsWith("1. Melden Sie sich als Benutzer \"QZ4Admin\" an\r    (Das "
                                                 "Startkennwort lautet \"Tumbra\")."));
    EXPECT_EQ(hinweis.Details,
              "Erst wenn die Ersteinrichtung abgeschlossen ist, erfolgt der eigentliche Programmstart.");
    EXPECT_EQ(hinweis.Buttons, MeldungsButton::OK | MeldungsButton::Abbrechen);
    EXPECT_EQ(hinweis.Icon, miAnwendung);

    // Confirmed: QZ4Admin configures, is told to log in anew, a host user does.
    SetzeProgrammStoppZurueck();
    Schritte.clear();
    A.Presenter.Leeren();
    A.Presenter.Antworte(MeldungsErgebnis::OK);
    A.Login.Anmelden("", "Tumbra");
    A.Login.Anmelden("KRA", kDemoPasswort);
    const tStartErgebnis e = Starte({});
    EXPECT_TRUE(e.Gestartet);
    EXPECT_TRUE(e.ErsterStart);
    EXPECT_EQ(Schritte, (QStringList{"Ersteinrichtung", "Benutzereinstellungen", "Zeigen", "StartAuswahl"}));
    EXPECT_EQ(Logins(), (QStringList{"Als QZ4Admin anmelden! / QZ4Admin", A.Login.Gezeigt().at(1).Titel + " / "}));
    QStringList anweisungen;
    for (const tMeldung& m : A.Presenter.Meldungen())
        anweisungen << m.Anweisung;
    EXPECT_EQ(anweisungen, (QStringList{"Ersteinrichtung", "Melden Sie sich bitte neu an ..."}));
    EXPECT_TRUE(MitKlassen);
}

TEST_F(HostStart, FehlgeschlageneOeffnungAbgebrochenStopptDasProgramm)
{
    Eingerichtet();
    QFile kaputt(Pfad("Kaputt.udl"));
    ASSERT_TRUE(kaputt.open(QIODevice::WriteOnly));
    kaputt.write("kein Datenlink");
    kaputt.close();
    tEinstellungsPfade pfade;
    pfade.Schulpath = Pfad("arbeit/");
    pfade.IniPath = Pfad("arbeit/ini/");
    tQZ4Dat dat = A.Dat();
    dat.AdminDaten.VarnikZugriff.DBDateiname = kaputt.fileName();
    ASSERT_TRUE(tEinstellungsSpeicher(pfade).SchreibeAdminDaten(dat));
    A.Login.Anmelden("KRA", kDemoPasswort);
    A.Presenter.Antworte(MeldungsErgebnis::OK); // the opening's own message
    A.Presenter.Antworte(MeldungsErgebnis::Abbrechen);
    EXPECT_FALSE(Starte({}).Gestartet);
    EXPECT_EQ(Schritte, QStringList{"Stopp"});
    EXPECT_EQ(A.Presenter.Letzte().Anweisung, "Varnik-Datenbank konnte nicht geöffnet werden");
}

TEST_F(HostStart, ZentralerStartGehtAnSeineAnmeldung)
{
    EXPECT_FALSE(Starte({"SZSN=187654"}).Gestartet);
    EXPECT_TRUE(A.Login.Gezeigt().isEmpty());
}
