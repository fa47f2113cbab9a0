/*
 * Pins which version of the examination rules applies, 0 for KLW-SI 05 and 1 for KLW-SI 20, and
 * the texts that go with it. The version is reached in three ways: from grade level and school
 * year, from a stored text, and from a class in the working data, whose level then decides. The
 * remaining tests cover the school year texts and the section texts built from the working data.
 * Tests that depend on today's date set a fixed clock first.
 */
#include "engine/PruefOrdnung.h"
#include "engine/Arbeitsdaten.h"
#include "engine/Schuljahr.h"
#include "engine/Uhr.h"
#include "support/FesteUhr.h"

#include "QStringDruck.h"

#include <gtest/gtest.h>

namespace {

// The new version moves up with the pupils. Level 9 in 2023 and level 10 in 2024 are the same
// cohort and both keep 0, while level 8 in 2023, 9 in 2024 and 10 in 2025 all get 1. In 2022 even
// level 5 has 0.
TEST(PruefOrdnung, VersionNachJahrgangUndSchuljahr)
{
    struct tFall
    {
        int Jahrgang;
        int Schuljahr;
        int ID;
    };
    // clang-format off
    const tFall Faelle[] = {
        {5, 2022, 0}, {10, 2022, 0},
        {9, 2023, 0}, {10, 2023, 0}, {8, 2023, 1}, {-1, 2023, 1},
        {10, 2024, 0}, {9, 2024, 1},
        {10, 2025, 1}, {5, 2030, 1},
    };
    // clang-format on
    for (const tFall& F : Faelle) {
        SCOPED_TRACE(QStringLiteral("Jg %1, Sj %2").arg(F.Jahrgang).arg(F.Schuljahr).toStdString());
        EXPECT_EQ(PruefOrdIDFuerJahrgang(F.Jahrgang, F.Schuljahr), F.ID);
        EXPECT_EQ(PruefOrdSuffixFuerJahrgang(F.Jahrgang, F.Schuljahr), F.ID == 0 ? u"/05" : u"/20");
    }
}

TEST(PruefOrdnung, Texte)
{
    EXPECT_EQ(PruefOrdText(0, 0), u"KLW-SI 05");
    EXPECT_EQ(PruefOrdText(1, 0), u"KLW-SI 20");
    EXPECT_TRUE(PruefOrdText(0, 1).contains(u"15.02.2005"));
    EXPECT_EQ(PruefOrdText(1, 1),
              u"KLW-SI, mit den Regelungen für Abschlüsse/Berechtigungen, die ab 01.08.2020 neu ab Klasse gelten");
    // An unknown version or text kind gives n.d., whereas an unknown version gives an empty
    // suffix.
    EXPECT_EQ(PruefOrdText(2, 0), u"n.d.");
    EXPECT_EQ(PruefOrdText(0, 2), u"n.d.");
    EXPECT_EQ(PruefOrdSuffix(0), u"/05");
    EXPECT_EQ(PruefOrdSuffix(1), u"/20");
    EXPECT_EQ(PruefOrdSuffix(-1), u"");
}

TEST(PruefOrdnung, VersionAusGespeichertemText)
{
    struct tFall
    {
        const char* Name;
        const char* Text;
        // Empty text has an empty version, yet its ID is still 0 and its number 05. Other text
        // without an upper-case KLW-SI 20, with or without the blank, counts as KLW-SI 05.
        const char* Version;
        int ID;
    };
    // clang-format off
    const tFall Faelle[] = {
        {"leer",                 "",                       "",          0},
        {"mit Leerzeichen",      "KLWVer : KLW-SI 20",     "KLW-SI 20", 1},
        {"ohne Leerzeichen",     "<B>KLW-SI20</B>",        "KLW-SI 20", 1},
        {"nur klein geschrieben", "klw-si 20",             "KLW-SI 05", 0},
        {"alte Version",         "KLW-SI05",               "KLW-SI 05", 0},
    };
    // clang-format on
    for (const tFall& F : Faelle) {
        SCOPED_TRACE(F.Name);
        const QString Text = QString::fromUtf8(F.Text);
        EXPECT_EQ(KLWVersionAusText(Text), QString::fromUtf8(F.Version));
        EXPECT_EQ(PruefOrdIDAusText(Text), F.ID);
        EXPECT_EQ(PruefOrdNummerAusText(Text), F.ID == 1 ? u"20" : u"05");
    }
}

TEST(Schuljahr, TextUndAktuellesSchuljahr)
{
    EXPECT_EQ(SchuljahrText(2023), u"2023/24");
    // The second part is the following year modulo 100 without a leading zero: 2006 gives 6, and
    // 2000 and 2100 give 0.
    EXPECT_EQ(SchuljahrText(2005), u"2005/6");
    EXPECT_EQ(SchuljahrText(1999), u"1999/0");
    EXPECT_EQ(SchuljahrText(2099), u"2099/0");

    // One minute apart across midnight on 1 August, the school year changes from 2023 to 2024.
    tFesteUhr uhr(QDateTime(QDate(2024, 7, 31), QTime(23, 59)));
    EXPECT_EQ(AktuellesSchuljahr(), 2023);
    uhr.Stelle(QDateTime(QDate(2024, 8, 1), QTime(0, 0)));
    EXPECT_EQ(SchuljahrText(), u"2024/25");
}

TEST(Arbeitsdaten, TexteUndVersionDerKlasse)
{
    tArbeitsdatenSpeicher Daten;
    EXPECT_EQ(LernabschnittKurzText(Daten), u"n.d.");
    EXPECT_EQ(LernabschnittText(Daten), u"n.d.");

    Daten.SetAktuellerLernabschnitt({2023, 1});
    Daten.SetGewaehlterLernabschnitt({2022, 2});
    Daten.SetAbschnittBezeichnung(1, QStringLiteral("1. Halbjahr"));
    Daten.SetAbschnittBezeichnung(2, QStringLiteral("2. Halbjahr"));
    EXPECT_EQ(LernabschnittKurzText(Daten), u"2023/24-1");
    EXPECT_EQ(LernabschnittText(Daten), u"Schuljahr: 2023/24, Abschnitt: 1. Halbjahr");
    EXPECT_EQ(GewaehlterLernabschnittText(Daten), u"Schuljahr: 2022/23, Abschnitt: 2. Halbjahr");
    // No name was set for section 5, and even the short text, which shows only the number, falls
    // back to n.d.
    Daten.SetAktuellerLernabschnitt({2023, 5});
    EXPECT_EQ(LernabschnittKurzText(Daten), u"n.d.");
    // Section 1 has a name, so here it is the year 1899 that leads to n.d.
    Daten.SetAktuellerLernabschnitt({1899, 1});
    EXPECT_EQ(LernabschnittText(Daten), u"n.d.");

    for (const char* Form : {"GE", "GM", "SK"}) {
        Daten.SetSchulform(QString::fromUtf8(Form));
        EXPECT_TRUE(IsSchulformGEGMSK(Daten)) << Form;
    }
    Daten.SetSchulform(QStringLiteral("R"));
    EXPECT_FALSE(IsSchulformGEGMSK(Daten));

    // Name first, then the grade level as text. "09" has to be read as 9: 09b gets 0 in 2023,
    // where a level other than 9 and 10 would get 1.
    Daten.SetKlasse(QStringLiteral("10a"), QStringLiteral("10"));
    Daten.SetKlasse(QStringLiteral("09b"), QStringLiteral("09"));
    Daten.SetKlasse(QStringLiteral("EF"), QStringLiteral("E1"));
    EXPECT_EQ(PruefOrdIDFuerKlasse(Daten, QStringLiteral("10a"), 2024), 0);
    EXPECT_EQ(PruefOrdIDFuerKlasse(Daten, QStringLiteral("09b"), 2024), 1);
    EXPECT_EQ(PruefOrdIDFuerKlasse(Daten, QStringLiteral("09b"), 2023), 0);
    // A grade level that is no number counts as -1: every level but 9 and 10.
    EXPECT_EQ(PruefOrdIDFuerKlasse(Daten, QStringLiteral("EF"), 2023), 1);
    // An empty class name gives -1, which is no version at all, unlike a class whose level is not
    // a number.
    EXPECT_EQ(PruefOrdIDFuerKlasse(Daten, QString(), 2023), -1);
}

} // namespace
