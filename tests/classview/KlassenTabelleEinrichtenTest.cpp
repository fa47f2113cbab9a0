/*
 * Checks how the class table comes into being: empty, set up from a header line, or loaded from a
 * text table. KlassenTabelleEinrichten splits the header, puts the mark column in front, attaches
 * the subject's row to the raw headers, and adds or drops columns by mode, so the mode has to be
 * set first. LadeTextTabelle takes the columns as they are and pads short rows. Both leave at
 * least one data row below the header.
 */
#include "KlassenFixture.h"

#include "tests/support/SkriptPresenter.h"

#include <gtest/gtest.h>

namespace {

// Expectations are derived from the default header, so they follow when it changes. Field i of
// this list is column i + 1 of the table, because of the mark column.
QStringList StandardFelder()
{
    return StandardKopf().split(u';');
}

// Liste is passed by value, so the caller's list stays whole. Names that do not occur are ignored.
QStringList Ohne(QStringList Liste, const QStringList& Weg)
{
    for (const QString& W : Weg)
        Liste.removeAll(W);
    return Liste;
}

} // namespace

TEST_F(tKlassenFixture, LeereTabelleHatZweiZeilenUndZweiSpalten)
{
    // Set to a real character first, so that the null QChar below proves the reset.
    T->SetzeTrennzeichen(u',');
    T->KlasseLeeren();
    // Header and one empty row. The row count alone therefore does not tell an empty table from
    // one with a single record; KlasseIstLeer does.
    EXPECT_EQ(T->Zeilenzahl(), 2);
    EXPECT_EQ(T->Spaltenzahl(), 2);
    EXPECT_EQ(T->FesteZeilen(), 1);
    EXPECT_EQ(T->FesteSpalten(), 0);
    EXPECT_EQ(T->Trennzeichen(), QChar());
    EXPECT_TRUE(T->KlasseIstLeer(false));
}

TEST_F(tKlassenFixture, KlasseIstLeerMeldetNurMitMelden)
{
    tSkriptPresenter Presenter;
    EXPECT_TRUE(T->KlasseIstLeer(false));
    EXPECT_TRUE(Presenter.Meldungen().isEmpty());
    EXPECT_TRUE(T->KlasseIstLeer(true));
    // An ASSERT because Letzte needs a message to return.
    ASSERT_EQ(Presenter.Meldungen().size(), 1);
    EXPECT_EQ(Presenter.Letzte().Anweisung, QStringLiteral("Keine Notenbilder vorhanden"));

    DateiTabelle(1);
    // Asks with reporting on, so the unchanged count shows that a filled table gives no message.
    EXPECT_FALSE(T->KlasseIstLeer(true));
    EXPECT_EQ(Presenter.Meldungen().size(), 1);
}

TEST_F(tKlassenFixture, EinrichtenHaengtDieZeileDesFachesAn)
{
    Modus(amND);
    T->KlassenTabelleEinrichten(QStringLiteral("ID;Name;Vorname;D-Niv;D-Note;WPU-Fach;XY-Note;EF3-Note"), false);
    EXPECT_EQ(T->RohKopf(1), QStringLiteral("ID"));
    // The suffix carries the number of the subject's row. Level and grade of D belong to the same
    // subject and share FI=1, while EF3 leads to row 27.
    EXPECT_EQ(T->RohKopf(4), QStringLiteral("D-Niv//FI=1;"));
    EXPECT_EQ(T->RohKopf(5), QStringLiteral("D-Note//FI=1;"));
    EXPECT_EQ(T->RohKopf(6), QStringLiteral("WPU-Fach//FI=4;"));
    EXPECT_EQ(T->RohKopf(7), QStringLiteral("XY-Note")); // no such row
    EXPECT_EQ(T->RohKopf(8), QStringLiteral("EF3-Note//FI=27;"));
    // The mark column together with ID, Name and Vorname.
    EXPECT_EQ(T->FesteSpalten(), 4);
    EXPECT_EQ(T->FesteZeilen(), 1);
}

TEST_F(tKlassenFixture, EinrichtenErkenntDasTrennzeichen)
{
    Modus(amND);
    T->KlassenTabelleEinrichten(QStringLiteral("ID,Name,Vorname,D-Note"), false);
    // The header D can sit in column 4 just if the commas were recognised; taken as one field, the
    // line would fill a single column.
    EXPECT_EQ(T->AnzeigeKopfDerSpalte(4), QStringLiteral("D"));
}

TEST_F(tKlassenFixture, WenigeSpaltenHabenEineFesteSpalte)
{
    Modus(amND);
    T->KlassenTabelleEinrichten(QStringLiteral("ID;Name"), false);
    // ID and Name alone are too few for the usual four fixed columns, which leaves the mark
    // column.
    EXPECT_EQ(T->FesteSpalten(), 1);
}

// Which forecast columns a table set up from the default header ends with, per mode.
TEST_F(tKlassenFixture, SpaltenJeModus)
{
    struct
    {
        tProgModus Modus;
        QStringList Erwartet;
    } const Faelle[] = {
        {amDatei, Ohne(StandardFelder(), {QStringLiteral("Varnik")})},
        {amVarnik, Ohne(StandardFelder(), {QStringLiteral("Ref/05"), QStringLiteral("Dif/05"), QStringLiteral("Ref/20"),
                                           QStringLiteral("Dif/20")})},
        {amND, StandardFelder()},
    };
    for (const auto& F : Faelle) {
        Modus(F.Modus);
        // The same table is set up once per mode, so each set-up must also replace the columns of
        // the one before.
        T->KlassenTabelleEinrichten(StandardKopf(), false);
        QStringList Koepfe;
        // Starts behind the mark column, and the //FI suffix is cut off so that the raw headers
        // can be compared with the plain field names.
        for (int C = 1; C < T->Spaltenzahl(); ++C)
            Koepfe << KopfOhneZusatz(T->RohKopf(C));
        EXPECT_EQ(Koepfe, F.Erwartet) << "Modus " << int(F.Modus);
        // The PE columns are in the expected lists and yet hidden: present as data, not shown.
        EXPECT_TRUE(T->SpalteVersteckt(T->CbH(QStringLiteral("PE05"), false)));
        EXPECT_TRUE(T->SpalteVersteckt(T->CbH(QStringLiteral("PE20"), false)));
    }
}

TEST_F(tKlassenFixture, FehlendeSpaltenWerdenRechtsAngefuegt)
{
    Modus(amDatei);
    // The header has one column for each kind of treatment. File mode keeps Begründung and drops
    // Varnik; the missing columns follow on the right in a fixed order, with Ä last.
    T->KlassenTabelleEinrichten(QStringLiteral("ID;Name;Vorname;D-Note;Begründung;Varnik"), false);
    EXPECT_EQ(AnzeigeKoepfe(),
              (QStringList{"ID", "Name", "Vorname", "D", "Begründung", "Prognose/05", "PE/05", "NP/05", "Ref/05",
                           "Dif/05", "Prognose/20", "PE/20", "NP/20", "Ref/20", "Dif/20", "GP", "JG", "Ä"}));

    // The same header the other way round: Varnik stays, Begründung goes, and no Ref or Dif
    // columns are added.
    Modus(amVarnik);
    T->KlassenTabelleEinrichten(QStringLiteral("ID;Name;Vorname;D-Note;Begründung;Varnik"), false);
    EXPECT_EQ(AnzeigeKoepfe(), (QStringList{"ID", "Name", "Vorname", "D", "Varnik", "Prognose/05", "PE/05", "NP/05",
                                            "Prognose/20", "PE/20", "NP/20", "GP", "JG", "Ä"}));
}

TEST_F(tKlassenFixture, TextTabelleHinUndZurueck)
{
    DateiTabelle(2);
    Setze(1, QStringLiteral("Name"), QStringLiteral("Albrecht"));
    // Uses the // of the header suffix inside a data cell, where it has no special meaning and
    // must come back after reloading.
    Setze(2, QStringLiteral("D"), QStringLiteral("2//Rest"));
    const tTextTabelle Text = T->AlsTextTabelle();
    ASSERT_EQ(Text.Zeilen.size(), 3);
    // Column 5 counts from the mark column: mark, ID, Name, Vorname, D-Niv, D-Note. The raw header
    // is exported, so the subject's row survives the round trip.
    EXPECT_EQ(Text.Zelle(0, 5), QStringLiteral("D-Note//FI=1;"));
    EXPECT_EQ(Text.Zelle(0, 0), QString());

    // Shares Dat with T but gets its cells from Text alone.
    tKlassenTabelle Zweite(*Dat);
    Zweite.LadeTextTabelle(Text);
    EXPECT_EQ(Zweite.AlsTextTabelle(), Text);
    EXPECT_EQ(Zweite.GetCellByHeader(1, QStringLiteral("Name"), false), QStringLiteral("Albrecht"));
    // Loading leaves the mark at Keine, unlike a row inserted through ZeileEinfuegenAn, which
    // starts with Aus.
    EXPECT_EQ(Zweite.Marke(1), tMarke::Keine);
    EXPECT_EQ(Zweite.FesteSpalten(), 4);
}

TEST_F(tKlassenFixture, TextTabelleOhneDatensatzHatEineLeereZeile)
{
    tTextTabelle Text;
    // The record has one field for three columns.
    Text.Zeilen = {{QStringLiteral("ID"), QStringLiteral("Name"), QStringLiteral("Vorname")}, {QStringLiteral("1")}};
    T->LadeTextTabelle(Text);
    // Three columns, not four: loading adds no mark column.
    EXPECT_EQ(T->Spaltenzahl(), 3);
    EXPECT_EQ(T->Zelle(1, 2), QString()); // ragged row padded

    // Leaves the header alone, and the table still has to offer one empty data row.
    Text.Zeilen.removeLast();
    T->LadeTextTabelle(Text);
    EXPECT_EQ(T->Zeilenzahl(), 2);
}
