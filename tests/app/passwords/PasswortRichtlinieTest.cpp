/*
 * Checks the password policy, the strength value and the Windows-1252 encoding that the strength
 * is computed on. PruefePasswortRichtlinie returns true when no rule is broken and hands back the
 * text of the broken rules and the strength through its last two parameters. PasswortStaerke gives
 * the strength directly from the encoded bytes, and both ways must agree.
 */
#include "app/passwords/PasswortRichtlinie.h"
#include "app/files/Windows1252.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

// The numbers in brackets are the minima of the default policy, so changing a default makes the
// tests below fail.
const QString kLaenge = QStringLiteral("Passwort unterschreitet die Mindestlänge (8 Zeichen)");
const QString kGross = QStringLiteral("Passwort unterschreitet die Mindestzahl für Großbuchstaben (1)");
const QString kKlein = QStringLiteral("Passwort unterschreitet die Mindestzahl für Kleinbuchstaben (1)");
const QString kZiffern = QStringLiteral("Passwort unterschreitet die Mindestzahl für Ziffern (1)");
const QString kSonder = QStringLiteral("Passwort unterschreitet die Mindestzahl für Sonderzeichen (1)");

} // namespace

TEST(PasswortRichtlinie, MeldungszeilenDerStandardRichtlinie)
{
    // clang-format off
    struct Fall { const char* name; QString passwort; QStringList zeilen; };
    // The lines keep the order length, upper case, lower case, digits, special characters and are
    // joined by a carriage return. ö and ß count as special characters: "Passwört1" passes because
    // of its ö, while "PASSWORß1" has its special character in ß but still lacks a lower-case
    // letter.
    const Fall faelle[] = {
        {"nur Sonderzeichen fehlt", "Passwort1",  {kSonder}},
        {"leer: alle fünf Zeilen",  "",           {kLaenge, kGross, kKlein, kZiffern, kSonder}},
        {"erfüllt",                 "Passwort1!", {}},
        {"Umlaut zählt als Sonderzeichen", "Passwört1", {}},
        {"Leerzeichen zählt als Sonderzeichen", "Pass wort1", {}},
        {"zu kurz, sonst gut",      "Pa1!",       {kLaenge}},
        {"nur Ziffern",             "12345678",   {kGross, kKlein, kSonder}},
        {"ß ist kein Kleinbuchstabe", "PASSWORß1", {kKlein}},
    };
    // clang-format on
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        QString meldung;
        // Starts outside the valid range, so a call that forgets to set the strength fails the
        // check against 0.
        double staerke = -1;
        EXPECT_EQ(PruefePasswortRichtlinie(f.passwort, tPasswortRichtlinie{}, meldung, staerke), f.zeilen.isEmpty());
        EXPECT_EQ(meldung, f.zeilen.join(QLatin1Char('\r')));
        EXPECT_GE(staerke, 0.0);
        EXPECT_LE(staerke, 1.0);
    }
}

TEST(PasswortRichtlinie, MinimaErscheinenInDenZeilenUndNullSchaltetAb)
{
    QString meldung;
    double staerke = 0;
    // The text has one lower-case letter, "a", where two are required. The line names the required
    // number, not the one found.
    EXPECT_FALSE(PruefePasswortRichtlinie("ABCDEFGHa1!", 8, 1, 2, 1, 1, meldung, staerke));
    EXPECT_EQ(meldung, QStringLiteral("Passwort unterschreitet die Mindestzahl für Kleinbuchstaben (2)"));

    // A minimum of 0 or below switches its rule off, so even an empty password passes. meldung
    // still holds the line from the call before, so this also shows that it is cleared.
    EXPECT_TRUE(PruefePasswortRichtlinie("", 0, 0, -1, 0, 0, meldung, staerke));
    EXPECT_TRUE(meldung.isEmpty());
    EXPECT_EQ(staerke, 0.0);
}

TEST(PasswortRichtlinie, StaerkeNachDerEntropieformel)
{
    // Reference values computed independently from the formula over the
    // Windows-1252 bytes (euro sign = 0x80, umlauts Latin-1).
    // clang-format off
    struct Fall { const char* name; QString passwort; double staerke; };
    // "Gr€ße!Ä9xyzQ" is one byte per character in Windows-1252; in UTF-8 it would be longer and
    // score differently. The last row would exceed 1 without the cap.
    const Fall faelle[] = {
        {"acht gleiche Zeichen",    "aaaaaaaa",           0.0},
        {"ein Zeichen",             "a",                  0.0},
        {"zwei Zeichen ohne Streuung der Abstände", "ab", 0.0},
        {"Tastaturreihe",           "asdfghjk",           0.08636114030517697},
        {"Passwort1",               "Passwort1",          0.279833235603421},
        {"Euro und Umlaute",        "Gr€ße!Ä9xyzQ",       0.4387890011069399},
        {"lang und gemischt",       "Tr0ub4dor&3xK9!mZq", 0.6480313060692486},
        {"gedeckelt bei 1",         "aZ3$kP9!qW2#xR7&mN5%vB8(tY4)", 1.0},
    };
    // clang-format on
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_NEAR(PasswortStaerke(KodiereWindows1252(f.passwort), kPasswortStaerkeBasis), f.staerke, 1e-12);
    }
    QString meldung;
    double staerke = 0;
    // The same password through the policy check must give the same value, so both paths use the
    // same encoding and base.
    PruefePasswortRichtlinie("Passwort1", tPasswortRichtlinie{}, meldung, staerke);
    EXPECT_NEAR(staerke, 0.279833235603421, 1e-12);
}

TEST(Windows1252, RundreiseUndErsatzzeichen)
{
    // The euro sign and the curly quotes lie between 0x80 and 0x9F, where Windows-1252 differs
    // from Latin-1.
    EXPECT_EQ(KodiereWindows1252(QStringLiteral("€äÖß“”")), QByteArray("\x80\xE4\xD6\xDF\x93\x94"));
    // The emoji takes two UTF-16 units in a QString but must become a single "?", so two
    // characters give two question marks.
    EXPECT_EQ(KodiereWindows1252(QStringLiteral("Ω😀")), QByteArray("??"));
    QByteArray alle;
    for (int b = 0; b < 256; ++b)
        alle += char(b);
    // Covers all 256 bytes, including the few to which Windows-1252 assigns no character; these
    // must survive the round trip too.
    EXPECT_EQ(KodiereWindows1252(DekodiereWindows1252(alle)), alle);
}
