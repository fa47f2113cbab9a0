#pragma once

#include <QHash>
#include <QString>

// The widths a user gave columns of the class grid by hand, by the column's
// raw header, so they hold for every class with that column and across runs
// (kept as one text in the window's settings). Columns nobody touched keep
// fitting their contents.
class tSpaltenbreiten
{
public:
    void Setze(const QString& Kopf, int Breite);
    // -1: no width of the user's.
    int Breite(const QString& Kopf) const { return m_breiten.value(Kopf, -1); }
    bool IstLeer() const { return m_breiten.isEmpty(); }

    // "Kopf=Breite" pairs, the header percent-encoded; unreadable pairs of a
    // hand-edited settings file are passed over.
    QString AlsText() const;
    static tSpaltenbreiten AusText(const QString& Text);

private:
    QHash<QString, int> m_breiten;
};
