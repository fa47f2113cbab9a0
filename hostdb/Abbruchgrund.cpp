#include "hostdb/Abbruchgrund.h"

#include <QSqlQuery>
#include <QStringList>

namespace {

bool enthaeltEines(const QString& Text, std::initializer_list<const char*> Teile)
{
    for (const char* t : Teile)
        if (Text.contains(QLatin1String(t), Qt::CaseInsensitive))
            return true;
    return false;
}

// The native codes of the engines Qt speaks to directly; through ODBC the
// native codes are each driver's own, and only the text is reliable.
tAbbruchGrund ausDemCode(const QString& Treiber, const QString& Code)
{
    const auto eines = [&Code](std::initializer_list<const char*> Codes) {
        for (const char* c : Codes)
            if (Code == QLatin1String(c))
                return true;
        return false;
    };
    if (Treiber == u"QSQLITE") {
        // The extended codes carry the primary one in their low byte:
        // SQLITE_BUSY, SQLITE_LOCKED; SQLITE_READONLY, SQLITE_IOERR, SQLITE_FULL.
        bool ok = false;
        const int primaer = Code.toInt(&ok) & 0xff;
        if (ok && (primaer == 5 || primaer == 6))
            return tAbbruchGrund::Gesperrt;
        if (ok && (primaer == 8 || primaer == 10 || primaer == 13))
            return tAbbruchGrund::Voll;
    } else if (Treiber == u"QPSQL") {
        // lock_not_available, query_canceled, deadlock_detected; class 53, read-only transaction
        if (eines({"55P03", "57014", "40P01"}))
            return tAbbruchGrund::Gesperrt;
        if (Code.startsWith(QLatin1String("53")) || Code == u"25006")
            return tAbbruchGrund::Voll;
        if (Code.startsWith(QLatin1String("08")) || Code == u"57P01")
            return tAbbruchGrund::VerbindungWeg;
    } else if (Treiber == u"QMYSQL") {
        // lock wait timeout, deadlock, MariaDB's and MySQL's statement time; disk full
        if (eines({"1205", "1213", "1969", "3024"}))
            return tAbbruchGrund::Gesperrt;
        if (eines({"1021", "1114"}))
            return tAbbruchGrund::Voll;
        if (eines({"2006", "2013"}))
            return tAbbruchGrund::VerbindungWeg;
    }
    return tAbbruchGrund::Keiner;
}

tAbbruchGrund ausDemText(const QString& Text)
{
    if (enthaeltEines(Text, {"database is locked", "database table is locked", "lock timeout", "statement timeout",
                             "canceling statement", "deadlock", "Lock wait timeout", "max_statement_time",
                             "maximum statement execution time", "Lock request time out"}))
        return tAbbruchGrund::Gesperrt;
    if (enthaeltEines(Text, {"database or disk is full", "disk I/O error", "attempt to write a readonly database",
                             "No space left on device", "could not extend file", "read-only transaction"}))
        return tAbbruchGrund::Voll;
    if (enthaeltEines(Text, {"server closed the connection", "connection to server", "no connection to the server",
                             "Lost connection", "server has gone away", "Communication link failure",
                             "terminating connection"}))
        return tAbbruchGrund::VerbindungWeg;
    return tAbbruchGrund::Keiner;
}

bool antwortet(const QSqlDatabase& Db)
{
    if (!Db.isOpen())
        return false;
    QSqlQuery q(Db);
    return q.exec(QStringLiteral("SELECT 1")) && q.next();
}

} // namespace

tAbbruchGrund AbbruchGrundVon(const QSqlError& Fehler, const QSqlDatabase& Db)
{
    if (const tAbbruchGrund g = ausDemCode(Db.driverName(), Fehler.nativeErrorCode().trimmed());
        g != tAbbruchGrund::Keiner)
        return g;
    if (const tAbbruchGrund g = ausDemText(Fehler.databaseText() + u' ' + Fehler.driverText());
        g != tAbbruchGrund::Keiner)
        return g;
    // Qt's SQLite driver reports every failed step as a connection error, so
    // the kind alone proves nothing: the connection is asked.
    return antwortet(Db) ? tAbbruchGrund::Keiner : tAbbruchGrund::VerbindungWeg;
}
