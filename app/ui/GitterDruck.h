#pragma once

#include <QString>

class QWidget;
class tExportTabelle;

// What the print settings ("Druckeinstellungen") decide.
struct tGitterDruckEinstellungen
{
    QString Titel;          // heads the first page; empty for none
    bool Querformat = true; // forty columns and more want the width
    int Schriftgroesse = 7; // points, before the table is fitted to the page
    // A table narrower than the page is enlarged to its width (a wider one is
    // always reduced to it), so that a few columns do not stand in 7 points.
    bool AnSeitenbreite = true;
    bool Gitterlinien = true;
    bool Farben = true; // the grid's cell colours
};

// One print of a grid: the heading the settings offer, lines printed under
// it as they are (separated by CR LF or CR), the name the print job carries,
// and whether a cell's lines may break where the page wants (a text-rich grid)
// or only where the text breaks them (a wide grid of short values).
struct tGitterDruckAuftrag
{
    QString Titel;
    QString Vorspann;
    QString Dokumentname;
    bool OhneUmbruch = false;
};

// The grid as the settings want it printed, as an HTML document a print
// preview lays out; the header rows repeat on every page.
QString GitterDruckHtml(const tExportTabelle& Ansicht, const tGitterDruckEinstellungen& Einstellungen,
                        const tGitterDruckAuftrag& Auftrag);

// How much a narrow table may grow to reach the page width: 7 points become 17 at most.
inline constexpr double kMaxSeitenVergroesserung = 2.5;

// The print settings and then the preview ("Druckvorschau") with its print
// button. The settings but the title stay for the next print while the
// program runs, in every window that prints a grid.
void GitterDrucken(const tExportTabelle& Ansicht, const tGitterDruckAuftrag& Auftrag, QWidget* Eltern);
