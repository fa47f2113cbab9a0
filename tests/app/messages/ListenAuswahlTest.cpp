/*
 * Tests the selection list from its text form to the caller's variable: building the table,
 * finding the preset row, the window's width and the handling of each way to leave the window. A
 * scripted presenter stands in for the window and gives a prepared answer, so no test waits for a
 * user.
 */
#include "app/messages/ListenAuswahl.h"
#include "support/Eingesetzt.h"

#include <gtest/gtest.h>

TEST(ListenAuswahl, TabelleAusTitelnUndEintraegen)
{
    // The number column is added in front and blanks around titles are dropped. Two separators in
    // a row leave the cell between them empty.
    const tAuswahlTabelle T =
        SGAuswahlSetup(" Kürzel;KL ;sKL;Jg.", {"10a — Meier —  — 10", "10b — Schulz — Brandt — 10"});
    EXPECT_EQ(T.Titel, QStringList({"#", "Kürzel", "KL", "sKL", "Jg."}));
    ASSERT_EQ(T.Zeilen.size(), 2);
    EXPECT_EQ(T.Zeilen[0], QStringList({"1", "10a", "Meier", "", "10"}));
    EXPECT_EQ(T.Zeilen[1], QStringList({"2", "10b", "Schulz", "Brandt", "10"}));

    // A final ";" or not: the same columns; short entries leave cells empty,
    // surplus values find no column.
    EXPECT_EQ(SGAuswahlSetup("A;B;", {"x"}).Titel, QStringList({"#", "A", "B"}));
    EXPECT_EQ(SGAuswahlSetup("A;B", {"x — y — z"}).Zeilen.first(), QStringList({"1", "x", "y"}));
    EXPECT_EQ(SGAuswahlSetup("A;B", {"x"}).Zeilen.first(), QStringList({"1", "x", ""}));
    // Without entries there is still one row, with all its cells empty, the number included.
    EXPECT_EQ(SGAuswahlSetup("A;B", {}).Zeilen, QList<QStringList>({{"", "", ""}}));
}

TEST(ListenAuswahl, VorgabeGenauGefunden)
{
    const QList<QStringList> Zeilen{{"1", "2023/1"}, {"2", "2023/2"}, {"3", "2023/2"}};
    // clang-format off
    struct tFall { const char* Text; int Zeile; };
    // Row indexes count from 0, and of the two rows with 2023/2 the first is taken. Blanks around
    // the text are ignored, but a mere beginning such as 2023 does not match.
    const tFall Faelle[] = {{"2023/2", 1}, {" 2023/2 ", 1}, {"2023", -1}, {"", -1}, {"2023/3", -1}};
    // clang-format on
    for (const tFall& F : Faelle)
        EXPECT_EQ(MarkiereAuswahl(Zeilen, 1, QString::fromUtf8(F.Text)), F.Zeile) << F.Text;
    EXPECT_EQ(MarkiereAuswahl({{"1", "10a"}}, 1, "10A"), -1);
    // Columns of 30 and 40 give 225, far more than their sum, so a narrow table gets a least
    // width; 150 and 100 give their sum plus 25.
    EXPECT_EQ(AuswahlFensterBreite({30, 40}), 225);
    EXPECT_EQ(AuswahlFensterBreite({150, 100}), 275);
}

namespace {

class tSkriptAuswahl : public tAuswahlPresenter
{
public:
    tAuswahlAusgang Waehle(const tAuswahlFrage& Frage, QString& Ergebnis) override
    {
        Fragen << Frage.Titel + " | " + Frage.Vorgabe;
        // The answer is written for every outcome, so the tests also show that the caller discards
        // it after a cancel or a close.
        Ergebnis = Antwort;
        return Ausgang;
    }
    QStringList Fragen;
    QString Antwort;
    tAuswahlAusgang Ausgang = tAuswahlAusgang::Bestaetigt;
    // Declared last, so the object is complete when it is put in place. It refers to this object,
    // which must therefore not be copied or moved.
    tEingesetzt<tAuswahlPresenter> Eingesetzt{AuswahlPresenter(), *this};
};

} // namespace

TEST(ListenAuswahl, WaehleAusListeNachDemAusgang)
{
    const QStringList Liste{"2023/1 — 1. Halbjahr", "2023/2 — 2. Halbjahr"};
    tSkriptAuswahl Skript;
    Skript.Antwort = "2023/1";
    // clang-format off
    struct tFall { tAuswahlAusgang Ausgang; bool Ergebnis; QString Danach; };
    // Cancelling empties the selection, while closing the window keeps the old value; both return
    // false.
    const tFall Faelle[] = {
        {tAuswahlAusgang::Bestaetigt,  true,  "2023/1"},
        {tAuswahlAusgang::Abgebrochen, false, ""},
        {tAuswahlAusgang::Geschlossen, false, "2023/2"},
    };
    // clang-format on
    for (const tFall& F : Faelle) {
        Skript.Ausgang = F.Ausgang;
        QString Auswahl = "2023/2";
        EXPECT_EQ(WaehleAusListe(Liste, "Lernabschnitt", Auswahl, "Abschnitt;Bezeichnung"), F.Ergebnis);
        EXPECT_EQ(Auswahl, F.Danach);
    }
    // The value held before the call is offered as the preset.
    EXPECT_EQ(Skript.Fragen.first(), "Lernabschnitt | 2023/2");

    // Nothing to choose from: no window at all.
    Skript.Fragen.clear();
    QString Auswahl = "2023/2";
    EXPECT_FALSE(WaehleAusListe({}, "Lernabschnitt", Auswahl, "Abschnitt"));
    // Missing column titles also prevent the window, and the selection stays as it was.
    EXPECT_FALSE(WaehleAusListe(Liste, "Lernabschnitt", Auswahl, ""));
    EXPECT_EQ(Auswahl, "2023/2");
    EXPECT_TRUE(Skript.Fragen.isEmpty());
}

TEST(ListenAuswahl, ZeigeListenAuswahlLeertDasErgebnis)
{
    tSkriptAuswahl Skript;
    Skript.Antwort = "10b";
    QString Klasse = "10a";
    // Preset and result may be one text.
    ZeigeListenAuswahl({"10a", "10b"}, "Klasse", Klasse, Klasse, "Klasse");
    EXPECT_EQ(Klasse, "10b");
    // The question still carries the old value, although the same variable receives the result.
    EXPECT_EQ(Skript.Fragen.last(), "Klasse | 10a");
    // Unlike WaehleAusListe, closing the window empties the result here too.
    for (const tAuswahlAusgang Ausgang : {tAuswahlAusgang::Abgebrochen, tAuswahlAusgang::Geschlossen}) {
        Skript.Ausgang = Ausgang;
        QString Ergebnis = "alt";
        ZeigeListenAuswahl({"10a", "10b"}, "Klasse", "10a", Ergebnis, "Klasse");
        EXPECT_TRUE(Ergebnis.isEmpty());
    }
}
