#pragma once

#include <QByteArray>
#include <QString>

class tPrognoseBerechnung;

// The forecast JSON document of the student in the calculator: the grades as
// entered, the current forecast, and separate evaluations of ESA, MSA and
// MSAQ. Members keep their fixed order, each subject object and each string
// array stands on one line; UTF-8 without byte-order mark, lines end in CR LF.
//
// Building it runs the evaluations on the calculator: afterwards it holds the
// documentation and result of the MSAQ evaluation, and the Org and Init
// snapshots hold the grades as entered. Callers that show the calculator
// afterwards recalculate first.
QByteArray PrognoseJSON(tPrognoseBerechnung& PB);

// Writes the document to FileName (atomically: a failed write keeps an
// existing file). With InZwischenablage the document also goes onto the
// clipboard through the installed tZwischenablageAnbindung, which then tells
// the user. True when all that was asked for succeeded; otherwise false, and
// Fehler (if given) receives a German description of what failed.
bool SchreibePrognoseJSON(tPrognoseBerechnung& PB, const QString& FileName, bool InZwischenablage,
                          QString* Fehler = nullptr);
