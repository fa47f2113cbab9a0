#pragma once

#include "app/start/ModulStartParameter.h"
#include "app/start/StartUmgebung.h"

class QSettings;

// Name of the parameter file in the working folder; when it exists its lines
// replace the command line completely.
inline constexpr char StartParameterDateiname[] = "QZ4.cfg";

// Fills the start parameters from "QZ4.cfg" or else the command line, decodes
// the host's encoded parameter "P=" with the configured pass phrase, resolves
// the start mode and writes the start lines of the log.
void LiesStartParameter(tModulStartParameter& SP, const tStartUmgebung& Umgebung, const QSettings& Einstellungen);
// The same for this process with the program's settings.
void LiesStartParameter(tModulStartParameter& SP);

// Takes the fields of a decoded "P=" text (SZSN=, BN=, SID=, SV=, DV=, CS=$...$;)
// into the record and updates the central mode. A missing key leaves its field
// alone; "???" therefore changes nothing.
void UebernimmParameterFelder(tModulStartParameter& SP, const QString& Klartext);

// Start mode from the mode text ("MODUS=") and the file and class to open.
int BestimmeStartModus(QString ModusText, const QString& StartDatei, const QString& StartKlasse);
