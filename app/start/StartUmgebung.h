#pragma once

#include <QString>
#include <QStringList>

// What the start parameters are read from: the process's working folder, its
// executable, its command line and the system temp folder. Tests build one by
// hand instead of changing the process.
struct tStartUmgebung
{
    QString Arbeitsordner;   // working folder at start
    QString Programmdatei;   // path of the running executable
    QStringList Argumente;   // command-line arguments 1..n (without the program)
    QString Temporaerordner; // system temp folder

    static tStartUmgebung AusProzess();
};
