#pragma once

class tKlassenTabelle;

// The marking keys of the grid. They act on the rows shown: rows a filter
// hides keep their marks.
enum class tMarkieren {
    Alle,          // Ctrl+A "Alle markieren"
    Keinen,        // Ctrl+K "Keinen markieren"
    AlleUmkehren,  // Ctrl+U "Alle Markierungen umkehren"
    ZeileUmkehren, // Ctrl+M "Markierung umkehren": the current row
};

void Markiere(tKlassenTabelle& Tabelle, tMarkieren Art);
