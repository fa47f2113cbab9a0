/*
 * Takes a snapshot of the process for the parameter reader; the QCoreApplication object must exist
 * before the call.
 */
#include "app/start/StartUmgebung.h"

#include <QCoreApplication>
#include <QDir>

tStartUmgebung tStartUmgebung::AusProzess()
{
    tStartUmgebung umgebung;
    umgebung.Arbeitsordner = QDir::currentPath();
    umgebung.Programmdatei = QCoreApplication::applicationFilePath();
    // Drops the program name, which Qt lists first.
    umgebung.Argumente = QCoreApplication::arguments().mid(1);
    umgebung.Temporaerordner = QDir::tempPath();
    return umgebung;
}
