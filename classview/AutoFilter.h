#pragma once

#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>

class tKlassenTabelle;

// The auto filter of the grid: per column the chosen values; a row is shown
// when it holds one of the chosen values in every filtered column. The rows are
// hidden in the table itself, so marking keys, exports and group commands
// see the same rows the user sees.
class tAutoFilter
{
public:
    explicit tAutoFilter(tKlassenTabelle& Tabelle) : m_tabelle(Tabelle) {}

    // The values of a column, each once, sorted; an empty cell as "(leer)".
    QStringList Werte(int Spalte) const;
    // No values: the column's filter goes.
    void Setze(int Spalte, const QStringList& Werte);
    void Entfernen();
    bool Aktiv() const { return !m_filter.isEmpty(); }
    bool IstGefiltert(int Spalte) const { return m_filter.contains(Spalte); }
    // The chosen values of a column; empty when it is not filtered.
    QStringList Gewaehlt(int Spalte) const;

    static inline const QString Leer = QStringLiteral("(leer)");

private:
    void Anwenden();

    tKlassenTabelle& m_tabelle;
    QMap<int, QSet<QString>> m_filter;
};
