#pragma once

#include <QString>

// The program's version as four numbers joined by "." (missing parts are 0),
// taken from the application's version; "?" when it has none.
QString ProgrammVersion();
QString ProgrammVersion(const QString& Version);
