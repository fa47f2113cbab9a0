#pragma once

#include <QString>

class QWidget;
class tExportTabelle;
class tKlassenTabelle;

// What the print settings ("Druckeinstellungen") decide.
struct tKlassenDruckEinstellungen
{
    QString Titel;          // heads the first page; empty for none
    bool Querformat = true; // forty columns and more want the width
    int Schriftgroesse = 7; // points
    bool Gitterlinien = true;
    bool Farben = true; // the grid's cell colours
};

// "Klassenübersicht drucken": the grid as shown, without the hidden columns,
// the mark column and the change marker "Ä", as an HTML document a print
// preview lays out; the header row repeats on every page.
QString KlassenuebersichtHtml(const tKlassenTabelle& Tabelle, const tKlassenDruckEinstellungen& Einstellungen);

// The print settings and then the preview ("Druckvorschau") with its print
// button. Nothing for a table without students. The settings but the title
// stay for the next print while the program runs.
void KlassenuebersichtDrucken(const tKlassenTabelle& Tabelle, const QString& Titel, QWidget* Eltern);

// Any grid through the same settings and preview; Vorspann (lines separated
// by CR LF or CR) stands under the heading, as it is.
void GitterDrucken(const tExportTabelle& Ansicht, const QString& Vorspann, const QString& Dokumentname,
                   QWidget* Eltern);
