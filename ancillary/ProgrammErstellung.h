#pragma once

#include <QDateTime>
#include <QString>

// The program's version and the moment it was built. Linux keeps no reliable
// creation time of the executable, so the build writes both into a small
// generated file that only the program links: a new date then recompiles
// that one file, nothing else.
struct tProgrammErstellung
{
    QString Version; // as the build names it ("0.1"); ProgrammVersion() gives the four-part form
    QDateTime Zeit;
};

// Defined in the generated file of the program (target qz4_erstellung).
tProgrammErstellung ProgrammErstellung();

// "dd.MM.yyyy hh:mm:ss" in local time, as the splash and the about window show it.
QString ErstellungsZeitText(const QDateTime& Zeit);

// The splash window's line: "Programmversion: " + version + " - Erstellt am " + date and time.
QString SplashText(const QString& Version, const QDateTime& Zeit);
