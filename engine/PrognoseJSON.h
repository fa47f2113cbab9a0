#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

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
// The same document appended to Aus, ErsteMitglieder (whole member lines,
// each ending in "," and CR LF) standing first inside its braces.
void PrognoseJSONAnhaengen(tPrognoseBerechnung& PB, QByteArray& Aus, QByteArrayView ErsteMitglieder = {});
// A JSON string of the text, quotes included, appended as UTF-8.
void JSONTextAnhaengen(QByteArray& Aus, QStringView Text);

// A text as a JSON string, quotes included; other documents that stand beside
// this one (the batch tool's student) escape the same way.
QString JSONZeichenkette(QStringView Text);

// Writes a document to FileName atomically: a failed write keeps an existing
// file. On failure Fehler receives a German description of what failed.
[[nodiscard]] bool SchreibePrognoseJSON(const QByteArray& Dokument, const QString& FileName, QString& Fehler);
