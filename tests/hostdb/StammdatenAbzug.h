#pragma once

#include "app/settings/QZ4Dat.h"

#include <QStringList>

// Every master datum of the record as text lines ("dicSchueler 1001 NachName=Albers"),
// so two openings can be compared line by line and a difference reads plainly.
QStringList StammdatenAbzug(const tQZ4Dat& Dat);
