#pragma once

#include <QString>
#include <QStringList>

// Starts a program with its arguments (handed over as they are, no shell in
// between); with Warten the call returns when it has ended. A program that
// cannot be started is reported: "Fehler beim Starten von " + command.
bool StarteProgramm(const QString& Programm, const QStringList& Argumente = {}, bool Warten = false);

// Opens each of the ";"-separated paths with the desktop's default program.
// False when one of them could not be opened.
bool OeffneDateien(const QString& Pfade);
