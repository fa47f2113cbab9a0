/*
 * Tests the login from the single password check up to the whole program start, on the SQLite demo
 * school. The login window and the messages are scripted: a test queues answers with Anmelden or
 * Schliesse, runs the code, then reads which windows and messages appeared. An empty queue acts
 * like a cancelled window, and many tests rely on that. Results end up in the user record of
 * Dat(), which later steps read, so the order of calls within a test matters.
 */
#include "DemoAnmeldung.h"
#include "hostdb/Anmeldeablauf.h"
#include "hostdb/Benutzersuche.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using tErgebnis = tLoginLogik::tErgebnis;

class Anmeldung : public ::testing::Test
{
protected:
    // A fatal failure here keeps the test body from running, so the tests need not check the demo
    // database again. Each test gets a new A, with empty queues and its own settings.
    void SetUp() override { ASSERT_TRUE(A.Demo.Ok); }
    tDemoAnmeldung A{DemoHostPfad("Varnik.udl")};
};

struct tFall
{
    const char* Name;
    const char* Passwort;
    // 0 is success; the negative codes select the message, for example -1 for an unknown user, -2
    // for a wrong password and -7 for a missing name.
    int Code;
    const char* Anweisung; // of the message of a failure
    const char* Inhalt;
};

// Names match in any case, passwords only exactly: "kra" gets in, "demo-schule-2024" does not.
// PRAKT has an empty password, so an empty entry is right there and "x" is wrong. QZ4Admin has a
// failure code and a heading of its own.
const tFall kFaelle[] = {
    {"KRA", "Demo-Schule-2024", 0, "", ""},
    {"kra", "Demo-Schule-2024", 0, "", ""},
    {"ADMIN", "Demo-Schule-2024", 0, "", ""},
    {"KRA", "demo-schule-2024", -2, "Fehler bei der Varnik - Anmeldung", "Passwort falsch"},
    {"NIEMAND", "Demo-Schule-2024", -1, "Fehler bei der Varnik - Anmeldung", "Benutzer nicht in Varnik-Datenbank"},
    {"PRAKT", "", 0, "", ""},
    {"PRAKT", "x", -2, "Fehler bei der Varnik - Anmeldung", "Passwort falsch"},
    {"bn2", "tumbra", -2, "Fehler bei der Varnik - Anmeldung", "Passwort falsch"},
    {"qz4admin", "falsch", -9, "Fehler bei der QZ4Admin - Anmeldung", "Passwort falsch"},
    {"", "Demo-Schule-2024", -7, "Fehler bei der Varnik - Anmeldung", "Benutzername nicht angegeben"},
};

} // namespace

TEST_F(Anmeldung, CodesUndMeldungen)
{
    for (const tFall& f : kFaelle) {
        SCOPED_TRACE(std::string(f.Name) + " / " + f.Passwort);
        // A value that no case expects, so a check that leaves the code untouched is noticed.
        int code = 99;
        EXPECT_EQ(A.Anmeldung.PruefeAnmeldung(f.Name, f.Passwort, code, false, false), f.Code == 0);
        EXPECT_EQ(code, f.Code);

        A.Presenter.Leeren();
        // The same case again through the window, with blanks around the password. For PRAKT only
        // blanks remain, which must count as the empty password.
        A.Login.Anmelden(f.Name, QString(" ") + f.Passwort + " "); // trimmed by the window
        EXPECT_EQ(A.Anmeldung.AnmeldeDialog(false, false, false, false), f.Code == 0);
        if (f.Code == 0) {
            EXPECT_TRUE(A.Presenter.Meldungen().isEmpty());
            EXPECT_TRUE(A.Dat().BenutzerDaten.B_VarnikLoggedIn);
            EXPECT_TRUE(A.Dat().BenutzerDaten.B_PW.isEmpty()) << "kein Passwort im Benutzersatz";
        } else {
            // One message and not five: only one answer is queued, so the next window counts as
            // cancelled and the dialog ends before its limit of attempts.
            ASSERT_EQ(A.Presenter.Meldungen().size(), 1);
            const tMeldung& m = A.Presenter.Letzte();
            EXPECT_EQ(m.Titel, "Anmeldung");
            EXPECT_EQ(m.Anweisung, f.Anweisung);
            EXPECT_EQ(m.Inhalt, f.Inhalt);
            EXPECT_EQ(m.Icon, miFehler);
            // The direct check or an earlier case may have left a user here; a failed login must
            // not keep him.
            EXPECT_EQ(A.Dat().BenutzerDaten.B_LoginName, "");
        }
    }
}

TEST_F(Anmeldung, AdminInGrossbuchstabenWirdHostAdministrator)
{
    int code = 0;
    ASSERT_TRUE(A.Anmeldung.PruefeAnmeldung("ADMIN", kDemoPasswort, code, false, false));
    const tBenutzerdaten& b = A.Dat().BenutzerDaten;
    EXPECT_EQ(b.B_LoginName, "Admin"); // as the host's table spells it
    EXPECT_EQ(b.B_Name, "Administrator");
    EXPECT_TRUE(b.B_VarnikAdmin);
    EXPECT_EQ(b.B_AbtKlassen, "alle");
    EXPECT_EQ(b.B_UserGroups, "1;");

    // A second login on the same record: the administrator flag and the classes of the first user
    // must be replaced, not added to.
    ASSERT_TRUE(A.Anmeldung.PruefeAnmeldung("WIL", kDemoPasswort, code, false, false));
    EXPECT_FALSE(A.Dat().BenutzerDaten.B_VarnikAdmin);
    EXPECT_EQ(A.Dat().BenutzerDaten.B_AbtKlassen, ";08a;09a;10a;08b;09b;10b;");
}

// The start password is accepted in any case as long as it is the stored one, whichever way that
// is spelled: stored "TUMBRA" accepts "tumbra". Once another password is stored, the start
// password no longer works and case counts, so "neu#2024x" fails against "Neu#2024x".
TEST_F(Anmeldung, QZ4AdminMitStartpasswortInJederSchreibweiseBisZurAenderung)
{
    struct
    {
        const char* Gespeichert;
        const char* Eingabe;
        bool Ok;
    } const faelle[] = {
        {"tumbra", "tumbra", true},     {"tumbra", "TUMBRA", true},       {"tumbra", "Tumbra", true},
        {"tumbra", "tumbra1", false},   {"Neu#2024x", "Neu#2024x", true}, {"Neu#2024x", "neu#2024x", false},
        {"Neu#2024x", "Tumbra", false}, {"TUMBRA", "tumbra", true},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::string(f.Gespeichert) + " / " + f.Eingabe);
        A.Dat().AdminDaten.AdminPasswort = f.Gespeichert;
        int code = 0;
        EXPECT_EQ(A.Anmeldung.PruefeAnmeldung("QZ4ADMIN", f.Eingabe, code, false, false), f.Ok);
        EXPECT_EQ(code, f.Ok ? 0 : -9);
        const tBenutzerdaten& b = A.Dat().BenutzerDaten;
        if (f.Ok) {
            EXPECT_EQ(b.B_LoginName, "QZ4Admin");
            EXPECT_EQ(b.B_Name, "QZ4-Administrator");
            // QZ4Admin is an administrator of the program, not of the host, so B_VarnikAdmin stays
            // false beside the internal rights.
            EXPECT_TRUE(b.B_InternUser && b.B_InternAdmin && b.B_AppRechte);
            EXPECT_FALSE(b.B_VarnikAdmin);
            EXPECT_TRUE(b.B_PW.isEmpty());
        }
    }
}

TEST_F(Anmeldung, QZ4AdminModusMitFestemNamen)
{
    bool splashVerborgen = false;
    A.Anmeldung.SetzeSplashVerbergen([&] { splashVerborgen = true; });
    // The queued name must have no effect: the login succeeds as QZ4Admin although KRA was
    // entered.
    A.Login.Anmelden("KRA", "tumbra"); // the name field is read-only
    // The first argument fixes the user to QZ4Admin, the third offers the button for working
    // without the host database.
    EXPECT_TRUE(A.Anmeldung.AnmeldeDialog(true, false, true, false));
    EXPECT_TRUE(splashVerborgen);
    ASSERT_EQ(A.Login.Gezeigt().size(), 1);
    EXPECT_EQ(A.Login.Gezeigt().at(0).Titel, "Als QZ4Admin anmelden!");
    EXPECT_EQ(A.Login.Gezeigt().at(0).Name, "QZ4Admin");
    EXPECT_TRUE(A.Login.Gezeigt().at(0).NameNurLesen);
    EXPECT_TRUE(A.Login.Gezeigt().at(0).OhneVarnik);
    EXPECT_TRUE(A.Dat().BenutzerDaten.B_InternAdmin);
}

TEST_F(Anmeldung, FuenfFehlversucheBrechenAb)
{
    A.SP.StartBN = "KRA";
    A.SP.StartPW = "vorbelegt";
    // Six answers for five permitted attempts: the sixth must stay unused, which shows that the
    // limit ended the loop and not an empty queue.
    for (int i = 0; i < 6; ++i)
        A.Login.Anmelden("KRA", "falsch");
    EXPECT_FALSE(A.Anmeldung.AnmeldeDialog(false, false, false, false));
    ASSERT_EQ(A.Login.Gezeigt().size(), 5);
    for (const auto& g : A.Login.Gezeigt()) {
        EXPECT_EQ(g.Titel, "QZ4 -  Zugangskontrolle");
        EXPECT_EQ(g.Name, "KRA"); // the start values before every attempt
        EXPECT_EQ(g.Passwort, "vorbelegt");
        EXPECT_FALSE(g.OhneVarnik);
    }
    // Five failures and then the abort message, so index 4 is the fifth wrong password and the
    // last entry is the abort.
    ASSERT_EQ(A.Presenter.Meldungen().size(), 6);
    EXPECT_EQ(A.Presenter.Meldungen().at(4).Inhalt, "Passwort falsch");
    EXPECT_EQ(A.Presenter.Letzte().Anweisung, "IDENTIFIKATIONSFEHLER - Programmabbruch");
    EXPECT_FALSE(A.SP.OhneVarnikZugriff);
}

// The limit counts failures, so after four of them a fifth attempt is still open. Four messages
// show that no abort message was added.
TEST_F(Anmeldung, DerFuenfteVersuchGelingtNoch)
{
    for (int i = 0; i < 4; ++i)
        A.Login.Anmelden("KRA", "falsch");
    A.Login.Anmelden("KRA", kDemoPasswort);
    EXPECT_TRUE(A.Anmeldung.AnmeldeDialog(false, false, false, false));
    EXPECT_EQ(A.Presenter.Meldungen().size(), 4);
}

TEST_F(Anmeldung, OhneVarnikGiltAlsErfolgUndDanachNurQZ4Admin)
{
    A.Login.Schliesse(tErgebnis::OhneVarnik);
    EXPECT_TRUE(A.Anmeldung.AnmeldeDialog(false, false, true, false));
    EXPECT_TRUE(A.SP.OhneVarnikZugriff);

    int code = 0;
    // The choice made in the window lasts beyond it: a host user is now refused despite the right
    // password, while QZ4Admin, who does not need the host, still gets in.
    EXPECT_FALSE(A.Anmeldung.PruefeAnmeldung("KRA", kDemoPasswort, code, false, false));
    EXPECT_EQ(code, -2);
    EXPECT_TRUE(A.Anmeldung.PruefeAnmeldung("QZ4Admin", "tumbra", code, false, false));

    // Each new dialog decides afresh; cancelling this one also takes back the earlier offline
    // choice.
    A.Login.Schliesse(tErgebnis::Abbrechen);
    EXPECT_FALSE(A.Anmeldung.AnmeldeDialog(false, false, true, false));
    EXPECT_FALSE(A.SP.OhneVarnikZugriff);
}

TEST_F(Anmeldung, VarnikAdminModusVerlangtAdministrationsrechte)
{
    int code = 0;
    // The last argument demands host administration rights. KRA's password is right but the rights
    // are missing, hence -8. QZ4Admin is no host user and gets -2 even with the right password.
    // VERW has the rights and passes.
    EXPECT_FALSE(A.Anmeldung.PruefeAnmeldung("KRA", kDemoPasswort, code, false, true));
    EXPECT_EQ(code, -8);
    EXPECT_FALSE(A.Anmeldung.PruefeAnmeldung("QZ4Admin", "tumbra", code, false, true));
    EXPECT_EQ(code, -2);
    EXPECT_TRUE(A.Anmeldung.PruefeAnmeldung("VERW", kDemoPasswort, code, false, true));

    A.Login.Anmelden("SEN", kDemoPasswort);
    EXPECT_FALSE(A.Anmeldung.AnmeldeDialog(false, true, false, false));
    EXPECT_EQ(A.Login.Gezeigt().at(0).Titel, "Als Varnik-Admin anmelden!");
    EXPECT_EQ(A.Presenter.Meldungen().at(0).Inhalt, "Benutzer hat keine Administrationsrechte");
}

// With the database closed a password cannot be compared. The check then reports success for the
// time being, keeps name and password and sets CheckVarnikUser; PruefeVerzoegerteAnmeldung makes
// up for it after the opening. The pair of runs shows that a wrong password passes the first step
// and fails only at the second.
TEST_F(Anmeldung, OhneOffeneDatenbankFolgtDiePruefungNachDemOeffnen)
{
    for (const bool richtig : {true, false}) {
        SCOPED_TRACE(richtig);
        // Needed in both rounds, since the first one leaves the database open.
        A.Demo.DM.CloseDBVarnik();
        int code = 1;
        ASSERT_TRUE(A.Anmeldung.PruefeAnmeldung("mei", richtig ? kDemoPasswort : "falsch", code, false, false));
        EXPECT_EQ(code, 0);
        EXPECT_TRUE(A.Dat().CheckVarnikUser);
        ASSERT_TRUE(A.Demo.DM.OpenDBVarnik(A.Dat(), true));
        A.Presenter.Leeren();
        EXPECT_EQ(A.Anmeldung.PruefeVerzoegerteAnmeldung(), richtig);
        const tBenutzerdaten& b = A.Dat().BenutzerDaten;
        EXPECT_FALSE(A.Dat().CheckVarnikUser);
        EXPECT_TRUE(b.B_PW.isEmpty()) << "das Passwort wird nach der Prüfung vergessen";
        EXPECT_EQ(b.B_VarnikLoggedIn, richtig);
        EXPECT_EQ(b.B_LoginName, richtig ? "MEI" : "");
        if (!richtig) {
            ASSERT_EQ(A.Presenter.Meldungen().size(), 1);
            EXPECT_EQ(A.Presenter.Letzte().Anweisung, "Fehler bei der Varnik - Anmeldung");
            EXPECT_EQ(A.Presenter.Letzte().Inhalt, "Passwort falsch");
        }
    }
    // Nothing requested, nothing checked.
    EXPECT_TRUE(A.Anmeldung.PruefeVerzoegerteAnmeldung());
}

// Only an MDB file needs authorising. A number already recorded decides by itself: "187654" equals
// the owner's and passes, "111111" does not and is left as it is. With nothing recorded, an
// administrator such as VERW passes and the owner's number is stored for the next time.
TEST_F(Anmeldung, AutorisierungFuerAccessDatenbanken)
{
    struct
    {
        bool MDB;
        const char* Geprueft;
        const char* Benutzer;
        bool Ok;
        const char* Danach;
    } const faelle[] = {
        {false, "", "KRA", true, ""},
        {true, "187654", "KRA", true, "187654"},
        {true, "111111", "KRA", false, "111111"},
        {true, "", "VERW", true, "187654"},
        {true, "", "BN1", false, ""},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::string(f.Geprueft) + " " + f.Benutzer);
        tAdmindaten d;
        d.VarnikZugriff.IstMDBDatei = f.MDB;
        d.VarnikZugriff.SchulNrEigner = "187654";
        d.SchulNummerChecked = f.Geprueft;
        tBenutzerdaten u;
        u.B_LoginName = f.Benutzer;
        // Set for everyone but KRA, so BN1 carries the flag too and is refused all the same: the
        // flag alone is not enough.
        u.B_VarnikAdmin = QString(f.Benutzer) != "KRA";
        EXPECT_EQ(IstAutorisiert(d, u), f.Ok);
        EXPECT_EQ(d.SchulNummerChecked, f.Danach);
    }
}

TEST_F(Anmeldung, AutorisierungMitAdministratorUndBenutzerBleibt)
{
    ASSERT_TRUE(A.MeldeAn("KRA"));
    A.Dat().AdminDaten.VarnikZugriff.IstMDBDatei = true;
    A.Dat().AdminDaten.VarnikZugriff.SchulNrEigner = "187654";
    A.Login.Anmelden("KRA", kDemoPasswort);
    // KRA lacks the rights and uses up one attempt, then IT authorises the access. IT's login
    // serves this purpose only; afterwards KRA must still be the user of the session.
    A.Login.Anmelden("IT", kDemoPasswort);
    EXPECT_TRUE(AutorisiereZugriff(A.Anmeldung, A.Dat()));
    EXPECT_EQ(A.Dat().AdminDaten.SchulNummerChecked, "187654");
    EXPECT_EQ(A.Dat().BenutzerDaten.B_LoginName, "KRA");
    EXPECT_EQ(A.Presenter.Meldungen().at(0).Anweisung,
              "Sie müssen sich einmal als Varnik-Benutzer mit Administrationsrechten anmelden, um QZ4 für den "
              "Zugriff auf Varnik zu autorisieren!");
    EXPECT_EQ(A.Presenter.Meldungen().at(1).Inhalt, "Benutzer hat keine Administrationsrechte");
    EXPECT_TRUE(AutorisiereZugriff(A.Anmeldung, A.Dat())); // recorded: no further login
    // One window for the first login and two for the authorisation. The second call of
    // AutorisiereZugriff added none, because the number is recorded.
    EXPECT_EQ(A.Login.Gezeigt().size(), 3);
}

TEST_F(Anmeldung, NeuanmeldungBehaeltBeiAbbruchDenBisherigenBenutzer)
{
    ASSERT_TRUE(A.MeldeAn("KRA"));
    // Nothing is queued, so this login is cancelled; user and classes must stay as they were,
    // unlike after a failed password check.
    EXPECT_EQ(BenutzerAnmelden(A.Anmeldung, A.Demo.DM, A.Dat()), tNeuanmeldung::Abgebrochen);
    EXPECT_EQ(A.Dat().BenutzerDaten.B_LoginName, "KRA");
    EXPECT_EQ(A.Dat().BenutzerDaten.AktUserLA.sLAKlassen, "10a");

    A.Login.Anmelden("MEI", kDemoPasswort);
    EXPECT_EQ(BenutzerAnmelden(A.Anmeldung, A.Demo.DM, A.Dat()), tNeuanmeldung::MitKlassen);
    EXPECT_EQ(A.Dat().BenutzerDaten.AktUserLA.sLAKlassen, "09a,10b");

    A.Login.Anmelden("LOR", kDemoPasswort);
    A.Presenter.Leeren();
    // The login itself succeeds here. LOR merely has no classes to work on, which is reported by a
    // result of its own and one message.
    EXPECT_EQ(BenutzerAnmelden(A.Anmeldung, A.Demo.DM, A.Dat()), tNeuanmeldung::OhneKlassen);
    ASSERT_EQ(A.Presenter.Meldungen().size(), 1);
    EXPECT_EQ(A.Presenter.Letzte().Anweisung, "Varnik-Datenbank: Kein Zugriff auf Prognose- und Leistungsdaten!");
}

TEST_F(Anmeldung, StartAnmeldungUndErsteinrichtung)
{
    // Not configured (or the first start): QZ4Admin, with the offline button.
    tQZ4Dat& d = A.Dat();
    const tVarnikZugriff konfiguriert = d.AdminDaten.VarnikZugriff;
    // Without a file name the access counts as not configured, and the start then asks for
    // QZ4Admin instead of a host user.
    d.AdminDaten.VarnikZugriff.DBDateiname.clear();
    A.Login.Anmelden("", "TUMBRA");
    ASSERT_TRUE(StartAnmeldung(A.Anmeldung, d, false));
    EXPECT_EQ(A.Login.Gezeigt().at(0).Titel, "Als QZ4Admin anmelden!");
    EXPECT_TRUE(A.Login.Gezeigt().at(0).OhneVarnik);
    EXPECT_TRUE(d.BenutzerDaten.B_InternAdmin);

    // After the configuration of the first start a host user logs in.
    d.AdminDaten.VarnikZugriff = konfiguriert;
    A.Login.Anmelden("SEN", kDemoPasswort);
    EXPECT_TRUE(NeuanmeldungNachErsteinrichtung(A.Anmeldung, d, true));
    const tMeldung& m = A.Presenter.Letzte();
    EXPECT_EQ(m.Titel, "Konfiguration erfolgreich abgeschlossen!");
    EXPECT_EQ(m.Anweisung, "Melden Sie sich bitte neu an ...");
    EXPECT_EQ(m.Inhalt, "Hinweis: Der Benutzer \"QZ4Admin\" ist für die Konfiguration zuständig und kann nicht auf "
                        "Varnik-Daten zugreifen.");
    EXPECT_EQ(A.Login.Gezeigt().at(1).Titel, "QZ4 -  Zugangskontrolle");
    EXPECT_FALSE(A.Login.Gezeigt().at(1).OhneVarnik);
    EXPECT_EQ(d.BenutzerDaten.B_LoginName, "SEN");
    // SEN is already logged in, so no window may open; with the queue empty, one would end as
    // cancelled and return false.
    EXPECT_TRUE(NeuanmeldungNachErsteinrichtung(A.Anmeldung, d, true)); // a host user: nothing to do

    // Configured: a host user logs in at start; a refresh is asked for only
    // where the caller wants it.
    int aufrufe = 0;
    A.Anmeldung.SetzeBefehleAktualisieren([&aufrufe] { ++aufrufe; });
    A.Login.Anmelden("KRA", kDemoPasswort);
    ASSERT_TRUE(StartAnmeldung(A.Anmeldung, d, false));
    // Index 2 is the third window: QZ4Admin, SEN and now KRA. The call above that had nothing to
    // do opened none.
    EXPECT_EQ(A.Login.Gezeigt().at(2).Titel, "QZ4 -  Zugangskontrolle");
    EXPECT_EQ(aufrufe, 0);
    EXPECT_TRUE(LiesBenutzerLernabschnitte(A.Demo.DM, d));
    A.Login.Anmelden("KRA", kDemoPasswort);
    EXPECT_EQ(BenutzerAnmelden(A.Anmeldung, A.Demo.DM, d), tNeuanmeldung::MitKlassen);
    // StartAnmeldung was called with false and left the counter at 0; BenutzerAnmelden asks for
    // the refresh by itself.
    EXPECT_EQ(aufrufe, 1);
}

TEST_F(Anmeldung, ZentralerBenutzerWirdUebernommenUndGeschlosseneDatenbank)
{
    tQZ4Dat& d = A.Dat();
    tVarnikZugriff zugriff;
    tBenutzerdaten u;
    // With the first flag set, the user found is also stored in the access data as ZentralUser, in
    // the host's spelling "WIL" and not as entered.
    EXPECT_EQ(CheckVarnikBenutzer(A.Demo.DM, d.Parameter, d.AdminDaten, true, "wil", "", false, zugriff, u, ";"), 0);
    EXPECT_EQ(zugriff.ZentralUser.B_LoginName, "WIL");
    EXPECT_EQ(zugriff.ZentralUser.B_Name, "Wilke, Andrea");
    EXPECT_EQ(zugriff.ZentralUser.B_Privileges, "31");
    EXPECT_TRUE(u.B_VarnikLoggedIn);
    EXPECT_EQ(u.B_AbtKlassen, ";08a;09a;10a;08b;09b;10b;");
    // A marker in the record: the refused call below must leave it untouched, so nothing is
    // written before the user is accepted.
    u.B_Name = "bleibt";
    EXPECT_EQ(CheckVarnikBenutzer(A.Demo.DM, d.Parameter, d.AdminDaten, false, "", "", true, zugriff, u, ";"), -9);
    EXPECT_EQ(u.B_Name, "bleibt");

    // The deferred check after an opening that failed.
    d.CheckVarnikUser = true;
    d.BenutzerDaten.B_LoginName = "KRA";
    d.BenutzerDaten.B_PW = kDemoPasswort;
    A.Demo.DM.CloseDBVarnik();
    // The code for a closed database. PruefeVerzoegerteAnmeldung turns it into a message, forgets
    // the password as after any other outcome and leaves the user logged out.
    EXPECT_EQ(
        CheckVarnikBenutzer(A.Demo.DM, d.Parameter, d.AdminDaten, false, "KRA", kDemoPasswort, true, zugriff, u, ";"),
        -3);
    EXPECT_FALSE(A.Anmeldung.PruefeVerzoegerteAnmeldung());
    EXPECT_EQ(A.Presenter.Letzte().Inhalt, "Varnik-Datenbank nicht geöffnet");
    EXPECT_TRUE(d.BenutzerDaten.B_PW.isEmpty());
    EXPECT_FALSE(d.BenutzerDaten.B_VarnikLoggedIn);
}

TEST_F(Anmeldung, UnbekannterCodeIstEinIdentifikationsfehler)
{
    // -5 has no text of its own and falls through to the general message, which has no title.
    tAnmeldung::MeldeAnmeldefehler(-5);
    ASSERT_EQ(A.Presenter.Meldungen().size(), 1);
    EXPECT_EQ(A.Presenter.Letzte().Anweisung, "IDENTIFIKATIONSFEHLER");
    EXPECT_EQ(A.Presenter.Letzte().Titel, "");
}

// Plays the start of the program several times on one demo school. Each part closes the database
// first or points the access elsewhere, because StartMitAnmeldung is meant to open it itself.
// schritte records which configuration windows were asked for, and mitKlassen whether the user
// ended up with classes.
TEST(Startanmeldung, ReihenfolgeBisZuDenKlassen)
{
    tDemoAnmeldung a(DemoHostPfad("Varnik.udl"));
    tQZ4Dat& d = a.Dat();
    a.Demo.DM.CloseDBVarnik();
    QStringList schritte;
    tAnmeldeFenster fenster;
    // The comma operator notes the step and then returns true, the window's success.
    fenster.Ersteinrichtung = [&] { return schritte << "Ersteinrichtung", true; };
    const QString datenlink = d.AdminDaten.VarnikZugriff.DBDateiname;
    fenster.VarnikZugriff = [&] {
        schritte << "Varnik-Zugriff";
        // Stands for a user who repairs the access in the window; the start can then go on with a
        // working file name.
        d.AdminDaten.VarnikZugriff.DBDateiname = datenlink;
    };
    bool mitKlassen = false;

    // Logged in before the opening, checked after it.
    a.Login.Anmelden("mei", kDemoPasswort);
    ASSERT_TRUE(StartMitAnmeldung(a.Anmeldung, a.Demo.DM, d, a.SP, false, fenster, mitKlassen));
    EXPECT_TRUE(schritte.isEmpty());
    EXPECT_TRUE(mitKlassen);
    EXPECT_EQ(d.BenutzerDaten.B_LoginName, "MEI");
    EXPECT_TRUE(d.BenutzerDaten.B_PW.isEmpty());
    EXPECT_EQ(d.slUserLAKlassen.size(), 2);

    // Without a usable access QZ4Admin logs in, and the access is configured on the way.
    a.Demo.DM.CloseDBVarnik();
    // A data link that does not exist is treated like a missing configuration: QZ4Admin logs in,
    // and the window restores the right path. The user stays QZ4Admin, hence no classes.
    d.AdminDaten.VarnikZugriff.DBDateiname = datenlink + ".fehlt";
    a.Login.Anmelden("", "Tumbra");
    a.Presenter.Leeren();
    ASSERT_TRUE(StartMitAnmeldung(a.Anmeldung, a.Demo.DM, d, a.SP, false, fenster, mitKlassen));
    EXPECT_EQ(schritte, QStringList{"Varnik-Zugriff"});
    EXPECT_EQ(a.Presenter.Meldungen().at(0).Anweisung,
              "Verbindung zur Varnik-Datenbank nicht / oder nicht vollständig konfiguriert!");
    EXPECT_EQ(a.Login.Gezeigt().last().Titel, "Als QZ4Admin anmelden!");
    EXPECT_TRUE(d.BenutzerDaten.B_InternAdmin);
    EXPECT_FALSE(mitKlassen);

    // A wrong password found at the check after the opening: the re-login.
    a.Demo.DM.CloseDBVarnik();
    // The first answer is taken while the database is closed, so it is refused only after the
    // opening. The second answers the new login that follows, which leaves exactly one message.
    a.Login.Anmelden("KRA", "falsch");
    a.Login.Anmelden("KRA", kDemoPasswort);
    a.Presenter.Leeren();
    ASSERT_TRUE(StartMitAnmeldung(a.Anmeldung, a.Demo.DM, d, a.SP, false, fenster, mitKlassen));
    ASSERT_EQ(a.Presenter.Meldungen().size(), 1);
    EXPECT_EQ(a.Presenter.Letzte().Inhalt, "Passwort falsch");
    EXPECT_EQ(d.BenutzerDaten.B_LoginName, "KRA");
    EXPECT_TRUE(mitKlassen);

    // Cancelling that re-login leaves no host rights, and the start goes on.
    a.Demo.DM.CloseDBVarnik();
    // Only one answer this time, so the new login is cancelled. The start still returns true, but
    // without a user and without classes.
    a.Login.Anmelden("KRA", "falsch");
    ASSERT_TRUE(StartMitAnmeldung(a.Anmeldung, a.Demo.DM, d, a.SP, false, fenster, mitKlassen));
    EXPECT_FALSE(mitKlassen);
    EXPECT_FALSE(d.BenutzerDaten.B_VarnikLoggedIn);
    EXPECT_EQ(d.BenutzerDaten.B_LoginName, "");

    // The opening fails and the user cancels: the program stops.
    a.Demo.DM.CloseDBVarnik();
    QTemporaryDir ordner;
    // The file exists, so the access passes as configured, but its content is no data link and the
    // opening fails. That leads to a different branch from the missing file above.
    QFile kaputt(ordner.filePath("Kaputt.udl"));
    ASSERT_TRUE(kaputt.open(QIODevice::WriteOnly));
    kaputt.write("kein Datenlink");
    kaputt.close();
    d.AdminDaten.VarnikZugriff.DBDateiname = kaputt.fileName();
    // Replaces the window that repaired the path, so this part cannot recover by way of the
    // configuration.
    fenster.VarnikZugriff = [&] { schritte << "Varnik-Zugriff"; };
    a.Login.Anmelden("KRA", kDemoPasswort);
    a.Presenter.Leeren();
    a.Presenter.Antworte(MeldungsErgebnis::OK); // the opening's own message
    // Answers are used in the order they were queued: the first closes the opening's own message,
    // this one answers the question whether to go on.
    a.Presenter.Antworte(MeldungsErgebnis::Abbrechen);
    EXPECT_FALSE(StartMitAnmeldung(a.Anmeldung, a.Demo.DM, d, a.SP, false, fenster, mitKlassen));
    EXPECT_EQ(a.Presenter.Letzte().Anweisung, "Varnik-Datenbank konnte nicht geöffnet werden");
    EXPECT_EQ(a.Presenter.Letzte().Buttons, MeldungsButton::OK | MeldungsButton::Abbrechen);

    // Offline chosen at the first login: nothing else.
    a.Login.Schliesse(tLoginLogik::tErgebnis::OhneVarnik);
    schritte.clear();
    EXPECT_TRUE(StartMitAnmeldung(a.Anmeldung, a.Demo.DM, d, a.SP, true, fenster, mitKlassen));
    EXPECT_TRUE(schritte.isEmpty());
    EXPECT_FALSE(mitKlassen);
}

TEST_F(Anmeldung, LernabschnittFestlegen)
{
    ASSERT_TRUE(A.MeldeAn("MEI"));
    tQZ4Dat& d = A.Dat();
    QString antwort;
    // Plays the selection window: the answer goes back through the last parameter, and an empty
    // one counts as cancelled. antwort is captured by reference, so each step only has to set it
    // anew.
    const tAuswahlFenster fenster = [&](const QString&, const QString&, const QStringList&, const QString&,
                                        QString& G) {
        G = antwort;
        return !antwort.isEmpty();
    };
    bool sichern = false;
    int gefragt = 0;
    // Counts the question and returns the consent; false keeps the current section.
    const auto vorWechsel = [&] { return ++gefragt, sichern; };

    EXPECT_EQ(LernabschnittFestlegen(A.Demo.DM, d, fenster, vorWechsel), tAbschnittWahl::Unveraendert); // cancelled
    antwort = "2024.2";
    EXPECT_EQ(LernabschnittFestlegen(A.Demo.DM, d, fenster, vorWechsel), tAbschnittWahl::Unveraendert); // the same
    antwort = "2023.1";
    EXPECT_EQ(LernabschnittFestlegen(A.Demo.DM, d, fenster, vorWechsel), tAbschnittWahl::Unveraendert); // not agreed
    // Asked once in three attempts: cancelling and choosing the current 2024.2 end before the
    // question, only 2023.1 reached it.
    EXPECT_EQ(gefragt, 1);
    EXPECT_EQ(d.Schuljahr, 2024);
    sichern = true;
    EXPECT_EQ(LernabschnittFestlegen(A.Demo.DM, d, fenster, vorWechsel), tAbschnittWahl::MitKlassen);
    EXPECT_EQ(d.Schuljahr, 2023);
    EXPECT_EQ(d.Abschnitt, 1);
    EXPECT_EQ(d.BenutzerDaten.AktUserLA.sLAKlassen, "09a,10b");
    A.Presenter.Leeren();
    antwort = "2022.2";
    // The change goes through although the user has no classes there; the role is then reset to
    // prNone, so nothing of the section before remains.
    EXPECT_EQ(LernabschnittFestlegen(A.Demo.DM, d, fenster, vorWechsel), tAbschnittWahl::OhneKlassen);
    EXPECT_EQ(A.Presenter.Letzte().Anweisung, "Keine Leistungsdaten gefunden");
    EXPECT_EQ(d.BenutzerDaten.AktUserLA.UserRole, prNone);
}

TEST_F(Anmeldung, NachVarnikZugriffDerAktuelleAbschnitt)
{
    ASSERT_TRUE(A.MeldeAn("QZ4Admin", "tumbra"));
    tQZ4Dat& d = A.Dat();
    // An outdated section on purpose, so the 2024.2 expected below can only come from the host
    // database.
    d.Schuljahr = 2022;
    d.Abschnitt = 1;
    EXPECT_TRUE(NachVarnikZugriff(A.Anmeldung, A.Demo.DM, d));
    EXPECT_EQ(d.Schuljahr, 2024);
    EXPECT_EQ(d.Abschnitt, 2);

    // The new configuration cannot be opened: nothing changes.
    d.Schuljahr = 2022;
    // The opening fails, and the section must stay at 2022 instead of being reset. The call still
    // returns true.
    d.AdminDaten.VarnikZugriff.DBDateiname += ".fehlt";
    EXPECT_TRUE(NachVarnikZugriff(A.Anmeldung, A.Demo.DM, d));
    EXPECT_EQ(d.Schuljahr, 2022);
    // The one window is the login at the top; neither call asked the user to log in again.
    EXPECT_TRUE(A.Login.Gezeigt().size() == 1);
}
