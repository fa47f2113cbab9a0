#pragma once

#include "export/ExportTabelle.h"

#include <QHash>
#include <QList>
#include <QPoint>
#include <QSet>
#include <QStringList>

// A small in-memory table for the export tests: rows of texts, hidden rows
// and columns, cell colours, and a count of the export brackets.
class tTestTabelle : public tExportTabelle
{
public:
    explicit tTestTabelle(QList<QStringList> Zeilen) : m_zeilen(std::move(Zeilen)) {}

    int Zeilenzahl() const override { return int(m_zeilen.size()); }
    int Spaltenzahl() const override { return m_zeilen.isEmpty() ? 0 : int(m_zeilen.first().size()); }
    QString Anzeigetext(int Zeile, int Spalte) const override { return m_zeilen.at(Zeile).at(Spalte); }
    bool ZeileSichtbar(int Zeile) const override { return !VersteckteZeilen.contains(Zeile); }
    bool SpalteSichtbar(int Spalte) const override { return !VersteckteSpalten.contains(Spalte); }
    QColor Hintergrundfarbe(int Zeile, int Spalte) const override { return Hintergrund.value(QPoint(Spalte, Zeile)); }
    QColor Schriftfarbe(int Zeile, int Spalte) const override { return Schrift.value(QPoint(Spalte, Zeile)); }
    void ExportBeginnt() override { ++Beginne; }
    void ExportEndet() override { ++Ende; }

    QSet<int> VersteckteZeilen;
    QSet<int> VersteckteSpalten;
    QHash<QPoint, QColor> Hintergrund; // key: (column, row)
    QHash<QPoint, QColor> Schrift;
    int Beginne = 0;
    int Ende = 0;

private:
    QList<QStringList> m_zeilen;
};

// The class table in small: header, three students, a hidden helper column
// (index 1) and a filtered-out row (index 3).
inline tTestTabelle Klassentabelle()
{
    tTestTabelle t({
        {"Name", "ID", "Vorname", "D", "Bemerkung"},
        {"Müller", "17", "Lena", "2", "<b>&\"Förderung\""},
        {"Özdemir", "18", "Ali", "", "a;b"},
        {"Versteckt", "19", "X", "6", "gefiltert"},
        {"Weiß", "20", "Jörg", "10", "Zeile 1\nZeile 2"},
    });
    t.VersteckteSpalten = {1};
    t.VersteckteZeilen = {3};
    t.Hintergrund.insert(QPoint(3, 1), QColor(0xfa, 0xfe, 0xab));
    t.Schrift.insert(QPoint(3, 1), QColor(255, 0, 0));
    return t;
}
