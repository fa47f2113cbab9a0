/*
 * Sets, clears or flips row marks, either for the current row alone or in one pass over the rows
 * after the fixed ones. A row whose mark is Keine stays that way on both paths.
 */
#include "classview/Markieren.h"

#include "classview/KlassenTabelle.h"

namespace {

// Callers must rule out Keine first, because it would turn into An here.
tMarke Umgekehrt(tMarke Marke)
{
    return Marke == tMarke::An ? tMarke::Aus : tMarke::An;
}

} // namespace

void Markiere(tKlassenTabelle& Tabelle, tMarkieren Art)
{
    if (Art == tMarkieren::ZeileUmkehren) {
        const int zeile = Tabelle.AktuelleZeile();
        if (zeile >= Tabelle.FesteZeilen() && zeile < Tabelle.Zeilenzahl() && Tabelle.Marke(zeile) != tMarke::Keine)
            Tabelle.SetzeMarke(zeile, Umgekehrt(Tabelle.Marke(zeile)));
        return;
    }
    for (int zeile = Tabelle.FesteZeilen(); zeile < Tabelle.Zeilenzahl(); ++zeile) {
        if (Tabelle.ZeileVersteckt(zeile) || Tabelle.Marke(zeile) == tMarke::Keine)
            continue;
        switch (Art) {
        case tMarkieren::Alle: Tabelle.SetzeMarke(zeile, tMarke::An); break;
        case tMarkieren::Keinen: Tabelle.SetzeMarke(zeile, tMarke::Aus); break;
        // Reached by AlleUmkehren alone, as ZeileUmkehren has returned before the loop.
        default: Tabelle.SetzeMarke(zeile, Umgekehrt(Tabelle.Marke(zeile))); break;
        }
    }
}
