#pragma once

#include "export/ExportTabelle.h"

class tKlassenTabelle;

// The class table as the grid exports see it: the rows and columns the window
// shows, never the mark column, and with NurMarkierte only the marked students.
// It filters what it hands out instead of hiding rows in the table, so the
// shown table stays as it is whatever the export does.
class tKlassenExportAnsicht : public tExportTabelle
{
public:
    tKlassenExportAnsicht(const tKlassenTabelle& Tabelle, bool NurMarkierte, QString Ueberschrift = {});

    int Zeilenzahl() const override;
    int Spaltenzahl() const override;
    QString Anzeigetext(int Zeile, int Spalte) const override;
    bool ZeileSichtbar(int Zeile) const override;
    bool SpalteSichtbar(int Spalte) const override;
    QColor Hintergrundfarbe(int Zeile, int Spalte) const override;
    QColor Schriftfarbe(int Zeile, int Spalte) const override;
    bool Fett(int Zeile, int Spalte) const override;
    QString Schriftart() const override;
    int Schriftgroesse() const override;
    QString Ueberschrift() const override { return FUeberschrift; }

private:
    const tKlassenTabelle& FTabelle;
    bool FNurMarkierte;
    QString FUeberschrift;
};
