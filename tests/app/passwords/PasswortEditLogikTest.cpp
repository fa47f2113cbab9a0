/*
 * Tests the logic behind the password fields without a window: the checks before saving, the
 * policy check on its own, the quality bar and the password prompts when no presenter is
 * installed. A tPasswortEditLogik gets the old password and the switch for the policy check when
 * it is built; the entries arrive with each call. Results are compared together with the message
 * left in the tSkriptPresenter.
 */
#include "app/passwords/PasswortEditLogik.h"
#include "app/messages/PasswortAbfrage.h"
#include "support/SkriptPresenter.h"

#include <gtest/gtest.h>

using tFehler = tPasswortEditLogik::tSpeichernFehler;

TEST(PasswortEditLogik, SpeichernPrueftInDieserReihenfolge)
{
    // clang-format off
    struct Fall { const char* name; QString alt; bool pruefung; QString eingabeAlt, neu, bestaetigung; tFehler fehler; QString anweisung; };
    // The first row breaks everything at once, and only the old password is reported; it differs
    // just in the case of one letter. The second row has a weak password and a wrong confirmation,
    // and the policy wins. Without the check, "a" or even an empty password passes as long as both
    // entries match.
    const Fall faelle[] = {
        {"altes falsch vor allem anderen", "Alt-2024", true,  "alt-2024", "kurz",       "anders",     tFehler::AltesPasswort, "Fehler bei der Eingabe des bisherigen Passwortes!"},
        {"Richtlinie vor Bestaetigung",    "Alt-2024", true,  "Alt-2024", "Passwort1",  "anders",     tFehler::Richtlinie,    "Sicherheitsrichtlinie nicht eingehalten"},
        {"Bestaetigung",                   "",         true,  "",         "Passwort1!", "Passwort1",  tFehler::Bestaetigung,  "Fehler bei der Eingabe der Bestätigung des Passwortes!"},
        {"ohne Pruefung genuegt Gleiches", "",         false, "egal",     "a",          "a",          tFehler::Keiner,        ""},
        {"leeres Passwort ohne Pruefung",  "",         false, "",         "",           "",           tFehler::Keiner,        ""},
        {"alles erfuellt",                 "Alt-2024", true,  "Alt-2024", "Passwort1!", "Passwort1!", tFehler::Keiner,        ""},
    };
    // clang-format on
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        tSkriptPresenter skript;
        const tPasswortEditLogik logik(f.alt, f.pruefung);
        EXPECT_EQ(logik.Speichern(f.eingabeAlt, f.neu, f.bestaetigung), f.fehler);
        // An empty anweisung marks a successful save, which must stay silent. The loop moves on
        // here because there is no last message to look at.
        if (f.anweisung.isEmpty()) {
            EXPECT_TRUE(skript.Meldungen().isEmpty());
            continue;
        }
        // Exactly one message, so checking stops at the first fault.
        ASSERT_EQ(skript.Meldungen().size(), 1);
        EXPECT_EQ(skript.Letzte().Anweisung, f.anweisung);
        EXPECT_EQ(skript.Letzte().Icon, miFehler);
    }
}

TEST(PasswortEditLogik, RichtlinieMitErklaerung)
{
    tSkriptPresenter skript;
    const tPasswortEditLogik logik("", true);
    // "Passwort1" has nine characters, upper and lower case and a digit, so the missing special
    // character is the only line in the explanation.
    EXPECT_FALSE(logik.Pruefen("Passwort1"));
    EXPECT_EQ(skript.Letzte().Titel, "Passwortprüfung");
    EXPECT_EQ(skript.Letzte().Anweisung, "Sicherheitsrichtlinie nicht eingehalten!");
    EXPECT_EQ(skript.Letzte().Inhalt, "Passwort unterschreitet die Mindestzahl für Sonderzeichen (1)");

    const tPasswortEditLogik mitAltem("x", true);
    // Saving gives the same explanation as Pruefen but under a different title, so the user can
    // tell which action was refused.
    EXPECT_EQ(mitAltem.Speichern("x", "Passwort1", "Passwort1"), tFehler::Richtlinie);
    EXPECT_EQ(skript.Letzte().Titel, "Neues Passwort");
    EXPECT_EQ(skript.Letzte().Inhalt, "Passwort unterschreitet die Mindestzahl für Sonderzeichen (1)");

    // Unlike Speichern, Pruefen also shows a message when the password is good.
    EXPECT_TRUE(logik.Pruefen("Passwort1!"));
    EXPECT_EQ(skript.Letzte().Anweisung, "Die Sicherheitsrichtlinie für das Passwort wird eingehalten!");
    EXPECT_EQ(skript.Letzte().Icon, miInformation);
}

TEST(PasswortEditLogik, Qualitaetsbalken)
{
    EXPECT_EQ(tPasswortEditLogik::Qualitaetsbalken(""), 0);
    // Length alone earns nothing: eight equal characters score like an empty password.
    EXPECT_EQ(tPasswortEditLogik::Qualitaetsbalken("aaaaaaaa"), 0);
    // Only the order of the two is checked here, not the exact value of the weak one.
    const int schwach = tPasswortEditLogik::Qualitaetsbalken("asdfghjk");
    const int stark = tPasswortEditLogik::Qualitaetsbalken("Kx9!vQ2#mZ7@pL4$");
    EXPECT_LT(schwach, stark);
    EXPECT_EQ(stark, 100) << "capped at the end of the bar";

    // clang-format off
    struct Fall { int balken; tPasswortEditLogik::tBalkenfarbe farbe; };
    // Each colour is tested at both ends of its range: 49 is still Rot and 50 is Gelb, 74 is still
    // Gelb and 75 is Lime.
    const Fall faelle[] = {{0, tPasswortEditLogik::tBalkenfarbe::Rot}, {49, tPasswortEditLogik::tBalkenfarbe::Rot},
                           {50, tPasswortEditLogik::tBalkenfarbe::Gelb}, {74, tPasswortEditLogik::tBalkenfarbe::Gelb},
                           {75, tPasswortEditLogik::tBalkenfarbe::Lime}, {100, tPasswortEditLogik::tBalkenfarbe::Lime}};
    // clang-format on
    for (const Fall& f : faelle)
        EXPECT_EQ(tPasswortEditLogik::Balkenfarbe(f.balken), f.farbe) << f.balken;
}

TEST(PasswortAbfrage, OhnePresenterGiltAlsAbgebrochen)
{
    // The test relies on no presenter being left installed by another test; otherwise the calls
    // below would reach it.
    ASSERT_FALSE(PasswortPresenter().IstInstalliert());
    QString passwort = "unveraendert";
    EXPECT_FALSE(PasswortEingabe(passwort));
    EXPECT_FALSE(PasswortAendern(passwort, "", "", "", false));
    // The password is handed over by reference, so a cancelled prompt must leave the caller's
    // value alone.
    EXPECT_EQ(passwort, "unveraendert");
}
