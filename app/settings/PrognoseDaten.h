#pragma once

#include "engine/PFach.h"

#include <QMap>
#include <QString>

// One marked student's forecast data as the form printing receives them.
struct tPrognoseDaten
{
    QString Nachname;
    QString Vorname;
    QString Klasse;
    int AnzahlFaecher = 0;
    tPFaecher Faecher; // rows 1..AnzahlFaecher of the calculator
    QString NPFaecher;
    QString Prognose;         // short text
    QString PrognoseErgebnis; // documentation text
    int VarnikSchuelerIDx = -1;
};

// Keyed 0, 1, 2, ... in the order of the class table's rows.
using tPrognoseDatenListe = QMap<int, tPrognoseDaten>;
