/*
 * Checks the class statistics: the count of each forecast degree and the sorted list of students
 * with their result. The tests fill a small file table and pass in a list and counts that already
 * hold something, since KlassenStatistikErmitteln must replace both. The version in force decides
 * whether the P05 or the P20 column is evaluated.
 */
#include "KlassenFixture.h"

#include "classview/KlassenStatistik.h"

#include <gtest/gtest.h>

namespace {

const QString Strich = QStringLiteral(" \u2014 ");

// Reduces the statistics to their counts, in the order total, undetermined, OA, ESA, EESA, MSA,
// MSAQ.
QList<int> Summen(const tProgKlassenStat& Stat)
{
    QList<int> S;
    for (const taProgKlassenStat& Zeile : Stat)
        S << Zeile.Sum;
    return S;
}

class KlassenStatistik : public tKlassenFixture
{
protected:
    // DateiTabelle must have run before, as the row and its columns have to exist. NP05 may be
    // left out and is then written as empty.
    void Schueler(int R, const QString& Name, const QString& Vorname, const QString& P05, const QString& P20,
                  const QString& NP05 = {})
    {
        Setze(R, QStringLiteral("Name"), Name);
        Setze(R, QStringLiteral("Vorname"), Vorname);
        Setze(R, QStringLiteral("P05"), P05);
        Setze(R, QStringLiteral("P20"), P20);
        Setze(R, QStringLiteral("NP05"), NP05);
    }

    // An entry from an earlier run, which must be gone after the calculation.
    QStringList Liste{QStringLiteral("vom letzten Mal")};
    tProgKlassenStat Stat;
};

} // namespace

TEST_F(KlassenStatistik, UnbestimmtZaehltLeereUndAndereAbschluesse)
{
    DateiTabelle(3);
    Schueler(1, QStringLiteral("Zander"), QStringLiteral("Ida"), QStringLiteral("MSA"), QStringLiteral("ESA"));
    Schueler(2, QStringLiteral("Yilmaz"), QStringLiteral("Can"), QStringLiteral("MSAQ2"), QString());
    Schueler(3, QStringLiteral("Xaver"), QStringLiteral("Tom"), QString(), QString());
    // A leftover count in the ESA line; the expected 0 shows that counts are reset and not added
    // to.
    Stat[3].Sum = 99;

    KlassenStatistikErmitteln(*T, Liste, Stat);

    const QStringList Bez1{"Summe", "unbestimmt", "OA", "ESA", "EESA", "MSA", "MSAQ"};
    const QStringList Bez2{"Sum.", "unbest.", "OA", "ESA", "EESA", "MSA", "MSAQ"};
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(Stat[i].Bez1, Bez1[i]);
        EXPECT_EQ(Stat[i].Bez2, Bez2[i]);
    }
    // Version 05 applies, so the ESA in P20 does not count. MSAQ2 is no known degree and joins the
    // empty forecast under undetermined: 3 students, 2 undetermined, 1 MSA.
    EXPECT_EQ(Summen(Stat), QList<int>({3, 2, 0, 0, 0, 1, 0}));
    EXPECT_EQ(Liste.size(), 3);
}

TEST_F(KlassenStatistik, ZaehltDieGeltendeVersionUndListetSortiert)
{
    DateiTabelle(6);
    Schueler(1, QStringLiteral("Özdemir"), QStringLiteral("Ela"), QStringLiteral("OA"), QStringLiteral("ESA"));
    Schueler(2, QStringLiteral("Ott"), QStringLiteral("Jan"), QStringLiteral("MSA"), QStringLiteral("EESA"),
             QStringLiteral("MSA: D"));
    Schueler(3, QStringLiteral("Olbrich"), QStringLiteral("Mia"), QStringLiteral("ESA"), QStringLiteral("MSAQ"));
    Schueler(4, QStringLiteral("Paul"), QStringLiteral("Leo"), QStringLiteral("EESA"), QStringLiteral("OA"));
    Schueler(5, QStringLiteral("adam"), QStringLiteral("Eva"), QStringLiteral("MSAQ"), QStringLiteral("MSA"));
    Schueler(6, QStringLiteral("Berg"), QStringLiteral("Udo"), QStringLiteral("n.d."), QStringLiteral("MSAQ"));

    KlassenStatistikErmitteln(*T, Liste, Stat);
    // Each of the six lines gets one student; "n.d." is the undetermined one.
    EXPECT_EQ(Summen(Stat), QList<int>({6, 1, 1, 1, 1, 1, 1}));
    // Sorting ignores case and places Ö with O: "adam" comes before "Berg", and "Özdemir" between
    // "Ott" and "Paul". An empty NP05 still leaves its separator at the end.
    EXPECT_EQ(Liste, QStringList({"adam" + Strich + "Eva" + Strich + "MSAQ" + Strich,
                                  "Berg" + Strich + "Udo" + Strich + "n.d." + Strich,
                                  "Olbrich" + Strich + "Mia" + Strich + "ESA" + Strich,
                                  "Ott" + Strich + "Jan" + Strich + "MSA" + Strich + "MSA: D",
                                  "Özdemir" + Strich + "Ela" + Strich + "OA" + Strich,
                                  "Paul" + Strich + "Leo" + Strich + "EESA" + Strich}));

    // Under version 20 the P20 column counts. MSAQ occurs twice there and nothing is undetermined,
    // so the same six students give other counts, and the list shows the P20 degree.
    T->SetzeAktPruefOrdID(1);
    KlassenStatistikErmitteln(*T, Liste, Stat);
    EXPECT_EQ(Summen(Stat), QList<int>({6, 0, 1, 1, 1, 1, 2}));
    EXPECT_EQ(Liste.at(1), "Berg" + Strich + "Udo" + Strich + "MSAQ" + Strich);
}
