/*
 * Checks how the class table presents its cells: alignment, bold type, text and background
 * colours, hints and header texts. A case finds its column by header through S, changes cells or
 * the settings in Dat, and then asks T for the style, so the next query has to reflect the change
 * without a rebuild. Expected colours come from the parameters in Dat, or are fixed RGB values
 * where no parameter is involved. ZellenStil answers for the screen, with focus and dark design,
 * while Hintergrundfarbe answers for print.
 */
#include "KlassenFixture.h"

#include <gtest/gtest.h>

namespace {

class Anzeige : public tKlassenFixture
{
protected:
    void SetUp() override
    {
        // gtest calls just the overriding SetUp, so the base set-up has to be called here, before
        // T and Dat are used.
        tKlassenFixture::SetUp();
        DateiTabelle(3);
        // A focused cell loses its row-change colour. Row 3 keeps the focus away from rows 0 to 2,
        // which the cases look at.
        T->SetzeAktuelleZelle(3, 1);
    }
    // Looks the column up again on each call, so a case that rebuilds the table gets the new
    // position.
    int S(const char16_t* Schluessel) const { return T->CbH(QString::fromUtf16(Schluessel), false); }
    // Turns a colour parameter, stored as a plain int, into the type the styles carry. A default
    // tFarbwert() stands for "no colour set" in the comparisons.
    tFarbwert Farbe(int Wert) const { return quint32(Wert); }
};

} // namespace

TEST_F(Anzeige, Ausrichtung)
{
    struct
    {
        const char16_t* Schluessel;
        // Changes the result for the same column: D is left-aligned with extended grades and
        // centred without them.
        bool ErweiterteNoten;
        Qt::Alignment Erwartet;
    } const Faelle[] = {
        {u"ID", true, Qt::AlignRight},    {u"JG", true, Qt::AlignRight},    {u"Ä", true, Qt::AlignHCenter},
        {u"D05", true, Qt::AlignHCenter}, {u"D20", true, Qt::AlignHCenter}, {u"GP", true, Qt::AlignHCenter},
        {u"D", true, Qt::AlignLeft},      {u"D", false, Qt::AlignHCenter},  {u"Name", false, Qt::AlignLeft},
        {u"P05", false, Qt::AlignLeft},
    };
    for (const auto& F : Faelle) {
        // Has to be set before the query, since Ausrichtung receives just row and column and takes
        // the grade mode from Dat.
        Dat->VarnikDaten.ErweiterteNoten = F.ErweiterteNoten;
        // The vertical part is the same in each case, so the case list names the horizontal part
        // alone.
        EXPECT_EQ(T->Ausrichtung(1, S(F.Schluessel)), F.Erwartet | Qt::AlignVCenter)
            << QString::fromUtf16(F.Schluessel).toStdString();
    }
}

// Each value is written into M of row 1 and its style read back. "2-" gives bold green, "3" bold
// without a colour of its own, "5" bold red; "x", "-" and an empty cell get neither.
TEST_F(Anzeige, NotenFettUndFarbig)
{
    struct
    {
        const char16_t* Note;
        bool Fett;
        tFarbwert Schrift;
    } const Faelle[] = {
        {u"1", true, tFarbwert(FarbwertAusRGB(0, 128, 0))},
        {u"2-", true, tFarbwert(FarbwertAusRGB(0, 128, 0))},
        {u"3", true, tFarbwert()},
        {u"5", true, tFarbwert(FarbwertAusRGB(255, 0, 0))},
        {u"6", true, tFarbwert(FarbwertAusRGB(255, 0, 0))},
        {u"x", false, tFarbwert()},
        {u"-", false, tFarbwert()},
        {u"", false, tFarbwert()},
    };
    for (const auto& F : Faelle) {
        T->SetzeZelle(1, S(u"M"), QString::fromUtf16(F.Note));
        const tZellenStil Stil = T->ZellenStil(1, S(u"M"));
        EXPECT_EQ(Stil.Fett, F.Fett) << QString::fromUtf16(F.Note).toStdString();
        EXPECT_EQ(Stil.Schrift, F.Schrift) << QString::fromUtf16(F.Note).toStdString();
    }
    // A name is no grade.
    T->SetzeZelle(1, S(u"Name"), QStringLiteral("1"));
    EXPECT_FALSE(T->ZellenStil(1, S(u"Name")).Fett);
}

// The bold type belongs to the header row here. With ColorMode on, P05 is expected to be bold in
// row 1 too, so this case leaves that switch alone.
TEST_F(Anzeige, KoepfeDerVersionsspaltenFett)
{
    EXPECT_TRUE(T->ZellenStil(0, S(u"P05")).Fett);
    EXPECT_TRUE(T->ZellenStil(0, S(u"NP20")).Fett);
    EXPECT_FALSE(T->ZellenStil(0, S(u"Name")).Fett);
    EXPECT_FALSE(T->ZellenStil(1, S(u"P05")).Fett);
}

TEST_F(Anzeige, Zeilenwechsel)
{
    Dat->Parameter.Allgemein.ZeilenwechselModus = true;
    const tFarbwert Wechsel = Farbe(Dat->Parameter.Allgemein.ZeilenwechselFarbe);
    // The colour alternates from the first data row on: row 1 has it, row 2 does not.
    EXPECT_EQ(T->ZellenStil(1, S(u"D")).Hintergrund, Wechsel);
    EXPECT_EQ(T->ZellenStil(2, S(u"D")).Hintergrund, tFarbwert());
    EXPECT_EQ(T->ZellenStil(1, S(u"Name")).Hintergrund, tFarbwert()); // fixed column
    // Puts the focus on the very cell checked before, so the two queries below differ by focus
    // handling alone.
    T->SetzeAktuelleZelle(1, S(u"D"));
    EXPECT_EQ(T->ZellenStil(1, S(u"D")).Hintergrund, tFarbwert()); // focused
    EXPECT_EQ(T->Hintergrundfarbe(1, S(u"D")), Wechsel);           // printing knows no focus
}

TEST_F(Anzeige, FarbmodusNachFachgruppeNiveauUndVersion)
{
    // Must stay a reference: the switches set through F have to reach the parameters the table
    // reads.
    tFarbProgParameter& F = Dat->Parameter.FarbWerte;
    F.ColorMode = true;
    // Level columns are addressed by number because their header shows just "Niv.", which does not
    // tell one subject from another.
    T->SetzeZelle(1, 4, QStringLiteral("E")); // D-Niv
    T->SetzeZelle(1, 6, QStringLiteral("G")); // E-Niv
    EXPECT_EQ(T->ZellenStil(1, S(u"D")).Hintergrund, Farbe(F.HFFarbe));
    EXPECT_EQ(T->ZellenStil(1, S(u"BI")).Hintergrund, Farbe(F.NWFarbe));
    EXPECT_EQ(T->ZellenStil(1, S(u"EK")).Hintergrund, Farbe(F.GLFarbe));
    EXPECT_EQ(T->ZellenStil(1, S(u"AT")).Hintergrund, Farbe(F.ALFarbe));
    EXPECT_EQ(T->ZellenStil(1, S(u"SP")).Hintergrund, Farbe(F.SFFarbe));
    EXPECT_EQ(T->ZellenStil(1, S(u"EF2")).Hintergrund, Farbe(F.EFFarbe));
    EXPECT_EQ(T->ZellenStil(1, S(u"WPU-Fach")).Hintergrund, Farbe(F.HFFarbe));
    EXPECT_EQ(T->ZellenStil(1, 4).Hintergrund, Farbe(F.HFFarbe)); // levels as their subject
    EXPECT_EQ(T->ZellenStil(1, S(u"Name")).Hintergrund, tFarbwert());
    const tZellenStil P05 = T->ZellenStil(1, S(u"P05"));
    EXPECT_EQ(P05.Hintergrund, Farbe(F.P05Farbe));
    EXPECT_TRUE(P05.Fett);
    EXPECT_EQ(T->ZellenStil(1, S(u"GP")).Hintergrund, tFarbwert());
    EXPECT_EQ(T->ZellenStil(1, S(u"NP20")).Hintergrund, Farbe(F.P20Farbe));

    // From here a level cell is coloured by its own content: "E" in column 4 gives ENFarbe, "G" in
    // column 6 gives GNFarbe. Row 2 was left empty and falls back to the subject colour.
    F.NivWieFG = false;
    EXPECT_EQ(T->ZellenStil(1, 4).Hintergrund, Farbe(F.ENFarbe));
    EXPECT_EQ(T->ZellenStil(1, 6).Hintergrund, Farbe(F.GNFarbe));
    EXPECT_EQ(T->ZellenStil(2, 4).Hintergrund, Farbe(F.HFFarbe)); // empty level
}

TEST_F(Anzeige, DunklesDesign)
{
    // Header and fixed columns turn grey, ordinary cells white on black. A "5" keeps its red, so
    // the grade colour outranks the design's text colour.
    T->SetzeDunklesDesign(true);
    const tZellenStil Kopf = T->ZellenStil(0, S(u"D"));
    EXPECT_EQ(Kopf.Hintergrund, tFarbwert(FarbwertAusRGB(160, 160, 164)));
    EXPECT_EQ(Kopf.Schrift, tFarbwert(FarbwertAusRGB(192, 192, 192)));
    EXPECT_EQ(T->ZellenStil(1, S(u"Name")).Hintergrund, tFarbwert(FarbwertAusRGB(160, 160, 164))); // fixed column
    const tZellenStil Zelle = T->ZellenStil(2, S(u"P05"));
    EXPECT_EQ(Zelle.Hintergrund, tFarbwert(kFarbwertSchwarz));
    EXPECT_EQ(Zelle.Schrift, tFarbwert(kFarbwertWeiss));
    T->SetzeZelle(2, S(u"D"), QStringLiteral("5"));
    EXPECT_EQ(T->ZellenStil(2, S(u"D")).Schrift, tFarbwert(FarbwertAusRGB(255, 0, 0)));

    // With both switches on, the text follows the background: P05 has a colour of its own and gets
    // black text, JG has none and keeps white on black.
    Dat->Parameter.FarbWerte.ColorMode = true;
    EXPECT_EQ(T->ZellenStil(2, S(u"P05")).Schrift, tFarbwert(kFarbwertSchwarz));
    EXPECT_EQ(T->ZellenStil(2, S(u"JG")).Schrift, tFarbwert(kFarbwertWeiss)); // no colour: stays readable

    // Paper has no dark style.
    EXPECT_EQ(T->Hintergrundfarbe(2, S(u"JG")), tFarbwert());
}

TEST_F(Anzeige, Hinweise)
{
    // Hints depend on row and column together: the mark column has one in its header, but none in
    // row 1.
    EXPECT_EQ(T->Hinweis(0, 0), QStringLiteral("Rechtsklick: Datensätze markieren"));
    EXPECT_EQ(T->Hinweis(1, 0), QString());
    EXPECT_EQ(T->Hinweis(2, S(u"D")),
              QStringLiteral("Leistungsdaten der Schüler\rF3, Doppelklick: Einzel-Prognose anzeigen"));
    EXPECT_EQ(T->Hinweis(0, S(u"NP05")), QStringLiteral("Progonoseergebnisse auf Grundlage der KLW-SI 05"));
    EXPECT_EQ(T->Hinweis(1, S(u"P20")), QStringLiteral("Progonoseergebnisse auf Grundlage der KLW-SI 20"));
    EXPECT_EQ(T->Hinweis(1, S(u"GP")),
              QStringLiteral("Günstigerprüfung: Wenn markiert (x), erhält der Schüler u.U.\rdie bessere "
                             "Prognose/Abschluss nach KLW-SI 05."));
    EXPECT_EQ(T->Hinweis(1, S(u"Name")), QString());

    Modus(amND);
    // A file table has no Varnik column, so the table is set up again in amND, which keeps it. The
    // mode comes first because the set-up picks the columns by it.
    T->KlassenTabelleEinrichten(StandardKopf(), false);
    EXPECT_EQ(T->Hinweis(1, S(u"Varnik")), QStringLiteral("Aktuell in der Varnik-Datenbank gespeicherter Wert"));
}

TEST_F(Anzeige, ExportZeigtAnzeigekoepfeUndSichtbareSpalten)
{
    EXPECT_EQ(T->Anzeigetext(0, S(u"D")), QStringLiteral("D"));
    EXPECT_EQ(T->Anzeigetext(0, 4), QStringLiteral("Niv."));
    // The column still has a valid index and can be read by header; it is just not shown.
    EXPECT_TRUE(T->SpalteVersteckt(S(u"PE05")));
    // Fett and ZellenStil are separate answers: the Name header is bold here, while ZellenStil
    // reports it as not bold.
    EXPECT_TRUE(T->Fett(0, S(u"Name")));
}
