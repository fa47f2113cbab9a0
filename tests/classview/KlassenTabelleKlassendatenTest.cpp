/*
 * Fills a class table from host data for two students and checks what the table makes of it. The
 * fixture puts the class into Dat first and then calls KlassendatenUebernehmen, so each HostKlasse
 * test starts from a loaded table. Rows are sorted by name, while GetSI keeps the one-based
 * position of the student in the host list, and several calls go back to that list through it
 * instead of reading the cells. The tests follow a grade from the host list into its column, back
 * to its host indexes, into the calculator and into the info line.
 */
#include "KlassenFixture.h"

#include "engine/PrognoseBerechnung.h"

#include <gtest/gtest.h>

namespace {

// A host class of two students, loaded in the learning period 2024/2.
class HostKlasse : public tKlassenFixture
{
protected:
    // Mode, year and parameters are set before KlassendatenUebernehmen at the end, because the
    // table is built from what Dat holds at that moment. A value changed in Dat later reaches just
    // those calls that read Dat directly.
    void SetUp() override
    {
        tKlassenFixture::SetUp();
        Modus(amVarnik);
        Dat->Schuljahr = 2024;
        Dat->Abschnitt = 2;
        Dat->VarnikDaten.Schuljahr = 2024;
        Dat->VarnikDaten.Abschnitt = 2;
        Dat->VarnikDaten.AnzahlAbschnitte = 2;
        Dat->Parameter.Steuerung.VarnikKlasse = QStringLiteral("10a");
        Dat->Parameter.Steuerung.ASDJahrgang = QStringLiteral("10");

        taNote D = HostNote(QStringLiteral("D"), QStringLiteral("3"), QStringLiteral("E"));
        D.Kurs = QStringLiteral("D-E1");
        taNote M = HostNote(QStringLiteral("M"), QStringLiteral("4-"), QStringLiteral("G"));
        M.Warnung = true;
        M.WarnDatum = QStringLiteral("01.03.2025");
        // The order of the grades matters, since the tests expect their one-based positions: D is
        // 1, E5 is 2, IF is 4, DG is 5 and KU is 9. The entry without a subject still takes
        // position 8. A grade inserted in the middle shifts the expected indexes in
        // HostIndexesEinerZelle and the Noten[8] access in InfoZeile.
        taKLeistungsDaten Zorn =
            HostSchueler(QStringLiteral("Zorn"), QStringLiteral("Eva"),
                         {D, HostNote(QStringLiteral("E5"), QStringLiteral("2")), M,
                          HostNote(QStringLiteral("IF"), QStringLiteral("2"), QStringLiteral("WPI")),
                          HostNote(QStringLiteral("DG"), QStringLiteral("3"), QStringLiteral("EGSN")),
                          HostNote(QStringLiteral("BI"), QStringLiteral("2")),
                          HostNote(QStringLiteral("CH"), QStringLiteral("4"), {}, -9),
                          HostNote({}, QStringLiteral("1")), HostNote(QStringLiteral("KU"), QStringLiteral("-"))});
        Zorn.SID = 4711;
        Zorn.Abschluss = QStringLiteral("MSA");
        Zorn.PAErgebnis = QStringLiteral("Prognose nach KLW-SI 20: MSA");
        Zorn.MoeglNPFaecher = QStringLiteral("MSAQ: D");
        Zorn.LBNWNote = QStringLiteral("3");
        taKLeistungsDaten Albrecht = HostSchueler(QStringLiteral("Albrecht"), QStringLiteral("Amelie"),
                                                  {HostNote(QStringLiteral("D"), QStringLiteral("2"))});
        Albrecht.SID = 815;
        Albrecht.Abschluss = QStringLiteral("ESA");
        // Zorn stands before Albrecht here although the table sorts the other way round. Row
        // number and host position therefore differ for both students, and a mix-up of the two
        // shows up in the tests.
        Dat->KlasseLeistungsdaten.LD = {Zorn, Albrecht};
        T->KlassendatenUebernehmen(Dat->PrognoseBerechnung);
    }

    // The key is compared with the displayed header, not the raw one; a column that does not exist
    // gives -1.
    int Spalte(const char16_t* Schluessel) const { return T->CbH(QString::fromUtf16(Schluessel), false); }
};

constexpr int ZeileAlbrecht = 1;
constexpr int ZeileZorn = 2;

} // namespace

TEST_F(HostKlasse, ZeilenNachNamenSortiertMitIhrerPosition)
{
    // Three rows are the header in row 0 and two students.
    EXPECT_EQ(T->Zeilenzahl(), 3);
    EXPECT_EQ(Zelle(ZeileAlbrecht, QStringLiteral("Name")), QStringLiteral("Albrecht"));
    EXPECT_EQ(T->GetSI(ZeileAlbrecht), 2);
    EXPECT_EQ(T->GetSI(ZeileZorn), 1);
    EXPECT_EQ(T->GetVarnikSchuelerIDx(T->GetSI(ZeileZorn)), 4711);
    // The position -1 stands for no host student and comes back as the ID -1.
    EXPECT_EQ(T->GetVarnikSchuelerIDx(-1), -1);
    EXPECT_EQ(T->GetZeilenID(ZeileZorn), QStringLiteral("1"));
    EXPECT_EQ(T->GetSchuelerJG(ZeileZorn), QStringLiteral("10"));
    EXPECT_EQ(T->Marke(ZeileZorn), tMarke::Aus);
    EXPECT_EQ(T->FesteSpalten(), 4);
    EXPECT_FALSE(T->IstVeraendert());
}

TEST_F(HostKlasse, NotenInDenSpaltenIhrerZeile)
{
    // clang-format off
    const struct { const char16_t* Schluessel; const char16_t* Wert; } Erwartet[] = {
        {u"D", u"3"}, {u"E", u"2"} /* E5 */, {u"M", u"4-"}, {u"WPU-Fach", u"IF"}, {u"WPU", u"2"},
        {u"EGSN-Fach", u"DG"}, {u"EGSN", u"3"}, {u"BI", u"2"}, {u"CH", u"-"} /* projected */, {u"PH", u"-"},
        {u"KU", u"-"}, {u"LBNW", u"3"}, {u"LBAL", u""}, {u"JG", u"10"},
        {u"P20", u"MSA"}, {u"Varnik", u"MSA"}, {u"PE20", u"Prognose nach KLW-SI 20: MSA"}, {u"P05", u""},
        {u"NP05", u"MSAQ: D"} /* grade 10 in 2024 is under 05 */, {u"NP20", u""},
    };
    // clang-format on
    for (const auto& E : Erwartet)
        EXPECT_EQ(Zelle(ZeileZorn, QString::fromUtf16(E.Schluessel)), QString::fromUtf16(E.Wert))
            << QString::fromUtf16(E.Schluessel).toStdString();
    // The level columns share one displayed header, so they can't be found by key and are read by
    // number: the level sits directly left of its grade, 4 before D in 5 and 8 before M in 9.
    EXPECT_EQ(T->Zelle(ZeileZorn, 4), QStringLiteral("E")); // D-Niv
    EXPECT_EQ(T->Zelle(ZeileZorn, 8), QStringLiteral("G")); // M-Niv
    // The same host field ends up under different versions. Zorn's result text names 20 and her
    // MSA stands in P20, while Albrecht has no result text and the ESA stands in P05. The Varnik
    // column shows the value in both cases.
    EXPECT_EQ(Zelle(ZeileAlbrecht, QStringLiteral("P05")), QStringLiteral("ESA"));
    EXPECT_EQ(Zelle(ZeileAlbrecht, QStringLiteral("Varnik")), QStringLiteral("ESA"));
}

TEST_F(HostKlasse, HostTabelleHatKeineReferenzspalten)
{
    for (const char16_t* S : {u"PR05", u"PD05", u"PR20", u"PD20", u"B"})
        EXPECT_EQ(Spalte(S), -1);
    EXPECT_GE(Spalte(u"Varnik"), 0);
}

TEST_F(HostKlasse, HostIndexesEinerZelle)
{
    int SI = 0;
    int FI = 0;
    // The column is E but the host subject is E5, so the index has to come from the grade that was
    // placed there, not from a comparison of the names.
    T->GetSIFI(Spalte(u"E"), ZeileZorn, SI, FI);
    EXPECT_EQ(SI, 1);
    EXPECT_EQ(FI, 2); // the E5 grade
    T->GetSIFI(Spalte(u"WPU-Fach"), ZeileZorn, SI, FI);
    EXPECT_EQ(FI, 4);
    // A column without a subject still names the student, and the subject index is -1.
    T->GetSIFI(Spalte(u"Name"), ZeileZorn, SI, FI);
    EXPECT_EQ(SI, 1);
    EXPECT_EQ(FI, -1);
    // With -1 for column and row GetSIFI takes the current cell. EGSN holds DG, the fifth host
    // grade.
    T->SetzeAktuelleZelle(ZeileZorn, Spalte(u"EGSN"));
    T->GetSIFI(-1, -1, SI, FI);
    EXPECT_EQ(FI, 5);
}

TEST_F(HostKlasse, FindeHostNoteMitFachersetzung)
{
    taKLeistungsDaten S = HostSchueler(QStringLiteral("X"), QStringLiteral("Y"),
                                       {HostNote(QStringLiteral("GEO"), QStringLiteral("3")),
                                        HostNote(QStringLiteral("SW"), QStringLiteral("2")),
                                        HostNote(QStringLiteral("E"), QStringLiteral("4"))});
    // The host list is replaced without loading the table again; FindeHostNote searches the list
    // as it is now.
    Dat->KlasseLeistungsdaten.LD = {S};
    // An entry maps a table subject to the host subjects that may stand in for it, with semicolons
    // around the entries. GE finds GEO at position 1, while EF1 leads to S8, which this student
    // doesn't have, and gives -1.
    Dat->Parameter.FachErsetzungen = QStringLiteral(";GE=GEO;WPU=IF,SW;EF1=S8;");
    EXPECT_EQ(T->FindeHostNote(1, QStringLiteral("GE")), 1);
    // "E=" inside "GE=GEO" is no entry of E.
    EXPECT_EQ(T->FindeHostNote(1, QStringLiteral("E")), 3);
    EXPECT_EQ(T->FindeHostNote(1, QStringLiteral("EF1")), -1);
    EXPECT_EQ(T->FindeHostNote(1, QStringLiteral("WPU")), -1); // WPU is found by its course kind
    // The new list has one student, so position 2 is past its end and gives -1 instead of an
    // access.
    EXPECT_EQ(T->FindeHostNote(2, QStringLiteral("E")), -1);
}

TEST_F(HostKlasse, RechnerErhaeltKlasseLernabschnittUndZusatzinfo)
{
    tPrognoseBerechnung PB;
    // Version 1 makes the calculator take its forecast from P20, where Zorn's MSA stands. Under
    // version 0 it would read P05, which is empty in this row.
    T->SetzeAktPruefOrdID(1);
    T->CopyasgKlasseToPrognoseBerechnung(ZeileZorn, PB);
    EXPECT_EQ(PB.Klasse(), QStringLiteral("10a"));
    EXPECT_EQ(PB.ASDJahrgang(), QStringLiteral("10"));
    EXPECT_EQ(PB.Schuljahr(), 2024);
    EXPECT_EQ(PB.Abschnitt(), 2);
    EXPECT_EQ(PB.Halbjahr(), 2);
    EXPECT_EQ(PB.Prognose(), pMSA);
    // The extra information starts with the teacher code. D adds its course D-E1, and E adds the
    // host subject E5 because it differs from the column; WPU holds IF in its own subject cell and
    // adds nothing.
    EXPECT_EQ(PB.GetFach(1).ZInfo, QStringLiteral("MUE;D-E1"));
    EXPECT_EQ(PB.GetFach(2).ZInfo, QStringLiteral("MUE;E5"));
    EXPECT_EQ(PB.GetFach(4).ZInfo, QStringLiteral("MUE"));
    EXPECT_EQ(PB.GetFach(6).ZInfo, QStringLiteral("MUE"));
    // A projected grade is not shown, but it is still the host's grade of the row.
    EXPECT_EQ(PB.GetFach(7).Note, QStringLiteral("-"));
    EXPECT_EQ(PB.GetFach(7).ZInfo, QStringLiteral("MUE"));
    EXPECT_EQ(PB.GetFach(8).ZInfo, QString()); // PH: no host grade

    // The second function maps a class to its grade level. Its answer 09 for 10a replaces the 10
    // from the parameters at the next copy.
    T->SetzeStammdaten({{}, [](const QString& K) { return K == u"10a" ? QStringLiteral("09") : QString(); }});
    T->CopyasgKlasseToPrognoseBerechnung(ZeileZorn, PB);
    EXPECT_EQ(PB.ASDJahrgang(), QStringLiteral("09"));
}

TEST_F(HostKlasse, InfoZeile)
{
    // The first function turns a teacher code into a name, which the info line appends to the
    // code: MUE becomes "MUE - Müller".
    T->SetzeStammdaten({[](const QString& K) { return K == u"MUE" ? QStringLiteral("Müller") : QString(); }, {}});
    EXPECT_EQ(T->InfoZeile(Spalte(u"M"), ZeileZorn),
              QStringLiteral("Name: <B>Zorn, Eva</B> - Fach: <B>M - M-Bezeichnung</B> - Kursart: <B>G</B> - "
                             "Note: <B>4-</B> - Gewarnt am: <B>01.03.2025</B> - FL: <B>MUE - Müller</B>"));
    // PH has no host grade and KU has the grade "-"; as long as the cell shows "-" as well, both
    // read as a subject that was not taught.
    EXPECT_EQ(T->InfoZeile(Spalte(u"PH"), ZeileZorn),
              QStringLiteral("Name: <B>Zorn, Eva</B> - Kein Unterricht im Fach erteilt!"));
    EXPECT_EQ(T->InfoZeile(Spalte(u"KU"), ZeileZorn),
              QStringLiteral("Name: <B>Zorn, Eva</B> - Kein Unterricht im Fach erteilt!"));
    EXPECT_EQ(T->InfoZeile(Spalte(u"Name"), ZeileZorn), QStringLiteral("Name: <B>Zorn, Eva</B>"));

    // A grade "-" of a cell edited away from "-", and a finished subject.
    Setze(ZeileZorn, QStringLiteral("KU"), QStringLiteral("3"));
    // The cell now says 3 while the host grade is still "-", and this difference selects the other
    // text.
    EXPECT_EQ(T->InfoZeile(Spalte(u"KU"), ZeileZorn), QStringLiteral("Fach nicht belegt"));
    // Noten counts from zero, so index 8 is KU, the ninth grade. The value -9 is shown as the
    // grade level 9 in which the subject was finished.
    Dat->KlasseLeistungsdaten.LD[0].Noten[8].Hochrechnung = -9;
    EXPECT_EQ(T->InfoZeile(Spalte(u"KU"), ZeileZorn),
              QStringLiteral("Fach nicht belegt - abgeschlossenes Fach: <B>Jg. 9</B>"));

    // Outside the host mode the info line is empty, even though the host list is still filled.
    Modus(amDatei);
    EXPECT_EQ(T->InfoZeile(Spalte(u"M"), ZeileZorn), QString());
}

TEST_F(HostKlasse, InfoZeileMaskiertHTML)
{
    // The name is changed in the host list and not in the cell, so the info line must read it from
    // there. Its characters are escaped because the line is itself HTML: the surrounding B tags
    // stay, and those in the name become text.
    Dat->KlasseLeistungsdaten.LD[0].NachVorName = QStringLiteral("<i>Zorn</i> & Co");
    EXPECT_EQ(T->InfoZeile(Spalte(u"Name"), ZeileZorn),
              QStringLiteral("Name: <B>&lt;i&gt;Zorn&lt;/i&gt; &amp; Co</B>"));
}

TEST_F(HostKlasse, PrognoseDatenMitHostSchuelerID)
{
    // The mark selects the row for PrognoseDatenFuellen, which numbers its entries from 0. The
    // entry carries the host ID 4711, not the row or the position.
    T->SetzeMarke(ZeileZorn, tMarke::An);
    tPrognoseBerechnung PB;
    T->PrognoseDatenFuellen(PB);
    ASSERT_EQ(Dat->dicPrognoseDaten.size(), 1);
    EXPECT_EQ(Dat->dicPrognoseDaten.value(0).VarnikSchuelerIDx, 4711);
    EXPECT_EQ(Dat->dicPrognoseDaten.value(0).Klasse, QStringLiteral("10a"));
}

// Runs on the plain base fixture, where no student has been entered; taking over the class must
// then leave a table that counts as empty.
TEST_F(tKlassenFixture, HostKlasseOhneSchuelerIstLeer)
{
    Modus(amVarnik);
    T->KlassendatenUebernehmen(Dat->PrognoseBerechnung);
    EXPECT_TRUE(T->KlasseIstLeer(false));
}
