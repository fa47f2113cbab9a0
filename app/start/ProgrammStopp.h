#pragma once

#include "engine/Austauschbar.h"

#include <QString>

#include <functional>

// The one orderly way for the program to end itself. The desktop program
// installs a handler that closes its windows and ends the message loop; the
// batch tool can install its own. Without a handler the application's message
// loop is asked to quit (queued, so that it also works before it runs).

// Sets the stop flag, shows the text (if any) as an error with OK, writes
// "Programm wurde gestoppt!" to the log and calls the stop handler.
void ProgrammStoppen(const QString& Meldungstext);

// True once the program has stopped itself; the start-up tests it between steps.
bool ProgrammGestoppt();

// The handler ProgrammStoppen calls; by default it asks the message loop to quit.
tAustauschbar<const std::function<void()>>& ProgrammStoppHandler();

// Clears the stop flag. Only for a fresh run (tests).
void SetzeProgrammStoppZurueck();
