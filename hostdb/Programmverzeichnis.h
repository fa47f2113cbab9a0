#pragma once

#include "app/start/ModulStartParameter.h"

#include <QString>

class QSettings;

// The host's program folder (with trailing delimiter; empty when unknown):
// the handed-over folder in central mode, else the configured one.
QString GetVarnikProgrammverzeichnis(const tModulStartParameter& SP, const QSettings& Einstellungen);
// Its sub-folder "UDL" or "DB" (with trailing delimiter) when it exists, else empty.
QString GetVarnikUDLVerzeichnis(const QString& Programmverzeichnis);
QString GetVarnikDBVerzeichnis(const QString& Programmverzeichnis);
// The folder holds "VARNIKZentral.exe" or "VarnikExtMod.exe".
bool IstVarnikzentralUmgebung(const QString& Ordner);
