/*
 * Checks the forecast overview of a class without opening a window. tPrognosenUebersicht receives
 * the counts by category and the student lines separately: title, bars and count table come from
 * the counts, while Schueler() filters and sorts the lines. The two agree only if the filter puts
 * a forecast text into the same category as the class statistics, which the first test compares
 * text by text.
 */
#include "overviews/PrognosenUebersicht.h"
#include "UebersichtsTestdaten.h"

#include <gtest/gtest.h>

namespace {

// Separates the four parts of a student line. An empty part keeps its separator, so a student
// without a forecast still has four parts.
const QString T = QStringLiteral(" \u2014 ");

} // namespace

// Under each count exactly the students counted there: the category of a
// forecast text is the count's, for every text form a grade file or the host
// writes. Row 1 is the total, rows 2 to 7 unbestimmt, OA, ESA, EESA, MSA, MSAQ.
TEST(PrognosenUebersicht, FilterListetWasDieZaehlungZaehlt)
{
    // clang-format off
    const struct { const char* Prognose; int Zeile; } faelle[] = {
        {"",                   2}, {"n.d.",       2}, {"msa",       2}, {" MSA",   2},
        {"H9",                 2}, {"HA 9",       2}, {"HA10",      2},
        {"FORQ-Q",             2}, {"FORQQ",      2}, {"MSA-Q2",    2}, {"MSAQ2",  2},
        {"OA",                 3}, {"HA 10?",     3},
        {"HA",                 4}, {"HA9",        4}, {"HN",        4}, {"ESA",    4},
        {"HA 10",              5}, {"(HA 10)",    5}, {"EEA",       5}, {"EESA",   5},
        {"FOR",                6}, {"MSA",        6},
        {"FORQ-E",             7}, {"FORQE",      7}, {"MSA-Q",     7}, {"MSAQ",   7},
        {"GE/KLW-SI05/HA9",    4}, {"GE/KLW-SI20/FORQ-E", 7}, {"GE/KLW-SI05/MSA", 6},
        {"GE/KLW-SI20/FORQ-Q", 2}, {"GE/KLW-SI20/",       2},
    };
    // clang-format on
    for (const auto& f : faelle) {
        const QString p = QString::fromUtf8(f.Prognose);
        // Trying all seven rows also catches a text that is listed twice. "HA9" must pass in rows
        // 1 and 4 and fail in the other five; PrognoseStatistikZeile counts from the total as 0,
        // so it gives 3 for it, and 3 + 1 is row 4. The match is exact: "msa" and " MSA" stay
        // unbestimmt. Of "GE/KLW-SI05/HA9" the last part decides, and nothing after the slash
        // means row 2.
        for (int zeile = 1; zeile <= 7; ++zeile)
            EXPECT_EQ(tPrognosenUebersicht::FilterLaesst(zeile, p), zeile == 1 || zeile == f.Zeile)
                << "\"" << f.Prognose << "\" unter Zeile " << zeile;
        // The same line the class statistics count it on.
        EXPECT_EQ(PrognoseStatistikZeile(p) + 1, f.Zeile) << f.Prognose;
    }
}

TEST(PrognosenUebersicht, SchuelerGefiltertUndNachNameSortiert)
{
    // Nele stands before Johanna here, so the expected order shows that the first name decides
    // between equal surnames.
    const QStringList liste = {
        "Özdemir" + T + "Ali" + T + "ESA" + T + "",        "Friedrich" + T + "Nele" + T + "MSAQ" + T + "",
        "Friedrich" + T + "Johanna" + T + "HA9" + T + "M", "Oswald" + T + "Tim" + T + "" + T + "",
        "Adler" + T + "Eva" + T + "MSAQ2" + T + "",
    };
    // The counts fit the list: five students, two unbestimmt, two ESA and one MSAQ.
    const tPrognosenUebersicht u(Statistik({5, 2, 0, 2, 0, 0, 1}), liste);

    const auto namen = [&u](int Zeile) {
        QStringList n;
        for (const tUebersichtSchueler& s : u.Schueler(Zeile))
            n << s.Nachname + ", " + s.Vorname;
        return n;
    };
    EXPECT_EQ(namen(1),
              QStringList({"Adler, Eva", "Friedrich, Johanna", "Friedrich, Nele", "Oswald, Tim", "Özdemir, Ali"}));
    // Two different reasons lead to row 2: Eva's "MSAQ2" is not a known form, and Tim's forecast
    // is empty.
    EXPECT_EQ(namen(2), QStringList({"Adler, Eva", "Oswald, Tim"}));
    EXPECT_EQ(namen(4), QStringList({"Friedrich, Johanna", "Özdemir, Ali"}));
    EXPECT_EQ(namen(7), QStringList({"Friedrich, Nele"}));
    EXPECT_TRUE(namen(3).isEmpty());
    // The record keeps the forecast as written, "HA9", although it is listed under ESA.
    EXPECT_EQ(u.Schueler(4).first(), (tUebersichtSchueler{"Friedrich", "Johanna", "HA9", "M"}));
}

TEST(PrognosenUebersicht, KlasseOhneSchuelerHatEineLeereListe)
{
    const tPrognosenUebersicht u(Statistik({0, 0, 0, 0, 0, 0, 0}), {});
    for (int zeile = 1; zeile <= 7; ++zeile)
        EXPECT_TRUE(u.Schueler(zeile).isEmpty());
    EXPECT_EQ(u.Diagrammtitel(), "Übersicht Abschlüsse / Prognosen (Summe: 0)");
}

// Six bars after the total, in the counts' order and colours; a bar's click
// chooses the count-table row two below its position.
TEST(PrognosenUebersicht, BalkenZaehltabelleUndTitel)
{
    // The list is empty on purpose: everything checked here is derived from the counts, where 1 +
    // 2 + 6 + 3 + 9 + 5 gives the total of 26.
    const tPrognosenUebersicht u(Statistik({26, 1, 2, 6, 3, 9, 5}), {});
    EXPECT_EQ(u.Diagrammtitel(), "Übersicht Abschlüsse / Prognosen (Summe: 26)");
    EXPECT_EQ(tPrognosenUebersicht::Fenstertitel("10a"), "Übersicht Prognosen: 10a");
    const QList<tDiagrammBalken> b = u.Balken();
    ASSERT_EQ(b.size(), 6);
    const QStringList bez = {"unbest.", "OA", "ESA", "EESA", "MSA", "MSAQ"};
    const QList<int> werte = {1, 2, 6, 3, 9, 5};
    const QList<QColor> farben = {Qt::yellow, Qt::red, Qt::blue, Qt::blue, QColor(0, 128, 0), QColor(0, 128, 0)};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(b.at(i).Bezeichnung, bez.at(i));
        EXPECT_EQ(b.at(i).Wert, werte.at(i));
        EXPECT_EQ(b.at(i).Farbe, farben.at(i)) << i;
        // The table has a heading and the total above the categories, while the bars have neither.
        // Bar 0, "unbest.", therefore belongs to row 2 and bar 5, "MSAQ", to row 7.
        EXPECT_EQ(tPrognosenUebersicht::ZeileDesBalkens(i), i + 2);
    }

    const tZaehlTabelle t(u.Statistik());
    // One heading row and seven counts. The table shows the long name "unbestimmt" where the bar
    // has the short "unbest.".
    ASSERT_EQ(t.Zeilenzahl(), 8);
    ASSERT_EQ(t.Spaltenzahl(), 2);
    EXPECT_EQ(t.Anzeigetext(0, 0), "Abschluss / Prognose");
    EXPECT_EQ(t.Anzeigetext(0, 1), "Anzahl");
    EXPECT_EQ(t.Anzeigetext(1, 0), "Summe");
    EXPECT_EQ(t.Anzeigetext(1, 1), "26");
    EXPECT_EQ(t.Anzeigetext(2, 0), "unbestimmt");
    EXPECT_EQ(t.Anzeigetext(7, 0), "MSAQ");
    EXPECT_EQ(t.Anzeigetext(7, 1), "5");
}
