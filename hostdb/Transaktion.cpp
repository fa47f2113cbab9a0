#include "hostdb/Transaktion.h"

#include <QSqlDriver>
#include <QSqlQuery>

tTransaktion::tTransaktion(QSqlDatabase Db) : m_db(std::move(Db)), m_sqlite(m_db.driverName() == u"QSQLITE")
{
    if (!m_db.isOpen()) {
        m_fehler =
            QSqlError(QStringLiteral("Die Datenbank ist nicht geöffnet."), QString(), QSqlError::ConnectionError);
        return;
    }
    // Qt's SQLite driver begins deferred, which takes the write lock only at
    // the first change.
    m_offen = m_sqlite ? fuehre("BEGIN IMMEDIATE") : m_db.transaction();
    if (!m_offen && !m_sqlite)
        m_fehler = m_db.lastError();
}

tTransaktion::~tTransaktion()
{
    Zuruecknehmen();
}

bool tTransaktion::fuehre(const char* Sql)
{
    QSqlQuery q(m_db);
    if (q.exec(QLatin1String(Sql)))
        return true;
    m_fehler = q.lastError();
    return false;
}

bool tTransaktion::Bestaetigen()
{
    if (!m_offen)
        return false;
    const bool ok = m_sqlite ? fuehre("COMMIT") : m_db.commit();
    if (!ok && !m_sqlite)
        m_fehler = m_db.lastError();
    if (ok)
        m_offen = false;
    else
        Zuruecknehmen();
    return ok;
}

void tTransaktion::Zuruecknehmen()
{
    if (!m_offen)
        return;
    m_offen = false;
    if (m_sqlite) {
        QSqlQuery q(m_db);
        q.exec(QStringLiteral("ROLLBACK"));
    } else {
        m_db.rollback();
    }
}
