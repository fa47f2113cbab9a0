#pragma once

#include "hostdb/records/Admindaten.h"

#include <QSqlDatabase>
#include <QString>

// How long a statement of the program may wait for a lock another user
// holds, and how long it may run, before the database gives up on it: a
// program setting in whole seconds.
inline const QString ZeitlimitSchluessel = QStringLiteral("Varnik/Zeitlimit");

// The setting's value, the default for a missing or unusable one (1 to 3600 seconds).
int GueltigesZeitlimit(const QVariant& Einstellung);

// Puts both limits on an open connection in the form its engine knows
// (SQLite's busy timeout, PostgreSQL's lock and statement timeouts, MariaDB's
// and MySQL's lock wait and statement time, SQL Server's lock timeout). An
// engine without such a setting keeps its own behaviour; that is logged.
void SetzeZeitlimits(const QSqlDatabase& Db, int Sekunden);
