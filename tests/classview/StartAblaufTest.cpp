/*
 * Runs the whole start-up against a recording window and a scripted host and compares the steps
 * taken with the expected ones. Window, recording host and stop handler append to the same list,
 * so one comparison covers the order across all three. Working folder, start files, settings and
 * the host's hand-over lie below a test directory, where they are laid out before a run and
 * examined after it. The program stop outlasts a single start and has to be reset before the next
 * one, because a start after a stop does nothing.
 */
#include "classview/StartAblauf.h"
#include "ProtokollStartFenster.h"

#include "app/settings/EinstellungsSchluessel.h"
#include "app/settings/QZ4Dat.h"
#include "app/settings/VerschluesselteIni.h"
#include "app/start/ModulStartParameter.h"
#include "app/start/ParameterPassphrase.h"
#include "app/start/ParameterTestKodierer.h"
#include "app/start/ProgrammStopp.h"
#include "support/SkriptPresenter.h"
#include "support/TestDatei.h"

#include <QSettings>
#include <gtest/gtest.h>

// The start-up in the order the module runs it, for the starts without the
// host database: what the window is asked to do, and in which order.

namespace {

// Accepts every login as module administrator and records nothing, so the step list of a test with
// this host holds the window's calls alone.
class tAdminHost : public tOhneHostStart
{
public:
    bool Anmelden(tQZ4Dat&, tEinstellungsSpeicher&, bool, bool&) override { return true; }
    bool IstModulAdministrator(const tQZ4Dat&) const override { return true; }
};

// Notes the host steps the start-up asked for into the window's step list;
// a step before the program's folders exist says so.
class tProtokollHost : public tOhneHostStart
{
public:
    // Schritte is kept by reference and has to outlive the host. Ordner is the folder whose
    // existence decides about the suffix " ohne Ordner".
    tProtokollHost(QStringList& Schritte, QString Ordner) : m_schritte(Schritte), m_ordner(std::move(Ordner)) {}
    // A refused login stops the program itself; the refused hint leaves that to the start-up.
    bool ZentralAnmelden(tQZ4Dat&) override { return anmelden("ZentralAnmelden"); }
    // The step is noted before the answer counts, so a refused hint appears in the list as well.
    // Naming the hint in StoppBei also refuses it.
    bool ErsteinrichtungBestaetigt(const tQZ4Dat&) override { return notiere("Hinweis") && HinweisBestaetigt; }
    bool Anmelden(tQZ4Dat& Dat, tEinstellungsSpeicher&, bool ErsterStart, bool&) override
    {
        // Fills in the school number during the login, so that the start-up finds it in the same
        // data when it later decides about writing "QZ4.INI".
        if (!AutorisiertFuer.isEmpty())
            Dat.AdminDaten.SchulNummerChecked = AutorisiertFuer;
        return anmelden(ErsterStart ? "Anmelden erster Start" : "Anmelden");
    }
    bool IstModulAdministrator(const tQZ4Dat&) const override { return Admin; }
    // Admin answers both administrator questions with yes, HostAdmin only this one. That lets a
    // test tell the host's administrator from the module's.
    bool IstAdministrator(const tQZ4Dat&) const override { return Admin || HostAdmin; }

    bool Erfolg = true;
    bool HinweisBestaetigt = true;
    bool Admin = false;
    bool HostAdmin = false;
    QString AutorisiertFuer; // the login authorised the module for that school
    // Compared with the text as noted, suffix included: the hint of a first start is only met by
    // "Hinweis ohne Ordner". Left empty, it matches no step.
    QString StoppBei;

private:
    // False when the step is the one to stop at.
    bool notiere(const QString& Schritt)
    {
        // The folder is looked up anew at each step, because the start-up makes it on the way. In
        // a first start the hint still carries the suffix and the login after it no longer does.
        m_schritte << (QFileInfo(m_ordner).isDir() ? Schritt : Schritt + " ohne Ordner");
        return m_schritte.last() != StoppBei;
    }
    bool anmelden(const QString& Schritt)
    {
        // notiere has to stand first: with Erfolg in front, a refused login would be missing from
        // the list.
        const bool ok = notiere(Schritt) && Erfolg;
        // Stopping from within the login puts "Stopp" directly behind the login's own entry,
        // before the start-up has seen the result.
        if (!ok)
            ProgrammStoppen(QString());
        return ok;
    }
    QStringList& m_schritte;
    QString m_ordner;
};

// Holds what a start needs and keeps it for the whole test. A test that starts several times
// therefore has to clear steps, messages, stop count and data itself, as far as its checks depend
// on them.
class StartAblauf : public tTestOrdner
{
protected:
    void SetUp() override
    {
        // A stop left over from an earlier test would make the first Starte return without a
        // single step.
        SetzeProgrammStoppZurueck();
        m_stopp = [this] {
            ++m_stopps;
            m_fenster.Schritte << "Stopp";
        };
        // The handler is given the address of m_stopp, so the function has to be a member and not
        // a local of SetUp. The handler set before is remembered for TearDown.
        m_vorherStopp = ProgrammStoppHandler().Setze(&m_stopp);
        QDir().mkpath(Pfad("arbeit"));
    }
    void TearDown() override
    {
        // Must happen before the fixture is destroyed, otherwise the handler would go on pointing
        // at a function that no longer exists.
        ProgrammStoppHandler().Setze(m_vorherStopp);
        SetzeProgrammStoppZurueck();
    }

    // Without a Host a local tOhneHostStart serves for the length of the call. Settings, data and
    // window belong to the fixture, so what one start leaves in them is there for the next.
    tStartErgebnis Starte(const QStringList& Argumente, tHostStart* Host = nullptr)
    {
        tStartUmgebung umgebung;
        umgebung.Arbeitsordner = Pfad("arbeit");
        umgebung.Programmdatei = Pfad("arbeit/qz4");
        umgebung.Argumente = Argumente;
        umgebung.Temporaerordner = Pfad("tmp");
        tOhneHostStart ohneHost;
        return FuehreStartAus(umgebung, m_einstellungen, m_dat, m_fenster, Host ? *Host : ohneHost);
    }

    // An INI file in the test folder, so that a start neither reads nor changes the settings of
    // the person running the tests.
    QSettings m_einstellungen{Pfad("einstellungen.ini"), QSettings::IniFormat};
    tQZ4Dat m_dat;
    QStringList m_schritte;
    // Has to be declared after m_schritte, since members are constructed in the order of their
    // declaration and this one is built from that list.
    tProtokollStartFenster m_fenster{m_schritte};
    tSkriptPresenter m_meldungen;
    int m_stopps = 0;
    std::function<void()> m_stopp;
    const std::function<void()>* m_vorherStopp = nullptr;
};

} // namespace

TEST_F(StartAblauf, OhneHostInDieserReihenfolge)
{
    Schreibe(Pfad("klasse.qz4l"), "ID;Name\r\n");
    // clang-format off
    struct Fall { const char* name; QStringList argumente; QStringList schritte; int meldungen; };
    // Each row gives the arguments, the expected steps and the number of messages. A start file
    // that exists is opened, and without one "StartAuswahl" follows. A missing file gets a message
    // and neither of the two. "KLASSE=10a" needs the host, so offline it ends in "StartAuswahl"
    // too, without a message.
    const Fall faelle[] = {
        {"offline mit Datei",    {"OFFLINE", "DATEI=" + Pfad("klasse.qz4l")},
         {"HostVerbergen", "Benutzereinstellungen", "Zeigen", "Datei klasse.qz4l"}, 0},
        {"offline ohne Datei",   {"OFFLINE"},
         {"HostVerbergen", "Benutzereinstellungen", "Zeigen", "StartAuswahl"}, 0},
        {"fehlende Startdatei",  {"OFFLINE", "DATEI=" + Pfad("fehlt.qz4l")},
         {"HostVerbergen", "Benutzereinstellungen", "Zeigen"}, 1},
        {"Einzelanalyse",        {"OFFLINE", "MODUS=E"},
         {"HostVerbergen", "Einzelanalyse", "Schliessen"}, 0},
        {"Hostklasse offline",   {"OFFLINE", "KLASSE=10a"},
         {"HostVerbergen", "Benutzereinstellungen", "Zeigen", "StartAuswahl"}, 0},
        // Until the host can be reached a normal start says so and goes on without it.
        {"ohne OFFLINE",         {"DATEI=" + Pfad("klasse.qz4l")},
         {"HostVerbergen", "Benutzereinstellungen", "Zeigen", "Datei klasse.qz4l"}, 1},
    };
    // clang-format on
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // The fixture lives through the whole loop, so the steps and messages of the row before
        // have to go first.
        m_fenster.Schritte.clear();
        m_meldungen.Leeren();
        const tStartErgebnis ergebnis = Starte(f.argumente);
        // Holds for "Einzelanalyse" too: its "Schliessen" ends a start that went through and is
        // not a program stop, so m_stopps stays 0.
        EXPECT_TRUE(ergebnis.Gestartet);
        EXPECT_TRUE(ergebnis.Offline);
        ASSERT_TRUE(ergebnis.Speicher);
        EXPECT_EQ(m_fenster.Schritte, f.schritte);
        EXPECT_EQ(m_meldungen.Meldungen().size(), f.meldungen);
        EXPECT_EQ(m_stopps, 0);
        // Without the host the standard grade words.
        EXPECT_FALSE(m_dat.slNoten.isEmpty());
    }
}

// "REFERENZMODUS" makes the reference columns editable and shows "Prognose > Referenz".
TEST_F(StartAblauf, ReferenzmodusInDieSteuerung)
{
    // The order matters: with true first, the second round also shows that the mode is switched
    // off again in m_dat and in ModulStartParameter() when the argument is absent.
    for (const bool referenz : {true, false}) {
        QStringList argumente{"OFFLINE"};
        if (referenz)
            argumente << "REFERENZMODUS";
        EXPECT_TRUE(Starte(argumente).Gestartet);
        EXPECT_EQ(m_dat.Parameter.Steuerung.ReferenzModus, referenz);
        EXPECT_EQ(ModulStartParameter().ReferenzModus, referenz);
    }
}

TEST_F(StartAblauf, FehlendeStartdateiWirdGemeldet)
{
    Starte({"OFFLINE", "DATEI=" + Pfad("fehlt.qz4l")});
    ASSERT_EQ(m_meldungen.Meldungen().size(), 1);
    const tMeldung& m = m_meldungen.Letzte();
    EXPECT_EQ(m.Titel, "Notendatei öffnen");
    EXPECT_EQ(m.Anweisung, "QZ4-Notendatei nicht gefunden!");
    EXPECT_EQ(m.Inhalt, Pfad("fehlt.qz4l") + " nicht gefunden");
}

TEST_F(StartAblauf, ImProgrammordnerDesHostsNurOfflineOderZentral)
{
    // The presence of a file with this name is enough to make the working folder count as the
    // host's program folder; its content is just "x".
    Schreibe(Pfad("arbeit/VarnikExtMod.exe"), "x");
    const tStartErgebnis ergebnis = Starte({});
    EXPECT_FALSE(ergebnis.Gestartet);
    EXPECT_EQ(m_stopps, 1);
    EXPECT_EQ(m_fenster.Schritte, QStringList{"Stopp"});
    ASSERT_FALSE(m_meldungen.Meldungen().isEmpty());
    // Either part of the message may carry the text, so the check does not depend on how the
    // message is divided up.
    EXPECT_TRUE(m_meldungen.Letzte().Inhalt.contains(MeldungHostProgrammordner) ||
                m_meldungen.Letzte().Anweisung.contains(MeldungHostProgrammordner));

    // The refused start has left the program stopped. Without this reset the offline start would
    // return at once and "Zeigen" would be missing.
    SetzeProgrammStoppZurueck();
    m_fenster.Schritte.clear();
    EXPECT_TRUE(Starte({"OFFLINE"}).Gestartet);
    EXPECT_TRUE(m_fenster.Schritte.contains("Zeigen"));
}

TEST_F(StartAblauf, ParameterdateiGehtVorKommandozeile)
{
    Schreibe(Pfad("a.qz4l"), "ID\r\n");
    Schreibe(Pfad("b.qz4l"), "ID\r\n");
    // Both sources name a file that exists, so the step for a.qz4l can only come from the
    // parameter file winning over b.qz4l. "OFFLINE" stands in that file alone.
    Schreibe(Pfad("arbeit/QZ4.cfg"), ("OFFLINE\nDATEI=" + Pfad("a.qz4l") + "\n").toUtf8());
    Starte({"DATEI=" + Pfad("b.qz4l")});
    EXPECT_TRUE(m_fenster.Schritte.contains("Datei a.qz4l")) << m_fenster.Schritte.join(", ").toStdString();
}

TEST_F(StartAblauf, ModuladministratorWirdNieVerteilt)
{
    Schreibe(Pfad("klasse.qz4l"), "ID\r\n");
    // The start file exists and is named on the command line, yet the module administrator gets
    // "StartAuswahl" in its place. "HostVerbergen" is absent because the login succeeds and the
    // start goes on with the host.
    tAdminHost admin;
    const tStartErgebnis ergebnis = Starte({"DATEI=" + Pfad("klasse.qz4l")}, &admin);
    EXPECT_TRUE(ergebnis.Gestartet);
    EXPECT_EQ(m_fenster.Schritte, QStringList({"Benutzereinstellungen", "Zeigen", "StartAuswahl"}));
}

// With a host: the normal, the first and the central start, each with its
// refusal. Beside the window's calls and the host's steps: the files read and
// written and the folders made.
TEST_F(StartAblauf, MitHostInDieserReihenfolge)
{
    // clang-format off
    struct Fall {
        // eingerichtet writes "QZ4.INI" beforehand; erfolg, hinweis and admin script the host's
        // answers. The flags behind the steps are expected results: the start went through, the
        // hand-over was read and deleted, "QZ4.INI" was written.
        const char* name; QStringList argumente; bool eingerichtet; bool erfolg; bool hinweis; bool admin;
        QStringList schritte; bool gestartet; bool uebergabeGelesen; bool adminGeschrieben;
    };
    // The same "KLASSE=10a" opens the class in "normal" but leads to "StartAuswahl" once admin is
    // set, and then "QZ4.INI" is written too. The hand-over is consumed even when the login or the
    // hint is refused; only the offline row leaves it lying.
    const Fall faelle[] = {
        {"normal",                  {"KLASSE=10a"},                true,  true,  true,  false,
         {"Anmelden", "Benutzereinstellungen", "Zeigen", "HostKlasse 10a"},                true,  true,  false},
        {"normal, Anmeldung abgelehnt", {"KLASSE=10a"},            true,  false, true,  false,
         {"Anmelden", "Stopp"},                                                            false, true,  false},
        {"normal als QZ4Admin",     {"KLASSE=10a"},                true,  true,  true,  true,
         {"Anmelden", "Benutzereinstellungen", "Zeigen", "StartAuswahl"},                  true,  true,  true},
        {"erster Start",            {},                            false, true,  true,  true,
         {"Hinweis ohne Ordner", "Anmelden erster Start", "Benutzereinstellungen", "Zeigen", "StartAuswahl"},
                                                                                           true,  true,  true},
        {"erster Start, Hinweis abgebrochen", {},                  false, true,  false, false,
         {"Hinweis ohne Ordner", "Stopp"},                                                 false, true,  false},
        {"zentral",                 {"SZSN=100001", "KLASSE=10a"}, true,  true,  true,  false,
         {"ZentralAnmelden", "Benutzereinstellungen", "Zeigen", "HostKlasse 10a"},         true,  true,  false},
        // The central start never writes the administrator file.
        {"zentral als QZ4Admin",    {"SZSN=100001"},               false, true,  true,  true,
         {"ZentralAnmelden", "Benutzereinstellungen", "Zeigen", "StartAuswahl"},           true,  true,  false},
        {"zentral abgelehnt",       {"SZSN=100001", "KLASSE=10a"}, true,  false, true,  false,
         {"ZentralAnmelden", "Stopp"},                                                     false, true,  false},
        {"offline",                 {"OFFLINE"},                   true,  true,  true,  false,
         {"HostVerbergen", "Benutzereinstellungen", "Zeigen", "StartAuswahl"},             true,  false, false},
    };
    // clang-format on
    const QString ini = Pfad("arbeit/ini/");
    const QString adminDatei = Pfad("arbeit/QZ4.INI");
    const QString uebergabe = Pfad("tmp/QZ4Init.tmp");
    QDir().mkpath(Pfad("tmp"));
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // Clears what the row before has left: its "QZ4.INI" would hide a first start, and its
        // archive folder would take the suffix off the hint.
        QDir(Pfad("arbeit")).removeRecursively();
        QDir().mkpath(Pfad("arbeit"));
        SetzeProgrammStoppZurueck();
        m_fenster.Schritte.clear();
        m_dat = tQZ4Dat();
        // Made for the rows without a set-up as well, because the key for the hand-over is fetched
        // from this folder. The folder alone does not keep a start from being a first one.
        QDir().mkpath(ini);
        if (f.eingerichtet) {
            tEinstellungsPfade pfade;
            pfade.Schulpath = Pfad("arbeit/");
            pfade.IniPath = ini;
            ASSERT_TRUE(tEinstellungsSpeicher(pfade).SchreibeAdminDaten(m_dat));
        }
        // Encrypted with a fresh vector: every write changes the file.
        const QByteArray vorher = Inhalt(adminDatei);
        // The host's hand-over lies in the system's temporary folder; its key is
        // the installation's. Read, it is deleted.
        QByteArray schluessel;
        // The folder is new in each row, so a key need not be there beforehand. Whatever the
        // result, only Fehler ends the test.
        ASSERT_NE(tEinstellungsSchluessel::Hole(ini, schluessel), tEinstellungsSchluessel::tErgebnis::Fehler);
        tVerschluesselteIni uebergabeIni(uebergabe, schluessel);
        ASSERT_TRUE(uebergabeIni.Oeffne());
        uebergabeIni.SchreibeString("Analyse", "FullDokuMode", "0");
        ASSERT_TRUE(uebergabeIni.Speichere());
        // The archive folder is missing at this point, so the suffix tells whether the start-up
        // made its folders before turning to the host: before a login it has, before the hint it
        // has not.
        tProtokollHost host(m_fenster.Schritte, Pfad("arbeit/archiv"));
        host.Erfolg = f.erfolg;
        host.HinweisBestaetigt = f.hinweis;
        host.Admin = f.admin;

        const tStartErgebnis ergebnis = Starte(f.argumente, &host);
        EXPECT_EQ(m_fenster.Schritte, f.schritte);
        EXPECT_EQ(ergebnis.Gestartet, f.gestartet);
        // A central start does not count as a first one even without "QZ4.INI", as "zentral als
        // QZ4Admin" shows. The row's name is what marks it as central here.
        EXPECT_EQ(ergebnis.ErsterStart, !f.eingerichtet && !QString(f.name).startsWith("zentral"));
        // Only whether there was a stop is compared. The counter is set back right after, since it
        // would otherwise carry over into the next row.
        EXPECT_EQ(m_stopps > 0, !f.gestartet);
        m_stopps = 0;
        EXPECT_EQ(QFileInfo::exists(uebergabe), !f.uebergabeGelesen);
        // Existence is asked first because a refused first start leaves no file at all, which
        // counts as not written.
        EXPECT_EQ(QFileInfo::exists(adminDatei) && Inhalt(adminDatei) != vorher, f.adminGeschrieben);
        if (f.gestartet) {
            EXPECT_TRUE(QFileInfo(Pfad("arbeit/archiv")).isDir() && QFileInfo(Pfad("arbeit/temp")).isDir());
        }
        // The temporary folder is not cleared at the top of the loop, so a hand-over that was not
        // read would still lie there for a following row.
        QFile::remove(uebergabe);
    }
}

// "QZ4.INI" at the end of a normal start: for either administrator, and
// after an authorisation whoever works now.
TEST_F(StartAblauf, AdministratordateiAmEnde)
{
    // clang-format off
    struct Fall { const char* name; bool hostAdmin; QString autorisiert; bool geschrieben; QStringList schritte; };
    // All rows take the same steps and open the class, so only the rights differ. The number in
    // the last row is put into the data by the login, without either administrator flag being set.
    const Fall faelle[] = {
        {"Klassenleitung",      false, "",       false, {"Anmelden", "Benutzereinstellungen", "Zeigen", "HostKlasse 10a"}},
        {"Host-Administrator",  true,  "",       true,  {"Anmelden", "Benutzereinstellungen", "Zeigen", "HostKlasse 10a"}},
        {"nach Autorisierung",  false, "187654", true,  {"Anmelden", "Benutzereinstellungen", "Zeigen", "HostKlasse 10a"}},
    };
    // clang-format on
    tEinstellungsPfade pfade;
    pfade.Schulpath = Pfad("arbeit/");
    pfade.IniPath = Pfad("arbeit/ini/");
    QDir().mkpath(pfade.IniPath);
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // Fresh data before each write, so that a school number from the row before can get
        // neither into the file nor into the start.
        m_dat = tQZ4Dat();
        ASSERT_TRUE(tEinstellungsSpeicher(pfade).SchreibeAdminDaten(m_dat));
        const QByteArray vorher = Inhalt(Pfad("arbeit/QZ4.INI"));
        m_fenster.Schritte.clear();
        tProtokollHost host(m_fenster.Schritte, Pfad("arbeit/archiv"));
        host.HostAdmin = f.hostAdmin;
        host.AutorisiertFuer = f.autorisiert;
        EXPECT_TRUE(Starte({"KLASSE=10a"}, &host).Gestartet);
        EXPECT_EQ(m_fenster.Schritte, f.schritte);
        EXPECT_EQ(Inhalt(Pfad("arbeit/QZ4.INI")) != vorher, f.geschrieben);
        // Read back from the file into data of its own, because m_dat would only show what the
        // start-up holds in memory. In the rows without an authorisation the number has to stay
        // empty.
        tQZ4Dat gelesen;
        ASSERT_TRUE(tEinstellungsSpeicher(pfade).LiesAdminDaten(gelesen));
        EXPECT_EQ(gelesen.AdminDaten.SchulNummerChecked, f.autorisiert);
    }
}

// A stop at any step of the start-up, be it inside the host's login or
// inside a window, is the last thing that happens; so is a stop before the
// host is asked at all.
TEST_F(StartAblauf, NachEinemStoppKeinWeitererSchritt)
{
    Schreibe(Pfad("klasse.qz4l"), "ID;Name\r\n");
    // clang-format off
    struct Fall { const char* name; QStringList argumente; bool eingerichtet; QStringList schritte; };
    // The step lists serve twice: each entry is in turn the place to stop at, and the entries
    // before it are the expected run. The lists of 4, 5, 4, 4 and 3 steps make 20 starts.
    const Fall faelle[] = {
        {"normal",       {"KLASSE=10a"},                   true,
         {"Anmelden", "Benutzereinstellungen", "Zeigen", "HostKlasse 10a"}},
        {"erster Start", {},                               false,
         {"Hinweis ohne Ordner", "Anmelden erster Start", "Benutzereinstellungen", "Zeigen", "StartAuswahl"}},
        {"zentral",      {"SZSN=100001", "DATEI=" + Pfad("klasse.qz4l")}, false,
         {"ZentralAnmelden", "Benutzereinstellungen", "Zeigen", "Datei klasse.qz4l"}},
        {"offline",      {"OFFLINE"},                      true,
         {"HostVerbergen", "Benutzereinstellungen", "Zeigen", "StartAuswahl"}},
        {"Einzelanalyse", {"OFFLINE", "MODUS=E"},          true,
         {"HostVerbergen", "Einzelanalyse", "Schliessen"}},
    };
    // clang-format on
    for (const Fall& f : faelle) {
        for (qsizetype stoppBei = 0; stoppBei < f.schritte.size(); ++stoppBei) {
            SCOPED_TRACE(std::string(f.name) + ", Stopp bei " + f.schritte[stoppBei].toStdString());
            // Each stop needs the same starting point, since the run before may already have made
            // folders or written "QZ4.INI". Without this a first start would only be one for its
            // first stop.
            QDir(Pfad("arbeit")).removeRecursively();
            QDir().mkpath(Pfad("arbeit/ini"));
            if (f.eingerichtet) {
                tEinstellungsPfade pfade;
                pfade.Schulpath = Pfad("arbeit/");
                pfade.IniPath = Pfad("arbeit/ini/");
                ASSERT_TRUE(tEinstellungsSpeicher(pfade).SchreibeAdminDaten(m_dat));
            }
            SetzeProgrammStoppZurueck();
            m_stopps = 0;
            m_fenster.Schritte.clear();
            tProtokollHost host(m_fenster.Schritte, Pfad("arbeit/archiv"));
            // Host and window both get the name, which spares the table a column for who performs
            // the step. The one that does stops there, for the other the name matches nothing.
            host.StoppBei = m_fenster.StoppBei = f.schritte[stoppBei];

            EXPECT_FALSE(Starte(f.argumente, &host).Gestartet);
            // mid(0, stoppBei + 1) includes the step stopped at. For "normal" with stoppBei 1 the
            // list is "Anmelden", "Benutzereinstellungen", "Stopp".
            EXPECT_EQ(m_fenster.Schritte, f.schritte.mid(0, stoppBei + 1) + QStringList{"Stopp"});
            // Exactly one stop, although a refused login stops the program itself and then also
            // reports its failure to the start-up.
            EXPECT_EQ(m_stopps, 1);
        }
    }
    // The window belongs to the fixture and would keep the last name, while the host is made anew
    // for each start.
    m_fenster.StoppBei.clear();

    // Before the host: a faulty parameter, and the start inside the host's program folder.
    const QStringList vorDemHost[] = {
        {"P=" + KodiereParameterFuerTest("DV=$Schulverzeichnis$\\;", StandardParameterPassphrase())},
        {"KLASSE=10a"},
    };
    // Turns the working folder into the host's program folder, which a start with neither
    // "OFFLINE" nor the central arguments does not get past.
    Schreibe(Pfad("arbeit/VARNIKZentral.exe"), "x");
    for (const QStringList& argumente : vorDemHost) {
        SCOPED_TRACE(argumente.join(' ').toStdString());
        SetzeProgrammStoppZurueck();
        m_stopps = 0;
        m_fenster.Schritte.clear();
        tProtokollHost host(m_fenster.Schritte, Pfad("arbeit/archiv"));
        EXPECT_FALSE(Starte(argumente, &host).Gestartet);
        EXPECT_EQ(m_fenster.Schritte, QStringList{"Stopp"});
        EXPECT_EQ(m_stopps, 1);
    }
}

TEST_F(StartAblauf, NachEinemStoppGeschiehtNichts)
{
    // The stop runs through the handler and notes "Stopp", which is why the list is cleared
    // afterwards. It then has to stay empty: the start neither takes a step nor stops a second
    // time.
    ProgrammStoppen(QString());
    m_meldungen.Leeren();
    m_fenster.Schritte.clear();
    EXPECT_FALSE(Starte({"OFFLINE"}).Gestartet);
    EXPECT_TRUE(m_fenster.Schritte.isEmpty());
}
