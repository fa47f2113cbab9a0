/*
 * Covers two kinds of cells that the class table keeps up to date itself: the change marker in
 * column Ä and the comparison columns Dif and GP. Parameterised cases set up one row, call the
 * updating method once and compare the cells and the matching change flag. Single tests add the
 * version in force, the call for all rows and a table without a marker column.
 */
#include "KlassenFixture.h"

#include <gtest/gtest.h>

#include <ostream>

// One case for the marker cell: its content before, the text to set and the content expected
// after. In host mode the cell has two halves, 05 before the slash and 20 after it; in file mode
// it is a plain text for both versions.
struct tVermerkFall
{
    const char* Name;
    tProgModus Modus;
    int Version;
    const char16_t* Vorher;
    const char16_t* Text;
    const char16_t* Nachher;
    bool Aenderung; // under the same version afterwards
};

// Test names in listings show the case, not its bytes.
inline void PrintTo(const tVermerkFall& Fall, std::ostream* Aus)
{
    *Aus << Fall.Name;
}

// Joins the table fixture with the case parameter, so each case gets a fresh table.
class Aenderungsvermerk : public tKlassenFixture, public ::testing::WithParamInterface<tVermerkFall>
{
};

TEST_P(Aenderungsvermerk, SetzenUndLesen)
{
    const tVermerkFall& F = GetParam();
    DateiTabelle(1);
    // Must follow DateiTabelle, which switches to file mode itself.
    Modus(F.Modus);
    T->SetzeAktPruefOrdID(F.Version);
    Setze(1, QStringLiteral("Ä"), QString::fromUtf16(F.Vorher));
    // Raised beforehand so that the check at the end proves that setting a marker lowers it, also
    // when the marker is being cleared.
    T->GeaendertZA = true;
    T->SetzeAenderungsvermerk(QString::fromUtf16(F.Text), 1, false);
    // In host mode just the half of the version in force changes: "/X" with X under 05 becomes
    // "X/X", and "X/X" cleared under 05 becomes "/X". In a mode that is neither file nor host, the
    // cell ends up empty.
    EXPECT_EQ(Zelle(1, QStringLiteral("Ä")), QString::fromUtf16(F.Nachher));
    // Asks under the version that was just written. After Host05Loeschen the 20 half still holds
    // its X, but the answer is false.
    EXPECT_EQ(T->HatAenderungsvermerk(1), F.Aenderung);
    EXPECT_EQ(T->HatAenderungen(), F.Aenderung);
    EXPECT_FALSE(T->GeaendertZA);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Faelle, Aenderungsvermerk, ::testing::Values(
    tVermerkFall{"DateiSetzen",        amDatei,  0, u"",    u"X", u"X",   true},
    tVermerkFall{"DateiLoeschen",      amDatei,  1, u"X",   u"",  u"",    false},
    tVermerkFall{"Host05Neu",          amVarnik, 0, u"",    u"X", u"X/",  true},
    tVermerkFall{"Host20Neu",          amVarnik, 1, u"",    u"X", u"/X",  true},
    tVermerkFall{"Host05Zu20",         amVarnik, 0, u"/X",  u"X", u"X/X", true},
    tVermerkFall{"Host20Zu05",         amVarnik, 1, u"X/",  u"X", u"X/X", true},
    tVermerkFall{"Host05Loeschen",     amVarnik, 0, u"X/X", u"",  u"/X",  false},
    tVermerkFall{"Host20Loeschen",     amVarnik, 1, u"X/X", u"",  u"X/",  false},
    tVermerkFall{"AndererModus",       amND,     0, u"X",   u"X", u"",    false}),
    [](const auto& Info) { return std::string(Info.param.Name); });
// clang-format on

TEST_F(tKlassenFixture, VermerkXSchraegGiltNurUnter05)
{
    // The marker is written directly into the cell, so this tests reading alone. "X/" has an empty
    // half for 20 and therefore counts under version 0 only.
    DateiTabelle(1);
    Modus(amVarnik);
    Setze(1, QStringLiteral("Ä"), QStringLiteral("X/"));
    T->SetzeAktPruefOrdID(0);
    EXPECT_TRUE(T->HatAenderungsvermerk(1));
    T->SetzeAktPruefOrdID(1);
    EXPECT_FALSE(T->HatAenderungsvermerk(1));
    // A file marker without "/" counts under both.
    Setze(1, QStringLiteral("Ä"), QStringLiteral("X"));
    EXPECT_TRUE(T->HatAenderungsvermerk(1));
}

TEST_F(tKlassenFixture, VermerkFuerAlleZeilen)
{
    DateiTabelle(3);
    // With true as the last argument the row number 0 stands for all rows, not for the header.
    T->SetzeAenderungsvermerk(QStringLiteral("X"), 0, true);
    for (int R = 1; R <= 3; ++R)
        EXPECT_TRUE(T->HatAenderungsvermerk(R));
    T->SetzeAenderungsvermerk(QString(), 0, true);
    EXPECT_FALSE(T->HatAenderungen());
}

TEST_F(tKlassenFixture, OhneVermerkspalteGeschiehtNichts)
{
    Modus(amND);
    T->KlassenTabelleEinrichten(QStringLiteral("ID;Name"), false);
    // Takes the marker column out of the table. Setting a marker must then pass without effect,
    // and the query must find no changes.
    T->SpalteLoeschen(T->CbH(QStringLiteral("Ä"), false));
    T->SetzeAenderungsvermerk(QStringLiteral("X"), 1, false);
    EXPECT_FALSE(T->HatAenderungen());
}

// One case for the comparison columns: the forecasts and the reference as input, then Dif and GP
// before and after the update.
struct tVergleichsFall
{
    const char* Name;
    const char16_t* Prognose05;
    const char16_t* Ref05;
    const char16_t* Prognose20;
    const char16_t* DifVorher;
    const char16_t* GPVorher;
    const char16_t* Dif;
    const char16_t* GP;
};

// Test names in listings show the case, not its bytes.
inline void PrintTo(const tVergleichsFall& Fall, std::ostream* Aus)
{
    *Aus << Fall.Name;
}

class Vergleichsspalten : public tKlassenFixture, public ::testing::WithParamInterface<tVergleichsFall>
{
};

// Dif compares forecast and reference of the version in force: a different reference sets X, an
// equal one clears it, and surrounding blanks do not count, so " MSA" equals "MSA". GP gets X when
// the 05 forecast is the better one, as with MSA against ESA, and is cleared when it is equal or
// worse. Where a value to compare with is empty, the old entry stays.
TEST_P(Vergleichsspalten, DifUndGP)
{
    const tVergleichsFall& F = GetParam();
    DateiTabelle(1);
    T->SetzeAktPruefOrdID(0);
    Setze(1, QStringLiteral("P05"), QString::fromUtf16(F.Prognose05));
    Setze(1, QStringLiteral("R05"), QString::fromUtf16(F.Ref05));
    Setze(1, QStringLiteral("P20"), QString::fromUtf16(F.Prognose20));
    Setze(1, QStringLiteral("D05"), QString::fromUtf16(F.DifVorher));
    Setze(1, QStringLiteral("GP"), QString::fromUtf16(F.GPVorher));
    // Raised beforehand to show that the update lowers it.
    T->GeaendertRU = true;
    T->VergleichsspaltenAktualisieren(1);
    EXPECT_EQ(Zelle(1, QStringLiteral("D05")), QString::fromUtf16(F.Dif));
    EXPECT_EQ(Zelle(1, QStringLiteral("GP")), QString::fromUtf16(F.GP));
    EXPECT_FALSE(T->GeaendertRU);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Faelle, Vergleichsspalten, ::testing::Values(
    tVergleichsFall{"RefGleichLoeschtDif",  u"MSA",  u" MSA", u"MSA",  u"X", u"",  u"",  u""},
    tVergleichsFall{"RefAnders",            u"MSA",  u"ESA",  u"MSA",  u"",  u"",  u"X", u""},
    tVergleichsFall{"OhneRefBleibtDif",     u"MSA",  u"",     u"",     u"X", u"X", u"X", u"X"},
    tVergleichsFall{"GP05Besser",           u"MSA",  u"",     u"ESA",  u"",  u"",  u"",  u"X"},
    tVergleichsFall{"GP20Besser",           u"ESA",  u"",     u"MSAQ", u"",  u"X", u"",  u""},
    tVergleichsFall{"GPGleich",             u"EESA", u"",     u"EESA", u"",  u"X", u"",  u""}),
    [](const auto& Info) { return std::string(Info.param.Name); });
// clang-format on

TEST_F(tKlassenFixture, DifDerGueltigenVersion)
{
    DateiTabelle(1);
    T->SetzeAktPruefOrdID(1);
    // Both versions have a forecast that differs from its reference, so just the version in force
    // can explain why D20 gets the X and D05 stays empty.
    Setze(1, QStringLiteral("P20"), QStringLiteral("OA"));
    Setze(1, QStringLiteral("R20"), QStringLiteral("ESA"));
    Setze(1, QStringLiteral("P05"), QStringLiteral("OA"));
    Setze(1, QStringLiteral("R05"), QStringLiteral("ESA"));
    T->VergleichsspaltenAktualisieren(1);
    EXPECT_EQ(Zelle(1, QStringLiteral("D20")), QStringLiteral("X"));
    EXPECT_EQ(Zelle(1, QStringLiteral("D05")), QString());
    // German's grade column is no difference column.
    EXPECT_EQ(Zelle(1, QStringLiteral("D")), QString());
}
