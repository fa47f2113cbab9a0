/*
 * Runs the rights, role and class-list functions of the host database against a demo school and
 * pins their results and message texts exactly. Each test builds its own demo session, logs a user
 * in with MeldeAn and then reads the user data through Dat(), which the functions under test also
 * take as their argument. The Presenter stands in for the user interface: it records messages and
 * hands back prepared answers, so it is emptied before a step whose messages are counted. Settings
 * that affect a role are written into the data before the login.
 */
#include "DemoAnmeldung.h"
#include "hostdb/BenutzerLernabschnitte.h"
#include "hostdb/Benutzerinfo.h"
#include "hostdb/Benutzerrollen.h"
#include "hostdb/Rechte.h"

#include <gtest/gtest.h>

namespace {

// Separator between the fields of a list line; expected and actual lines are compared as whole
// strings, so the spaces around the dash count.
const QString M = QStringLiteral(" \u2014 ");

// Builds the expected period list, newest first. Both halves of a year share one class list, and
// an empty class list drops both lines of that year: zeilen("KL", "10a", "", "") yields just the
// 2024.2 and 2024.1 lines, each with KL and 10a.
QStringList zeilen(const QString& Rolle, const QString& Klassen2024, const QString& Klassen2023,
                   const QString& Klassen2022)
{
    QStringList z;
    const struct
    {
        const char* LA;
        // A reference to the function's parameter, valid because the array does not outlive the
        // call.
        const QString& Klassen;
    } teile[] = {{"2024.2", Klassen2024}, {"2024.1", Klassen2024}, {"2023.2", Klassen2023},
                 {"2023.1", Klassen2023}, {"2022.2", Klassen2022}, {"2022.1", Klassen2022}};
    for (const auto& t : teile)
        if (!t.Klassen.isEmpty())
            z << QString::fromLatin1(t.LA) + M + Rolle + M + t.Klassen;
    return z;
}

// The order inside these strings matters, since they are compared as text. The lists differ by
// year: 10a is absent in 2023, and 2022 has only three classes.
const QString kAlle2024 = QStringLiteral("08a,08b,09a,09b,10a,10b");
const QString kAlle2023 = QStringLiteral("08a,08b,09a,09b,10b");
const QString kAlle2022 = QStringLiteral("08a,08b,09b");

struct tSchule
{
    tDemoAnmeldung A{DemoHostPfad("Varnik.udl")};
};

} // namespace

TEST(BenutzerLernabschnitte, ListeJeDemoBenutzer)
{
    tSchule s;
    ASSERT_TRUE(s.A.Demo.Ok);
    const struct
    {
        const char* Name;
        QStringList Erwartet;
    } faelle[] = {
        {"Admin", zeilen("Admin.", kAlle2024, kAlle2023, kAlle2022)},
        {"VERW", zeilen("Admin.", kAlle2024, kAlle2023, kAlle2022)},
        {"IT", zeilen("Admin.", kAlle2024, kAlle2023, kAlle2022)},
        {"OVK", zeilen("SL", kAlle2024, kAlle2023, kAlle2022)},
        {"BRG", zeilen("stv.SL", kAlle2024, kAlle2023, kAlle2022)},
        {"WIL", zeilen("AL", kAlle2024, kAlle2023, kAlle2022)},
        {"KRA", zeilen("KL", "10a", "", "")},
        {"SEN", zeilen("stv.KL", "10a", "", "")},
        {"MEI", zeilen("sKL/KL", "09a,10b", "09a,10b", "")},
        {"LOR", {}},
        {"RSADMIN", zeilen("Admin.", kAlle2024, kAlle2023, kAlle2022)}, // the file form reads every school
    };
    // All users share one session, so each login has to replace the previous user's list. LOR, who
    // expects nothing, follows MEI, who has four lines, and would show leftovers.
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.Name);
        // Emptied before the login because the login itself raises the message counted below.
        s.A.Presenter.Leeren();
        ASSERT_TRUE(s.A.MeldeAn(f.Name));
        EXPECT_EQ(s.A.Dat().slUserLernabschnitte, f.Erwartet);
        // A user without any period is told so exactly once; everyone else logs in without a
        // message.
        EXPECT_EQ(s.A.Presenter.Meldungen().size(), f.Erwartet.isEmpty() ? 1 : 0);
    }
    ASSERT_TRUE(s.A.MeldeAn("PRAKT", ""));
    EXPECT_TRUE(s.A.Dat().slUserLernabschnitte.isEmpty());
    const tMeldung& m = s.A.Presenter.Letzte();
    EXPECT_EQ(m.Titel, "QZ4");
    EXPECT_EQ(m.Inhalt, "Der Varnik-Zugriff ist den jeweiligen Klassenleitungen, Abteilungsleitungen und "
                        "Schulleitungen vorbehalten!\r\rSie können jedoch auf QZ4-Notendateien zugreifen.");

    // QZ4Admin has no host periods and is not told so.
    s.A.Presenter.Leeren();
    ASSERT_TRUE(s.A.MeldeAn("QZ4Admin", "tumbra"));
    EXPECT_TRUE(s.A.Presenter.Meldungen().isEmpty());
}

TEST(BenutzerLernabschnitte, KlassenDesGewaehltenAbschnitts)
{
    tSchule s;
    ASSERT_TRUE(s.A.MeldeAn("MEI"));
    tQZ4Dat& d = s.A.Dat();
    EXPECT_EQ(d.Schuljahr, 2024);
    EXPECT_EQ(d.Abschnitt, 2);
    // The fields are class, KL, sKL and year group. MEI stands in the second field for 09a and in
    // the third for 10b, which is why the combined role prKL2 is expected below.
    EXPECT_EQ(d.slUserLAKlassen,
              QStringList({"09a" + M + "MEI" + M + "DUE" + M + "09", "10b" + M + "KAL" + M + "MEI" + M + "10"}));
    EXPECT_EQ(d.BenutzerDaten.AktUserLA.UserRole, prKL2);
    // The lookup ignores case, so "10B" finds 10b. 08a exists in the school but is not one of
    // MEI's classes, so the result is empty.
    EXPECT_EQ(GetUserKlassenJahrgang(d, "10B"), "10");
    EXPECT_EQ(GetUserKlassenJahrgang(d, "08a"), "");
    EXPECT_EQ(GetLernabschnittText(d), "Schuljahr: 2024 / 2. Halbjahr");

    // The list and the user data are outputs and still hold the values for 2024.2. A year without
    // data must empty the list and reset year and role, or the old rights would live on.
    GetUserLAKlassen(d, 2019, 1, d.slUserLAKlassen, d.BenutzerDaten);
    EXPECT_TRUE(d.slUserLAKlassen.isEmpty());
    EXPECT_EQ(d.BenutzerDaten.AktUserLA.Jahr, -1);
    EXPECT_EQ(d.BenutzerDaten.AktUserLA.UserRole, prNone);
}

TEST(BenutzerLernabschnitte, WahlVonAbschnittUndKlasse)
{
    tSchule s;
    ASSERT_TRUE(s.A.MeldeAn("MEI"));
    tQZ4Dat& d = s.A.Dat();
    QString titel, spalten, vorauswahl;
    QStringList gezeigt;
    QString antwort = "2023.1";
    // Replaces the selection window: it records what it was offered and returns the text currently
    // in antwort. Capturing by reference lets the test change the answer between calls; an empty
    // antwort would count as cancelled.
    const tAuswahlFenster fenster = [&](const QString& T, const QString& S, const QStringList& Z, const QString& V,
                                        QString& G) {
        titel = T;
        spalten = S;
        gezeigt = Z;
        vorauswahl = V;
        G = antwort;
        return !antwort.isEmpty();
    };
    // Local copies serve as input and output. They preselect 2024.2 and receive the choice, while
    // the period in d stays as it was, as the class title further down still shows.
    int jahr = d.Schuljahr, abschnitt = d.Abschnitt;
    ASSERT_TRUE(LernabschnittWaehlen(d, jahr, abschnitt, fenster));
    EXPECT_EQ(titel, "Lernabschnitt wählen");
    EXPECT_EQ(spalten, "Lernabschnitt;Komp.;Klassen");
    EXPECT_EQ(vorauswahl, "2024.2");
    EXPECT_EQ(gezeigt, d.slUserLernabschnitte);
    EXPECT_EQ(jahr, 2023);
    EXPECT_EQ(abschnitt, 1);
    // Parts that are not numbers come back as 0, yet the call still returns true.
    antwort = "x.y";
    ASSERT_TRUE(LernabschnittWaehlen(d, jahr, abschnitt, fenster));
    EXPECT_EQ(jahr, 0);
    EXPECT_EQ(abschnitt, 0);

    antwort = "10b";
    EXPECT_EQ(KlasseWaehlen(d, "09a", fenster), "10b");
    EXPECT_EQ(titel, "Schuljahr: 2024 / 2. Halbjahr: Klasse wählen: ");
    EXPECT_EQ(spalten, "Kürzel;KL;sKL;Jg.");
    EXPECT_EQ(vorauswahl, "09a");

    // One class: asked; no class: told.
    ASSERT_TRUE(s.A.MeldeAn("KRA"));
    s.A.Presenter.Leeren();
    s.A.Presenter.Antworte(MeldungsErgebnis::Ja);
    // antwort is still "10b", so getting "10a" proves that with a single class the question was
    // asked and the window was not used.
    EXPECT_EQ(KlasseWaehlen(d, "", fenster), "10a");
    EXPECT_EQ(s.A.Presenter.Letzte().Anweisung, "Leistungsdaten einer Klasse gefunden:");
    EXPECT_EQ(s.A.Presenter.Letzte().Inhalt, "Lernabschnitt: Schuljahr: 2024 / 2. Halbjahr\rKlasse: 10a\r"
                                             "Funktion: Klassenleitung\r\rLeistungsdaten laden und anzeigen?");
    s.A.Presenter.Antworte(MeldungsErgebnis::Nein);
    EXPECT_EQ(KlasseWaehlen(d, "", fenster), "");
    d.slUserLAKlassen.clear();
    // Declining and having no classes both return an empty string; only the message tells them
    // apart.
    EXPECT_EQ(KlasseWaehlen(d, "", fenster), "");
    EXPECT_EQ(s.A.Presenter.Letzte().Inhalt, "Im Lernabschnitt 'Schuljahr: 2024 / 2. Halbjahr' konnten keine "
                                             "Leistungsdaten gefunden werden!\r\rWählen Sie einen anderen "
                                             "Lernabschnitt ...");
}

// Who may see a class, change its forecasts and change its grades: every
// demo role, a department head added by the settings, an ignored
// department, users without rights; in the host's current period and in a
// past one; grades unlocked and locked by the host.
TEST(BenutzerRechte, Matrix)
{
    // The order matches the columns of the expected strings. 05a lies outside the department
    // head's reach, so it separates AL from the school-wide roles.
    const QStringList klassen{"08a", "09a", "10a", "10b", "05a"};
    // Per class: "-" refused, else "S" plus "P" (forecasts) and "N" (grades).
    const struct
    {
        const char* Fall;
        const char* Name;
        // Departments to ignore, with or without a trailing semicolon. This setting wins over
        // PMALs: "2" together with "2=LOR" leaves LOR without a role.
        const char* IgnoALs;
        // Additional department heads as number=names, with entries split by semicolons and names
        // by commas. Case does not matter: "2=xy,lor" makes LOR a head.
        const char* PMALs;
        const char* Rolle;
        const char* Aktuell;
        const char* AktuellGesperrt;
        const char* Frueher; // 2024/1; with locked grades the same without "N"
    } faelle[] = {
        {"Admin", "Admin", "", "", "Admin.", "SPN SPN SPN SPN SPN", "SP SP SP SP SP", "SPN SPN SPN SPN SPN"},
        {"Gruppe 1", "VERW", "", "", "Admin.", "SPN SPN SPN SPN SPN", "SP SP SP SP SP", "SPN SPN SPN SPN SPN"},
        {"Privileg $", "IT", "", "", "Admin.", "SPN SPN SPN SPN SPN", "SP SP SP SP SP", "SPN SPN SPN SPN SPN"},
        {"Schulleitung", "OVK", "", "", "SL", "S S S S S", "S S S S S", "S S S S S"},
        {"stv. Schulleitung", "BRG", "", "", "stv.SL", "S S S S S", "S S S S S", "S S S S S"},
        {"SL und stv. SL", "OVK", "", "", "sSL/SL", "S S S S S", "S S S S S", "S S S S S"},
        {"Abteilungsleitung", "WIL", "", "", "AL", "SPN SPN SPN SPN -", "SP SP SP SP -", "S S S S -"},
        {"Abteilung ignoriert", "WIL", "2;", "", "n.d.", "- - - - -", "- - - - -", "- - - - -"},
        {"Abteilungsleitung über PMALs", "LOR", "", "1=HEI;2=xy,lor", "AL", "SPN SPN SPN SPN -", "SP SP SP SP -",
         "S S S S -"},
        {"PMALs der ignorierten Abteilung", "LOR", "2", "2=LOR", "n.d.", "- - - - -", "- - - - -", "- - - - -"},
        {"Klassenleitung", "KRA", "", "", "KL", "- - SP - -", "- - SP - -", "- - S - -"},
        {"stv. Klassenleitung", "SEN", "", "", "stv.KL", "- - SP - -", "- - SP - -", "- - S - -"},
        {"KL und stv. KL", "MEI", "", "", "sKL/KL", "- SP - SP -", "- SP - SP -", "- S - S -"},
        {"ohne Rechte", "LOR", "", "", "n.d.", "- - - - -", "- - - - -", "- - - - -"},
        {"leerer Hash", "PRAKT", "", "", "n.d.", "- - - - -", "- - - - -", "- - - - -"},
    };
    tSchule s;
    ASSERT_TRUE(s.A.Demo.Ok);
    tQZ4Dat& d = s.A.Dat();
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.Fall);
        // Both settings must be in place before the login, because the role is checked straight
        // after it.
        d.Parameter.IgnoALs = f.IgnoALs;
        d.Parameter.PMALs = f.PMALs;
        // The head who is also named as deputy head.
        d.VarnikDaten.StvSchulleiterName = QString(f.Rolle) == "sSL/SL" ? "Overkamp" : "Brüggemann";
        ASSERT_TRUE(s.A.MeldeAn(f.Name, QString(f.Name) == "PRAKT" ? "" : kDemoPasswort));
        EXPECT_EQ(GetRollenKuerzel(d.BenutzerDaten.AktUserLA.UserRole), f.Rolle);
        // Year and period packed into one number: 20242 % 10 gives period 2, the host's current
        // one, and 20241 gives 1.
        for (const int jahrAbschnitt : {20242, 20241}) {
            const int abschnitt = jahrAbschnitt % 10;
            // Reloads classes and role for the period under test, since the login has set them for
            // the current one.
            GetUserLAKlassen(d, 2024, abschnitt, d.slUserLAKlassen, d.BenutzerDaten);
            for (const bool gesperrt : {false, true}) {
                d.VarnikDaten.NotenGesperrt = gesperrt;
                QStringList ist;
                for (const QString& k : klassen) {
                    s.A.Presenter.Leeren();
                    // A refusal must raise exactly one message and a granted access none. Rights
                    // are queried only after access was granted.
                    if (!PruefeKlassenZugriff(d, k)) {
                        ist << "-";
                        ASSERT_EQ(s.A.Presenter.Meldungen().size(), 1);
                        EXPECT_EQ(s.A.Presenter.Letzte().Anweisung,
                                  "Zugriff auf die Prognose- und Leistungsdaten der Klasse '" + k +
                                      "' nicht gestattet!");
                        EXPECT_EQ(s.A.Presenter.Letzte().Icon, miInformation);
                        continue;
                    }
                    EXPECT_TRUE(s.A.Presenter.Meldungen().isEmpty());
                    const tKlassenRechte r = RechteNachKlassenLaden(d, k, 2024, abschnitt);
                    ist << QString("S") + (r.PrognoseAendern ? "P" : "") + (r.NotenAendern ? "N" : "");
                }
                // For WIL this picks "SPN SPN SPN SPN -" in the current period, "SP SP SP SP -"
                // once locked, and "S S S S -" for 2024/1. For Admin in 2024/1 with locked grades,
                // removing the N turns each "SPN" into "SP".
                QString soll = abschnitt == 2 ? (gesperrt ? f.AktuellGesperrt : f.Aktuell) : f.Frueher;
                if (abschnitt == 1 && gesperrt)
                    soll.remove('N');
                EXPECT_EQ(ist.join(' '), soll) << "Abschnitt 2024/" << abschnitt << (gesperrt ? " gesperrt" : "");
            }
        }
        // The inner loop ends with grades locked; this unlocks them before the next case logs in.
        d.VarnikDaten.NotenGesperrt = false;
    }
}

TEST(BenutzerRechte, PraedikateMitMeldung)
{
    tSchule s;
    tQZ4Dat& d = s.A.Dat();
    ASSERT_TRUE(s.A.MeldeAn("KRA"));
    EXPECT_FALSE(IstQZ4Admin(d, true));
    EXPECT_FALSE(IstVarnikAdmin(d, true));
    EXPECT_FALSE(IstAdmin(d, true));
    EXPECT_FALSE(IstAdmin(d, false));
    // Four checks but three messages: the second argument decides whether a refusal is reported,
    // and the last call passes false.
    ASSERT_EQ(s.A.Presenter.Meldungen().size(), 3);
    QStringList inhalte;
    for (const tMeldung& m : s.A.Presenter.Meldungen()) {
        EXPECT_EQ(m.Titel, "QZ4 - Zugangskontrolle");
        EXPECT_EQ(m.Anweisung, "Unzureichende Rechte!");
        EXPECT_EQ(m.Icon, miInformation);
        inhalte << m.Inhalt;
    }
    EXPECT_EQ(inhalte, QStringList({"Nur für den QZ4-Administrator!", "Nur für Varnik-Administratoren!",
                                    "Nur für den QZ4-Administrator\r\roder für Varnik-Administratoren!"}));
    // Class names match regardless of case here too.
    EXPECT_TRUE(IstKlassenleitung(d, "10A"));
    EXPECT_FALSE(IstAbteilungsleitung(d, "10a"));

    s.A.Presenter.Leeren();
    EXPECT_FALSE(IstOhneVarnikZugriff(s.A.SP, true));
    s.A.SP.OhneVarnikZugriff = true;
    EXPECT_TRUE(IstOhneVarnikZugriff(s.A.SP, true));
    // One message for two calls, so the first, made with the flag unset, stayed silent.
    ASSERT_EQ(s.A.Presenter.Meldungen().size(), 1);
    EXPECT_EQ(s.A.Presenter.Letzte().Anweisung, "Keine Verbindung zur Varnik-Datenbank!");
    EXPECT_EQ(s.A.Presenter.Letzte().Icon, miFehler);

    ASSERT_TRUE(s.A.MeldeAn("QZ4Admin", "tumbra"));
    EXPECT_TRUE(IstQZ4Admin(d, true));
    EXPECT_TRUE(IstAdmin(d, true));
    // Being administrator of the program gives no access to the host's classes; that needs a role
    // in the host data.
    EXPECT_FALSE(DarfKlasseSehen(d, "10a"));
}

TEST(BenutzerRechte, Statusleiste)
{
    tSchule s;
    tQZ4Dat& d = s.A.Dat();
    // Taken before any login, to pin the placeholders shown without user data.
    tBenutzerinfo i = GetBenutzerinfo(d, false);
    EXPECT_FALSE(i.Eingeklappt);
    EXPECT_TRUE(GetBenutzerinfo(d, true).Eingeklappt);
    EXPECT_EQ(i.RolleHinweis, QStringList{"keine Varnik-Benutzerdaten gelesen\"<BR>"});
    EXPECT_EQ(i.Abschnitt, "n.d.");

    ASSERT_TRUE(s.A.MeldeAn("WIL"));
    // Changes only the chosen period, without reloading, so that it differs from the host's
    // current one and the hint must show both. Year 2023 with period 1 becomes "2023/24-1".
    d.Schuljahr = 2023;
    d.Abschnitt = 1;
    i = GetBenutzerinfo(d, false);
    EXPECT_EQ(i.Name, "Wilke, Andrea");
    EXPECT_EQ(i.NameHinweisTitel, "Benutzer");
    EXPECT_EQ(i.Rolle, "AL");
    EXPECT_EQ(i.RolleHinweisTitel, "Benutzer-Kompetenzen");
    EXPECT_EQ(i.RolleHinweis, QStringList({"Varnik - Benutzer<BR>", "<B>Abteilungsleitung</B><BR>",
                                           "Noten und Prognosen im aktuellen Lernabschnitt dürfen verändert werden."}));
    EXPECT_EQ(i.Abschnitt, "2023/24-1");
    EXPECT_EQ(i.AbschnittHinweisTitel, "Lernabschnitt");
    EXPECT_EQ(i.AbschnittHinweis,
              QStringList({"gewählter Abschnitt:", "<B>Schuljahr: 2023/24, Abschnitt: 1. Halbjahr</B>",
                           "aktueller Varnik-Abschnitt:", "<B>Schuljahr: 2024/25, Abschnitt: 2. Halbjahr</B>"}));

    ASSERT_TRUE(s.A.MeldeAn("QZ4Admin", "tumbra"));
    i = GetBenutzerinfo(d, false);
    EXPECT_EQ(i.Name, "QZ4-Administrator");
    EXPECT_EQ(i.RolleHinweis, QStringList({"Interner Benutzer", "QZ4-Administrator"}));
}
