#pragma once

#include <QSqlDatabase>
#include <QSqlError>

// Why a write-back cannot go on with the next student: every further
// statement would fail the same way, or wait the same time limit again.
enum class tAbbruchGrund {
    Keiner,        // this statement failed; the next may succeed
    VerbindungWeg, // the connection to the server is lost
    Gesperrt,      // another user held a lock longer than the time limit, or a statement ran out of time
    Voll,          // the database cannot store anything more (disk full, read-only, I/O error)
};

// The reason in a failed statement's error. A connection that no longer
// answers a trivial statement counts as lost, whatever the error said; ask
// only after the transaction the statement ran in was rolled back.
tAbbruchGrund AbbruchGrundVon(const QSqlError& Fehler, const QSqlDatabase& Db);
