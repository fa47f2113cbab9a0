#pragma once

#include "app/settings/QZ4Dat.h"

#include <QSqlDatabase>
#include <QString>
#include <QTemporaryDir>

#include <string>

// The password of every demo user (demo/README.md).
inline const QString kDemoPasswort = QStringLiteral("Demo-Schule-2024");

// A copy of the demo school's host database that a test may write to: the
// SQLite file copied into a folder of its own, or a fresh database on the
// test run's PostgreSQL or MariaDB server, filled from the demo text. A
// data-link file and the key tables lie beside it either way.
class tDemoHostKopie
{
public:
    enum tArt { SQLite, PostgreSQL, MariaDB };
    // For the names of parametrised tests.
    static std::string Name(tArt Art);
    // The MSDASQL string of the shared database "varnik" on the test run's
    // PostgreSQL or MariaDB server in the form a school writes: PostgreSQL
    // with the login inside the driver string, MariaDB with it as the
    // data-link file's User ID and Password. Empty when the server is missing.
    static QString ServerProvider(tArt Art);
    explicit tDemoHostKopie(tArt Art);
    ~tDemoHostKopie();

    tArt Art() const { return m_art; }
    bool Bereit() const { return m_fehlt.isEmpty(); }
    // Why the copy is not there (for the skip).
    const QString& Fehlt() const { return m_fehlt; }

    // A data record whose access leads to the copy.
    void Konfiguriere(tQZ4Dat& Dat) const;

    // The first column of the first row of a statement, read with the
    // engine's own command-line client (sqlite3 / psql / mariadb), not through Qt.
    QString Lies(const QString& Sql) const;
    // Runs a statement with the command-line client; false when it failed.
    bool Fuehre(const QString& Sql) const;

    // Stops the PostgreSQL database from answering: its connections end
    // and new ones are refused.
    void SperreDatenbank() const;

    // Another user's connection to the copy, under the connection name Name,
    // opened in the calling thread (Qt's connections stay in theirs).
    QSqlDatabase AndereVerbindung(const QString& Name) const;

private:
    QString client(const QString& Sql, bool& Ok) const;

    tArt m_art;
    QTemporaryDir m_ordner;
    QString m_fehlt;
    QString m_datenbank; // PostgreSQL: the database's name
    QString m_port;
    QString m_odbc; // PostgreSQL: the copy's ODBC driver string
};
