#pragma once

#include "hostdb/records/KlasseLeistungsdaten.h"

// A grade entry of a history with just its subject and grade.
inline taNote TestNote(const QString& Fach, const QString& Wert)
{
    taNote n;
    n.Fach = Fach;
    n.Note = Wert;
    return n;
}
