#pragma once

#include <QList>
#include <QString>

class tKlassenTabelle;

// The rows a group command works on: the marked rows in grid order, or the
// current row when none is marked (none when the current row holds no student).
QList<int> Gruppenzeilen(const tKlassenTabelle& Tabelle);

// How a row is named in the progress window.
QString ZeilenBezeichnung(const tKlassenTabelle& Tabelle, int R);
