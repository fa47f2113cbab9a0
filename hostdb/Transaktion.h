#pragma once

#include <QSqlDatabase>
#include <QSqlError>

// One transaction on a connection: begun when made, rolled back when it
// ends without Bestaetigen. SQLite takes its write lock at the start, so a
// writer waits for another one before it has read anything (its busy
// timeout applies) instead of failing on the first change.
class tTransaktion
{
public:
    explicit tTransaktion(QSqlDatabase Db);
    ~tTransaktion();
    tTransaktion(const tTransaktion&) = delete;
    tTransaktion& operator=(const tTransaktion&) = delete;

    bool Begonnen() const { return m_offen; }
    // Commits; false (and rolled back) when the database refused.
    bool Bestaetigen();
    void Zuruecknehmen();
    // Why beginning or committing failed.
    const QSqlError& Fehler() const { return m_fehler; }

private:
    bool fuehre(const char* Sql);

    QSqlDatabase m_db;
    bool m_sqlite;
    bool m_offen = false;
    QSqlError m_fehler;
};
