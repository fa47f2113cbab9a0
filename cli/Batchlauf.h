#pragma once

#include "cli/BatchOptionen.h"
#include "cli/BatchWorker.h"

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
// With Weiter, the json and text output are handed on as they are made and
// Ausgabe holds the rest. Problems are reported through the message
// facility; returns a BatchStatus.
int FuehreBatchlaufAus(const tBatchOptionen& Optionen, QByteArray& Ausgabe, const tAusgabeWeiter& Weiter = {});

// Writes the output where the options say: standard output, or atomically
// into the file of "--ausgabe" (encrypted when it is a ".qz4c" grade file).
int SchreibeBatchAusgabe(const tBatchOptionen& Optionen, const QByteArray& Ausgabe);

// The run and its output as the command line asks for them: a plain output
// file is written while the workers compute, atomically, so that a failed run
// leaves it as it was; standard output and encrypted files get the finished
// output. A partly failed write-back still writes what was computed.
int FuehreBatchlaufAusUndSchreibe(const tBatchOptionen& Optionen);
