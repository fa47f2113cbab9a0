#include "hostdb/Zeitlimits.h"

#include "app/start/LogDatei.h"

#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

int GueltigesZeitlimit(const QVariant& Einstellung)
{
    bool ok = false;
    const int sekunden = Einstellung.toString().trimmed().toInt(&ok);
    return ok && sekunden >= 1 && sekunden <= 3600 ? sekunden : kStandardZeitlimit;
}

namespace {

QStringList anweisungen(const QSqlDatabase& Db, int Sekunden)
{
    const QString s = QString::number(Sekunden);
    const QString ms = QString::number(qint64(Sekunden) * 1000);
    switch (Db.driver()->dbmsType()) {
    case QSqlDriver::SQLite:
        return {QStringLiteral("PRAGMA busy_timeout = ") + ms};
    case QSqlDriver::PostgreSQL:
        return {QStringLiteral("SET lock_timeout = ") + ms, QStringLiteral("SET statement_timeout = ") + ms};
    case QSqlDriver::MySqlServer:
        // max_statement_time is MariaDB's, max_execution_time MySQL's: each
        // server refuses the other's, which is harmless.
        return {QStringLiteral("SET SESSION innodb_lock_wait_timeout = ") + s,
                QStringLiteral("SET SESSION lock_wait_timeout = ") + s,
                QStringLiteral("SET SESSION max_statement_time = ") + s,
                QStringLiteral("SET SESSION max_execution_time = ") + ms};
    case QSqlDriver::MSSqlServer:
        return {QStringLiteral("SET LOCK_TIMEOUT ") + ms};
    default:
        return {};
    }
}

} // namespace

void SetzeZeitlimits(const QSqlDatabase& Db, int Sekunden)
{
    if (!Db.isOpen())
        return;
    const QStringList liste = anweisungen(Db, Sekunden);
    if (liste.isEmpty()) {
        SchreibeLog(QStringLiteral("Datenbank ") + Db.driverName() +
                    QStringLiteral(": keine Zeitlimits für Sperren und Anweisungen einstellbar"));
        return;
    }
    bool eines = false;
    for (const QString& sql : liste) {
        QSqlQuery q(Db);
        if (q.exec(sql))
            eines = true;
        else
            SchreibeLog(QStringLiteral("Zeitlimit nicht gesetzt: ") + sql + QStringLiteral(" (") +
                        q.lastError().text().trimmed() + u')');
    }
    if (!eines)
        SchreibeLog(QStringLiteral("Datenbank ") + Db.driverName() + QStringLiteral(": kein Zeitlimit gesetzt"));
}
