/*
 * Sizes the class table to the records read, resets the mark and change marker of each row, then
 * walks the columns of the target and pulls the data for each from the staging table. Because the
 * target drives the loop, a staging column that no target header asks for is passed over without
 * appearing in the result.
 */
#include "classview/LeistungsdatenZuordnung.h"

#include "classview/KlassenTabelle.h"
#include "classview/SpaltenKopf.h"

namespace {

const QString kAenderung = QStringLiteral("Ä");
const QString kNote = QStringLiteral("-Note");

} // namespace

tLeistungsdatenZuordnung OrdneLeistungsdatenZu(tKlassenTabelle& Ziel, const tTextTabelle& Staging)
{
    tLeistungsdatenZuordnung ergebnis;
    const int k = Staging.AnzahlDatensaetze();
    ergebnis.Datensaetze = k;
    // One row more than there are records, since row 0 holds the headers: 25 records need 26 rows.
    Ziel.SetzeGroesse(k + 1, Ziel.Spaltenzahl());
    const int aenderung = Ziel.CbH(kAenderung, true);
    for (int r = 1; r <= k; ++r) {
        Ziel.SetzeMarke(r, tMarke::Aus);
        // The file-mode form of the marker: an import always ends in a file table.
        if (aenderung >= 0)
            Ziel.SetzeZelle(r, aenderung, QStringLiteral("X"));
    }

    for (int c = 0; c < Ziel.Spaltenzahl(); ++c) {
        const QString roh = Ziel.RohKopf(c);
        if (roh.isEmpty() || roh == kAenderung)
            continue;
        QString schluessel = KopfOhneZusatz(roh);
        int quelle = Staging.SpalteZuKopf(schluessel);
        // After this retry the shortened key is also the one reported, so an unmatched "D-Note" is
        // listed as "D".
        if (quelle < 0 && schluessel.contains(kNote)) {
            schluessel = schluessel.left(schluessel.indexOf(kNote));
            quelle = Staging.SpalteZuKopf(schluessel);
        }
        if (quelle < 0) {
            if (!ergebnis.NichtZugeordnet.contains(schluessel))
                ergebnis.NichtZugeordnet.append(schluessel);
            continue;
        }
        ++ergebnis.Zugeordnet;
        for (int r = 1; r <= k; ++r)
            Ziel.SetzeZelle(r, c, Staging.Zelle(r, quelle));
    }
    return ergebnis;
}
