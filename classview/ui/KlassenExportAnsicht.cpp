/*
 * Answers an export's questions about the class table by passing them on to it, and decides only
 * which rows and columns take part. The table is held by reference and has to outlive the view.
 */
#include "classview/ui/KlassenExportAnsicht.h"

#include "classview/KlassenTabelle.h"
#include "export/Farbe.h"

namespace {

// A missing value becomes an invalid QColor, which stands for no colour of its own.
QColor Farbe(const tFarbwert& Wert)
{
    return Wert ? FarbeAusFarbwert(*Wert) : QColor();
}

} // namespace

tKlassenExportAnsicht::tKlassenExportAnsicht(const tKlassenTabelle& Tabelle, bool NurMarkierte, QString Ueberschrift)
    : FTabelle(Tabelle), FNurMarkierte(NurMarkierte), FUeberschrift(std::move(Ueberschrift))
{
}

int tKlassenExportAnsicht::Zeilenzahl() const
{
    return FTabelle.Zeilenzahl();
}

int tKlassenExportAnsicht::Spaltenzahl() const
{
    return FTabelle.Spaltenzahl();
}

QString tKlassenExportAnsicht::Anzeigetext(int Zeile, int Spalte) const
{
    return FTabelle.Anzeigetext(Zeile, Spalte);
}

bool tKlassenExportAnsicht::ZeileSichtbar(int Zeile) const
{
    // Checked first, so a hidden row stays out even when it is marked. The header rows pass the
    // mark filter, otherwise an export of marked students would lose its captions.
    if (FTabelle.ZeileVersteckt(Zeile))
        return false;
    return !FNurMarkierte || Zeile < Kopfzeilen() || FTabelle.IstMarkiert(Zeile);
}

bool tKlassenExportAnsicht::SpalteSichtbar(int Spalte) const
{
    return Spalte != 0 && !FTabelle.SpalteVersteckt(Spalte);
}

QColor tKlassenExportAnsicht::Hintergrundfarbe(int Zeile, int Spalte) const
{
    return Farbe(FTabelle.Hintergrundfarbe(Zeile, Spalte));
}

QColor tKlassenExportAnsicht::Schriftfarbe(int Zeile, int Spalte) const
{
    return Farbe(FTabelle.Schriftfarbe(Zeile, Spalte));
}

bool tKlassenExportAnsicht::Fett(int Zeile, int Spalte) const
{
    return FTabelle.Fett(Zeile, Spalte);
}

QString tKlassenExportAnsicht::Schriftart() const
{
    return FTabelle.Schriftart();
}

int tKlassenExportAnsicht::Schriftgroesse() const
{
    return FTabelle.Schriftgroesse();
}
