#pragma once

#include <QString>

class tKlassenTabelle;

// What the commands that write many cells at once (bulk changes, find and
// replace) may touch. They never write the row key, the change marker, the
// host's stored value or the documentation texts: in host mode a changed
// "ID" would write back into another student. The fixed columns (mark,
// "ID", names) only when the caller allows it and a grade file is shown.
bool SpalteGeschuetzt(const tKlassenTabelle& Tabelle, int Spalte, bool FesteSpaltenErlaubt = false);

// Checks a value for a cell as an entry by hand would be checked; Wert then
// holds what the cell is to receive. "-" (subject not taught) is what grade,
// level and subject cells of the grid hold, so it passes there. On refusal
// Grund holds the text the edit would show.
bool ZielwertPruefen(tKlassenTabelle& Tabelle, int R, int Spalte, QString& Wert, QString& Grund);

// Writes a checked value and keeps the row's derived columns and the
// table's change state up to date; the change marker is the caller's.
void ZielwertSchreiben(tKlassenTabelle& Tabelle, int R, int Spalte, const QString& Wert);

// The column of a field name as a grade file names it (the raw header cut
// before "//"), or -1.
int SpalteDesFeldes(const tKlassenTabelle& Tabelle, const QString& Feld);
