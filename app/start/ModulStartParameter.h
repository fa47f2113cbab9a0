#pragma once

#include "app/settings/ProgModus.h"

#include <QString>

// Who started the module, for which school, where the data lie and what to
// open. Filled once at start (LiesStartParameter, SetzeProgrammPfade), then
// read-only. Every folder ends with a path delimiter.
struct tModulStartParameter
{
    QString SN;         // school number of the central host; non-empty = central mode
    QString BN;         // not filled
    QString SID;        // "SID=" of the encoded parameter, kept only
    QString VarnikPath; // host program folder ("SV=" of the encoded parameter)
    QString Schulpath;  // school data folder ("DV="); after SetzeProgrammPfade the data root
    QString ExePath;    // working folder at start (not the executable's folder)
    QString ExeName;    // executable file name without folder and extension
    QString IniPath;
    QString VorlagenPath;
    QString HelpPath;
    QString ArchivPath;
    QString ReportsPath;
    QString DatPath;
    QString ProtPath; // not filled
    QString ConStr;   // connection string of the central host database
    bool ReferenzModus = false;
    QString TempPath;
    QString StartBN;  // user name for the module's own login ("BN=")
    QString StartPW;  // password for the module's own login ("PW=")
    QString VarnikBN; // host user name from the encoded parameter
    int StartModus = amND;
    QString StartDatei;  // grade file to open ("DATEI=" or "CSV=")
    QString StartKlasse; // host class to open ("KLASSE=")
    QString LogFN;       // log file; empty = no log
    bool OhneVarnikZugriff = false;
    bool EnableOnlineUpdate = true;
    bool VarnikzentralModus = false;
    QString VarnikzentralPath;
    bool ProgrammStopp = false; // a start-parameter error requires the program to stop
    // Ours: the shipped data (help, icon store, templates, demo) and whether
    // the program runs installed (then a start without a folder of its own
    // keeps its files in the user's XDG folders).
    QString ProgrammDatenPath;
    bool Installiert = false;
    bool InBenutzerOrdnern = false; // the folders are the user's XDG folders
};

void InitStartParameter(tModulStartParameter& SP);

// The one instance of the run.
tModulStartParameter& ModulStartParameter();
