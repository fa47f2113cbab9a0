/*
 * Checks logging in to the host database and what follows from it: splitting entry lists, role
 * texts, password checks, department heads, and the classes and rights a user ends up with. Plain
 * functions run against tables of cases. The login tests build a tSchule from a fixture database
 * plus extra SQL; its constructor opens the connection and reports the result in Ok. MeldeAn then
 * hands name and password to the scripted login, runs the login dialogue and reads the user's
 * periods into Dat, where the tests look for the outcome.
 */
#include "HostFixture.h"
#include "SkriptLogin.h"
#include "app/start/ModulStartParameter.h"
#include "hostdb/Anmeldeablauf.h"
#include "hostdb/Anmeldung.h"
#include "hostdb/BenutzerLernabschnitte.h"
#include "hostdb/Benutzerrollen.h"
#include "hostdb/Benutzersuche.h"
#include "hostdb/DMQZ4.h"
#include "hostdb/Eintragsliste.h"
#include "hostdb/PasswortPruefung.h"
#include "hostdb/Rechte.h"
#include "support/SkriptPresenter.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The demo password's hashes as the host writes them.
const char* const kHash2b = "$2b$10$snEq3MZMKl/4ZKtIiZ298Oc.cT4OtqR9vYuztlq3Gwo9X6YbHnAEi";
const char* const kHash2y = "$2y$10$ySYsELrBM77jdGP5IqYI0eDkURSv19i007joX/So2NiYbbJpFG8dO";
const char* const kHash2a = "$2a$10$aDzX62aVcvvkyq8wSSb3e./aoBYxK0AWVdQmfbJHCsPGyD39XsQvS";

// Doubles the quotes and puts the text between quotes, so O'K becomes 'O''K'. The copy is needed
// because replace() changes the string in place and the argument is const.
QString sqlText(const QString& Text)
{
    QString t = Text;
    return u'\'' + t.replace(u'\'', QStringLiteral("''")) + u'\'';
}

// The small school with users, a second teacher named like the head, and
// the classes of grades 08 to 10 in 2024/2.
struct tSchule
{
    tSkriptPresenter Presenter;
    tSkriptLogin Login;
    tHostFixture Fixture;
    tQZ4Dat Dat;
    TDMQZ4 DM;
    tModulStartParameter SP;
    // Members are built in the order they are declared, so this one has to stay below Dat, DM and
    // SP, which it is constructed from.
    tAnmeldung Anmeldung{Dat, DM, SP};

    explicit tSchule(const QStringList& Zusatz) : Fixture(Zusatz)
    {
        // Konfiguriere comes first because OpenDBVarnik is given Dat to find the database. If the
        // fixture is not ready, nothing is opened and Ok is false.
        Fixture.Konfiguriere(Dat);
        Ok = Fixture.Bereit() && DM.OpenDBVarnik(Dat, true);
    }
    bool MeldeAn(const QString& Name, const QString& Passwort)
    {
        // The scripted answer has to be in place before the dialogue runs, since AnmeldeDialog
        // gets neither name nor password from here. The periods are read only after a successful
        // login.
        Login.Anmelden(Name, Passwort);
        return Anmeldung.AnmeldeDialog(false, false, false, false) && LiesBenutzerLernabschnitte(DM, Dat);
    }
    bool Ok = false;
};

// One INSERT per class, with IDs from 5001 and names filled up to two digits: 1 gives K01, 41
// gives K41. The leading zero makes the order by text the same as the order by number.
QString klassenSql(int Anzahl)
{
    QString sql;
    for (int i = 1; i <= Anzahl; ++i)
        sql += QStringLiteral("INSERT INTO SchuelerLernabschnittsdaten (ID, Schueler_ID, Jahr, Abschnitt, Klasse, "
                              "ASDJahrgang, KlassenLehrer, StvKlassenLehrer_ID, SchulnrEigner) VALUES "
                              "(%1, 1001, 2024, 2, 'K%2', '09', 'ALT', 1, 123456);\n")
                   .arg(5000 + i)
                   .arg(i, 2, 10, QChar(u'0'));
    return sql;
}

} // namespace

TEST(Eintragsliste, TrennerUndEintraege)
{
    // Two bars beat one semicolon in "a|b|c;d". On a tie the semicolon is expected, even in
    // "a,b|c|d,e", which holds two commas, two bars and no semicolon. A list without a separator
    // gives the semicolon too.
    const struct
    {
        const char* Liste;
        char Trenner;
    } trenner[] = {{"", ';'},      {"3;1", ';'},   {"20,$,21", ','},   {"a|b|c;d", '|'},
                   {"a,b;c", ';'}, {"a\tb", '\t'}, {"a,b|c|d,e", ';'}, {"5a", ';'}};
    for (const auto& t : trenner)
        EXPECT_EQ(ErmittleTrenner(t.Liste), QChar(t.Trenner)) << t.Liste;

    // An entry has to match as a whole but without regard to case: "1" is not in "13;" and "10" is
    // not in ";10a;", while "10A" is found as "10a".
    const struct
    {
        const char* Eintrag;
        const char* Liste;
        bool Ist;
    } eintraege[] = {{"1", "3;1;", true},       {"1", "13;", false},    {"$", "20,$,21", true}, {"$", "$", true},
                     {"10A", ";10a;9b;", true}, {"10", ";10a;", false}, {"5a", "", false}};
    for (const auto& e : eintraege)
        EXPECT_EQ(IstEintrag(e.Eintrag, e.Liste), e.Ist) << e.Eintrag << " in " << e.Liste;
}

TEST(Benutzerrollen, Texte)
{
    EXPECT_EQ(GetRollenName(prNone), "- keine -");
    EXPECT_EQ(GetRollenKuerzel(prSKL), "stv.KL");
    EXPECT_EQ(GetRollenRechte(prKL2), "Prognosen im aktuellen Lernabschnitt dürfen verändert werden.");
    EXPECT_EQ(GetRollenName(prSL2), "stellv. SL/SL");
    EXPECT_EQ(GetRollenRechte(prSSL),
              "Noten und Prognosen aller Lernabschnitte dürfen gesehen aber nicht verändert werden.");
    EXPECT_EQ(GetRollenKuerzel(128 + prAL), "AL"); // the byte counts modulo 128
    // A number that stands for no role gives "?" as name and abbreviation, but an empty text for
    // its rights.
    EXPECT_EQ(GetRollenName(9), "?");
    EXPECT_EQ(GetRollenKuerzel(9), "?");
    EXPECT_EQ(GetRollenRechte(9), "");
}

TEST(PasswortPruefung, BcryptUndAlteForm)
{
    // The three prefixes are variants of the same bcrypt format. Salt and cost are part of the
    // stored text, so the check needs nothing besides the password and the hash.
    for (const char* hash : {kHash2a, kHash2b, kHash2y}) {
        EXPECT_TRUE(PruefeBcrypt("Demo-Schule-2024", hash)) << hash;
        EXPECT_FALSE(PruefeBcrypt("Demo-Schule-2025", hash)) << hash;
        EXPECT_FALSE(PruefeBcrypt("", hash)) << hash;
    }
    // Text that is no bcrypt hash, or one cut short, counts as a wrong password and raises no
    // error.
    EXPECT_FALSE(PruefeBcrypt("x", "kein Hash"));
    EXPECT_FALSE(PruefeBcrypt("x", "$2b$10$kurz"));

    // Mask 3 turns A (65) into B (66) and b (98) into a (97), as an exclusive or does.
    EXPECT_EQ(VarnikPasswortUmkehren("A\tb", 3), "B\ta"); // below 32 unchanged
    // Applying the same mask twice gives the text back, so one function serves both directions,
    // and the next test can use it to make a stored password.
    EXPECT_EQ(VarnikPasswortUmkehren(VarnikPasswortUmkehren("Grün 1!", 9), 9), "Grün 1!");
}

TEST(Benutzersuche, HashSpalteEntscheidetUndAlteFormBrauchtDieMaske)
{
    const QString gespeichert = VarnikPasswortUmkehren("Alt'Pass 7", 5);
    // An empty and a NULL hash both stand for an empty password. The text in US_Password must not
    // open the account as long as the table has a hash column, hence "egal" is expected to fail.
    tSchule s({QStringLiteral("INSERT INTO Users (ID, US_LoginName, US_Name, US_Privileges, US_UserGroups, "
                              "US_PasswordHash, US_Password, SchulnrEigner) VALUES "
                              "(1, 'LEER', 'Leer', '', '2', '', 'egal', 123456), "
                              "(2, 'NULL', 'Null', '', '2', NULL, 'egal', 123456), "
                              "(3, 'BER', 'Berger, Bernd', NULL, NULL, '") +
               kHash2b + QStringLiteral("', NULL, 123456);")});
    ASSERT_TRUE(s.Ok);
    // Code 0 is a login, -2 a rejected password. The login name is found whatever its case.
    const struct
    {
        const char* Name;
        const char* Passwort;
        int Code;
    } faelle[] = {
        {"LEER", "", 0}, {"LEER", "egal", -2}, {"null", "", 0}, {"NULL", "egal", -2}, {"ber", "Demo-Schule-2024", 0}};
    for (const auto& f : faelle) {
        // Starts at a value no case expects, so a call that leaves the code untouched fails the
        // comparison.
        int code = 1;
        s.Anmeldung.PruefeAnmeldung(f.Name, f.Passwort, code, false, false);
        EXPECT_EQ(code, f.Code) << f.Name << " / " << f.Passwort;
    }
    // Dat still holds the user of the last case, BER, so that case has to stay at the end of the
    // table.
    EXPECT_EQ(s.Dat.BenutzerDaten.B_UserGroups, ";"); // NULL groups
    EXPECT_EQ(s.Dat.BenutzerDaten.B_AbtKlassen, ";08a;10a;");

    // The legacy table has no hash column.
    tSchule alt({QStringLiteral("DROP TABLE Users; CREATE TABLE Users (ID INTEGER PRIMARY KEY, US_LoginName "
                                "VARCHAR(20), US_Name VARCHAR(100), US_Privileges VARCHAR(255), US_UserGroups "
                                "VARCHAR(100), US_Password VARCHAR(50), SchulnrEigner INTEGER); "
                                "INSERT INTO Users VALUES (1, 'KRA', 'Kraus, Karla', '', '2', ") +
                 sqlText(gespeichert) + QStringLiteral(", 123456);")});
    ASSERT_TRUE(alt.Ok);
    QTemporaryDir log;
    // Both the login's own start parameters and the program-wide ones lead to the temporary file,
    // so lines written through either end up there.
    alt.SP.LogFN = log.filePath("qz4.log");
    ModulStartParameter().LogFN = alt.SP.LogFN;
    int code = 1;
    // The password is right, but without a mask the stored form cannot be compared. The login is
    // refused with -2 and the log gives the reason.
    EXPECT_FALSE(alt.Anmeldung.PruefeAnmeldung("KRA", "Alt'Pass 7", code, false, false));
    EXPECT_EQ(code, -2);
    QFile f(alt.SP.LogFN);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString zeilen = QString::fromUtf8(f.readAll());
    // The program-wide name outlives this test while the temporary folder does not, so it is
    // emptied again.
    ModulStartParameter().LogFN.clear();
    EXPECT_TRUE(zeilen.contains("keine Passwortmaske eingerichtet")) << zeilen.toStdString();
    EXPECT_FALSE(zeilen.contains("Alt'Pass")) << "kein Passwort im Protokoll";

    // The mask the stored password was made with. The login name may differ in case, the password
    // may not.
    alt.Dat.AdminDaten.VarnikPasswortMaske = 5;
    EXPECT_TRUE(alt.Anmeldung.PruefeAnmeldung("kra", "Alt'Pass 7", code, false, false));
    EXPECT_FALSE(alt.Anmeldung.PruefeAnmeldung("KRA", "alt'pass 7", code, false, false));
    EXPECT_EQ(code, -2);
    // A different mask must turn the right password into a mismatch.
    alt.Dat.AdminDaten.VarnikPasswortMaske = 6;
    EXPECT_FALSE(alt.Anmeldung.PruefeAnmeldung("KRA", "Alt'Pass 7", code, false, false));
}

TEST(Benutzersuche, Abteilungsleitung)
{
    tProgParameter p;
    // IgnoALs switches off the regular head for the numbers it lists, with either separator. PMALs
    // adds logins per number, as in "1=kra,alt;2=x". Number and login have to match whole, so
    // "12=ALT" does not count for 2 and "2=ALTE" not for ALT. An empty login leads nothing, even
    // where the head is empty as well.
    const struct
    {
        const char* IgnoALs;
        const char* PMALs;
        const char* Login;
        const char* D;
        const char* Leiter;
        bool Ist;
    } faelle[] = {
        {"", "", "ber", "1", "BER", true},
        {"", "", "", "1", "", false},
        {"1;", "", "BER", "1", "BER", false},
        {"3,1", "", "BER", "1", "BER", false},
        {"", "1=kra,alt;2=x", "ALT", "1", "BER", true},
        {"", "12=ALT", "ALT", "2", "BER", false},
        {"", "2=ALTE", "ALT", "2", "BER", false},
        {"", "2=alt", "ALT", "2", "BER", true},
    };
    for (const auto& f : faelle) {
        p.IgnoALs = f.IgnoALs;
        p.PMALs = f.PMALs;
        EXPECT_EQ(IstAbteilungsleiter(p, f.Login, f.D, f.Leiter), f.Ist)
            << f.IgnoALs << " | " << f.PMALs << " | " << f.Login << " " << f.D;
    }
}

TEST(BenutzerLernabschnitte, HoechstensVierzigKlassen)
{
    tSchule s({QStringLiteral("INSERT INTO Users (ID, US_LoginName, US_Name, US_Privileges, US_UserGroups, "
                              "US_PasswordHash, SchulnrEigner) VALUES (1, 'admin', 'Admin', '', '', '', 123456);") +
               klassenSql(41)});
    ASSERT_TRUE(s.Ok);
    ASSERT_TRUE(s.MeldeAn("ADMIN", ""));
    // Of the 41 classes inserted 40 are kept. The last slot, index 39, holds K40, and K41 is
    // missing from the text list too.
    const tUserLA& la = s.Dat.BenutzerDaten.AktUserLA;
    EXPECT_EQ(la.UserRole, prAdmin);
    EXPECT_EQ(la.AnzahlLAKL, 40);
    EXPECT_EQ(la.aLAKlassen[39].KK, "K40");
    EXPECT_FALSE(la.sLAKlassen.contains("K41"));
    EXPECT_EQ(s.Dat.slUserLAKlassen.size(), 40);
}

TEST(BenutzerRechte, ZweiLehrkraefteMitDemNamenDerSchulleitung)
{
    // BE2 shares the head's surname apart from the case of its first letter. The empty hashes let
    // the three users log in with an empty password.
    const QString benutzer =
        QStringLiteral("INSERT INTO K_Lehrer (ID, Kuerzel, Nachname, Vorname, Sichtbar, SchulnrEigner) VALUES "
                       "(4, 'BE2', 'berger', 'Berta', '+', 123456);"
                       "INSERT INTO Users (ID, US_LoginName, US_Name, US_PasswordHash, SchulnrEigner) VALUES "
                       "(1, 'BER', 'Berger, Bernd', '', 123456), (2, 'BE2', 'Berger, Berta', '', 123456), "
                       "(3, 'KRA', 'Kraus, Karla', '', 123456);");
    tSchule s({benutzer + klassenSql(2)});
    ASSERT_TRUE(s.Ok);
    QTemporaryDir log;
    ModulStartParameter().LogFN = log.filePath("qz4.log");
    const struct
    {
        const char* Name;
        bool SL, SSL;
        tQZ4UserRole Rolle;
    } faelle[] = {{"BER", true, false, prSL}, {"BE2", false, false, prNone}, {"KRA", false, true, prSSL}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.Name);
        s.MeldeAn(f.Name, "");
        EXPECT_EQ(s.Dat.BenutzerDaten.B_Schulleiter, f.SL);
        EXPECT_EQ(s.Dat.BenutzerDaten.B_sSchulleiter, f.SSL);
        // Tells that the check for the head was made, not how it ended, so it is set for BE2 as
        // well.
        EXPECT_TRUE(s.Dat.BenutzerDaten.B_SLChecked);
        EXPECT_EQ(s.Dat.BenutzerDaten.AktUserLA.UserRole, f.Rolle);
        EXPECT_EQ(DarfKlasseSehen(s.Dat, "K01"), f.SL || f.SSL);
        EXPECT_FALSE(DarfPrognoseAendern(s.Dat, "K01"));
    }
    QFile f(ModulStartParameter().LogFN);
    // QFile keeps its own copy of the name, so the program-wide one can be emptied before an
    // ASSERT may leave the test.
    ModulStartParameter().LogFN.clear();
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(f.readAll()).contains("2 Lehrkräfte heißen \"Berger\"; es gilt nur die erste (BER)"));
}

TEST(Benutzersuche, FehlendeBenutzertabelle)
{
    tSchule s({QStringLiteral("DROP TABLE Users;")});
    // Opening succeeds without the table; its absence shows at the login, first as the query's
    // message and then as the login's own.
    ASSERT_TRUE(s.Ok);
    s.Login.Anmelden("KRA", "x");
    EXPECT_FALSE(s.Anmeldung.AnmeldeDialog(false, false, false, false));
    ASSERT_EQ(s.Presenter.Meldungen().size(), 2);
    EXPECT_EQ(s.Presenter.Meldungen().at(0).Anweisung, "Fehler bei Datenbankabfrage");
    EXPECT_EQ(s.Presenter.Letzte().Inhalt, "Fehler bei Zugriff auf Varnik-Datenbank");
}
