#pragma once

#include "app/ui/GitterDruck.h"

#include <QString>

class QWidget;
class tKlassenTabelle;

// "Klassenübersicht drucken": the grid as shown, without the hidden columns,
// the mark column and the change marker "Ä", as an HTML document a print
// preview lays out; the header row repeats on every page.
QString KlassenuebersichtHtml(const tKlassenTabelle& Tabelle, const tGitterDruckEinstellungen& Einstellungen);

// The print settings and then the preview ("Druckvorschau") with its print
// button. Nothing for a table without students.
void KlassenuebersichtDrucken(const tKlassenTabelle& Tabelle, const QString& Titel, QWidget* Eltern);
