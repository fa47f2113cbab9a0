/*
 * Exercises tPrognoseBerechnung as a table of 27 subject rows addressed from 1, where a live grade
 * sits beside the copies Org, Init and ZS. Tests read a row with GetFach, change that local value
 * and store it again with SetFach; SetzeNote does this for a subject code and keeps Org and Init
 * equal to the live values. The first tests cover defaults, code lookup with replacements, header
 * columns and flags. The fixture PrognoseSchnappschuss then starts from a loaded state, overwrites
 * it and checks which parts each way back restores. The last test covers the texts about
 * re-examination subjects.
 */
#include "engine/PrognoseBerechnung.h"

#include "QStringDruck.h"

#include <gtest/gtest.h>

namespace {

// Files a grade (and level) in the row of a code, the way the class loader does:
// the snapshots equal the loaded values.
void SetzeNote(tPrognoseBerechnung& PB, const QString& FK, const QString& Note, const QString& Niveau = {})
{
    // An unknown code gives -1, so the check also keeps GetFach from being called with an index
    // outside the rows. A failed ASSERT leaves just this helper; the calling test runs on.
    const int FI = PB.GetFachIndexByFK(FK, false);
    ASSERT_GT(FI, 0) << FK.toStdString();
    tPFach F = PB.GetFach(FI);
    // ZS is left alone here, so a test that needs a filled scratch copy has to push one itself.
    F.Note = F.Org.Note = F.Init.Note = Note;
    F.Niveau = F.Org.Niveau = F.Init.Niveau = Niveau;
    // The numeric value comes from the first character, so "3+" is filed as 3. An empty grade
    // becomes -1, the value that means no grade throughout these tests.
    F.FGNote = F.Org.FGNote = F.Init.FGNote = Note.isEmpty() ? -1 : Note.left(1).toInt();
    // F is a local copy, so nothing reaches the calculator until this call. SetFach also filters
    // the level, which is why callers pass E or G.
    PB.SetFach(FI, F);
}

// Pins the order and the texts of the rows in a fresh calculator. Other tests use bare row numbers
// such as 1 for D, 3 for M and 4 for WPU, so a reordered table breaks them as well.
TEST(PrognoseBerechnung, StandardTabelle)
{
    const tPrognoseBerechnung PB;
    ASSERT_EQ(PB.AnzahlFaecher(), 27);
    // clang-format off
    const char* Kuerzel[27] = {"D", "E", "M", "WPU", "LBNW", "BI", "CH", "PH", "GL", "EK", "GE", "PK", "WP",
                               "LBAL", "AT", "AW", "AH", "TC", "HW", "RePP", "SP", "KU", "MU", "EGSN",
                               "EF1", "EF2", "EF3"};
    const char* Gruppen[27] = {"HF", "HF", "HF", "HF", "NW", "NW", "NW", "NW", "GL", "GL", "GL", "GL", "GL",
                               "AL", "AL", "AL", "AL", "SF", "SF", "SF", "SF", "SF", "SF", "SF", "EF", "EF", "EF"};
    // clang-format on
    for (int i = 1; i <= 27; ++i) {
        SCOPED_TRACE(Kuerzel[i - 1]);
        const tPFach F = PB.GetFach(i);
        EXPECT_EQ(F.Kuerzel, QString::fromUtf8(Kuerzel[i - 1]));
        EXPECT_EQ(F.Gruppe, QString::fromUtf8(Gruppen[i - 1]));
        // The row number equals the index handed to GetFach, which is 1-based, while the arrays
        // above count from 0.
        EXPECT_EQ(F.Zeile, i);
        EXPECT_TRUE(F.Note.isEmpty() && F.Niveau.isEmpty() && F.ZInfo.isEmpty());
        // "No grade" has to be -1 in the live value and in all three copies; a default of 0 would
        // look like a value that had been set.
        EXPECT_EQ(F.FGNote, -1);
        EXPECT_EQ(F.Org.FGNote, -1);
        EXPECT_EQ(F.Init.FGNote, -1);
        EXPECT_EQ(F.ZS.FGNote, -1);
        // Column numbers count from 1, and -1 means that the header has no such column.
        EXPECT_EQ(F.FachSpalte, -1);
        EXPECT_EQ(F.NotenSpalte, -1);
        EXPECT_EQ(F.NivSpalte, -1);
        EXPECT_FALSE(F.KLWIgno);
        // In the other 25 rows the long designation repeats the subject name. These two differ,
        // and their designations are checked after the loop.
        if (F.Kuerzel != u"WPU" && F.Kuerzel != u"EGSN") {
            EXPECT_EQ(F.Bezeichnung, F.Fach);
        }
    }
    EXPECT_EQ(PB.GetFach(4).Fach, u"WPU-Fach");
    EXPECT_EQ(PB.GetFach(4).Bezeichnung, u"Fach im Wahlpflichtbereich");
    EXPECT_EQ(PB.GetFach(5).Fach, u"Lernbereich - Naturwissenschaften");
    EXPECT_EQ(PB.GetFach(17).Fach, u"Arbeitslehre - Hauswirtschaft");
    EXPECT_EQ(PB.GetFach(20).Fach, u"Rel./Prak. Philo.");
    EXPECT_EQ(PB.GetFach(24).Bezeichnung, u"Fach im benoteten Ergänzungsstundenbereich");
    EXPECT_EQ(PB.GetFach(27).Fach, u"EF3-Fach");
}

TEST(PrognoseBerechnung, Vorgaben)
{
    // The object is const, so this test also requires the getters used here to be callable on a
    // const calculator.
    const tPrognoseBerechnung PB;
    EXPECT_EQ(PB.ASDJahrgang(), u"-1");
    EXPECT_EQ(PB.Schuljahr(), -1);
    EXPECT_EQ(PB.Abschnitt(), -1);
    EXPECT_EQ(PB.Halbjahr(), -1);
    EXPECT_TRUE(PB.Klasse().isEmpty());
    // A fresh calculator reports pND, whereas clearing the grades later leaves pOA; the two states
    // must stay distinguishable.
    EXPECT_EQ(PB.Prognose(), pND);
    EXPECT_EQ(PB.PrognoseZS(), pND);
    EXPECT_EQ(PB.PrognoseReihenfolge(), 0);
    EXPECT_FALSE(PB.SilentMode());
    EXPECT_FALSE(PB.BeratungsMode());
    EXPECT_TRUE(PB.FullDokuMode());
    EXPECT_FALSE(PB.NPFullDokuMode());
    EXPECT_TRUE(PB.NPAutoCalcMode());
    EXPECT_FALSE(PB.LBNotenBerechnen());
    EXPECT_EQ(PB.PruefOrdID(), 0);
    EXPECT_TRUE(PB.VorspannAusgeben());
    EXPECT_EQ(PB.FontSize(), 11);
    EXPECT_TRUE(PB.HTMLCodierung());
    EXPECT_TRUE(PB.ZusaetzlicheFS().isEmpty());
    EXPECT_TRUE(PB.FG(1).IstLeer() && PB.FG(2).IstLeer());
}

TEST(PrognoseBerechnung, FachsucheMitErsetzung)
{
    tPrognoseBerechnung PB;
    // Entries are separated by semicolons and the codes within one by commas. "WPU=IF,SW" yields
    // two replacements and "EF1=S8" one. The entry without a row code, the one with a blank
    // replacement and the one without an equals sign add nothing, which leaves three list items in
    // input order.
    PB.SetFachersetzungen(QStringLiteral("WPU=IF,SW;EF1=S8;=IF;WPU= ;GL"));
    EXPECT_EQ(PB.FachersetzungsListe(),
              QStringList({QStringLiteral("IF — WPU"), QStringLiteral("SW — WPU"), QStringLiteral("S8 — EF1")}));

    // Case is ignored for row codes and replacement codes alike. Surrounding blanks are ignored
    // for replacements, so " sw " finds row 4, but not for a row code, so " D" finds nothing. A
    // row's own code still works while replacements are switched on.
    struct tFall
    {
        const char* Name;
        const char* FK;
        bool MitErsetzung;
        int Index;
    };
    // clang-format off
    const tFall Faelle[] = {
        {"klein ohne Ersetzung",      "wpu",   false, 4},
        {"ersetzt",                   "IF",    true,  4},
        {"ersetzt, klein, Blanks",    " sw ",  true,  4},
        {"nicht ersetzt",             "IF",    false, -1},
        {"zweiter Eintrag",           "S8",    true,  25},
        {"Zeilencode selbst",         "EF1",   true,  25},
        {"unbekannt",                 "XY",    true,  -1},
        {"leer",                      "",      true,  -1},
        {"Blank zaehlt beim Zeilencode", " D", false, -1},
    };
    // clang-format on
    for (const tFall& F : Faelle) {
        SCOPED_TRACE(F.Name);
        EXPECT_EQ(PB.GetFachIndexByFK(QString::fromUtf8(F.FK), F.MitErsetzung), F.Index);
    }

    // An empty text drops the earlier replacements instead of keeping them, so IF no longer leads
    // to row 4.
    PB.SetFachersetzungen(QString());
    EXPECT_TRUE(PB.FachersetzungsListe().isEmpty());
    EXPECT_EQ(PB.GetFachIndexByFK(QStringLiteral("IF"), true), -1);
    EXPECT_EQ(PB.GetFachIndexByZeile(13), 13);
    // 28 is the first number past the table and is answered with -1, as an unknown code is.
    EXPECT_EQ(PB.GetFachIndexByZeile(28), -1);
}

TEST(PrognoseBerechnung, ZugriffeNachKuerzel)
{
    tPrognoseBerechnung PB;
    PB.SetFachersetzungen(QStringLiteral("WPU=IF"));
    // The text is the level, a colon and the grade value. A known row without either gives ":-1",
    // while an unknown code gives an empty text, so callers can tell the two apart.
    EXPECT_EQ(PB.GetFachNiveauAndFGNote(QStringLiteral("D")), u":-1");
    SetzeNote(PB, QStringLiteral("D"), QStringLiteral("3+"), QStringLiteral("E"));
    SetzeNote(PB, QStringLiteral("WPU"), QStringLiteral("2"));
    EXPECT_EQ(PB.GetFachNiveauAndFGNote(QStringLiteral("d")), u"E:3");
    // The grade was filed under WPU; reading it through IF shows that these getters apply the
    // replacement list without being asked to.
    EXPECT_EQ(PB.GetFachFGNote(QStringLiteral("IF")), 2);
    EXPECT_TRUE(PB.HatFachFGNote(QStringLiteral("IF")));
    // M has a row but no grade and XY has no row. Both answer false, so this call cannot tell
    // whether a code exists.
    EXPECT_FALSE(PB.HatFachFGNote(QStringLiteral("M")));
    EXPECT_FALSE(PB.HatFachFGNote(QStringLiteral("XY")));
    EXPECT_EQ(PB.GetFachNiveau(QStringLiteral("D")), u"E");
    EXPECT_EQ(PB.GetFachGruppeByFK(QStringLiteral("IF")), u"HF");
    EXPECT_TRUE(PB.GetFachGruppeByFK(QStringLiteral("XY")).isEmpty());
    EXPECT_TRUE(PB.GetFachNiveauAndFGNote(QStringLiteral("XY")).isEmpty());
    EXPECT_EQ(PB.GetFachFGNote(QStringLiteral("XY")), -1);
}

TEST(PrognoseBerechnung, SetFachBehaeltNurKursniveaus)
{
    struct tFall
    {
        const char* Niveau;
        const char* Gespeichert;
    };
    // E, G and EGS1 are kept; other texts are stored as an empty level, and the comparison is
    // case-sensitive, so "e" is dropped. The empty case follows EGS1 on the same row and thus
    // shows that an old level is overwritten.
    const tFall Faelle[] = {{"FFU", ""}, {"FUF", ""}, {"E", "E"}, {"G", "G"}, {"EGS1", "EGS1"}, {"", ""}, {"e", ""}};
    tPrognoseBerechnung PB;
    for (const tFall& F : Faelle) {
        SCOPED_TRACE(F.Niveau);
        tPFach Fach = PB.GetFach(3);
        Fach.Niveau = QString::fromUtf8(F.Niveau);
        PB.SetFach(3, Fach);
        EXPECT_EQ(PB.GetFach(3).Niveau, QString::fromUtf8(F.Gespeichert));
    }
    PB.SetZInfo(3, QStringLiteral("Müller;M-E1"));
    // 0 and 28 lie just outside the rows 1 to 27. Both calls must return without harm and leave
    // the text of row 3 as it was.
    PB.SetZInfo(0, QStringLiteral("x"));
    PB.SetZInfo(28, QStringLiteral("x"));
    EXPECT_EQ(PB.GetFach(3).ZInfo, u"Müller;M-E1");
}

TEST(PrognoseBerechnung, FachSpalten)
{
    // Counting from 1, D-Niv is column 2, D-Note 3, WPU-Fach 8, WPU-Note 9 and IF-Niv 14. These
    // are the numbers expected below.
    const QString Kopf =
        QStringLiteral("Name;D-Niv;D-Note;E-Niv;E-Note;M-Niv;M-Note;WPU-Fach;WPU-Note;LBNW-Note;BI-Note;"
                       "CH-Niv;CH-Note;IF-Niv;XY-Note");
    // SetFachSpalten receives nothing but the header line, so it has to find out the delimiter
    // itself and give the same columns for both.
    for (const QChar Trenner : {QChar(u';'), QChar(u'\t')}) {
        SCOPED_TRACE(Trenner == u';' ? "Semikolon" : "Tabulator");
        tPrognoseBerechnung PB;
        // The replacement has to be known before the header is read; otherwise IF-Niv would belong
        // to no row.
        PB.SetFachersetzungen(QStringLiteral("WPU=IF"));
        PB.SetFachSpalten(QString(Kopf).replace(u';', Trenner));
        auto Spalten = [&PB](int FI) {
            const tPFach F = PB.GetFach(FI);
            // The order is subject, grade, level column, so {-1, 3, 2} for D means no subject
            // column, grade in 3 and level in 2.
            return std::array<int, 3>{F.FachSpalte, F.NotenSpalte, F.NivSpalte};
        };
        EXPECT_EQ(Spalten(1), (std::array<int, 3>{-1, 3, 2}));
        EXPECT_EQ(Spalten(3), (std::array<int, 3>{-1, 7, 6}));
        // The level column of a replaced subject lands in its row.
        EXPECT_EQ(Spalten(4), (std::array<int, 3>{8, 9, 14}));
        EXPECT_EQ(Spalten(5), (std::array<int, 3>{-1, 10, -1}));
        EXPECT_EQ(Spalten(7), (std::array<int, 3>{-1, 13, 12}));
        EXPECT_EQ(Spalten(9), (std::array<int, 3>{-1, -1, -1}));
    }
}

TEST(PrognoseBerechnung, KLWIgnorierteFaecher)
{
    struct tFall
    {
        int PruefOrdID;
        QStringList Ignoriert;
    };
    const tFall Faelle[] = {
        {0, {QStringLiteral("WP"), QStringLiteral("TC"), QStringLiteral("HW")}},
        {1,
         {QStringLiteral("PK"), QStringLiteral("LBAL"), QStringLiteral("AT"), QStringLiteral("AW"),
          QStringLiteral("AH")}},
        {2, {}},
    };
    // One calculator serves all cases, so SetKLWIgnoFaecher must also take marks away: after the
    // five of id 1, id 2 has to end with none.
    tPrognoseBerechnung PB;
    for (const tFall& F : Faelle) {
        SCOPED_TRACE(F.PruefOrdID);
        // The id comes first because SetKLWIgnoFaecher has no argument and works from what is
        // stored.
        PB.SetPruefOrdID(F.PruefOrdID);
        PB.SetKLWIgnoFaecher();
        QStringList Ignoriert;
        // Walking the rows upwards gives table order, and the list comparison depends on that
        // order.
        for (int i = 1; i <= PB.AnzahlFaecher(); ++i)
            if (PB.GetFach(i).KLWIgno)
                Ignoriert << PB.GetFach(i).Kuerzel;
        EXPECT_EQ(Ignoriert, F.Ignoriert);
        EXPECT_EQ(PB.IsKLW05(), F.PruefOrdID == 0);
        EXPECT_EQ(PB.IsKLW20(), F.PruefOrdID == 1);
    }
}

TEST(PrognoseBerechnung, ZusaetzlicheFremdsprachen)
{
    tPrognoseBerechnung PB;
    PB.SetZusaetzlicheFS(QStringLiteral("S8;F6"));
    // S8 and F6 are already present and are not added twice; L6, L8 and N8 are appended in the
    // order of the standard list.
    PB.ErgaenzeZusaetzlicheFS(tPrognoseBerechnung::StandardZusaetzlicheFS());
    // The list keeps its own delimiter, so S8 stays a member.
    EXPECT_EQ(PB.ZusaetzlicheFS(), u"S8;F6;L6;L8;N8");
    EXPECT_TRUE(PB.IsZusaetzlicheFremdsprache(QStringLiteral("S8")));
    EXPECT_TRUE(PB.IsZusaetzlicheFremdsprache(QStringLiteral("l8")));
    // Whole entries are compared, so "L" does not match L6 or L8, although case is ignored.
    EXPECT_FALSE(PB.IsZusaetzlicheFremdsprache(QStringLiteral("L")));

    tPrognoseBerechnung Leer;
    // With nothing to extend, the standard list is taken over together with its commas.
    Leer.ErgaenzeZusaetzlicheFS(tPrognoseBerechnung::StandardZusaetzlicheFS());
    EXPECT_EQ(Leer.ZusaetzlicheFS(), u"F6,L6,L8,S8,N8");

    // This combination is the accepted one. Each of the four lines after it changes a single
    // argument, so every argument is shown to be able to turn the answer to false.
    EXPECT_TRUE(tPrognoseBerechnung::IstZusaetzlicheFSImKatalog(true, true, false, QStringLiteral("F")));
    EXPECT_FALSE(tPrognoseBerechnung::IstZusaetzlicheFSImKatalog(true, true, false, QStringLiteral("E")));
    EXPECT_FALSE(tPrognoseBerechnung::IstZusaetzlicheFSImKatalog(true, false, false, QStringLiteral("F")));
    EXPECT_FALSE(tPrognoseBerechnung::IstZusaetzlicheFSImKatalog(true, true, true, QStringLiteral("F")));
    EXPECT_FALSE(tPrognoseBerechnung::IstZusaetzlicheFSImKatalog(false, true, false, QStringLiteral("F")));
}

// A fixture with grades as loaded, then changed by a "calculation".
class PrognoseSchnappschuss : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SetzeNote(PB, QStringLiteral("D"), QStringLiteral("3"), QStringLiteral("E"));
        SetzeNote(PB, QStringLiteral("M"), QStringLiteral("5"), QStringLiteral("G"));
        PB.SetPrognose(pESA);
        PB.SetPrognoseErgebnis(QStringLiteral("geladen"));
        // SetzeNote has already filled the grades of Org, but the forecast and its text get there
        // through this push, so it must follow the two setters.
        PB.PushToOrg();
    }
    // Changes grade, value and level of D plus the forecast and its text, each to something other
    // than what was loaded. A part that is not restored therefore shows up. M stays as it is.
    void AendereAlles()
    {
        tPFach D = PB.GetFach(1);
        D.Note = QStringLiteral("1");
        D.FGNote = 1;
        D.Niveau = QStringLiteral("G");
        PB.SetFach(1, D);
        PB.SetPrognose(pMSA);
        PB.SetPrognoseErgebnis(QStringLiteral("neu"));
    }
    tPrognoseBerechnung PB;
};

TEST_F(PrognoseSchnappschuss, OrgStelltGeladenenStandHer)
{
    // Fills the scratch copy with 3/E first; otherwise the checks for a voided copy at the end
    // would pass without PopFromOrg doing anything.
    PB.PushPrognoseToZwischenspeicher(false);
    AendereAlles();
    PB.PopFromOrg();
    const tPFach D = PB.GetFach(1);
    EXPECT_EQ(D.Note, u"3");
    EXPECT_EQ(D.FGNote, 3);
    EXPECT_EQ(D.Niveau, u"E");
    EXPECT_EQ(PB.Prognose(), pESA);
    EXPECT_EQ(PB.PrognoseErgebnis(), u"geladen");
    // The scratch copy is void after returning to the loaded grades.
    EXPECT_TRUE(D.ZS.Note.isEmpty());
    EXPECT_EQ(D.ZS.FGNote, -1);
    EXPECT_EQ(D.ZS.Niveau, u"E"); // levels of the scratch copy stay
}

TEST_F(PrognoseSchnappschuss, InitUndZwischenspeicher)
{
    PB.PushNotenUndNiveauToInit();
    AendereAlles();
    // The live value is 1 at this point, so the 3 has to come from Init. The level follows just
    // when the argument is true.
    PB.InitFGNoten(false);
    EXPECT_EQ(PB.GetFach(1).FGNote, 3);
    EXPECT_EQ(PB.GetFach(1).Niveau, u"G");
    PB.InitFGNoten(true);
    EXPECT_EQ(PB.GetFach(1).Niveau, u"E");

    // The grade text popped below is "3" although AendereAlles had set "1", so InitFGNoten must
    // have restored the text too before this push.
    PB.PushPrognoseToZwischenspeicher(true);
    AendereAlles();
    PB.PopPrognoseFromZwischenspeicher(true);
    EXPECT_EQ(PB.GetFach(1).Note, u"3");
    EXPECT_EQ(PB.Prognose(), pMSA); // NurNoten leaves the result alone
    // With false, the forecast pMSA and the text "neu" are stored as well, and the pop brings them
    // back over pOA.
    PB.PushPrognoseToZwischenspeicher(false);
    PB.SetPrognose(pOA);
    PB.PopPrognoseFromZwischenspeicher(false);
    EXPECT_EQ(PB.Prognose(), pMSA);
    EXPECT_EQ(PB.PrognoseErgebnis(), u"neu");

    // Clearing empties grade text and level but leaves the value at 3. PopFromOrg does the reverse
    // for the last two: it resets the value to -1 and keeps the level.
    PB.ClearZwischenspeicher();
    EXPECT_TRUE(PB.GetFach(1).ZS.Note.isEmpty());
    EXPECT_TRUE(PB.GetFach(1).ZS.Niveau.isEmpty());
    EXPECT_EQ(PB.GetFach(1).ZS.FGNote, 3);
}

TEST_F(PrognoseSchnappschuss, BackupUndLoeschen)
{
    PB.SavePrognoseToBakUp();
    AendereAlles();
    PB.LoadPrognoseFromBackUp();
    EXPECT_EQ(PB.GetFach(1).Note, u"3");
    EXPECT_EQ(PB.Prognose(), pESA);
    EXPECT_EQ(PB.PrognoseErgebnis(), u"geladen");

    AendereAlles();
    // Backup and scratch copy are both filled with the changed grade 1 before clearing, so that
    // their survival can be checked afterwards. Clearing wipes the live grade, Org and Init.
    PB.SaveFaecherToBakUp();
    PB.PushPrognoseToZwischenspeicher(true);
    PB.ClearFaecherNotenNiveauPrognose();
    EXPECT_EQ(PB.Prognose(), pOA);
    EXPECT_TRUE(PB.PrognoseErgebnis().isEmpty());
    const tPFach D = PB.GetFach(1);
    EXPECT_TRUE(D.Note.isEmpty() && D.Org.Note.isEmpty() && D.Init.Note.isEmpty() && D.Niveau.isEmpty());
    EXPECT_EQ(D.Org.FGNote, -1);
    EXPECT_EQ(D.ZS.Note, u"1"); // the scratch copy survives clearing
    PB.LoadFaecherFromBackup();
    EXPECT_EQ(PB.GetFach(1).Note, u"1");
}

// Each snapshot takes and puts back exactly its parts (grade, grade value,
// level): row D is pushed as 2/G, changed to 1/E and popped. The Org and Init
// snapshots held 3/E before; the scratch copy holds 2/G throughout, and only
// putting back the loaded grades voids its grade.
TEST_F(PrognoseSchnappschuss, PopHoltGenauDieTeileDesPush)
{
    using tSchritt = void (*)(tPrognoseBerechnung&);
    // Half steps expose what moved. In "Org Noten hin" the push turns Org from 3/E into 2/E, and
    // the full pop then gives 2 with level E. In "Org Niveau zurück" Org holds 2/G but only the
    // level returns, so D ends as 1 with G.
    struct tFall
    {
        const char* Name;
        // The steps are lambdas without captures, which convert to plain function pointers; a
        // capturing lambda would not fit into this table.
        tSchritt Push;
        tSchritt Pop;
        const char16_t* Note; // D after the pop
        int FGNote;
        const char16_t* Niveau;
        bool ZSVerworfen;
    };
    // clang-format off
    const tFall Faelle[] = {
        {"Org ganz", [](tPrognoseBerechnung& P) { P.PushToOrg(); }, [](tPrognoseBerechnung& P) { P.PopFromOrg(); }, u"2", 2, u"G", true},
        {"Org Noten hin", [](tPrognoseBerechnung& P) { P.PushNotenToOrg(); }, [](tPrognoseBerechnung& P) { P.PopFromOrg(); }, u"2", 2, u"E", true},
        {"Org Niveau hin", [](tPrognoseBerechnung& P) { P.PushNiveauToOrg(); }, [](tPrognoseBerechnung& P) { P.PopFromOrg(); }, u"3", 3, u"G", true},
        {"Org Noten zurück", [](tPrognoseBerechnung& P) { P.PushToOrg(); }, [](tPrognoseBerechnung& P) { P.PopNotenFromOrg(); }, u"2", 2, u"E", true},
        {"Org Niveau zurück", [](tPrognoseBerechnung& P) { P.PushToOrg(); }, [](tPrognoseBerechnung& P) { P.PopNiveauFromOrg(); }, u"1", 1, u"G", false},
        {"Init ganz", [](tPrognoseBerechnung& P) { P.PushNotenUndNiveauToInit(); }, [](tPrognoseBerechnung& P) { P.PopNotenUndNiveauFromInit(); }, u"2", 2, u"G", false},
        {"Init Noten hin", [](tPrognoseBerechnung& P) { P.PushNotenToInit(); }, [](tPrognoseBerechnung& P) { P.PopNotenUndNiveauFromInit(); }, u"2", 2, u"E", false},
        {"Init Niveau hin", [](tPrognoseBerechnung& P) { P.PushNiveauToInit(); }, [](tPrognoseBerechnung& P) { P.PopNotenUndNiveauFromInit(); }, u"3", 3, u"G", false},
        {"Init Noten zurück", [](tPrognoseBerechnung& P) { P.PushNotenUndNiveauToInit(); }, [](tPrognoseBerechnung& P) { P.PopNotenFromInit(); }, u"2", 2, u"E", false},
        {"Init Niveau zurück", [](tPrognoseBerechnung& P) { P.PushNotenUndNiveauToInit(); }, [](tPrognoseBerechnung& P) { P.PopNiveauFromInit(); }, u"1", 1, u"G", false},
        {"ZS nur Noten", [](tPrognoseBerechnung& P) { P.PushPrognoseToZwischenspeicher(true); }, [](tPrognoseBerechnung& P) { P.PopPrognoseFromZwischenspeicher(true); }, u"2", 2, u"G", false},
        {"ZS mit Prognose", [](tPrognoseBerechnung& P) { P.PushPrognoseToZwischenspeicher(false); }, [](tPrognoseBerechnung& P) { P.PopPrognoseFromZwischenspeicher(false); }, u"2", 2, u"G", false},
    };
    // clang-format on
    const auto Setze = [](tPrognoseBerechnung& P, const QString& Note, int FGNote, const QString& Niveau) {
        tPFach D = P.GetFach(1);
        D.Note = Note;
        D.FGNote = FGNote;
        D.Niveau = Niveau;
        P.SetFach(1, D);
    };
    PB.PushNotenUndNiveauToInit();
    for (const tFall& Fall : Faelle) {
        SCOPED_TRACE(Fall.Name);
        // Each case works on its own copy, so pushes of one case cannot reach the Org and Init
        // contents the next one starts from.
        tPrognoseBerechnung P = PB;
        Setze(P, QStringLiteral("2"), 2, QStringLiteral("G"));
        // Must run after 2/G is set and before the pair under test, so that the scratch copy has a
        // known content in the Org and Init cases too.
        P.PushPrognoseToZwischenspeicher(true);
        Fall.Push(P);
        Setze(P, QStringLiteral("1"), 1, QStringLiteral("E"));
        Fall.Pop(P);
        const tPFach D = P.GetFach(1);
        EXPECT_EQ(D.Note, QString::fromUtf16(Fall.Note));
        EXPECT_EQ(D.FGNote, Fall.FGNote);
        EXPECT_EQ(D.Niveau, QString::fromUtf16(Fall.Niveau));
        // Voiding removes the grade text and sets the value to -1; the level G stays in either
        // case.
        EXPECT_EQ(D.ZS.Note, Fall.ZSVerworfen ? QString() : QStringLiteral("2"));
        EXPECT_EQ(D.ZS.FGNote, Fall.ZSVerworfen ? -1 : 2);
        EXPECT_EQ(D.ZS.Niveau, u"G");
    }
}

} // namespace

namespace {

TEST(PrognoseBerechnung, NachpruefungsFaecher)
{
    tPrognoseBerechnung PB;
    PB.SetNPFaecher(pESA, QStringLiteral("D,M"));
    PB.SetNPFaecher(pMSA, QStringLiteral("BI"));
    // The calls for pOA and pMSAQ2 store nothing. For pOA the getter instead builds a combined
    // text from the single qualifications, leaving out pEESA because it has no subjects.
    PB.SetNPFaecher(pOA, QStringLiteral("ignoriert"));
    PB.SetNPFaecher(pMSAQ2, QStringLiteral("ignoriert"));
    EXPECT_EQ(PB.GetNPFaecher(pESA), u"D,M");
    EXPECT_TRUE(PB.GetNPFaecher(pEESA).isEmpty());
    EXPECT_EQ(PB.GetNPFaecher(pOA), u"ESA: D,M; MSA: BI");
    EXPECT_TRUE(PB.GetNPFaecher(pND).isEmpty());
    EXPECT_TRUE(PB.GetNPFaecher(pMSAQ2).isEmpty());

    EXPECT_EQ(PB.GetNPInfo(QString()), u", KEINE Nachprüfungsmöglichkeiten gem. KLW-SI §44 (2), (3)");
    EXPECT_EQ(PB.GetNPInfo(QStringLiteral("D,M")), u", Nachprüfungsmöglichkeite(en) in D,M gem. KLW-SI §44 (2), (3)");
    // With automatic calculation off the text is empty even when subjects are given, so it does
    // not claim that there are no options.
    PB.SetNPAutoCalcMode(false);
    EXPECT_TRUE(PB.GetNPInfo(QStringLiteral("D,M")).isEmpty());
}

} // namespace
