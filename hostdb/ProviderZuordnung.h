#pragma once

#include "hostdb/OdbcKonfiguration.h"

#include <QString>

// Where a host connection string leads on this system: the Qt SQL driver and
// what it is opened with. Derived from a copy of the string; the string
// itself stays as the host's layer builds it.
struct tQtZiel
{
    QString Treiber;       // "QSQLITE", "QPSQL", "QMYSQL" or "QODBC"
    QString Datenbankname; // file, database on the server, ODBC string or DSN name
    QString Server;        // the server drivers only
    int Port = -1;         // -1: the driver's default
    QString Benutzer;      // for a server or a DSN; an ODBC driver string carries its own
    QString Passwort;
    QString Optionen; // connect options of the driver
    bool NurLesen = false;
    QString Fehler; // why it cannot be opened (German); empty when it can

    bool Gueltig() const { return Fehler.isEmpty(); }
    // What the connection leads to, without secrets: for the log, and to
    // tell whether two openings reach the same database.
    QString Beschreibung() const;
};

// Maps the string. Basisordner resolves a relative Data Source (the folder of
// the data-link file); NurLesen opens the database read-only (the key tables).
// An MSDASQL string or DSN whose ODBC driver is PostgreSQL's or MariaDB's
// (MySQL's) goes to Qt's own driver for that server; any other stays on ODBC.
tQtZiel OrdneProviderZu(const QString& CS, const QString& Basisordner, bool NurLesen);

// The first 16 bytes of the file are "SQLite format 3\0".
bool IstSQLiteDatei(const QString& Datei);
