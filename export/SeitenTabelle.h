#pragma once

#include <QList>
#include <QString>

class tExportTabelle;

// How a word processor is to lay out the table of a Word or RTF export on A4:
// every column as wide as its widest line, the page turned to landscape for
// wide tables, and the font made smaller until the table fits the page width,
// as the PDF export scales its table. Units are twips (1/1440 inch).
struct tSeitenTabelle
{
    bool Quer = false;
    int Papierbreite = 0;
    int Papierhoehe = 0;
    int Rand = 0;        // page margin on every side
    int Zellrand = 0;    // inner margin left and right of every cell
    int Halbpunkte = 20; // font size in half points
    QString Schriftart;
    QList<int> Breiten; // per visible column, margins included
};

tSeitenTabelle LegeSeitenTabelleAus(const tExportTabelle& Tabelle);
