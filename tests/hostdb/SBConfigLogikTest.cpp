/*
 * Exercises the logic behind the configuration dialog without a window: which groups it shows,
 * what a change does, when a password is refused and what closing leads to. tSBConfigLogik edits
 * its own copy of the tAdmindaten it is given, and UebernimmNach carries the result back. A
 * tSkriptPresenter plays the user; it is not passed in, so it has to exist before the logic shows
 * a message, and an answer must be queued before the call that asks. Fresh presenters in inner
 * blocks and loops let the message counts start at zero for each case.
 */
#include "hostdb/SBConfigLogik.h"
#include "HostFixture.h"
#include "hostdb/DMQZ4.h"
#include "support/SkriptPresenter.h"

#include <QDir>

#include <gtest/gtest.h>

namespace {

// Starts from a password that meets the rules, so that in the tests using it a refusal or a
// question comes from the change under test and not from the starting data.
tAdmindaten mitSicheremPasswort()
{
    tAdmindaten a;
    a.AdminPasswort = "Sicher#2024";
    return a;
}

} // namespace

TEST(SBConfigLogik, GruppenTitelUndHoehe)
{
    // The heights fit a sum: 100 as a base, 100 more once user data is shown, 270 for the internal
    // users and 230 for the access group. All three flags give 100 + 100 + 270 + 230 = 700; the
    // access group alone gives 330.
    const struct
    {
        bool adminPW, intBen, zugriff;
        const char* titel;
        int hoehe;
    } faelle[] = {
        {true, false, true, "Konfigurieren: Varnik-Zugriff / Benutzerdaten", 430},
        {true, true, true, "Konfigurieren: Varnik-Zugriff / Benutzerdaten", 700},
        {false, true, false, "Konfigurieren: Benutzerdaten", 470},
        {true, false, false, "Konfigurieren: Benutzerdaten", 200},
        {false, false, true, "Konfigurieren: Varnik-Zugriff", 330},
    };
    for (const auto& f : faelle) {
        const tSBConfigLogik l(tAdmindaten(), f.adminPW, f.intBen, f.zugriff);
        EXPECT_EQ(l.Fenstertitel(), f.titel);
        EXPECT_EQ(l.Hoehe(), f.hoehe) << f.titel;
        // Either of the two user flags is enough, which is also when the title mentions
        // "Benutzerdaten".
        EXPECT_EQ(l.ZeigtBenutzerdaten(), f.adminPW || f.intBen);
    }
}

TEST(SBConfigLogik, ZugriffsartWechselt)
{
    QTemporaryDir host;
    // Only this folder is created, so the UDL kind has a folder to start in and the MDB kind has
    // none.
    QDir(host.path()).mkpath("udl");
    tAdmindaten a;
    a.VarnikZugriff.DBDateiname = "/schule/Varnik.udl";
    tSBConfigLogik l(a, true, false, true, host.path() + "/");
    EXPECT_EQ(tSBConfigLogik::Zugriffsarten(), QStringList({"Varnik UDL-Datei (*.udl)", "Varnik MDB-Datei (*.mdb)"}));
    EXPECT_EQ(l.ArtIndex(), 0);
    EXPECT_TRUE(l.ZeigtDatenbankbenutzer());
    // The field is a copy for the current kind of access, so it must be fetched again after
    // SetzeArt.
    tSBConfigLogik::tDateiFeld f = l.DateiFeld();
    EXPECT_EQ(f.Beschriftung, "Varnik: UDL-Datei");
    EXPECT_EQ(f.Titel, "Auswahl einer MS-Datenbankverknüpfungsdatei für Varnik-Datenbank");
    EXPECT_EQ(f.Filter, QStringList({"Microsoft Datenverknüpfungsdatei (*.UDL *.udl)"}));
    EXPECT_EQ(f.Anfangsordner, host.path() + "/udl/"); // the host's folder in whatever case it has
    EXPECT_FALSE(l.IstGeaendert());

    // The number is the position in Zugriffsarten, so 1 chooses MDB. A file name that does not fit
    // the new kind is emptied, which is what happens to "/schule/Varnik.udl".
    l.SetzeArt(1);
    EXPECT_EQ(l.Daten().VarnikZugriff.ZugriffTyp, ztMDB);
    EXPECT_EQ(l.Daten().VarnikZugriff.DBDateiname, ""); // no Access file
    EXPECT_FALSE(l.ZeigtDatenbankbenutzer());
    f = l.DateiFeld();
    EXPECT_EQ(f.Beschriftung, "Varnik: MDB-Datei");
    EXPECT_EQ(f.Titel, "Auswahl einer MDB-Varnikdatenbankdatei für Varnik-Datenbank");
    EXPECT_EQ(f.Filter, QStringList({"MDB-Varnikdatenbankdatei (*.MDB *.mdb)"}));
    EXPECT_EQ(f.Anfangsordner, ""); // no DB folder
    EXPECT_TRUE(l.IstGeaendert());

    // A fitting name survives the choice of the kind, and the ending is compared without regard to
    // case: ".Mdb" is kept as typed.
    l.SetzeDatei("/schule/Varnik.Mdb");
    l.SetzeArt(1);
    EXPECT_EQ(l.Daten().VarnikZugriff.DBDateiname, "/schule/Varnik.Mdb");
}

TEST(SBConfigLogik, SicherheitshinweisBeimStartkennwort)
{
    for (const char* pw : {"tumbra", "Tumbra", "TUMBRA", "tumbra1", "Sicher#2024"}) {
        tSkriptPresenter presenter;
        tAdmindaten a;
        a.AdminPasswort = pw;
        // Case does not matter, but the whole word does: "tumbra1" is no longer the start password
        // and brings no hint.
        const bool start = QString(pw).compare("tumbra", Qt::CaseInsensitive) == 0;
        EXPECT_EQ(tSBConfigLogik(a, true, false, true).ZeigeSicherheitshinweis(), start) << pw;
        // Without the administrator group the hint stays away even for the start password, so the
        // count below is one and not two.
        EXPECT_FALSE(tSBConfigLogik(a, false, true, true).ZeigeSicherheitshinweis()) << pw;
        ASSERT_EQ(presenter.Meldungen().size(), start ? 1 : 0) << pw;
        if (start) {
            EXPECT_EQ(presenter.Letzte().Titel, "Sicherheitshinweis");
            EXPECT_EQ(presenter.Letzte().Anweisung, "Startkennwort \"Tumbra\"");
            EXPECT_EQ(presenter.Letzte().Inhalt, "Ändern Sie das Startkennwort des Benutzers \"QZ4Admin\"");
            EXPECT_EQ(presenter.Letzte().Icon, miWarnung);
        }
    }
}

// An installation's own start password may meet the rules; it is refused
// all the same, and the hint names it.
TEST(SBConfigLogik, EigenesStartkennwort)
{
    tSkriptPresenter presenter;
    tAdmindaten a;
    // Sets the administrator's password and that of the first internal user together.
    SetzeStartkennwort(a, "Schule#Anfang-1");
    EXPECT_EQ(a.AdminPasswort, "Schule#Anfang-1");
    EXPECT_EQ(a.IntBenutzer[0].PW, "Schule#Anfang-1");
    EXPECT_TRUE(tSBConfigLogik(a, true, false, true).ZeigeSicherheitshinweis());
    EXPECT_EQ(presenter.Letzte().Anweisung, "Startkennwort \"Schule#Anfang-1\"");
    // Differs from the start password only in case and is refused as such. The data must therefore
    // keep the start password apart from AdminPasswort, which has just been overwritten.
    a.AdminPasswort = "SCHULE#ANFANG-1";
    EXPECT_FALSE(tSBConfigLogik(a, true, false, true).PruefeSpeichern());
    EXPECT_EQ(presenter.Letzte().Titel, "QZ4Admin - Kennwortprüfung");
    EXPECT_EQ(presenter.Letzte().Inhalt, "Ändern Sie das Startkennwort des Benutzers \"QZ4Admin\"");
    a.AdminPasswort = "Schule#Weiter-2";
    EXPECT_TRUE(tSBConfigLogik(a, true, false, true).PruefeSpeichern());
}

TEST(SBConfigLogik, KennwortregelnBeimSpeichern)
{
    // The second row is the valid pattern and each other row breaks one rule: seven characters
    // instead of eight, no capital letter, no digit, no special character.
    const struct
    {
        const char* pw;
        bool ok;
    } faelle[] = {
        {"Ab1#xyz", false}, {"Ab1#xyzw", true}, {"ab1#xyzw", false}, {"Abc#xyzw", false}, {"Ab1xyzwq", false}};
    for (const auto& f : faelle) {
        tSkriptPresenter presenter;
        tAdmindaten a;
        a.AdminPasswort = f.pw;
        EXPECT_EQ(tSBConfigLogik(a, true, false, true).PruefeSpeichern(), f.ok) << f.pw;
        // Without the administrator group there is nothing to check.
        EXPECT_TRUE(tSBConfigLogik(a, false, true, true).PruefeSpeichern());
        ASSERT_EQ(presenter.Meldungen().size(), f.ok ? 0 : 1) << f.pw;
        if (!f.ok) {
            EXPECT_EQ(presenter.Letzte().Titel, "QZ4Admin - Kennwortprüfung");
            EXPECT_EQ(presenter.Letzte().Anweisung,
                      "Die Sicherheitsrichtlinie für das Kennwort des Benutzers \"QZ4Admin\" wird nicht eingehalten!");
            EXPECT_FALSE(presenter.Letzte().Inhalt.isEmpty());
            EXPECT_EQ(presenter.Letzte().Icon, miFehler);
        }
    }
}

TEST(SBConfigLogik, AenderungsfrageBeimSchliessen)
{
    using tS = tSBConfigLogik::tSchliessen;
    {
        tSkriptPresenter presenter;
        const tSBConfigLogik l(mitSicheremPasswort(), true, false, true);
        // Without a change the window closes without a question. The method is const and only
        // returns the decision; storing the data is left to the caller.
        EXPECT_EQ(l.SchliessenOhneKnopf(), tS::Verwerfen);
        EXPECT_TRUE(presenter.Meldungen().isEmpty());
    }
    // Each row changes one thing, so a setter that IstGeaendert overlooked would be named in the
    // failure. The lambdas capture nothing, which lets them convert to plain function pointers.
    const struct
    {
        const char* name;
        void (*aendere)(tSBConfigLogik&);
    } aenderungen[] = {
        {"Art", [](tSBConfigLogik& l) { l.SetzeArt(1); }},
        {"Datei", [](tSBConfigLogik& l) { l.SetzeDatei("/x.udl"); }},
        {"Benutzer", [](tSBConfigLogik& l) { l.SetzeDatenbankbenutzer("sa", ""); }},
        {"DB-Passwort", [](tSBConfigLogik& l) { l.SetzeDatenbankbenutzer("", "x"); }},
        {"Admin-Passwort", [](tSBConfigLogik& l) { l.SetzeAdminPasswort("Anders#2024"); }},
        {"interner Benutzer", [](tSBConfigLogik& l) { l.SetzeIntBenutzer(2, "Pruefer", "tumbra"); }},
    };
    for (const auto& a : aenderungen) {
        tSkriptPresenter presenter;
        tSBConfigLogik l(mitSicheremPasswort(), true, false, true);
        a.aendere(l);
        EXPECT_TRUE(l.IstGeaendert()) << a.name;
        presenter.Antworte(MeldungsErgebnis::Ja);
        EXPECT_EQ(l.SchliessenOhneKnopf(), tS::Speichern) << a.name;
        // The same object can be asked twice because the first answer stored nothing and the
        // change is still pending.
        presenter.Antworte(MeldungsErgebnis::Nein);
        EXPECT_EQ(l.SchliessenOhneKnopf(), tS::Verwerfen) << a.name;
        // Just the two questions: the password is valid, so the Yes adds no message from the
        // password check.
        ASSERT_EQ(presenter.Meldungen().size(), 2);
        EXPECT_EQ(presenter.Letzte().Anweisung, "Daten wurden geändert - Daten speichern?");
        EXPECT_EQ(presenter.Letzte().Buttons, MeldungsButton::Ja | MeldungsButton::Nein);
        EXPECT_EQ(presenter.Letzte().Icon, miFrage);
    }
    {
        // Yes with a password that breaks the rules keeps the window open.
        tSkriptPresenter presenter;
        // The password check runs after the Yes, so its message is the last one and the result is
        // Offen instead of Speichern.
        tSBConfigLogik l(mitSicheremPasswort(), true, false, true);
        l.SetzeAdminPasswort("kurz");
        presenter.Antworte(MeldungsErgebnis::Ja);
        EXPECT_EQ(l.SchliessenOhneKnopf(), tS::Offen);
        EXPECT_EQ(presenter.Letzte().Titel, "QZ4Admin - Kennwortprüfung");
    }
}

TEST(SBConfigLogik, UebernimmtNurBeimSpeichern)
{
    tAdmindaten ziel = mitSicheremPasswort();
    // No setter below touches these two values; they have to come through the transfer unchanged.
    ziel.JetDatenbankPasswort = "bleibt";
    ziel.SchulNummerChecked = "123456";
    tSBConfigLogik l(ziel, true, true, true);
    l.SetzeArt(1);
    l.SetzeDatei("/h/Varnik.mdb");
    l.SetzeDatenbankbenutzer("sa", "pw");
    l.SetzeAdminPasswort("Neu#20245");
    // Internal users are counted from 1 here but from 0 in the array, so number 3 ends up in
    // IntBenutzer[2].
    l.SetzeIntBenutzer(3, "Gast", "Gast#2024");
    // After five setters the target is still untouched, so discarding the dialog needs no undo.
    EXPECT_EQ(ziel.VarnikZugriff.DBDateiname, "");
    l.UebernimmNach(ziel);
    EXPECT_EQ(ziel.VarnikZugriff.ZugriffTyp, ztMDB);
    EXPECT_EQ(ziel.VarnikZugriff.DBDateiname, "/h/Varnik.mdb");
    EXPECT_EQ(ziel.VarnikZugriff.DBUser.B_LoginName, "sa");
    EXPECT_EQ(ziel.AdminPasswort, "Neu#20245");
    EXPECT_EQ(ziel.IntBenutzer[2].BN, "Gast");
    EXPECT_EQ(ziel.JetDatenbankPasswort, "bleibt");
    EXPECT_EQ(ziel.SchulNummerChecked, "123456");
}

TEST(SBConfigLogik, VerbindungTestenAufEigenerVerbindung)
{
    tHostFixture fixture;
    tQZ4Dat dat;
    fixture.Konfiguriere(dat);
    TDMQZ4 haupt;
    {
        // This presenter has its own block so that messages from opening the main connection do
        // not count in the checks below.
        tSkriptPresenter presenter;
        ASSERT_TRUE(haupt.OpenDBVarnik(dat, true));
    }
    tAdmindaten a;
    // The same data link as the main connection uses, so a connection test that took over or
    // closed that connection would show up in the last two checks.
    a.VarnikZugriff.DBDateiname = fixture.Datenlink();
    {
        tSkriptPresenter presenter;
        EXPECT_TRUE(tSBConfigLogik(a, true, false, true).VerbindungTesten());
        ASSERT_EQ(presenter.Meldungen().size(), 1);
        EXPECT_EQ(presenter.Letzte().Anweisung, "Verbindung erfolgreich!");
        EXPECT_EQ(presenter.Letzte().Icon, miInformation);
    }
    {
        tSkriptPresenter presenter;
        a.VarnikZugriff.DBDateiname = fixture.Pfad("fehlt.udl");
        EXPECT_FALSE(tSBConfigLogik(a, true, false, true).VerbindungTesten());
        // Exactly one message: the missing file is reported once, without a second general failure
        // after it.
        ASSERT_EQ(presenter.Meldungen().size(), 1);
        EXPECT_EQ(presenter.Letzte().Anweisung, "MS-Verknüpfungsdatei für Varnik-Datenbank nicht gefunden!");
    }
    // The main window's connection is still open and unchanged.
    EXPECT_TRUE(haupt.IstVarnikDBOffen());
    EXPECT_EQ(haupt.AktuellerZugriff().DBDateiname, fixture.Datenlink());
}
