/*
 * Checks the way of a table row into the forecast calculator and back.
 * CopyasgKlasseToPrognoseBerechnung loads a row, a test may change the calculator, and
 * CopyPrognoseBerechnungToasgKlasse writes the result into the columns of the current version and
 * sets a change mark when a cell differs. Grades and levels are written back on request only. The
 * second half covers LiesNPText, which splits the text of a re-examination cell into one list for
 * each qualification.
 */
#include "KlassenFixture.h"

#include "classview/NPText.h"
#include "engine/PrognoseBerechnung.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

class Kopie : public tKlassenFixture
{
protected:
    // Row 1 is complete and row 2 has just a last name, so the tests have a neighbour with nothing
    // to hand over. The 05 cells are filled and the 20 cells are not, which tells the versions
    // apart. GeaendertesErgebnisSetztDenVermerk also calls this method itself to get a fresh
    // table.
    void SetUp() override
    {
        tKlassenFixture::SetUp();
        DateiTabelle(2);
        // A student as a grade file holds one, with a computed 05 result.
        const struct
        {
            const char16_t* Schluessel;
            const char16_t* Wert;
        } Zellen[] = {
            {u"Name", u"Bauer"},
            {u"Vorname", u"Paul"},
            {u"D", u"4"},
            {u"E", u"3-"},
            {u"M", u"2"},
            {u"WPU", u"3"},
            {u"WPU-Fach", u"F6"},
            {u"LBNW", u"4"},
            {u"BI", u"-"},
            {u"JG", u"10"},
            {u"P05", u"EESA"},
            {u"PE05", u"<B>Prüfe EESA:</B> erreicht"},
            {u"NP05", u"MSA: D,WPU; MSAQ: E"},
        };
        for (const auto& Z : Zellen)
            Setze(1, QString::fromUtf16(Z.Schluessel), QString::fromUtf16(Z.Wert));
        // The level columns share one header, which leaves the column number as the way to address
        // them.
        T->SetzeZelle(1, 4, QStringLiteral("G")); // D-Niv
        T->SetzeZelle(1, 6, QStringLiteral("E")); // E-Niv
        Setze(2, QStringLiteral("Name"), QStringLiteral("Zorn"));
    }
    // One calculator serves the whole test, so values from an earlier copy are still in it when
    // the next row is loaded.
    tPrognoseBerechnung PB;
};

} // namespace

TEST_F(Kopie, ZeileInDenRechnerUndZurueckOhneRechnungAendertNichts)
{
    // Four combinations are run, with and without subject data under both versions. Nothing is
    // calculated in between, so the table must stay the same text and carry no change mark;
    // otherwise merely opening a student would look like an edit.
    for (bool MitFachdaten : {false, true}) {
        for (int Version : {0, 1}) {
            T->SetzeAktPruefOrdID(Version);
            const tTextTabelle Vorher = T->AlsTextTabelle();
            T->CopyasgKlasseToPrognoseBerechnung(1, PB);
            EXPECT_TRUE(T->CopyPrognoseBerechnungToasgKlasse(1, PB, MitFachdaten));
            EXPECT_EQ(T->AlsTextTabelle(), Vorher) << "MitFachdaten " << MitFachdaten << ", Version " << Version;
            EXPECT_FALSE(T->HatAenderungsvermerk(1));
        }
    }
}

TEST_F(Kopie, ZusatzHinterDoppelschraegstrichBleibtErhalten)
{
    // What follows the double slash belongs to the cell and not to the value: the calculator gets
    // "4" and "alt", while the cells keep the additions.
    Setze(1, QStringLiteral("D"), QStringLiteral("4//aus Zeugnis"));
    Setze(1, QStringLiteral("PE05"), QStringLiteral("alt//Vermerk"));
    const tTextTabelle Vorher = T->AlsTextTabelle();
    T->CopyasgKlasseToPrognoseBerechnung(1, PB);
    EXPECT_EQ(PB.GetFach(1).Note, QStringLiteral("4"));
    EXPECT_EQ(PB.PrognoseErgebnis(), QStringLiteral("alt"));
    T->CopyPrognoseBerechnungToasgKlasse(1, PB, true);
    EXPECT_EQ(T->AlsTextTabelle(), Vorher);

    PB.SetPrognoseErgebnis(QStringLiteral("neu"));
    T->CopyPrognoseBerechnungToasgKlasse(1, PB, true);
    // A new result replaces the part before the double slash and keeps the rest, so "alt//Vermerk"
    // becomes "neu//Vermerk".
    EXPECT_EQ(Zelle(1, QStringLiteral("PE05")), QStringLiteral("neu//Vermerk"));
    EXPECT_TRUE(T->HatAenderungsvermerk(1));
}

TEST_F(Kopie, RechnerErhaeltDieZeile)
{
    T->CopyasgKlasseToPrognoseBerechnung(1, PB);
    EXPECT_EQ(PB.Nachname(), QStringLiteral("Bauer"));
    EXPECT_EQ(PB.VorName(), QStringLiteral("Paul"));
    // Version 0 is in force, so the forecast comes from P05.
    EXPECT_EQ(PB.Prognose(), pEESA);
    EXPECT_EQ(PB.PruefOrdID(), 0);
    EXPECT_EQ(PB.ASDJahrgang(), QStringLiteral("10"));
    // A file table has no host class behind it, which leaves the class empty and the year at -1.
    EXPECT_EQ(PB.Klasse(), QString());
    EXPECT_EQ(PB.Schuljahr(), -1);
    const tPFach D = PB.GetFach(1);
    EXPECT_EQ(D.Note, QStringLiteral("4"));
    EXPECT_EQ(D.Niveau, QStringLiteral("G"));
    // The numeric grade is derived from the text: "4" gives 4, and the "-" of BI below gives -1
    // for no grade.
    EXPECT_EQ(D.FGNote, 4);
    EXPECT_EQ(D.Org.Note, QStringLiteral("4"));
    EXPECT_EQ(D.Init.Niveau, QStringLiteral("G"));
    // The calculator remembers the columns a subject came from: D has its level in 4 and its grade
    // in 5, and WPU has its subject name in 10.
    EXPECT_EQ(D.NotenSpalte, 5);
    EXPECT_EQ(D.NivSpalte, 4);
    const tPFach WPU = PB.GetFach(4);
    EXPECT_EQ(WPU.Fach, QStringLiteral("F6"));
    EXPECT_EQ(WPU.FachSpalte, 10);
    EXPECT_EQ(PB.GetFach(6).FGNote, -1); // BI "-"
    // The one cell "MSA: D,WPU; MSAQ: E" is split by qualification. ESA has no section in it and
    // stays empty.
    EXPECT_EQ(PB.GetNPFaecher(pMSA), QStringLiteral("D,WPU"));
    EXPECT_EQ(PB.GetNPFaecher(pMSAQ), QStringLiteral("E"));
    EXPECT_EQ(PB.GetNPFaecher(pESA), QString());
}

TEST_F(Kopie, ZeileOhneNachpruefungenErbtNichtsVomVorigenSchueler)
{
    T->CopyasgKlasseToPrognoseBerechnung(1, PB);
    // Loading row 2 over row 1 in the same calculator must clear the re-examination subjects too.
    // If they stayed, Bauer's subjects would be written into Zorn's row by the copy back.
    T->CopyasgKlasseToPrognoseBerechnung(2, PB);
    // Asked with pOA, the calculator returns the lists of the qualifications joined into one text,
    // so an empty answer covers them together.
    EXPECT_EQ(PB.GetNPFaecher(pOA), QString());
    T->CopyPrognoseBerechnungToasgKlasse(2, PB, false);
    EXPECT_EQ(Zelle(2, QStringLiteral("NP05")), QString());
    EXPECT_EQ(Zelle(2, QStringLiteral("P05")), QString()); // nothing determined is no text
    EXPECT_FALSE(T->HatAenderungsvermerk(2));
}

TEST_F(Kopie, GeaendertesErgebnisSetztDenVermerk)
{
    struct
    {
        const char* Name;
        // The change a case makes to the loaded calculator; the expected flag after it says
        // whether the row must be marked for it.
        std::function<void(tPrognoseBerechnung&)> Aendern;
        bool Vermerk;
    } const Faelle[] = {
        {"nichts", [](tPrognoseBerechnung&) {}, false},
        {"Prognose", [](tPrognoseBerechnung& P) { P.SetPrognose(pMSA); }, true},
        {"Nachpruefung", [](tPrognoseBerechnung& P) { P.SetNPFaecher(pESA, QStringLiteral("M")); }, true},
        {"Name", [](tPrognoseBerechnung& P) { P.SetVorName(QStringLiteral("Paula")); }, true},
        {"Ergebnis", [](tPrognoseBerechnung& P) { P.SetPrognoseErgebnis(QStringLiteral("<B>Prüfe MSA:</B>")); }, true},
    };
    for (const auto& F : Faelle) {
        // The table is built again for each case, because cells and change mark of the case before
        // would still be there. The calculator needs no reset, since the copy fills it anew.
        SetUp();
        T->CopyasgKlasseToPrognoseBerechnung(1, PB);
        F.Aendern(PB);
        T->CopyPrognoseBerechnungToasgKlasse(1, PB, false);
        EXPECT_EQ(T->HatAenderungsvermerk(1), F.Vermerk) << F.Name;
    }
}

TEST_F(Kopie, ErgebnisAlsTextWennDieEinstellungEsWill)
{
    // With this setting at 1 the result is stored as plain text: the tags disappear and the words
    // between them stay.
    Dat->Parameter.Allgemein.ErgebnisCodierung1 = 1;
    T->CopyasgKlasseToPrognoseBerechnung(1, PB);
    PB.SetPrognoseErgebnis(QStringLiteral("<B>Prüfe MSA:</B><BR>erreicht"));
    T->CopyPrognoseBerechnungToasgKlasse(1, PB, false);
    EXPECT_FALSE(Zelle(1, QStringLiteral("PE05")).contains(u'<'));
    EXPECT_TRUE(Zelle(1, QStringLiteral("PE05")).contains(QStringLiteral("Prüfe MSA:")));
}

TEST_F(Kopie, MitFachdatenSchreibtNotenUndNiveausZurueck)
{
    T->CopyasgKlasseToPrognoseBerechnung(1, PB);
    // GetFach returns a value that is changed here and handed back with SetFach; the change counts
    // for the calculator from then on.
    tPFach D = PB.GetFach(1);
    D.Note = QStringLiteral("3");
    D.Niveau = QStringLiteral("E");
    PB.SetFach(1, D);
    // Without subject data the changed grade stays in the calculator. The cell keeps its 4 and the
    // row gets no mark, as nothing was written.
    T->CopyPrognoseBerechnungToasgKlasse(1, PB, false);
    EXPECT_EQ(Zelle(1, QStringLiteral("D")), QStringLiteral("4"));
    EXPECT_FALSE(T->HatAenderungsvermerk(1));
    // The same calculator content is now written with subject data, so grade and level reach the
    // cells and the row is marked.
    T->CopyPrognoseBerechnungToasgKlasse(1, PB, true);
    EXPECT_EQ(Zelle(1, QStringLiteral("D")), QStringLiteral("3"));
    EXPECT_EQ(T->Zelle(1, 4), QStringLiteral("E"));
    EXPECT_TRUE(T->HatAenderungsvermerk(1));
}

TEST_F(Kopie, GeliehenePruefungsordnungWirdZurueckgegeben)
{
    // WartendePruefOrdID keeps the version to go back to, here 0, while version 1 is in force for
    // one result. The copy back must first write under version 1, into P20, and then restore 0; in
    // the other order the MSA would overwrite the EESA in P05.
    T->SetzeAktPruefOrdID(0);
    // The single analysis hands back a 20 result.
    T->WartendePruefOrdID = T->AktPruefOrdID();
    T->SetzeAktPruefOrdID(1);
    T->CopyasgKlasseToPrognoseBerechnung(1, PB);
    PB.SetPrognose(pMSA);
    T->CopyPrognoseBerechnungToasgKlasse(1, PB, false);
    EXPECT_EQ(Zelle(1, QStringLiteral("P20")), QStringLiteral("MSA"));
    EXPECT_EQ(Zelle(1, QStringLiteral("P05")), QStringLiteral("EESA"));
    EXPECT_EQ(T->AktPruefOrdID(), 0);
    // The value -1 means that no version is waiting. It is set again so that a later copy doesn't
    // switch the version once more.
    EXPECT_EQ(T->WartendePruefOrdID, -1);
}

TEST_F(Kopie, GleicherNameMitAnderemRechnerNamenSchreibtNurDiesen)
{
    T->CopyasgKlasseToPrognoseBerechnung(1, PB);
    // The copy goes by the row number it is given and not by the name, so a changed last name
    // still reaches row 1.
    PB.SetNachname(QStringLiteral("Bauer-Lenz"));
    T->CopyPrognoseBerechnungToasgKlasse(1, PB, false);
    EXPECT_EQ(Zelle(1, QStringLiteral("Name")), QStringLiteral("Bauer-Lenz"));
    EXPECT_EQ(Zelle(1, QStringLiteral("Vorname")), QStringLiteral("Paul"));
}

TEST_F(Kopie, PrognoseDatenDerMarkiertenZeilen)
{
    // The rows are marked in the order 2, 1, but the entries follow the table: key 0 is Bauer in
    // row 1 and key 1 is Zorn in row 2.
    T->SetzeMarke(2, tMarke::An);
    T->SetzeMarke(1, tMarke::An);
    T->PrognoseDatenFuellen(PB);
    ASSERT_EQ(Dat->dicPrognoseDaten.size(), 2);
    const tPrognoseDaten& Erste = Dat->dicPrognoseDaten.value(0);
    EXPECT_EQ(Erste.Nachname, QStringLiteral("Bauer"));
    EXPECT_EQ(Erste.Prognose, QStringLiteral("EESA"));
    EXPECT_EQ(Erste.AnzahlFaecher, 27);
    // Subjects are counted from 1, as in GetFach, so D stands at index 1.
    EXPECT_EQ(Erste.Faecher[1].Note, QStringLiteral("4"));
    EXPECT_EQ(Erste.NPFaecher, QString());
    EXPECT_EQ(Erste.VarnikSchuelerIDx, -1);
    EXPECT_EQ(Dat->dicPrognoseDaten.value(1).Nachname, QStringLiteral("Zorn"));
}

// ---- The re-examination cell ---------------------------------------------------------------------------

struct tNPFall
{
    const char* Name;
    const char16_t* Text;
    // The lists stand in the order ESA, EESA, MSA, MSAQ. The expected values in the cases depend
    // on it: a text in third place is the MSA list.
    tNPListen Erwartet;
};

// Test names in listings show the case, not its bytes.
inline void PrintTo(const tNPFall& Fall, std::ostream* Aus)
{
    *Aus << Fall.Name;
}

class NPZelle : public ::testing::TestWithParam<tNPFall>
{
};

// The marks contain one another, ESA in EESA and MSA in MSAQ, so a plain search for the short one
// would also hit the long one. "EESA: LBNW; MSAQ: CH" must leave ESA and MSA empty. A part without
// a mark belongs to the section before it, so "ESA: D; M; MSA: E" gives "D; M" for ESA, and text
// with no mark at all gives four empty lists.
TEST_P(NPZelle, JedeMarkeNimmtNurIhrenAbschnitt)
{
    EXPECT_EQ(LiesNPText(QString::fromUtf16(GetParam().Text)), GetParam().Erwartet);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Faelle, NPZelle, ::testing::Values(
    tNPFall{"Leer",           u"",                               {}},
    tNPFall{"EinAbschnitt",   u"MSA: D,WPU",                     {{}, {}, QStringLiteral("D,WPU"), {}}},
    tNPFall{"AlleVier",       u"ESA: D; EESA: M; MSA: E; MSAQ: WPU",
                              {QStringLiteral("D"), QStringLiteral("M"), QStringLiteral("E"), QStringLiteral("WPU")}},
    tNPFall{"Lang_vor_Kurz",  u"EESA: LBNW; MSAQ: CH",           {{}, QStringLiteral("LBNW"), {}, QStringLiteral("CH")}},
    tNPFall{"Fortsetzung",    u"ESA: D; M; MSA: E",              {QStringLiteral("D; M"), {}, QStringLiteral("E"), {}}},
    tNPFall{"OhneMarke",      u"D,E",                            {}}),
    [](const auto& Info) { return std::string(Info.param.Name); });
// clang-format on

TEST(NPZelle, RechnertextWirdWiederGelesen)
{
    tPrognoseBerechnung PB;
    PB.SetNPFaecher(pESA, QStringLiteral("D,M"));
    PB.SetNPFaecher(pMSAQ, QStringLiteral("E"));
    // The text the calculator builds has to be readable by LiesNPText, because the cell is the
    // place where the lists are kept between two copies. A change to the marks or separators on
    // one side needs the same change on the other.
    const tNPListen L = LiesNPText(PB.GetNPFaecher(pOA));
    EXPECT_EQ(L.ESA, QStringLiteral("D,M"));
    EXPECT_EQ(L.MSAQ, QStringLiteral("E"));
    EXPECT_EQ(L.EESA, QString());
}
