#pragma once

#include <QList>
#include <QString>

class tPrognoseBerechnung;

// One row of the subject-replacement grid: the module's subject, the host's
// subject that stands for it, its group and description.
struct tFachersetzungsZeile
{
    QString QZ4;
    QString Varnik;
    QString Gruppe;
    QString Beschreibung;

    bool operator==(const tFachersetzungsZeile&) const = default;
};

// The replacement for K in a text ";K=V;...": the value of the whole entry
// K (case-sensitive), not of the first place where K + "=" stands, so "E"
// finds nothing in ";GE=X;". Empty when there is none.
QString Fachersetzung(const QString& FachErsetzungen, const QString& K);

// One row per subject of the calculator's table with its replacement.
QList<tFachersetzungsZeile> FachersetzungsZeilen(const tPrognoseBerechnung& PB, const QString& FachErsetzungen);

// Back to text: K + "=" + V + ";" for every row with a replacement, the
// whole with a leading ";"; empty without any.
QString FachersetzungenText(const QList<tFachersetzungsZeile>& Zeilen);
