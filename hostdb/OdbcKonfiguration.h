#pragma once

#include "hostdb/Verbindungstext.h"

#include <QString>

// unixODBC's own configuration files, read as unixODBC reads them: the
// drivers in odbcinst.ini (in ODBCSYSINI when set, else /etc), the data
// sources in the user's file (ODBCINI, else ~/.odbc.ini) before the system's
// odbc.ini.

// Whether a driver of that name is listed.
bool IstOdbcTreiberInstalliert(const QString& Name);

// The entry of a data source name as ODBC attributes ("Driver", "Server",
// ...), empty when no file lists it.
tVerbindungstext OdbcDatenquelle(const QString& Name);
