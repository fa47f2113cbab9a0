/*
 * Checks the transfer of forecasts into the reference column of the current version.
 * Prognose2Referenz works on the marked rows, or on the current row if none is marked, and returns
 * how many rows it changed, or -1 if it may not run. The fixture records messages and progress
 * calls, because the marked run reports both and the single row reports neither.
 */
#include "KlassenFixture.h"

#include "app/messages/Gruppenprozess.h"
#include "classview/PrognoseReferenz.h"
#include "support/AufzeichnenderFortschritt.h"
#include "support/SkriptPresenter.h"

#include <gtest/gtest.h>

namespace {

class PrognoseReferenz : public tKlassenFixture
{
protected:
    // Six students: forecast MSA; rows 2 and 4 already hold it as reference,
    // row 3 holds another one.
    void SetUp() override
    {
        tKlassenFixture::SetUp();
        DateiTabelle(6);
        for (int R = 1; R <= 6; ++R) {
            Setze(R, QStringLiteral("Name"), QStringLiteral("Schüler %1").arg(R));
            Setze(R, QStringLiteral("Vorname"), QStringLiteral("V"));
            Setze(R, QStringLiteral("P05"), QStringLiteral("MSA"));
        }
        for (const int R : {2, 4})
            Setze(R, QStringLiteral("R05"), QStringLiteral("MSA"));
        Setze(3, QStringLiteral("R05"), QStringLiteral("ESA"));
        Setze(3, QStringLiteral("D05"), QStringLiteral("X"));
    }

    tSkriptPresenter Meldungen;
    tAufzeichnenderFortschritt Fortschritt;
};

} // namespace

TEST_F(PrognoseReferenz, MarkierteZeilenMitMeldung)
{
    for (const int R : {1, 2, 3, 4, 5})
        T->SetzeMarke(R, tMarke::An);

    // Five rows are marked, but rows 2 and 4 already hold MSA. That leaves 1, 3 and 5 as changed,
    // the "3 von 5" of the message below.
    EXPECT_EQ(Prognose2Referenz(*T), 3);

    for (int R = 1; R <= 6; ++R) {
        SCOPED_TRACE(R);
        const bool Uebernommen = R == 1 || R == 3 || R == 5;
        // Row 6 has a forecast too but no mark, so its reference stays empty.
        EXPECT_EQ(Zelle(R, QStringLiteral("R05")), R == 6 ? QString() : QStringLiteral("MSA"));
        EXPECT_EQ(Zelle(R, QStringLiteral("Ä")), Uebernommen ? QStringLiteral("X") : QString());
        // The difference of row 3 was measured against its old reference ESA. It has to go when
        // the reference becomes MSA.
        EXPECT_EQ(Zelle(R, QStringLiteral("D05")), QString());
    }
    ASSERT_EQ(Meldungen.Meldungen().size(), 1);
    const tMeldung& M = Meldungen.Letzte();
    EXPECT_EQ(M.Titel, QStringLiteral("Prognose > Referenzwert"));
    EXPECT_EQ(M.Anweisung, QStringLiteral("Prognosen wurden als Referenzwerte übertragen !"));
    EXPECT_EQ(M.Inhalt, QStringLiteral("3 von 5 Prognosen wurden als Referenzwert gespeichert."));
    EXPECT_EQ(M.Icon, miInformation);
    EXPECT_EQ(M.Buttons, MeldungsButton::OK);
    // Seven calls are the start, the stop and five in between, as many as there are marked rows.
    ASSERT_EQ(Fortschritt.Aufrufe().size(), 7);
    EXPECT_EQ(Fortschritt.Aufrufe().first(), QStringLiteral("Start 5 Übertrage Prognosen als Referenzwerte ..."));
    EXPECT_EQ(Fortschritt.Aufrufe().last(), QStringLiteral("Stopp"));
}

TEST_F(PrognoseReferenz, OhneMarkierungDieAktuelleZeileOhneMeldung)
{
    struct tFall
    {
        int Zeile;
        int Geaendert;
    };
    // Row 3 holds ESA and is changed; row 4 already holds MSA, so the count is 0 and the change
    // mark stays off.
    for (const tFall Fall : {tFall{3, 1}, tFall{4, 0}}) {
        SCOPED_TRACE(Fall.Zeile);
        T->SetzeAktuelleZelle(Fall.Zeile, 2);
        EXPECT_EQ(Prognose2Referenz(*T), Fall.Geaendert);
        EXPECT_EQ(Zelle(Fall.Zeile, QStringLiteral("R05")), QStringLiteral("MSA"));
        EXPECT_EQ(Zelle(Fall.Zeile, QStringLiteral("Ä")), Fall.Geaendert ? QStringLiteral("X") : QString());
    }
    EXPECT_EQ(Zelle(1, QStringLiteral("R05")), QString());
    EXPECT_TRUE(Meldungen.Meldungen().isEmpty());
    EXPECT_TRUE(Fortschritt.Aufrufe().isEmpty());
}

TEST_F(PrognoseReferenz, DieGeltendeVersion)
{
    T->SetzeAktPruefOrdID(1);
    // Row 1 now has MSA in P05 and EESA in P20. Under version 1 the EESA goes to R20, and R05
    // stays empty.
    Setze(1, QStringLiteral("P20"), QStringLiteral("EESA"));
    T->SetzeAktuelleZelle(1, 2);

    EXPECT_EQ(Prognose2Referenz(*T), 1);

    EXPECT_EQ(Zelle(1, QStringLiteral("R20")), QStringLiteral("EESA"));
    EXPECT_EQ(Zelle(1, QStringLiteral("R05")), QString());
}

TEST_F(PrognoseReferenz, HostKlasseOhneReferenzspalteAendertNichts)
{
    Modus(amVarnik);
    T->KlassenTabelleEinrichten(StandardKopf(), false);
    T->SetzeGroesse(3, T->Spaltenzahl());
    T->MarkenfelderErgaenzen();
    // The test depends on a table without a reference column, so it stops here if the header has
    // one.
    ASSERT_LT(T->CbH(QStringLiteral("R"), false), 0);
    Setze(1, QStringLiteral("P05"), QStringLiteral("MSA"));
    T->SetzeMarke(1, tMarke::An);
    const tTextTabelle Vorher = T->AlsTextTabelle();

    EXPECT_EQ(Prognose2Referenz(*T), 0);

    EXPECT_EQ(T->AlsTextTabelle(), Vorher);
}

TEST_F(PrognoseReferenz, NichtWaehrendEinesGruppenprozesses)
{
    T->SetzeMarke(1, tMarke::An);
    const tTextTabelle Vorher = T->AlsTextTabelle();
    // The object's lifetime stands for a running group process. The result -1 for a refused call
    // differs from 0, which means that no row needed a change.
    const tGruppenprozess Laufend;

    EXPECT_EQ(Prognose2Referenz(*T), -1);

    EXPECT_EQ(T->AlsTextTabelle(), Vorher);
    EXPECT_TRUE(Meldungen.Meldungen().isEmpty());
}
