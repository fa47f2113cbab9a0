/*
 * Opens the two overview windows as modal dialogs. Each lives on the stack and exec() returns only
 * when it is closed, so references to the caller's data hold for the window's whole life.
 */
#include "overviews/ui/UebersichtsDienste.h"

#include "hostdb/LernabschnittLeistungsdaten.h"
#include "overviews/ui/FLDUebersicht.h"
#include "overviews/ui/FPDUebersicht.h"

#include <QApplication>

void tUebersichtsFensterDienste::PrognosenUebersicht(const tProgKlassenStat& Statistik, const QStringList& Liste)
{
    TFPDUebersicht fenster(FDat, Statistik, Liste, FHauptfenster);
    fenster.exec();
}

void tUebersichtsHostDienste::Leistungsdatenuebersicht(const tLDUebersichtAuftrag& Auftrag)
{
    TDMQZ4& dm = FDM;
    const tQZ4Dat& dat = FDat;
    // Captures by reference, which works because the window using it is gone before this method
    // returns.
    const auto leser = [&dm, &dat](int SID, tSchuelerLeistungsdaten& Historie) {
        // The whole history, also periods without a forecast.
        return GetSchuelerLeistungsdaten(dm, dat, SID, false, false, Historie);
    };
    // Over the single analysis that asked for it.
    TFLDUebersicht fenster(FDat, leser, Auftrag.SID, Auftrag.NachVorName, QApplication::activeWindow());
    fenster.exec();
}
