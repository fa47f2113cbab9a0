#pragma once

#include <QString>

class QDateTime;

// The optional log file (start parameter "LOG="): one line per call, appended
// and closed at once so that the lines survive a crash. A log that cannot be
// written must never disturb the program: such lines are dropped silently.

// Appends a line to the log file of the run (LogFN of the start parameters).
void SchreibeLog(const QString& Text);

// Appends a line to the given log file; nothing without a usable file name.
void SchreibeLog(const QString& LogFN, const QString& Text);

// "date time: text", date and time in the system's short date and long time
// formats (without time zone).
QString LogZeile(const QDateTime& Zeitpunkt, const QString& Text);

// The file name is set, its folder exists and it holds no invalid characters.
bool IstLogDateiBrauchbar(const QString& LogFN);

// Name of the log file used when "LOG=" is missing but this file exists in
// the system temp folder.
inline constexpr char ErsatzLogDateiname[] = "VarnikExtMod.log";
