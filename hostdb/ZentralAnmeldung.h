#pragma once

#include "hostdb/records/Admindaten.h"

#include <QString>

class QSettings;

// What the central login needs besides the access record: the host's
// program folder (with trailing delimiter) and the connection string used
// when the library reports none.
struct tZentralKontext
{
    QString Programmverzeichnis;
    QString StandardCS;
};

// Login modes of VarnikzentralAnmeldung.
constexpr int kVarnikUAInteraktiv = 0; // the library's own dialog
constexpr int kVarnikUAParameter = 1;  // school number, login name and password of the record

// The installation's default central server. Its password has no default:
// an installation sets its own.
struct tVarnikzentralStandard
{
    QString Server; // server and instance
    QString Passwort;
};
tVarnikzentralStandard LiesVarnikzentralStandard(const QSettings& Einstellungen);
void SchreibeVarnikzentralStandard(QSettings& Einstellungen, const tVarnikzentralStandard& Standard);
QString VarnikzentralStandardCS(const tVarnikzentralStandard& Standard);

// The marker of a user whom the host has authenticated already.
inline QString VarnikzentralAuthentifiziert()
{
    return QStringLiteral("~");
}

// Logs the record's central user in through the host's access library and
// fills the record's folders and connection strings from it; on failure the
// record's Fehler says why. The library is unloaded before this returns.
bool VarnikzentralAnmeldung(tVarnikZugriff& A, int Modus, const tZentralKontext& K);

// The key-table connection string with the key-table file the host program
// folder holds, when the one named does not exist; empty when neither exists.
QString KorrigiereInternCS(const QString& C, const QString& Programmverzeichnis);
