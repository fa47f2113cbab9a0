#pragma once

#include "app/start/ModulStartParameter.h"

class QSettings;

// Settings key that stands for the host's registry value of its program folder.
inline constexpr char VarnikProgrammverzeichnisSchluessel[] = "Software/Varnik2000/Programmverzeichnis";

// Folder with a trailing path delimiter ("/" or "\" already there counts; the
// host hands over Windows paths). An empty text stays empty.
QString MitTrennzeichen(const QString& Ordner);
// Sub-folder of a folder, with trailing delimiter.
QString Unterordner(const QString& Ordner, const QString& Name);

// The host's program folder with trailing delimiter: in central mode the
// folder handed over by the host, else the configured one; empty when unknown.
QString VarnikProgrammordner(const tModulStartParameter& SP, const QSettings& Einstellungen);

// The host's internal key-table database: in the host's program folder when
// it is there, else in the school folder. For the host access record.
QString VarnikInternDateiname(const tModulStartParameter& SP, const QSettings& Einstellungen);

// "{DV}\klasse.qz4l" -> Schulpath + "klasse.qz4l"; other names unchanged.
QString LoeseDVMarkeAuf(const QString& StartDatei, const QString& Schulpath);

// Derives the module's folders from Schulpath / ExePath and checks the host's
// report template and help folders in central mode (with their messages).
void SetzeProgrammPfade(tModulStartParameter& SP, const QSettings& Einstellungen);
void SetzeProgrammPfade(tModulStartParameter& SP);

// Creates the missing folders; false when one of them could not be created.
bool ErzeugeProgrammOrdner(const tModulStartParameter& SP);
