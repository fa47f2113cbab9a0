/*
 * Rebuilds the table from the loaded host class. The standard header is set up first, because the
 * column map and the calculator's field positions are derived from it; then each student's master
 * data, forecasts and grades are written row by row. Sorting follows once all rows are complete,
 * and the column view comes last.
 */
#include "classview/KlassenTabelle.h"

#include "app/settings/QZ4Dat.h"
#include "classview/SpaltenKopf.h"
#include "engine/PrognoseBerechnung.h"
#include "engine/PruefOrdnung.h"

// Filling the table from the host class data: one row per student, the grade
// rows mapped into the columns of the calculator rows they belong to.

void tKlassenTabelle::KlassendatenUebernehmen(tPrognoseBerechnung& PB)
{
    emit StatusText(QStringLiteral("Varnik-Daten werden verarbeitet - Bitte warten ... "));
    const tKlasseLeistungsdaten& Klasse = Dat().KlasseLeistungsdaten;
    {
        tKlammer K(*this);
        KlassenTabelleEinrichten(StandardKopf(), false);
        const std::array<tFachSpalten, MaxFaecher>& Spalten = FachSpaltenFuer(PB);
        PB.SetFachSpalten(SpaltenKopfText());
        // An empty class still gets one blank data row.
        SetzeGroesse(std::max(Klasse.AnzahlLD() + 1, 2), FSpaltenzahl);
        SetzeFesteSpalten(4);

        const int SpalteLBNW = CbH(QStringLiteral("LBNW"), false);
        const int SpalteLBAL = CbH(QStringLiteral("LBAL"), false);
        const int ZeileE = PB.GetFachIndexByFK(QStringLiteral("E"), false);
        const int ZeileWPU = PB.GetFachIndexByFK(QStringLiteral("WPU"), false);
        const int ZeileEGSN = PB.GetFachIndexByFK(QStringLiteral("EGSN"), false);

        for (int i = 1; i <= Klasse.AnzahlLD(); ++i) {
            const taKLeistungsDaten& S = *Klasse.Schueler(i);
            SetzeZelle(i, 1, QString::number(i));
            SetzeZelleByHeader(i, QStringLiteral("Name"), true, S.NachName);
            SetzeZelleByHeader(i, QStringLiteral("Vorname"), true, S.Vorname);
            SetzeZelleByHeader(i, QStringLiteral("LBNW"), false, S.LBNWNote);
            SetzeZelleByHeader(i, QStringLiteral("LBAL"), false, S.LBALNote);
            SetzeZelleByHeader(i, QStringLiteral("JG"), true, S.A_ASDJahrgang);

            // The stored documentation names the version it was computed under.
            const QString v = PruefOrdNummerAusText(S.PAErgebnis);
            SetzeZelleByHeader(i, QStringLiteral("P") + v, false, S.Abschluss);
            SetzeZelleByHeader(i, QStringLiteral("PE") + v, false, S.PAErgebnis);
            // The NP column follows the student's year and the school year, not the stored
            // documentation, so its version may differ from that of P and PE.
            const QString w = PruefOrdSuffixFuerJahrgang(S.A_Jahrgang, Dat().Schuljahr);
            SetzeZelleByHeader(i, QStringLiteral("NP") + w, false, S.MoeglNPFaecher);

            // Grades start as "-", and the loop below overwrites those the student has. LBNW and
            // LBAL are left out because their values were written above.
            for (int C = 1; C < FSpaltenzahl; ++C)
                if (Info(C).Note && C != SpalteLBNW && C != SpalteLBAL)
                    SetzeZelle(i, C, QStringLiteral("-"));

            for (const taNote& N : S.Noten) {
                // Entries with a Hochrechnung are finished subjects and do not fill a current
                // grade cell.
                if (N.Fach.isEmpty() || N.Hochrechnung != 0)
                    continue;
                int k = -1;
                // These two rows are found by course type, since the subject itself varies; the
                // subject code then goes into the row's subject column.
                if (N.KursArt == u"WPI") {
                    k = ZeileWPU;
                } else if (N.KursArt == u"EGSN") {
                    k = ZeileEGSN;
                } else {
                    k = PB.GetFachIndexByFK(N.Fach, true);
                    if (k < 1 && N.Fach == u"E5")
                        k = ZeileE;
                }
                if (k < 1)
                    continue;
                // Calculator rows count from 1, the array from 0, so row 3 is entry 2. A column of
                // -1 does not exist in this table.
                const tFachSpalten& Z = Spalten[k - 1];
                if (Z.FachSpalte != -1)
                    SetzeZelle(i, Z.FachSpalte, N.Fach);
                if (Z.NotenSpalte != -1)
                    SetzeZelle(i, Z.NotenSpalte, N.Note);
                if (Z.NivSpalte != -1 && (N.KursArt == u"E" || N.KursArt == u"G"))
                    SetzeZelle(i, Z.NivSpalte, N.KursArt);
            }
        }

        MarkenfelderErgaenzen();
        // Up to here row i belongs to host student i; sorting ends that, so it must stay behind
        // the loop.
        SortiereNachNamen();
        // Filling the table is not a change by the user.
        FVeraendert = false;
    }
    // Now that the grades are in place, a subject column with "-" in every row can be recognised
    // as empty.
    SpaltenAnsichtAnwenden();
    emit StatusText(QString());
    emit KlassendatenUebernommen();
}
