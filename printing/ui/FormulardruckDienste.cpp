/*
 * Runs the Report-Explorer modally for the given students; host is declared before the window so
 * that it outlives it.
 */
#include "printing/ui/FormulardruckDienste.h"

#include "classview/HostRechte.h"
#include "printing/ReportHostDienste.h"
#include "printing/ui/ExplorerDruck.h"

void tFormulardruckDienste::Formulardruck(const tPrognoseDatenListe& PrognoseDaten, int Schuljahr, int Abschnitt)
{
    tReportHostAdapter host(FDM, FDat);
    TfQZ4ExplorerDruck fenster(FDat, PrognoseDaten, Schuljahr, Abschnitt, host, FRechte.IstVarnikAdmin(), FEltern);
    fenster.exec();
}
