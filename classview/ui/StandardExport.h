#pragma once

class tKlassenTabelle;

// "Export" of the main window: the shown table in a format the user picks.
// Without a filter and with students marked only the marked ones go out; the
// mark column never does. False when nothing was exported.
bool Action_StandardExport(const tKlassenTabelle& Tabelle, bool FilterAktiv);
