#pragma once

#include <QString>

class QChartView;
class QMenu;
class QPagedPaintDevice;
class QWidget;

// What the context menu of an overview's chart does with it.

// The chart on one page in portrait, as large as the page allows.
void DiagrammAufSeite(QChartView& Diagramm, QPagedPaintDevice& Ziel);
// The name a print of the chart carries: its title, which the print dialog
// proposes as the name of a PDF file, so without "/" and the like.
QString DiagrammDokumentname(const QChartView& Diagramm);
// Qt's print dialog, then the chart on the chosen printer.
void DiagrammDrucken(QChartView& Diagramm);
// The chart as PNG and as SVG, so that office programs and drawing programs
// can each take the form they paste best.
void DiagrammInZwischenablage(QChartView& Diagramm);
// PNG, SVG or PDF by the extension of the chosen file; a failed write keeps
// an existing file and says so. True when written.
bool DiagrammSpeichern(QChartView& Diagramm, const QString& Datei);
// Asks for the file and saves.
void DiagrammAlsBildSpeichern(QChartView& Diagramm, const QString& Vorschlag);

// "Drucken", "Zwischenablage" and "Als Bild speichern ..." into the menu.
void DiagrammBefehleEinfuegen(QMenu& Menue, QChartView& Diagramm, const QString& Vorschlag);
