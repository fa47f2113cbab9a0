/*
 * Chooses the rows for a group command and builds the label under which each appears in the
 * progress display.
 */
#include "classview/Gruppenzeilen.h"

#include "classview/KlassenTabelle.h"

QList<int> Gruppenzeilen(const tKlassenTabelle& Tabelle)
{
    QList<int> Zeilen = Tabelle.MarkierteZeilen();
    if (!Zeilen.isEmpty())
        return Zeilen;
    // Row 0 is the header, and the current row may lie outside the table; both leave the list
    // empty.
    const int R = Tabelle.AktuelleZeile();
    if (R >= 1 && R < Tabelle.Zeilenzahl())
        Zeilen.append(R);
    return Zeilen;
}

QString ZeilenBezeichnung(const tKlassenTabelle& Tabelle, int R)
{
    return Tabelle.GetCellByHeader(R, QStringLiteral("Name"), false) + QStringLiteral(", ") +
           Tabelle.GetCellByHeader(R, QStringLiteral("Vorname"), false);
}
