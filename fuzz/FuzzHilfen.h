#pragma once

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

// What the fuzz targets share around the reader each of them drives. A target
// runs millions of inputs in one process: everything here is set up once and
// kept for the run.

// The input as a byte array of its own: readers may rely on the terminating
// zero a QByteArray guarantees.
QByteArray FuzzBytes(const uint8_t* Daten, size_t Groesse);

// Qt's application object with the German locale, as the programs start
// (needed where a reader asks for the program's folder).
void RichteFuzzAnwendungEin();

// Messages get the console's harmless answer without being printed: a
// message per input would bury libFuzzer's own output.
void UnterdrueckeMeldungen();

// The one temporary folder of the run, under $TMPDIR; removed at exit.
QString FuzzOrdner();

// Writes Daten as the file Name in FuzzOrdner() and returns its path.
QString SchreibeFuzzDatei(const QString& Name, const QByteArray& Daten);
