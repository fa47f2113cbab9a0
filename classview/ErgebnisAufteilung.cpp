/*
 * Works out which result panes are visible and how wide the grid beside them is, purely from the
 * values passed in.
 */
#include "classview/ErgebnisAufteilung.h"

namespace {

constexpr int MindestbreiteErgebnisse = 51;

bool Gespeichert(int Aufteilung)
{
    return Aufteilung > 0;
}

} // namespace

tErgebnisFenster SichtbareErgebnisse(const tErgebnisLage& L)
{
    if (!L.Anzeigen)
        return tErgebnisFenster::Keine;
    // Outside the comparison view at most one pane can show, because PruefOrdID cannot be 0 and 1
    // at once.
    const bool Zeige05 = !L.Leer05 && (L.Vergleichsansicht || L.PruefOrdID == 0);
    const bool Zeige20 = !L.Leer20 && (L.Vergleichsansicht || L.PruefOrdID == 1);
    if (Zeige05 && Zeige20)
        return tErgebnisFenster::Beide;
    if (Zeige05)
        return tErgebnisFenster::Nur05;
    if (Zeige20)
        return tErgebnisFenster::Nur20;
    return tErgebnisFenster::Keine;
}

int GitterbreiteNebenErgebnissen(int Aufteilung, int Gesamtbreite)
{
    // With a total of 900 and a stored width of 860 the panes would get 40, less than 51, so the
    // grid falls back to 600.
    if (!Gespeichert(Aufteilung) || Gesamtbreite - Aufteilung < MindestbreiteErgebnisse)
        return Gesamtbreite * 2 / 3;
    return Aufteilung;
}

int GitterbreiteBeimEinschalten(int Aufteilung, int Clientbreite)
{
    return Gespeichert(Aufteilung) ? Aufteilung : Clientbreite * 3 / 4;
}
