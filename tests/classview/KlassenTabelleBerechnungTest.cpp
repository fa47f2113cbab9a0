/*
 * Runs the round trip from table row to calculator and back, and checks it against a second way of
 * filling the calculator. Both sides start from one parsed grade file: SetUp loads it into T and
 * keeps it in Datei, which Direkt reads by column header. On the table side the order is
 * Vorbereiten, copy in, BerechnePrognose, copy out, with the rule version set on T beforehand
 * because it selects the result columns. Further cases check that results read back unchanged and
 * that additional foreign languages do not alter the forecast of a table without a catalogue.
 */
#include "KlassenFixture.h"

#include "app/files/TrennTextLeser.h"
#include "app/settings/SetupPrognoseBerechnung.h"
#include "engine/Note.h"
#include "engine/PrognoseBerechnung.h"
#include "engine/Uhr.h"
#include "support/FesteUhr.h"

#include <gtest/gtest.h>

// The class table as the forecast run uses it: a row copied into the
// calculator, computed and copied back must give what the calculator gives
// for the same student filled directly from the grade file.

namespace {

class Berechnung : public tKlassenFixture
{
protected:
    void SetUp() override
    {
        tKlassenFixture::SetUp();
        const tTrennTextErgebnis Gelesen =
            LiesTrennTextAusDatei(QStringLiteral(QZ4_SOURCE_DIR "/demo/klasse-10a.qz4l"), u';');
        // A failed ASSERT in SetUp also keeps gtest from running the test body, so no case works
        // on an empty table.
        ASSERT_TRUE(Gelesen.Ok()) << qPrintable(Gelesen.Fehler);
        Datei = Gelesen.Tabelle;
        // As a grade file is opened: the file's columns start with "ID", the
        // mark column goes in front, the forecast columns are completed.
        Modus(amDatei);
        T->LadeTextTabelle(Datei);
        // Table columns now lie one to the right of the file's columns. Row numbers still agree,
        // with the header as row 0 in both, which is why Direkt can take the table's row number.
        T->SpalteEinfuegen(0, QString());
        T->MarkenfelderErgaenzen();
        T->PrognoseSpaltenErgaenzen();
    }
    // Built together with the fixture, so it is in place before SetUp and outlasts the test body.
    // Results that depend on the current date then stay the same from run to run.
    tFesteUhr m_uhr{QDateTime(QDate(2025, 3, 14), QTime(10, 30))};

    // Used by both ways of computing, so that a difference in the results can come just from how
    // the student was filled in.
    void Vorbereiten(tPrognoseBerechnung& PB) const
    {
        SetupPrognoseBerechnung(Dat->Parameter, PB, true);
        UebergibFachregeln(Dat->Parameter, PB);
    }

    // The student of file row Z, filled by hand from the file's own columns.
    void Direkt(int Z, int Version, tPrognoseBerechnung& PB) const
    {
        const QStringList Kopf = Datei.Kopf();
        // indexOf gives -1 for a header that does not exist. The subject columns are therefore
        // guarded with contains below, while Name, Vorname and JG have to be in the file.
        auto Wert = [&](const QString& Spalte) { return Datei.Zelle(Z, int(Kopf.indexOf(Spalte))); };
        Vorbereiten(PB);
        // 0 belongs to the columns ending in 05, 1 to those ending in 20, as with
        // SetzeAktPruefOrdID on the table side.
        PB.SetPruefOrdID(Version);
        PB.ClearFGNoten();
        PB.SetNachname(Wert(QStringLiteral("Name")));
        PB.SetVorName(Wert(QStringLiteral("Vorname")));
        PB.SetKlasse(QString());
        PB.SetASDJahrgang(Wert(QStringLiteral("JG")));
        for (int k = 1; k <= PB.AnzahlFaecher(); ++k) {
            // F is a copy and subjects count from 1. Changes reach the calculator through SetFach
            // at the end of the loop.
            tPFach F = PB.GetFach(k);
            // The headers are built from the subject's short name: D looks for "D-Note", "D-Niv"
            // and "D-Fach". A missing column leaves the calculator's own value in place.
            if (Kopf.contains(F.Kuerzel + QStringLiteral("-Note")))
                F.Note = Wert(F.Kuerzel + QStringLiteral("-Note"));
            if (Kopf.contains(F.Kuerzel + QStringLiteral("-Niv")))
                F.Niveau = Wert(F.Kuerzel + QStringLiteral("-Niv"));
            if (Kopf.contains(F.Kuerzel + QStringLiteral("-Fach")))
                F.Fach = Wert(F.Kuerzel + QStringLiteral("-Fach"));
            // Derived from the grade, so it has to follow the reading of F.Note. Org and Init then
            // receive the same values, so that the three states agree before the run.
            F.FGNote = NoteToFGNote(F.Note);
            F.Org.Note = F.Init.Note = F.Note;
            F.Org.FGNote = F.Init.FGNote = F.FGNote;
            F.Org.Niveau = F.Init.Niveau = F.Niveau;
            PB.SetFach(k, F);
        }
        PB.BerechnePrognose();
    }

    // Gives the first row in which both names match, starting below the header, or -1. A hit is
    // therefore greater than 0.
    int ZeileVon(const QString& Name, const QString& Vorname) const
    {
        for (int R = 1; R < T->Zeilenzahl(); ++R)
            if (Zelle(R, QStringLiteral("Name")) == Name && Zelle(R, QStringLiteral("Vorname")) == Vorname)
                return R;
        return -1;
    }

    // The file as parsed, without the added columns and without results. Direkt depends on it
    // staying that way.
    tTextTabelle Datei;
};

} // namespace

TEST_F(Berechnung, ZeileUeberDieTabelleWieDirektGerechnet)
{
    // Header plus 26 students.
    ASSERT_EQ(T->Zeilenzahl(), 27);
    // One calculator serves all rows and both versions. Anything left over from the previous
    // student would show as a difference to D, which is created anew for each row.
    tPrognoseBerechnung PB;
    for (int Version : {0, 1}) {
        T->SetzeAktPruefOrdID(Version);
        const QString v = Version == 0 ? QStringLiteral("05") : QStringLiteral("20");
        for (int R = 1; R < T->Zeilenzahl(); ++R) {
            // Taken anew for each row, so that the comparison below covers a single write-back.
            const tTextTabelle Vorher = T->AlsTextTabelle();
            Vorbereiten(PB);
            T->CopyasgKlasseToPrognoseBerechnung(R, PB);
            PB.BerechnePrognose();
            T->CopyPrognoseBerechnungToasgKlasse(R, PB, false);

            tPrognoseBerechnung D;
            Direkt(R, Version, D);
            // Stops at a direct result of pND, since two sides agreeing on that would prove
            // little.
            ASSERT_NE(D.Prognose(), pND);
            EXPECT_EQ(Zelle(R, QStringLiteral("P") + v), D.PrognoseAsString()) << R;
            EXPECT_EQ(Zelle(R, QStringLiteral("PE") + v), D.PrognoseErgebnis()) << R;
            EXPECT_EQ(Zelle(R, QStringLiteral("NP") + v), D.GetNPFaecher(pOA)) << R;
            EXPECT_TRUE(T->HatAenderungsvermerk(R));

            // Nothing else of the table moved, apart from the derived columns.
            const tTextTabelle Nachher = T->AlsTextTabelle();
            // In the first round the skipped columns are those ending in "/05", plus Ä and GP. In
            // the second round the "/05" columns are compared again, so computing version 20 must
            // leave the earlier results alone. Comparing whole columns also catches a write into
            // another student's row.
            for (int C = 0; C < T->Spaltenzahl(); ++C) {
                const QString Kopf = T->AnzeigeKopfDerSpalte(C);
                if (Kopf.endsWith(u'/' + v) || Kopf == u"Ä" || Kopf == u"GP")
                    continue;
                for (int Z = 0; Z < T->Zeilenzahl(); ++Z)
                    ASSERT_EQ(Nachher.Zelle(Z, C), Vorher.Zelle(Z, C)) << "Zeile " << Z << ", " << Kopf.toStdString();
            }
        }
    }
    // The demo's favourable-comparison student: MSA under 05, EESA under 20.
    const int Ali = ZeileVon(QStringLiteral("Günther"), QStringLiteral("Ali"));
    ASSERT_GT(Ali, 0);
    EXPECT_EQ(Zelle(Ali, QStringLiteral("P05")), QStringLiteral("MSA"));
    EXPECT_EQ(Zelle(Ali, QStringLiteral("P20")), QStringLiteral("EESA"));
    // GP compares both versions, so it can be checked just after the loop has computed the two of
    // them.
    EXPECT_EQ(Zelle(Ali, QStringLiteral("GP")), QStringLiteral("X"));
    const int Nele = ZeileVon(QStringLiteral("Friedrich"), QStringLiteral("Nele"));
    EXPECT_EQ(Zelle(Nele, QStringLiteral("GP")), QString());
}

TEST_F(Berechnung, ErgebnisWiederEingelesenUndZurueckAendertNichts)
{
    tPrognoseBerechnung PB;
    for (int R = 1; R < T->Zeilenzahl(); ++R) {
        Vorbereiten(PB);
        T->CopyasgKlasseToPrognoseBerechnung(R, PB);
        PB.BerechnePrognose();
        T->CopyPrognoseBerechnungToasgKlasse(R, PB, false);
    }
    // Removes the marks of the first run, so that HatAenderungen below reports on the second pass
    // alone. It has to come before the snapshot, because the mark is a column of the table too.
    T->SetzeAenderungsvermerk(QString(), 0, true);
    const tTextTabelle Vorher = T->AlsTextTabelle();
    for (int R = 1; R < T->Zeilenzahl(); ++R) {
        // No computation in between: the stored results travel into the calculator and straight
        // back. The last argument of the copy back is true here, and false after a computation.
        T->CopyasgKlasseToPrognoseBerechnung(R, PB);
        T->CopyPrognoseBerechnungToasgKlasse(R, PB, true);
    }
    EXPECT_EQ(T->AlsTextTabelle(), Vorher);
    EXPECT_FALSE(T->HatAenderungen());

    // Computing again with the same grades finds nothing changed either.
    for (int R = 1; R < T->Zeilenzahl(); ++R) {
        Vorbereiten(PB);
        T->CopyasgKlasseToPrognoseBerechnung(R, PB);
        PB.BerechnePrognose();
        T->CopyPrognoseBerechnungToasgKlasse(R, PB, false);
    }
    // The snapshot includes the column Ä, so a newly set change mark would show here as well.
    EXPECT_EQ(T->AlsTextTabelle(), Vorher);
}

// A file table has no subject catalogue: the usual additional foreign languages
// reach the calculator through the set-up every front end uses.
TEST_F(tKlassenFixture, ZusaetzlicheFremdspracheOhneKatalogZaehltNicht)
{
    DateiTabelle(2);
    // Both records get the same grades, 4 in D and M, 5 in BI and EK. They differ in where the
    // additional language with its 5 sits: WPU in row 1, EF1 in row 2.
    for (int R : {1, 2}) {
        Setze(R, QStringLiteral("JG"), QStringLiteral("09"));
        for (const char* Fach : {"D", "M"})
            Setze(R, QString::fromLatin1(Fach), QStringLiteral("4"));
        for (const char* Fach : {"BI", "EK"})
            Setze(R, QString::fromLatin1(Fach), QStringLiteral("5"));
    }
    Setze(1, QStringLiteral("WPU-Fach"), QStringLiteral("F6"));
    Setze(1, QStringLiteral("WPU"), QStringLiteral("5"));
    Setze(2, QStringLiteral("EF1-Fach"), QStringLiteral("S8"));
    Setze(2, QStringLiteral("EF1"), QStringLiteral("5"));

    tPrognoseBerechnung PB;
    SetupPrognoseBerechnung(Dat->Parameter, PB, true);
    UebergibFachregeln(Dat->Parameter, PB);
    // Set after the set-up, so that this year stands whatever the set-up chose; this case has no
    // fixed clock.
    PB.SetSchuljahr(2023);
    for (int Version : {0, 1}) {
        // The calculator is set up once for the four runs and is not told the version directly; it
        // arrives with the copied row.
        T->SetzeAktPruefOrdID(Version);
        const QString v = Version == 0 ? QStringLiteral("05") : QStringLiteral("20");
        for (int R : {1, 2}) {
            T->CopyasgKlasseToPrognoseBerechnung(R, PB);
            PB.BerechnePrognose();
            T->CopyPrognoseBerechnungToasgKlasse(R, PB, false);
            EXPECT_EQ(Zelle(R, QStringLiteral("P") + v), QStringLiteral("ESA"))
                << "Zeile " << R << ", " << qPrintable(v);
            // An empty list goes with the plain ESA: the 5 in the additional language must not
            // turn up here either.
            EXPECT_EQ(Zelle(R, QStringLiteral("NP") + v), QString()) << "Zeile " << R << ", " << qPrintable(v);
        }
    }
}
