/*
 * Opens the settings dialog for the main window and reports whether it was saved. A call picks the
 * settings store, notes the icon set, runs the dialog on the program's parameters and then
 * restyles the open windows if a saved change touched the icon set. Whether the design changed
 * stays in a field that callers can read until the next call resets it.
 */
#include "ancillary/ui/EinstellungsFenster.h"

#include "ancillary/EinstellungsHost.h"
#include "ancillary/ui/FQZ4Parameter.h"
#include "ancillary/ui/IconSetAnwenden.h"
#include "app/settings/EinstellungsSpeicher.h"
#include "app/settings/QZ4Dat.h"
#include "app/start/ModulStartParameter.h"

#include <optional>

tEinstellungsFenster::tEinstellungsFenster(tQZ4Dat& Dat, tEinstellungsHost& Host, tFensterDienste& Andere,
                                           tIconDat& Icons, std::function<tEinstellungsSpeicher*()> Speicher,
                                           std::function<QWidget*()> Eltern)
    : tWeiterleitendeFensterDienste(Andere), FDat(Dat), FHost(Host), FIcons(Icons), FSpeicher(std::move(Speicher)),
      FEltern(std::move(Eltern))
{
}

bool tEinstellungsFenster::Einstellungen()
{
    // Read before the dialog runs, because the dialog is handed the same FDat.Parameter and may
    // change it.
    const int iconsetVorher = FDat.Parameter.Allgemein.Iconset;
    bool offen = FHost.IstDatenbankOffen();
    FDesignGewechselt = false;
    // Before the start-up has its settings files (the first start), the
    // profiles go through files of the same folders.
    tEinstellungsSpeicher* speicher = FSpeicher ? FSpeicher() : nullptr;
    // Declared outside the if: speicher points into it, and it has to live until the dialog has
    // returned.
    std::optional<tEinstellungsSpeicher> eigener;
    if (!speicher) {
        const tModulStartParameter& sp = ModulStartParameter();
        tEinstellungsPfade pfade;
        pfade.Schulpath = sp.Schulpath;
        pfade.IniPath = sp.IniPath;
        pfade.DatPath = sp.DatPath;
        pfade.VarnikzentralModus = sp.VarnikzentralModus;
        speicher = &eigener.emplace(pfade);
    }
    const bool gespeichert = TFQZ4Parameter::Ausfuehren(FDat.Parameter, FDat.PrognoseBerechnung, FDesignGewechselt,
                                                        offen, FHost, speicher, FIcons, FEltern ? FEltern() : nullptr);
    if (gespeichert && FDat.Parameter.Allgemein.Iconset != iconsetVorher)
        WendeIconSetAufAlleFensterAn(FIcons, FDat.Parameter.Allgemein.Iconset, true);
    return gespeichert;
}
