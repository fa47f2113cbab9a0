/*
 * Gives a test a competing transaction: the constructor starts a thread that opens its own
 * connection, runs the statements and holds the transaction open, and it returns once they have
 * run or failed. The test then works against the held locks, and the destructor waits for the
 * commit.
 */
#pragma once

#include "DemoHostKopie.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

#include <atomic>
#include <chrono>
#include <thread>

// Another user's transaction on the copy, in a thread of its own: it runs
// its statements, holds its locks for Halten, then commits.
class tAndererBenutzer
{
public:
    tAndererBenutzer(const tDemoHostKopie& Kopie, QStringList Anweisungen, std::chrono::milliseconds Halten)
        : m_faden([this, &Kopie, Anweisungen, Halten] {
              {
                  QSqlDatabase Db = Kopie.AndereVerbindung(QStringLiteral("anderer-benutzer"));
                  QSqlQuery Q(Db);
                  // BEGIN IMMEDIATE takes SQLite's write lock at once; a plain BEGIN would wait
                  // for the first write.
                  bool Ok =
                      Db.isOpen() && (Kopie.Art() == tDemoHostKopie::SQLite ? Q.exec(QStringLiteral("BEGIN IMMEDIATE"))
                                                                            : Db.transaction());
                  for (const QString& Sql : Anweisungen)
                      Ok = Ok && Q.exec(Sql);
                  if (!Ok)
                      m_fehler = Q.lastError().text() + Db.lastError().text();
                  // Set after a failure too, or the constructor would wait forever. m_fehler is
                  // written before it, so Fehler() can be read without a lock.
                  m_bereit = true;
                  std::this_thread::sleep_for(Halten);
                  if (Kopie.Art() == tDemoHostKopie::SQLite)
                      Q.exec(QStringLiteral("COMMIT"));
                  else
                      Db.commit();
                  // The query must let go of the connection before it is closed and, outside this
                  // block, removed.
                  Q = QSqlQuery();
                  Db.close();
              }
              QSqlDatabase::removeDatabase(QStringLiteral("anderer-benutzer"));
          })
    {
        while (!m_bereit)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ~tAndererBenutzer() { m_faden.join(); }
    const QString& Fehler() const { return m_fehler; }

private:
    std::atomic<bool> m_bereit{false};
    QString m_fehler;
    // Last member on purpose: the thread uses the two above as soon as it starts.
    std::thread m_faden;
};
