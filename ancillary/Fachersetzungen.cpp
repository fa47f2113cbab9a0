/*
 * Converts the subject replacements between their settings text and the grid rows. Rows follow the
 * calculator's subject table, so only its subjects survive the way through the grid.
 */
#include "ancillary/Fachersetzungen.h"

#include "engine/PrognoseBerechnung.h"

QString Fachersetzung(const QString& FachErsetzungen, const QString& K)
{
    // An empty K would otherwise match an entry such as "=X".
    if (K.isEmpty())
        return {};
    for (const QString& eintrag : FachErsetzungen.split(u';')) {
        const qsizetype gleich = eintrag.indexOf(u'=');
        if (gleich >= 0 && eintrag.left(gleich) == K)
            return eintrag.mid(gleich + 1);
    }
    return {};
}

QList<tFachersetzungsZeile> FachersetzungsZeilen(const tPrognoseBerechnung& PB, const QString& FachErsetzungen)
{
    QList<tFachersetzungsZeile> zeilen;
    // Subjects are numbered from 1, with AnzahlFaecher() as the last valid index.
    for (int i = 1; i <= PB.AnzahlFaecher(); ++i) {
        const tPFach fach = PB.GetFach(i);
        zeilen.append({fach.Kuerzel, Fachersetzung(FachErsetzungen, fach.Kuerzel), fach.Gruppe, fach.Bezeichnung});
    }
    return zeilen;
}

QString FachersetzungenText(const QList<tFachersetzungsZeile>& Zeilen)
{
    QString text;
    for (const tFachersetzungsZeile& z : Zeilen)
        if (!z.Varnik.isEmpty())
            text += z.QZ4 + QLatin1Char('=') + z.Varnik + QLatin1Char(';');
    text = text.trimmed();
    // Rows D with DE and E without a replacement give ";D=DE;".
    return text.isEmpty() ? text : QLatin1Char(';') + text;
}
