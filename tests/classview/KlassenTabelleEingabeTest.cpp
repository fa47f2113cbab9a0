/*
 * Tests typing into the class table: which values a cell accepts, in what form they are stored,
 * and which cells may be changed. Two tables of cases drive CellValidate and CanEditCell on a file
 * table with one student; the plain tests follow a value through ZelleEingeben, which also updates
 * the change mark, and then insert and delete rows. Mode, edit mode and user rights sit in the
 * fixture's record or on the table, so they must be set before the call under test.
 */
#include "KlassenFixture.h"

#include "tests/support/SkriptPresenter.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

constexpr const char16_t* kPrognoseText =
    u"erlaubte Eingaben: \"[O]A\", \"[1]ESA\", \"[E]ESA\", \"[M]SA\", \"MSA[Q]\", \"MSAQ[2]\" oder Löschen";

} // namespace

struct tEingabeFall
{
    const char* Name;
    tProgModus Modus;
    bool ErweiterteNoten;
    const char16_t* Schluessel;
    const char16_t* Eingabe;
    bool Gueltig;
    const char16_t* Ergebnis; // the cell's new value, or the error text
};

// Test names in listings show the case, not its bytes.
inline void PrintTo(const tEingabeFall& Fall, std::ostream* Aus)
{
    *Aus << Fall.Name;
}

class Eingabepruefung : public tKlassenFixture, public ::testing::WithParamInterface<tEingabeFall>
{
};

TEST_P(Eingabepruefung, WertOderFehler)
{
    const tEingabeFall& F = GetParam();
    DateiTabelle(1);
    // DateiTabelle switches to amDatei itself, so the case's mode has to come after it; the other
    // way round the amVarnik cases would run in file mode.
    Modus(F.Modus);
    Dat->VarnikDaten.ErweiterteNoten = F.ErweiterteNoten;
    // The order matters: 1+ stands before 1, so the input 1 stays 1 just because an exact match
    // beats an earlier entry that merely begins with it. 2 has no exact entry and becomes 2-, and
    // 5 fits none and is refused.
    Dat->slNoten = {QStringLiteral("1+ — sehr gut plus"), QStringLiteral("1 — sehr gut"),
                    QStringLiteral("2- — gut minus"), QStringLiteral("3 — befriedigend"),
                    QStringLiteral("6 — ungenügend")};
    const int C = T->CbH(QString::fromUtf16(F.Schluessel), false);
    ASSERT_GE(C, 0);
    QString Wert = QString::fromUtf16(F.Eingabe);
    tEingabeFehler Fehler;
    // Starts as the opposite of what is expected, so the check below also fails if CellValidate
    // leaves the flag alone: a valid input goes from false to true, a refused one from true to
    // false.
    T->GeaendertZA = !F.Gueltig;
    EXPECT_EQ(T->CellValidate(1, C, Wert, &Fehler), F.Gueltig);
    EXPECT_EQ(T->GeaendertZA, F.Gueltig);
    if (F.Gueltig) {
        // CellValidate rewrites Wert in place: " q " comes back as MSAQ and " erw" as E, but "
        // Zorn" in the free Name column keeps its space.
        EXPECT_EQ(Wert, QString::fromUtf16(F.Ergebnis));
    } else {
        EXPECT_EQ(Fehler.Titel, QStringLiteral("Eingabefehler: '") + QString::fromUtf16(F.Eingabe) + u'\'');
        EXPECT_EQ(Fehler.Text, QString::fromUtf16(F.Ergebnis));
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Faelle, Eingabepruefung, ::testing::Values(
    tEingabeFall{"q_wird_MSAQ",         amDatei,  true,  u"P05",  u" q ",  true,  u"MSAQ"},
    tEingabeFall{"o_wird_OA",           amDatei,  true,  u"P20",  u"o",    true,  u"OA"},
    tEingabeFall{"Ziffer2_wird_MSAQ2",  amDatei,  true,  u"R05",  u"2",    true,  u"MSAQ2"},
    tEingabeFall{"Ziffer1_wird_ESA",    amDatei,  true,  u"R20",  u"1",    true,  u"ESA"},
    tEingabeFall{"e_wird_EESA",         amDatei,  true,  u"P05",  u"e",    true,  u"EESA"},
    tEingabeFall{"m_wird_MSA",          amVarnik, true,  u"P05",  u"m",    true,  u"MSA"},
    tEingabeFall{"Leer",                amDatei,  true,  u"P05",  u"  ",   true,  u""},
    tEingabeFall{"x_abgelehnt",         amDatei,  true,  u"P05",  u"x",    false, kPrognoseText},
    tEingabeFall{"MSAQ3_abgelehnt",     amDatei,  true,  u"P20",  u"MSAQ3",false, kPrognoseText},
    tEingabeFall{"NoteGleich",          amDatei,  true,  u"D",    u"3",    true,  u"3"},
    tEingabeFall{"NoteErsterAnfang",    amDatei,  true,  u"D",    u"2",    true,  u"2-"},
    tEingabeFall{"NoteGleichVorAnfang", amDatei,  true,  u"D",    u"1",    true,  u"1"},
    tEingabeFall{"NoteLeer",            amDatei,  true,  u"D",    u" ",    true,  u""},
    tEingabeFall{"NoteFalschDatei",     amDatei,  true,  u"D",    u"5",    false,
                 u"erlaubte Eingaben: \"1\" .. \"6\" mit Tendenzen, oder Löschen"},
    tEingabeFall{"NoteFalschOhneTend",  amDatei,  false, u"D",    u"x",    false,
                 u"erlaubte Eingaben: \"1\" .. \"6\" ohne Tendenzen, oder Löschen"},
    tEingabeFall{"NoteFalschHost",      amVarnik, true,  u"LBNW", u"7",    false,
                 u"erlaubte Eingaben: \"1\" .. \"6\", mit Tendenzen, oder Löschen"},
    tEingabeFall{"NoteFalschHostOhne",  amVarnik, false, u"E",    u"7",    false,
                 u"erlaubte Eingaben: \"1\" .. \"6\", ohne Tendenzen, oder Löschen"},
    tEingabeFall{"NiveauGekuerzt",      amDatei,  true,  u"Niv.", u" erw", true,  u"E"},
    tEingabeFall{"NiveauFalsch",        amDatei,  true,  u"Niv.", u"N",    false,
                 u"erlaubte Eingaben: \"E\", \"G\" oder Löschen"},
    tEingabeFall{"NameFrei",            amDatei,  true,  u"Name", u" Zorn",true,  u" Zorn"}),
    [](const auto& Info) { return std::string(Info.param.Name); });
// clang-format on

TEST_F(tKlassenFixture, NoteGueltigOhneKatalogMitStandardnoten)
{
    // No grade list is filled in this test, so the standard grades decide: 4 passes, while 0 and
    // 4+ fail.
    EXPECT_TRUE(T->NoteGueltig(QStringLiteral("4")));
    QString Code;
    EXPECT_TRUE(T->NoteGueltig(QStringLiteral(" 6 "), &Code));
    EXPECT_EQ(Code, QStringLiteral("6"));
    EXPECT_FALSE(T->NoteGueltig(QStringLiteral("0")));
    EXPECT_FALSE(T->NoteGueltig(QStringLiteral("4+")));
}

struct tRechtFall
{
    const char* Name;
    tProgModus Modus;
    bool EditMode;
    const char16_t* Schluessel;
    const char16_t* Zellwert;
    bool Erwartet;
    const char16_t* Grund = u""; // a part of the reason the status bar gives for a refused cell
    // Last and with a default, since one case alone takes the right away; that case must also
    // spell out Grund, because the values are assigned by position.
    bool NotenRecht = true;
};

// Test names in listings show the case, not its bytes.
inline void PrintTo(const tRechtFall& Fall, std::ostream* Aus)
{
    *Aus << Fall.Name;
}

class Bearbeitungsrecht : public tKlassenFixture, public ::testing::WithParamInterface<tRechtFall>
{
};

TEST_P(Bearbeitungsrecht, CanEditCell)
{
    const tRechtFall& F = GetParam();
    DateiTabelle(1);
    Modus(F.Modus);
    Dat->Parameter.KlassenAnalyse.EditMode = F.EditMode;
    T->UserDarfNotenAendern = F.NotenRecht;
    const int C = T->CbH(QString::fromUtf16(F.Schluessel), false);
    ASSERT_GE(C, 0);
    // The value counts as well as the column: D can be edited with a 3 in it, but not with a dash,
    // which stands for no lessons.
    T->SetzeZelle(1, C, QString::fromUtf16(F.Zellwert));
    EXPECT_EQ(T->CanEditCell(1, C), F.Erwartet);
    const QString Grund = T->Bearbeitungssperre(1, C);
    // CanEditCell and Bearbeitungssperre must agree: a cell that may be edited has no reason
    // against it, and a refused one has to name a reason.
    EXPECT_EQ(Grund.isEmpty(), F.Erwartet) << qPrintable(Grund);
    EXPECT_TRUE(Grund.contains(QString::fromUtf16(F.Grund))) << qPrintable(Grund);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Faelle, Bearbeitungsrecht, ::testing::Values(
    tRechtFall{"HostStrichNicht",     amVarnik, true,  u"D",    u"-", false, u"Kein Unterricht"},
    tRechtFall{"HostNote",            amVarnik, true,  u"D",    u"3", true},
    tRechtFall{"HostNoteOhneRecht",   amVarnik, true,  u"D",    u"3", false, u"keine Berechtigung", false},
    tRechtFall{"HostName",            amVarnik, true,  u"Name", u"A", false, u"Spalte \"Name\""},
    tRechtFall{"HostPrognose",        amVarnik, true,  u"P05",  u"",  false, u"Spalte \"Prognose/05\""},
    tRechtFall{"OhneEditMode",        amDatei,  false, u"D",    u"3", false, u"Bearbeiten ist ausgeschaltet"},
    tRechtFall{"DateiName",           amDatei,  true,  u"Name", u"A", true},
    tRechtFall{"DateiStrichNicht",    amDatei,  true,  u"D",    u"-", false, u"Kein Unterricht"},
    tRechtFall{"DateiGP",             amDatei,  true,  u"GP",   u"",  true},
    tRechtFall{"VermerkNie",          amDatei,  true,  u"Ä",    u"",  false, u"vom Programm gesetzt"},
    tRechtFall{"RefOhneReferenzModus",amDatei,  true,  u"R05",  u"",  false, u"Referenzmodus"},
    tRechtFall{"NichtsGeladen",       amND,     true,  u"D",    u"3", false, u"nichts geändert"}),
    [](const auto& Info) { return std::string(Info.param.Name); });
// clang-format on

TEST_F(tKlassenFixture, MarkenspalteImmerKopfzeileNie)
{
    DateiTabelle(1);
    EXPECT_TRUE(T->CanEditCell(1, 0));
    EXPECT_FALSE(T->CanEditCell(0, 2));
}

TEST_F(tKlassenFixture, ReferenzNurImReferenzModus)
{
    DateiTabelle(1);
    Dat->Parameter.KlassenAnalyse.EditMode = true;
    Dat->Parameter.Steuerung.ReferenzModus = true;
    EXPECT_TRUE(T->CanEditCell(1, T->CbH(QStringLiteral("R20"), false)));
}

TEST_F(tKlassenFixture, HostLernbereichFuerKlassenlehrerImAktuellenAbschnitt)
{
    Modus(amVarnik);
    T->KlassenTabelleEinrichten(StandardKopf(), false);
    Dat->Parameter.KlassenAnalyse.EditMode = true;
    Dat->Parameter.Steuerung.VarnikKlasse = QStringLiteral("10a");
    Dat->Schuljahr = Dat->VarnikDaten.Schuljahr = 2024;
    Dat->Abschnitt = Dat->VarnikDaten.Abschnitt = 2;
    // A reference into the record, not a copy, so the shorter class list set further down reaches
    // the table too.
    tUserLA& LA = Dat->BenutzerDaten.AktUserLA;
    LA.UserRole = prKL;
    // LBAL opens here with the role prKL, the loaded class 10a in this list, and the chosen year
    // and period equal to the host's; the checks below take away the period and then the class.
    LA.sLAKlassen = QStringLiteral("09b,10a");
    const int LBAL = T->CbH(QStringLiteral("LBAL"), false);
    const int D = T->CbH(QStringLiteral("D"), false);
    EXPECT_TRUE(T->CanEditCell(1, LBAL));
    EXPECT_FALSE(T->CanEditCell(1, D)); // grades need the right to change them

    Dat->Abschnitt = 1; // an earlier learning period
    EXPECT_FALSE(T->CanEditCell(1, LBAL));
    // Put back to the current period, so that the last refusal can come from the class list alone.
    Dat->Abschnitt = 2;
    LA.sLAKlassen = QStringLiteral("09b");
    EXPECT_FALSE(T->CanEditCell(1, LBAL));
}

TEST_F(tKlassenFixture, EingabeSetztVermerkUndVergleich)
{
    DateiTabelle(1);
    Dat->Parameter.KlassenAnalyse.EditMode = true;
    // With q stored as MSAQ, P05 differs from both R05 (MSA) and P20 (ESA), and D05 and GP must
    // then show X.
    Setze(1, QStringLiteral("R05"), QStringLiteral("MSA"));
    Setze(1, QStringLiteral("P20"), QStringLiteral("ESA"));
    ASSERT_TRUE(T->ZelleEingeben(1, T->CbH(QStringLiteral("P05"), false), QStringLiteral("q")));
    EXPECT_EQ(Zelle(1, QStringLiteral("P05")), QStringLiteral("MSAQ"));
    EXPECT_TRUE(T->HatAenderungsvermerk(1));
    EXPECT_EQ(Zelle(1, QStringLiteral("D05")), QStringLiteral("X"));
    EXPECT_EQ(Zelle(1, QStringLiteral("GP")), QStringLiteral("X"));
    EXPECT_TRUE(T->IstVeraendert());

    tEingabeFehler Fehler;
    EXPECT_FALSE(T->ZelleEingeben(1, T->CbH(QStringLiteral("P05"), false), QStringLiteral("x"), &Fehler));
    EXPECT_EQ(Fehler.Titel, QStringLiteral("Eingabefehler: 'x'"));
    EXPECT_EQ(Zelle(1, QStringLiteral("P05")), QStringLiteral("MSAQ"));
}

TEST_F(tKlassenFixture, EingabeInEineNotenzelleOhneVergleich)
{
    DateiTabelle(1);
    Dat->Parameter.KlassenAnalyse.EditMode = true;
    Setze(1, QStringLiteral("P05"), QStringLiteral("MSA"));
    Setze(1, QStringLiteral("R05"), QStringLiteral("MSA"));
    // P05 and R05 are equal here, so a new comparison would replace this text; it survives because
    // a grade in M does not trigger one.
    Setze(1, QStringLiteral("D05"), QStringLiteral("stale"));
    ASSERT_TRUE(T->ZelleEingeben(1, T->CbH(QStringLiteral("M"), false), QStringLiteral("4")));
    EXPECT_TRUE(T->HatAenderungsvermerk(1));
    EXPECT_EQ(Zelle(1, QStringLiteral("D05")), QStringLiteral("stale"));
}

TEST_F(tKlassenFixture, ZeilenNurImDateimodus)
{
    tSkriptPresenter Presenter;
    DateiTabelle(2);
    EXPECT_TRUE(T->CanAddRow());
    // The table has a header and two students. Inserting at 2 makes four rows and pushes the old
    // row 2 to row 3, where its number 2 is found again; the later append therefore lands in row
    // 4.
    const int Neu = T->ZeileEinfuegenAn(2);
    ASSERT_EQ(Neu, 2);
    EXPECT_EQ(T->Zeilenzahl(), 4);
    EXPECT_EQ(T->Marke(2), tMarke::Aus);
    EXPECT_TRUE(T->HatAenderungsvermerk(2));
    EXPECT_EQ(T->GetSI(3), 2);
    EXPECT_EQ(T->ZeileAnfuegen(), 4);

    // The question is answered from the script: No keeps the row, Yes removes the inserted one, so
    // student 2 moves back from row 3 to row 2 and five rows become four.
    Presenter.Antworte(MeldungsErgebnis::Nein);
    EXPECT_FALSE(T->ZeileLoeschen(2));
    EXPECT_EQ(Presenter.Letzte().Anweisung, QStringLiteral("Datensatz löschen?"));
    Presenter.Antworte(MeldungsErgebnis::Ja);
    EXPECT_TRUE(T->ZeileLoeschen(2));
    EXPECT_EQ(T->Zeilenzahl(), 4);
    EXPECT_EQ(T->GetSI(2), 2);

    Dat->Parameter.Allgemein.LoeschenBestaetigen = false;
    // The count is taken first because earlier questions are already in the list; it must not grow
    // once confirmation is switched off.
    const qsizetype Gezeigt = Presenter.Meldungen().size();
    EXPECT_TRUE(T->ZeileLoeschen(3));
    EXPECT_EQ(Presenter.Meldungen().size(), Gezeigt);

    Modus(amVarnik);
    EXPECT_FALSE(T->CanAddRow());
    EXPECT_EQ(T->ZeileAnfuegen(), -1);
    EXPECT_FALSE(T->ZeileLoeschen(1));
}

TEST_F(tKlassenFixture, LetzteZeileWirdGeleertNichtEntfernt)
{
    tSkriptPresenter Presenter;
    Dat->Parameter.Allgemein.LoeschenBestaetigen = false;
    DateiTabelle(1);
    Setze(1, QStringLiteral("Name"), QStringLiteral("Zorn"));
    EXPECT_TRUE(T->ZeileLoeschen(1));
    // The two rows are the header and the emptied student row; the name is gone, but there is
    // still a line to type into.
    EXPECT_EQ(T->Zeilenzahl(), 2);
    EXPECT_TRUE(T->KlasseIstLeer(false));
}
