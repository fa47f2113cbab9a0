/*
 * Wraps the class table in an export view and hands it to the grid exporter, after turning away a
 * table with nothing to export.
 */
#include "classview/ui/StandardExport.h"

#include "classview/ExportTitel.h"
#include "classview/KlassenTabelle.h"
#include "classview/ui/KlassenExportAnsicht.h"
#include "engine/Uhr.h"
#include "export/GridExport.h"

bool Action_StandardExport(const tKlassenTabelle& Tabelle, bool FilterAktiv)
{
    // Row 0 is the header, so a count of 1 means no students.
    if (Tabelle.KlasseIstLeer(true) || Tabelle.Zeilenzahl() <= 1)
        return false;
    const bool nurMarkierte = !FilterAktiv && !Tabelle.MarkierteZeilen().isEmpty();
    tKlassenExportAnsicht ansicht(Tabelle, nurMarkierte,
                                  KlassenExportTitel(Tabelle.Dat(), Tabelle.AktPruefOrdID(), tUhr::Jetzt()));
    return ExportiereGrid(ansicht, ExportFormat::Beibehalten, QString());
}
