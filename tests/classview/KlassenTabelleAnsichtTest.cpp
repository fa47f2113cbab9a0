/*
 * Tests which columns SpaltenAnsichtAnwenden hides, depending on version, comparison view,
 * operating mode and empty columns. Each test builds a table, changes the settings in the data
 * record and applies the view; the settings have no effect on the columns before that call. The
 * results are read back as a list of hidden headers. A last test checks which menu entries a mode
 * allows.
 */
#include "KlassenFixture.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

class Ansicht : public tKlassenFixture
{
protected:
    // Lists the hidden columns in table order, without the mark column 0. Additions to the header
    // are cut off, so "PH-Niv//FI=8;" appears as "PH-Niv".
    QStringList Versteckt() const
    {
        QStringList V;
        for (int C = 1; C < T->Spaltenzahl(); ++C)
            if (T->SpalteVersteckt(C))
                V << KopfOhneZusatz(T->RohKopf(C));
        return V;
    }
    // Gives write access to the settings that the view reads.
    tKlassenAnalyseProgParameter& KA() { return Dat->Parameter.KlassenAnalyse; }
};

const QStringList kNur05 = {"LBAL-Note", "AT-Note", "AW-Note", "AH-Note", "PK-Note"};
const QStringList kNur20 = {"WP-Note", "TC-Note", "HW-Note"};

} // namespace

TEST_F(Ansicht, Version20BlendetDie05SpaltenAus)
{
    DateiTabelle(1);
    KA().PruefOrdID = 1;
    // Connected before the view is applied, since that call takes the version over from the
    // settings and announces it, here exactly once.
    QSignalSpy Version(T.get(), &tKlassenTabelle::PruefOrdGeaendert);
    T->SpaltenAnsichtAnwenden();
    EXPECT_EQ(T->AktPruefOrdID(), 1);
    ASSERT_EQ(Version.size(), 1);
    EXPECT_EQ(Version.first().first().toInt(), 1);
    // The complete list, so a column hidden by mistake fails too. Both PE columns are hidden
    // although 20 is in force, and GP is hidden because neither the comparison view nor its own
    // setting is switched on.
    EXPECT_EQ(Versteckt(), QStringList() << "PK-Note"
                                         << "LBAL-Note"
                                         << "AT-Note"
                                         << "AW-Note"
                                         << "AH-Note"
                                         << "Prognose/05"
                                         << "Ref/05"
                                         << "Dif/05"
                                         << "NP/05"
                                         << "PE/05"
                                         << "PE/20"
                                         << "GP");
}

TEST_F(Ansicht, Version05BlendetDie20SpaltenAus)
{
    DateiTabelle(1);
    KA().PruefOrdID = 0;
    T->SpaltenAnsichtAnwenden();
    const QStringList V = Versteckt();
    for (const QString& K : kNur20)
        EXPECT_TRUE(V.contains(K)) << K.toStdString();
    for (const QString& K : kNur05)
        EXPECT_FALSE(V.contains(K)) << K.toStdString();
    // PE/05 is hidden even under its own version, unlike Prognose/05, which stays visible.
    for (const char* K : {"Prognose/20", "Ref/20", "Dif/20", "NP/20", "PE/20", "PE/05"})
        EXPECT_TRUE(V.contains(QString::fromUtf8(K))) << K;
    EXPECT_FALSE(V.contains(QStringLiteral("Prognose/05")));
}

TEST_F(Ansicht, VergleichsansichtZeigtBeideVersionenUndGPNachEinstellung)
{
    DateiTabelle(1);
    KA().VergleichsAnsicht = true;
    Dat->Parameter.Allgemein.GPSpalteEinblenden = true;
    T->SpaltenAnsichtAnwenden();
    // With both versions shown and GP switched on, the two PE columns are all that remains hidden.
    EXPECT_EQ(Versteckt(), (QStringList{"PE/05", "PE/20"}));
}

TEST_F(Ansicht, HostBlendetReferenzspaltenAus)
{
    Modus(amND);
    T->KlassenTabelleEinrichten(StandardKopf(), false); // keeps every column
    Modus(amVarnik);
    // Even the comparison view does not bring Ref and Dif back in host mode. GP is hidden as well,
    // since its setting is not switched on here.
    KA().VergleichsAnsicht = true;
    T->SpaltenAnsichtAnwenden();
    EXPECT_EQ(Versteckt(), (QStringList{"Ref/05", "Dif/05", "PE/05", "Ref/20", "Dif/20", "PE/20", "GP"}));
}

TEST_F(Ansicht, LeereSpaltenAusblenden)
{
    DateiTabelle(2);
    KA().VergleichsAnsicht = true;
    KA().LeerSpaltenAusblenden = true;
    Dat->Parameter.Allgemein.GPSpalteEinblenden = true;
    Setze(1, QStringLiteral("Vorname"), QStringLiteral("Eva"));
    Setze(1, QStringLiteral("D"), QStringLiteral("3"));
    // A dash, with or without blanks, counts as empty. Column E holds nothing else and is hidden,
    // while the 4 in row 1 keeps column M despite the dash in row 2.
    Setze(2, QStringLiteral("E"), QStringLiteral(" - "));
    Setze(2, QStringLiteral("M"), QStringLiteral("-"));
    Setze(1, QStringLiteral("M"), QStringLiteral("4"));
    // A level column counts as empty if it says N throughout: PH has N in both rows and is hidden,
    // while the single E keeps CH. The full header is passed because these columns are looked up
    // by their unshortened text.
    T->SetzeZelle(1, T->CbH(QStringLiteral("PH-Niv//FI=8;"), true), QStringLiteral("N"));
    T->SetzeZelle(2, T->CbH(QStringLiteral("PH-Niv//FI=8;"), true), QStringLiteral("N"));
    T->SetzeZelle(1, T->CbH(QStringLiteral("CH-Niv//FI=7;"), true), QStringLiteral("N"));
    T->SetzeZelle(2, T->CbH(QStringLiteral("CH-Niv//FI=7;"), true), QStringLiteral("E"));
    T->SpaltenAnsichtAnwenden();
    const QStringList V = Versteckt();
    EXPECT_FALSE(V.contains(QStringLiteral("D-Note")));
    EXPECT_TRUE(V.contains(QStringLiteral("E-Note")));
    EXPECT_FALSE(V.contains(QStringLiteral("M-Note")));
    EXPECT_TRUE(V.contains(QStringLiteral("D-Niv")));
    EXPECT_TRUE(V.contains(QStringLiteral("PH-Niv")));
    EXPECT_FALSE(V.contains(QStringLiteral("CH-Niv")));
    EXPECT_FALSE(V.contains(QStringLiteral("Name"))); // columns 1 and 2 always stay
    EXPECT_FALSE(V.contains(QStringLiteral("Vorname")));
    // These columns have no content in this table either, but hiding empty columns does not touch
    // them.
    for (const char* K : {"JG", "Ä", "GP", "Prognose/05", "NP/20"})
        EXPECT_FALSE(V.contains(QString::fromUtf8(K))) << K;
}

TEST_F(Ansicht, SpaltenWerdenErstWiederGezeigt)
{
    DateiTabelle(1);
    // Hidden by hand and not by a setting. Applying the view starts from all columns shown, so
    // this does not survive the call.
    T->SetzeSpalteVersteckt(2, true);
    KA().VergleichsAnsicht = true;
    T->SpaltenAnsichtAnwenden();
    EXPECT_FALSE(T->SpalteVersteckt(2));
}

// The two entries exclude each other here: rows can be deleted in file mode, forms printed in host
// mode.
TEST_F(Ansicht, MenueeintraegeNachModus)
{
    Modus(amDatei);
    EXPECT_TRUE(T->ZeilenLoeschenMoeglich());
    EXPECT_FALSE(T->FormulardruckMoeglich());
    Modus(amVarnik);
    EXPECT_FALSE(T->ZeilenLoeschenMoeglich());
    EXPECT_TRUE(T->FormulardruckMoeglich());
}
