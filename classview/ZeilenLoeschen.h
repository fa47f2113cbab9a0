#pragma once

class tKlassenTabelle;

// "Zeilen löschen" of a grade file: the marked rows after one question, or
// the current row, asked like a single deletion when the settings want it.
// Every deletion is a change the save question knows of. Returns the number
// of rows deleted.
int ZeilenLoeschen(tKlassenTabelle& Tabelle);
