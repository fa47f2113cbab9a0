#pragma once

#include <QString>

// Where a host connection string leads on this system: the Qt SQL driver and
// what it is opened with. Derived from a copy of the string; the string
// itself stays as the host's layer builds it.
struct tQtZiel
{
    QString Treiber;       // "QSQLITE" or "QODBC"
    QString Datenbankname; // file, ODBC string or DSN name
    QString Benutzer;      // only for a DSN; a driver string carries its own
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
tQtZiel OrdneProviderZu(const QString& CS, const QString& Basisordner, bool NurLesen);

// Whether unixODBC knows a driver of that name (its odbcinst.ini, in
// ODBCSYSINI when set).
bool IstOdbcTreiberInstalliert(const QString& Name);

// The first 16 bytes of the file are "SQLite format 3\0".
bool IstSQLiteDatei(const QString& Datei);
