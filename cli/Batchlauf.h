#pragma once

#include "cli/BatchOptionen.h"

#include <QByteArray>

// Exit codes of the batch tool.
namespace BatchStatus {
constexpr int Erfolg = 0;
constexpr int Aufruffehler = 2;
constexpr int EingabeNichtLesbar = 3;
constexpr int AusgabeFehler = 4;
constexpr int ZurueckschreibFehler = 5;
} // namespace BatchStatus

// Reads the grade table, computes every row under both regulation versions
// through the class table, and renders the requested output into Ausgabe.
// Problems are reported through the message facility; returns a BatchStatus.
int FuehreBatchlaufAus(const tBatchOptionen& Optionen, QByteArray& Ausgabe);

// Writes the output where the options say: standard output, or atomically
// into the file of "--ausgabe" (encrypted when it is a ".qz4c" grade file).
int SchreibeBatchAusgabe(const tBatchOptionen& Optionen, const QByteArray& Ausgabe);
