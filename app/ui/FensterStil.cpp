/*
 * Builds the two fonts from the settings, each with a fallback for an empty name.
 */
#include "app/ui/FensterStil.h"

QFont BildschirmSchrift(const tFensterStilEinstellungen& Einstellungen)
{
    QFont schrift(Einstellungen.BildschirmFont.isEmpty() ? kRueckfallBildschirmFont : Einstellungen.BildschirmFont);
    // Without a size in the settings QFont keeps its own default.
    if (Einstellungen.FontSizeBF > 0)
        schrift.setPointSize(Einstellungen.FontSizeBF);
    return schrift;
}

QFont ErgebnisSchrift(const tFensterStilEinstellungen& Einstellungen)
{
    QFont schrift(Einstellungen.ErgebnisFont.isEmpty() ? kRueckfallErgebnisFont : Einstellungen.ErgebnisFont);
    schrift.setStyleHint(QFont::Monospace); // the results are laid out in columns
    // QFont needs a size above 0, so 0 or less becomes 12.
    schrift.setPointSize(Einstellungen.FontSizeEF > 0 ? Einstellungen.FontSizeEF : kRueckfallFontSizeEF);
    return schrift;
}
