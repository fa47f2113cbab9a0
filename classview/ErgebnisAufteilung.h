#pragma once

#include <QtGlobal>

// Which result panes beside the class grid are shown.
enum class tErgebnisFenster : quint8 {
    Keine, // the grid takes the whole width
    Nur05,
    Nur20,
    Beide, // 05 above, 20 below
};

// What decides the panes for the current row.
struct tErgebnisLage
{
    bool Anzeigen = false; // view option "Prognosergebnis anzeigen"
    bool Leer05 = true;    // the row's KLW-SI 05 documentation is empty
    bool Leer20 = true;
    bool Vergleichsansicht = false;
    int PruefOrdID = 0; // version in force: 0 = KLW-SI 05, 1 = KLW-SI 20
};

// A pane with text is shown when the comparison view is on or its version
// is in force; empty panes never are.
tErgebnisFenster SichtbareErgebnisse(const tErgebnisLage& Lage);

// The grid's width while panes are shown beside it, out of the width grid and
// panes share: the width the user last gave it (Aufteilung, stored with the
// window; 0 or less = none), or two thirds when none is stored or the panes
// would keep fewer than 51 pixels.
int GitterbreiteNebenErgebnissen(int Aufteilung, int Gesamtbreite);

// The grid's width when the panes are switched on: the stored one, or three
// quarters of the window's client width when none is stored.
int GitterbreiteBeimEinschalten(int Aufteilung, int Clientbreite);
