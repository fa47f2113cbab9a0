/*
 * Checks search and replace, first the comparison of single texts and then whole runs over a demo
 * class. The static Passt and Ersetzt deal with one text; AlleErsetzen and ErsetzeNaechsten apply
 * the same options to the cells of the chosen area. Changed rows show in the marker column "Ä",
 * refused entries in Uebersprungen, and searches without a result in the messages. The cases hold
 * the limits of a replacement: protected columns, invalid grades and levels, and the rights in a
 * host class.
 */
#include "DemoKlasseFixture.h"

#include "classview/SuchenErsetzen.h"
#include "support/SkriptPresenter.h"

#include <gtest/gtest.h>

namespace {

class SuchenErsetzen : public tDemoKlasseFixture
{
protected:
    void SetUp() override
    {
        tDemoKlasseFixture::SetUp();
        LadeDemoKlasse("klasse-10a");
        S = std::make_unique<tSuchenErsetzen>(*T);
        // Records x as the column and y as the row, the reverse of the callback's arguments.
        S->ZelleZeigen = [this](int R, int C) { Gezeigt << QPoint(C, R); };
    }
    static tSuchOptionen Optionen(const QString& Suchbegriff, const QString& Ersetzen)
    {
        tSuchOptionen O;
        O.Suchbegriff = Suchbegriff;
        O.Ersetzen = Ersetzen;
        return O;
    }
    // The rows with a change marker.
    QList<int> Vermerkt() const
    {
        QList<int> Zeilen;
        for (int R = 1; R < T->Zeilenzahl(); ++R)
            if (Zelle(R, "Ä") == "X")
                Zeilen << R;
        return Zeilen;
    }

    tSkriptPresenter Meldungen;
    std::unique_ptr<tSuchenErsetzen> S;
    QList<QPoint> Gezeigt;
};

} // namespace

TEST(SuchenErsetzenText, OptionenDesVergleichs)
{
    // clang-format off
    struct tFall { const char* Text; const char* Such; const char* Ersetzen; bool Gross; bool Ganz; bool Anfang; bool HTML; bool Passt; const char* Danach; };
    // A hyphen ends a word, so "Mathe-AG" becomes "D-AG" while "Mathematik" stays. Anfang takes
    // only a match at the very start, which leaves the second "E" of "E-Kurs E". With HTML the
    // tags are passed over, and the start then lies behind "<i>". The last row keeps brackets and
    // "\1" literal, so neither text may act as a regular expression.
    const tFall Faelle[] = {
        {"Mathe mathe",       "mathe", "D",  false, false, false, false, true,  "D D"},
        {"Mathe mathe",       "mathe", "D",  true,  false, false, false, true,  "Mathe D"},
        {"Mathematik",        "Mathe", "D",  false, true,  false, false, false, "Mathematik"},
        {"Mathe-AG",          "Mathe", "D",  false, true,  false, false, true,  "D-AG"},
        {"E-Kurs E",          "E",     "G",  true,  false, true,  false, true,  "G-Kurs E"},
        {"a E",               "E",     "G",  true,  false, true,  false, false, "a E"},
        {"<b>MSA</b>",        "b",     "x",  false, false, false, true,  false, "<b>MSA</b>"},
        {"<b>MSA</b> b",      "b",     "x",  false, false, false, true,  true,  "<b>MSA</b> x"},
        {"<i>MSA</i>",        "MSA",   "ESA",false, false, true,  true,  true,  "<i>ESA</i>"},
        {"3+ (3)",            "(3)",   "\\1",false, false, false, false, true,  "3+ \\1"},
    };
    // clang-format on
    for (const tFall& F : Faelle) {
        SCOPED_TRACE(F.Text);
        tSuchOptionen O;
        O.Suchbegriff = QString::fromUtf8(F.Such);
        O.Ersetzen = QString::fromUtf8(F.Ersetzen);
        O.GrossKlein = F.Gross;
        O.GanzeWoerter = F.Ganz;
        O.AbErstemZeichen = F.Anfang;
        O.OhneHTML = F.HTML;
        EXPECT_EQ(tSuchenErsetzen::Passt(QString::fromUtf8(F.Text), O), F.Passt);
        // Ersetzt is only asked about texts that match; in the other rows Danach merely repeats
        // the text.
        if (F.Passt) {
            EXPECT_EQ(tSuchenErsetzen::Ersetzt(QString::fromUtf8(F.Text), O), QString::fromUtf8(F.Danach));
        }
    }
}

// "1" by "2" everywhere: grades change and mark their rows; the row key,
// the names and the marker column stay as they are.
TEST_F(SuchenErsetzen, GeschuetzteSpaltenBleiben)
{
    // Puts a "1" into a column that the run over the whole table has to leave alone.
    Setze(10, "PE05", "Note 1");
    const int Ersetzt = S->AlleErsetzen(Optionen("1", "2"));
    EXPECT_GT(Ersetzt, 20);
    for (int R = 1; R < T->Zeilenzahl(); ++R) {
        EXPECT_EQ(Zelle(R, "ID"), QString::number(R));
        // Whole cells are compared, so "Note 1" in PE05 does not disturb the check. Hidden columns
        // are left out of it.
        for (int C = 4; C < T->Spaltenzahl(); ++C)
            if (!T->SpalteVersteckt(C)) {
                EXPECT_NE(T->Zelle(R, C), "1") << R << " " << C;
            }
    }
    EXPECT_EQ(Zelle(10, "PE05"), "Note 1");
    EXPECT_EQ(Zelle(10, "BI"), "2");
    EXPECT_TRUE(Vermerkt().contains(10));
    EXPECT_TRUE(S->Uebersprungen().isEmpty());
    EXPECT_TRUE(Meldungen.Meldungen().isEmpty());

    // The names only with "In fixierten Zellen suchen", and never in a host class.
    EXPECT_EQ(S->AlleErsetzen(Optionen("Ben", "Benjamin")), 0);
    ASSERT_EQ(Meldungen.Meldungen().size(), 1);
    EXPECT_EQ(Meldungen.Letzte().Anweisung, "Suchbegriff konnte nicht gefunden werden");
    tSuchOptionen Fest = Optionen("Ben", "Benjamin");
    Fest.FesteZellen = true;
    // Whole words only, so the expected count of 1 cannot include a longer name that merely
    // contains "Ben".
    Fest.GanzeWoerter = true;
    // The same options run in both modes: 0 replacements in the host class, 1 in the file, so the
    // mode alone makes the difference.
    Modus(amVarnik);
    EXPECT_EQ(S->AlleErsetzen(Fest), 0);
    Modus(amDatei);
    EXPECT_EQ(S->AlleErsetzen(Fest), 1);
    EXPECT_EQ(Zelle(5, "Vorname"), "Benjamin");
}

// A replacement the cell would refuse as an entry is skipped and noted.
TEST_F(SuchenErsetzen, UngueltigeNotenWerdenNichtErsetzt)
{
    // The current cell determines the marked column, and all of BI is searched, not just row 1.
    T->SetzeAktuelleZelle(1, T->CbH("BI", false));
    // "9" is no grade, so each match in the column is refused. The count stays 0, and neither a
    // marker nor the unsaved state may result.
    tSuchOptionen O = Optionen("3", "9");
    O.Bereich = tSuchBereich::MarkierteSpalte;
    EXPECT_EQ(S->AlleErsetzen(O), 0);
    ASSERT_FALSE(S->Uebersprungen().isEmpty());
    EXPECT_EQ(S->Uebersprungen().first().toStdString(),
              "Albrecht, Amelie, BI: '9' nicht ersetzt, erlaubte Eingaben: \"1\" .. \"6\" "
              "mit Tendenzen, oder Löschen");
    EXPECT_EQ(Zelle(1, "BI"), "3");
    EXPECT_TRUE(Vermerkt().isEmpty());
    EXPECT_FALSE(T->HatUngesicherteAenderungen());

    // A level takes its valid form.
    T->SetzeAktuelleZelle(1, T->CbH("D-Niv", true));
    // The lower-case "e" is stored as "E" in both level cells of the row. GrossKlein confines the
    // search to the capital "G".
    O = Optionen("G", "e");
    O.GrossKlein = true;
    O.Bereich = tSuchBereich::MarkierteZeile;
    EXPECT_EQ(S->AlleErsetzen(O), 2);
    EXPECT_EQ(T->Zelle(1, T->CbH("D-Niv", true)), "E");
    EXPECT_EQ(T->Zelle(1, T->CbH("CH-Niv", true)), "E");
    EXPECT_EQ(Vermerkt(), QList<int>({1}));
}

// "Ok" walks the matches in the chosen direction and says when there are no more.
TEST_F(SuchenErsetzen, NaechsterInDerRichtung)
{
    const int EGSN = T->CbH("EGSN-Fach", true);
    const int EF1 = T->CbH("EF1-Fach", true);
    // Two rows by two columns are the smallest block in which walking down the columns and along
    // the rows give different orders.
    for (const int R : {1, 2})
        for (const int C : {EGSN, EF1})
            T->SetzeZelle(R, C, "KU");
    QList<QPoint> Auswahl{{1, EGSN}, {1, EF1}, {2, EGSN}, {2, EF1}}; // (row, column)
    S->SetzeAuswahl(Auswahl);
    // clang-format off
    struct tFall { tSuchRichtung Richtung; QList<QPoint> Reihe; };
    // Reihe is written as (column, row) to match Gezeigt, unlike the selection above.
    const tFall Faelle[] = {
        {tSuchRichtung::VorwaertsObenUnten,     {{EGSN, 1}, {EGSN, 2}, {EF1, 1}, {EF1, 2}}},
        {tSuchRichtung::VorwaertsLinksRechts,   {{EGSN, 1}, {EF1, 1}, {EGSN, 2}, {EF1, 2}}},
        {tSuchRichtung::RueckwaertsUntenOben,   {{EF1, 2}, {EF1, 1}, {EGSN, 2}, {EGSN, 1}}},
        {tSuchRichtung::RueckwaertsRechtsLinks, {{EF1, 2}, {EGSN, 2}, {EF1, 1}, {EGSN, 1}}},
    };
    // clang-format on
    for (const tFall& F : Faelle) {
        SCOPED_TRACE(int(F.Richtung));
        Gezeigt.clear();
        Meldungen.Leeren();
        // Replacing "KU" by itself leaves the matches in place, so each direction walks the same
        // four cells.
        tSuchOptionen O = Optionen("KU", "KU");
        O.Bereich = tSuchBereich::MarkierteZellen;
        O.Richtung = F.Richtung;
        for (int i = 0; i < 4; ++i)
            EXPECT_TRUE(S->ErsetzeNaechsten(O));
        // The fifth call has to report the end instead of beginning again at the first match.
        EXPECT_FALSE(S->ErsetzeNaechsten(O));
        EXPECT_EQ(Gezeigt, F.Reihe);
        ASSERT_EQ(Meldungen.Meldungen().size(), 1);
        EXPECT_EQ(Meldungen.Letzte().Anweisung, "keine weiteren Übereinstimmungen");
    }
    EXPECT_TRUE(Vermerkt().isEmpty()); // the same text again is no change

    // With confirmation: No leaves the cell, Yes replaces, Cancel stops.
    Meldungen.Leeren();
    tSuchOptionen O = Optionen("KU", "MU");
    O.Bereich = tSuchBereich::MarkierteZellen;
    O.Richtung = tSuchRichtung::VorwaertsLinksRechts;
    O.MitBestaetigung = true;
    // The answers are queued for the matches in turn: No for row 1 EGSN, Yes for row 1 EF1, Cancel
    // for row 2 EGSN. The fourth match is never asked about, hence three messages and one
    // replacement.
    for (const int Antwort : {MeldungsErgebnis::Nein, MeldungsErgebnis::Ja, MeldungsErgebnis::Abbrechen})
        Meldungen.Antworte(Antwort);
    EXPECT_EQ(S->AlleErsetzen(O), 1);
    ASSERT_EQ(Meldungen.Meldungen().size(), 3);
    EXPECT_EQ(Meldungen.Letzte().Anweisung, "Ersetzen ?");
    EXPECT_EQ(Meldungen.Letzte().Icon, miFrage);
    EXPECT_EQ(T->Zelle(1, EGSN), "KU");
    EXPECT_EQ(T->Zelle(1, EF1), "MU");
    EXPECT_EQ(T->Zelle(2, EGSN), "KU");
    EXPECT_EQ(Vermerkt(), QList<int>({1}));
}

// A host class: only what its user may enter by hand, never the row key
// (it names the student the row writes back to) or the names.
TEST_F(SuchenErsetzen, HostklasseNurWoDerBenutzerEingebenDarf)
{
    // P05 stays closed to entry in a host class even with the right to change grades, so this text
    // has to outlast the last search.
    Setze(1, "P05", "MSA");
    Modus(amVarnik);
    tSuchOptionen O = Optionen("1", "2");
    // Includes the fixed cells on purpose: the row key has to be protected by more than this
    // option being off.
    O.FesteZellen = true;
    EXPECT_EQ(S->AlleErsetzen(O), 0); // no right to change grades
    T->UserDarfNotenAendern = true;
    EXPECT_GT(S->AlleErsetzen(O), 0);
    EXPECT_EQ(Zelle(10, "BI"), "2");
    for (int R = 1; R < T->Zeilenzahl(); ++R)
        EXPECT_EQ(Zelle(R, "ID"), QString::number(R));
    EXPECT_EQ(S->AlleErsetzen(Optionen("MSA", "ESA")), 0);
    EXPECT_EQ(Zelle(1, "P05"), "MSA");
}
