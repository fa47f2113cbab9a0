#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

class tKlassenTabelle;

// The auto filter of the grid: per column one chosen value; a row is shown
// when it holds the chosen value in every filtered column. The rows are
// hidden in the table itself, so marking keys, exports and group commands
// see the same rows the user sees.
class tAutoFilter
{
public:
    explicit tAutoFilter(tKlassenTabelle& Tabelle) : m_tabelle(Tabelle) {}

    // The values of a column, each once, sorted; an empty cell as "(leer)".
    QStringList Werte(int Spalte) const;
    // Wert empty: the column's filter goes.
    void Setze(int Spalte, const QString& Wert);
    void Entfernen();
    bool Aktiv() const { return !m_filter.isEmpty(); }
    QString Wert(int Spalte) const { return m_filter.value(Spalte); }

    static inline const QString Leer = QStringLiteral("(leer)");

private:
    void Anwenden();

    tKlassenTabelle& m_tabelle;
    QMap<int, QString> m_filter;
};
