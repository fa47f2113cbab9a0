/*
 * Pins down the text format of the column headers and the lookup of columns by key. A raw header
 * such as "D-Note//FI=1;" carries the subject number behind a double slash, and three functions
 * derive the displayed header, the file header and the number from it. CbH then finds a column by
 * a short key, which may depend on the version in force, or by the complete raw text.
 */
#include "KlassenFixture.h"

#include "classview/SpaltenKopf.h"

#include <gtest/gtest.h>

#include <ostream>

TEST(SpaltenKopf, StandardKopfHat54FelderVonIDBisVarnik)
{
    const QStringList Felder = StandardKopf().split(u';');
    ASSERT_EQ(Felder.size(), 54);
    EXPECT_EQ(Felder.first(), QStringLiteral("ID"));
    // Index 40 counts from zero, so the first 05 column is the 41st field. Inserting a field
    // before it moves the later columns.
    EXPECT_EQ(Felder.at(40), QStringLiteral("Prognose/05"));
    EXPECT_EQ(Felder.last(), QStringLiteral("Varnik"));
}

struct tKopfFall
{
    const char* Name;
    const char16_t* Roh;
    const char16_t* Anzeige;
    const char16_t* Datei;
    int FI;
};

// Test names in listings show the case, not its bytes.
inline void PrintTo(const tKopfFall& Fall, std::ostream* Aus)
{
    *Aus << Fall.Name;
}

class KopfGrammatik : public ::testing::TestWithParam<tKopfFall>
{
};

// One raw text is taken through the three functions: "D-Note//FI=1;" is shown as "D", written to a
// file as "D-Note" and has the number 1. "D-Niv//FI=1;" is shown as "Niv.", which drops the
// subject, so the displayed header does not identify a level column. Without the part behind the
// slashes the number is -1.
TEST_P(KopfGrammatik, AnzeigeDateiUndZeile)
{
    const tKopfFall& F = GetParam();
    const QString Roh = QString::fromUtf16(F.Roh);
    EXPECT_EQ(AnzeigeKopf(Roh), QString::fromUtf16(F.Anzeige));
    EXPECT_EQ(KopfOhneZusatz(Roh), QString::fromUtf16(F.Datei));
    EXPECT_EQ(FIAusKopf(Roh), F.FI);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Faelle, KopfGrammatik, ::testing::Values(
    tKopfFall{"Note",         u"D-Note//FI=1;",    u"D",           u"D-Note",      1},
    tKopfFall{"Niveau",       u"D-Niv//FI=1;",     u"Niv.",        u"D-Niv",       1},
    tKopfFall{"Fach",         u"WPU-Fach//FI=4;",  u"WPU-Fach",    u"WPU-Fach",    4},
    tKopfFall{"ZweistelligFI",u"EF3-Note//FI=27;", u"EF3",         u"EF3-Note",    27},
    tKopfFall{"Prognose",     u"Prognose/05",      u"Prognose/05", u"Prognose/05", -1},
    tKopfFall{"OhneZusatz",   u"LBNW-Note",        u"LBNW",        u"LBNW-Note",   -1},
    tKopfFall{"Umlaut",       u"Ä",                u"Ä",           u"Ä",           -1}),
    [](const auto& Info) { return std::string(Info.param.Name); });
// clang-format on

struct tCbHFall
{
    const char* Name;
    const char16_t* Schluessel;
    // Expected displayed header under version 0; the next field is the one for version 1. They
    // differ for keys without a number, such as P, and agree for keys that name their version,
    // such as P5 or R20.
    const char16_t* Unter05;
    const char16_t* Unter20;
};

// Test names in listings show the case, not its bytes.
inline void PrintTo(const tCbHFall& Fall, std::ostream* Aus)
{
    *Aus << Fall.Name;
}

// TestWithParam would bring a second testing::Test base beside the one of the fixture, so the
// parameter comes in through WithParamInterface.
class CbHSchluessel : public tKlassenFixture, public ::testing::WithParamInterface<tCbHFall>
{
};

// The header found for a key, under both versions, in a file table.
TEST_P(CbHSchluessel, FindetUnterBeidenVersionen)
{
    const tCbHFall& F = GetParam();
    DateiTabelle(1);
    for (int Version : {0, 1}) {
        T->SetzeAktPruefOrdID(Version);
        const int C = T->CbH(QString::fromUtf16(F.Schluessel), false);
        const QString Erwartet = QString::fromUtf16(Version == 0 ? F.Unter05 : F.Unter20);
        // A missing column is turned into "<keine>", so that both outcomes can be compared as
        // text. The cases use it for the lower-case "p", as keys are case-sensitive, and for
        // "D-Note", as a raw header is no key.
        EXPECT_EQ(C < 0 ? QStringLiteral("<keine>") : T->AnzeigeKopfDerSpalte(C), Erwartet) << "Version " << Version;
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Faelle, CbHSchluessel, ::testing::Values(
    tCbHFall{"P",          u"P",        u"Prognose/05", u"Prognose/20"},
    tCbHFall{"PE",         u"PE",       u"PE/05",       u"PE/20"},
    tCbHFall{"NP",         u"NP",       u"NP/05",       u"NP/20"},
    tCbHFall{"PD",         u"PD",       u"Dif/05",      u"Dif/20"},
    tCbHFall{"R",          u"R",        u"Ref/05",      u"Ref/20"},
    tCbHFall{"PR",         u"PR",       u"Ref/05",      u"Ref/20"},
    tCbHFall{"PSchraeg5",  u"P/5",      u"Prognose/05", u"Prognose/05"},
    tCbHFall{"P5",         u"P5",       u"Prognose/05", u"Prognose/05"},
    tCbHFall{"P20",        u"P/20",     u"Prognose/20", u"Prognose/20"},
    tCbHFall{"D05",        u"PD5",      u"Dif/05",      u"Dif/05"},
    tCbHFall{"R20",        u"R20",      u"Ref/20",      u"Ref/20"},
    tCbHFall{"NP5",        u"NP5",      u"NP/05",       u"NP/05"},
    tCbHFall{"Deutsch",    u"D",        u"D",           u"D"},
    tCbHFall{"AT",         u"AT",       u"AT",          u"AT"},
    tCbHFall{"LBNW",       u"LBNW",     u"LBNW",        u"LBNW"},
    tCbHFall{"NN",         u"NN",       u"Name",        u"Name"},
    tCbHFall{"VN",         u"VN",       u"Vorname",     u"Vorname"},
    tCbHFall{"Begruendung",u"B",        u"<keine>",     u"<keine>"},
    tCbHFall{"Gross",      u"p",        u"<keine>",     u"<keine>"},
    tCbHFall{"RohTextNicht",u"D-Note",  u"<keine>",     u"<keine>"}),
    [](const auto& Info) { return std::string(Info.param.Name); });
// clang-format on

TEST_F(tKlassenFixture, CbHMitRohkopfVergleichtDenGanzenRohtext)
{
    DateiTabelle(1);
    // With the flag set the raw text must match to its end: "D-Note" lacks the number and fails,
    // while "Name" has no such part and matches as it is.
    EXPECT_EQ(T->CbH(QStringLiteral("D-Note"), true), -1);
    EXPECT_EQ(T->CbH(QStringLiteral("D-Note//FI=1;"), true), 5);
    EXPECT_EQ(T->CbH(QStringLiteral("Name"), true), 2);
    EXPECT_EQ(T->CbH(QStringLiteral("D"), false), 5);
}

TEST_F(tKlassenFixture, CbHFindetDieErsteSpalteEinesKopfes)
{
    DateiTabelle(1);
    // Every level column shows "Niv.": the first one is German's.
    EXPECT_EQ(T->CbH(QStringLiteral("Niv."), false), 4);
    // The new column takes index 2 and pushes the old Name column to 3, so there are two with this
    // header and the left one wins. After the deletion Name is at 2 and Vorname at 3 again, which
    // fails if CbH keeps positions from before the change.
    T->SpalteEinfuegen(2, QStringLiteral("Name"));
    EXPECT_EQ(T->CbH(QStringLiteral("Name"), false), 2);
    T->SpalteLoeschen(2);
    EXPECT_EQ(T->CbH(QStringLiteral("Name"), false), 2);
    EXPECT_EQ(T->CbH(QStringLiteral("Vorname"), false), 3);
}
