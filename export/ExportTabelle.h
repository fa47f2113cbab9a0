#pragma once

#include <QColor>
#include <QList>
#include <QString>

// What the grid exports need of a table: the texts as shown, which rows and
// columns are shown, and the cell colours. The class table model and the
// smaller tables of the overviews implement it. Rows and columns count from
// 0 and include the header rows at the top.
class tExportTabelle
{
public:
    virtual ~tExportTabelle() = default;

    virtual int Zeilenzahl() const = 0;
    virtual int Spaltenzahl() const = 0;
    // The leading rows that form the header.
    virtual int Kopfzeilen() const { return 1; }

    // The text as the grid shows it; lines separated by "\n".
    virtual QString Anzeigetext(int Zeile, int Spalte) const = 0;
    virtual bool ZeileSichtbar(int Zeile) const
    {
        Q_UNUSED(Zeile);
        return true;
    }
    virtual bool SpalteSichtbar(int Spalte) const
    {
        Q_UNUSED(Spalte);
        return true;
    }

    // An invalid colour means: the default of the output (no fill, black).
    virtual QColor Hintergrundfarbe(int Zeile, int Spalte) const
    {
        Q_UNUSED(Zeile);
        Q_UNUSED(Spalte);
        return {};
    }
    virtual QColor Schriftfarbe(int Zeile, int Spalte) const
    {
        Q_UNUSED(Zeile);
        Q_UNUSED(Spalte);
        return {};
    }
    virtual bool Fett(int Zeile, int Spalte) const { return Zeile < Kopfzeilen() && Spalte >= 0; }

    // A line above the table in the formats that have room for one (PDF,
    // Word, RTF, HTML), naming what the table shows; never in CSV, Excel or
    // the clipboard, whose first row must stay the header. Empty: none.
    virtual QString Ueberschrift() const { return {}; }

    // Font of the whole table; empty / 0: the output's default.
    virtual QString Schriftart() const { return {}; }
    virtual int Schriftgroesse() const { return 0; }

    // A table that shows its rows page by page hands out all of them between
    // these two calls.
    virtual void ExportBeginnt() {}
    virtual void ExportEndet() {}

    QList<int> SichtbareZeilen() const;
    QList<int> SichtbareSpalten() const;
};
