#pragma once

#include <QString>

struct tModulStartParameter;

// The program's shipped data (help pages, icon store, report templates, demo
// school) lies in "share/qz4" beside the folder of its executable:
// /usr/share/qz4 for /usr/bin/qz4, and build/share/qz4 for
// build/classview/qz4, where the build gathers the same files. With trailing
// delimiter; empty when there is no such folder.
QString ProgrammDatenOrdner(const QString& Programmdatei);

// Installed from a package (or copied into a prefix of its own): the
// executable lies in a folder "bin" with the shipped data beside it. A
// program run from its build tree is not installed.
bool IstInstalliert(const QString& Programmdatei);

// The user's own folders of an installed program, each with trailing
// delimiter: settings (~/.config/QZ4), data (~/.local/share/QZ4) and
// temporary files (~/.cache/QZ4), as the desktop's XDG variables place them.
struct tBenutzerOrdner
{
    QString Konfiguration;
    QString Daten;
    QString Cache;

    static tBenutzerOrdner AusUmgebung();
};

// An installed program started without a folder of its own keeps its files in
// the user's folders: no "QZ4.cfg" and no administrator file "QZ4.INI" in the
// working folder, no "DV=" (plain or from the host's encoded parameter), not
// the central mode. Otherwise the folders derive from the school folder or
// the working folder as ever.
bool NutztBenutzerOrdner(const tModulStartParameter& SP);

// The folders of a start in the user's folders: "QZ4.INI" and "ini" below the
// settings, "archiv", "dat", "reports" and "Vorlagen" below the data, "temp"
// below the cache, the help from the shipped data.
void SetzeBenutzerOrdner(tModulStartParameter& SP, const tBenutzerOrdner& Ordner);

// The help pages of the school folder when it has any ("index.html"),
// else the shipped ones; the school folder's when neither has pages.
QString HilfeOrdnerMitSeiten(const QString& HelpPath, const QString& ProgrammDatenPath);
