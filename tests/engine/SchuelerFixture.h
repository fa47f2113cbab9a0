#pragma once

#include "engine/PrognoseBerechnung.h"

#include <QString>
#include <QStringList>

// A student written compactly for the rule tests:
//   "D=3E;E=4G;M=2;WPU(F6)=3;LBNW=2-;CH=E"
// Entries are separated by ";" or blanks. Each is a row code (looked up
// without replacement), optionally the subject behind the row in brackets
// (the Fach field, e.g. the code of a WPU subject; "WPU()" empties it), "=", the grade text and
// optionally a trailing level "E" or "G". "CH=E" files a level without a grade.
struct tSchueler
{
    QString Noten;
    int PruefOrdID = 0;                      // 0 = KLW-SI 05, 1 = KLW-SI 20
    QString Jahrgang = QStringLiteral("09"); // as the host gives it: "08", "09", "10"
    int Halbjahr = 2;
};

// Fills the calculator the way the class loader does: everything cleared, the
// rows set with the Org and Init snapshots equal to the loaded values, the
// grade values derived from the grade texts, and the rows the version does not
// know marked. A code that names no row fails the calling test.
void FuelleSchueler(tPrognoseBerechnung& PB, const tSchueler& Schueler);
void FuelleSchueler(tPrognoseBerechnung& PB, const QString& Noten, int PruefOrdID = 0,
                    const QString& Jahrgang = QStringLiteral("09"), int Halbjahr = 2);

// Every row whose grade, grade value or level differs from its Init snapshot,
// as "code: field now/Init" entries; empty when the rows equal the snapshot.
QStringList AbweichungenVonInit(const tPrognoseBerechnung& PB);

// The documentation split into its lines (CR, and CR LF inside a plain-text line).
QStringList DokuZeilen(const tPrognoseBerechnung& PB);

// Whether any documentation line contains the text.
bool DokuEnthaelt(const tPrognoseBerechnung& PB, const QString& Text);
