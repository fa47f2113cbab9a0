#pragma once

#include "hostdb/records/Admindaten.h"

#include <QString>

// The connection strings of the host database and of the key-table database
// as the host's own layer builds them. They stay in this form in the access
// record; the Qt connection is derived from a copy (ProviderZuordnung.h).
// Values that come from the configuration (file names, user, password) are
// quoted where they could otherwise end the value, so a password holding
// ";Data Source=x" stays a password.

// The value after "Data Source=" (found case-sensitively) up to the next
// ";" ends in ".MDB" in any letter case; without that ";" it is no MDB string.
bool IstMDBVerbindung(const QString& CS);

// "Provider=Microsoft.Jet.OLEDB.4.0;Data Source=<file>;Mode=ReadWrite;Persist Security Info=False"
QString MDBVerbindungstext(const QString& Datei);

// Ensures the closing ";" and appends the credentials: the Jet database
// password for an Access file (IstMDBDatei true), else "User ID=...;" and
// "Password=...;" of the database user, also when they are empty.
void ErgaenzeVerbindungstext(tVarnikZugriff& Zugriff, const QString& JetDatenbankPasswort);

// The key-table database's string: C when given, else the read-only Jet
// string for F; then ";" ensured and the Jet database password appended.
QString InternVerbindungstext(const QString& Datei, const QString& CS, const QString& JetDatenbankPasswort);
