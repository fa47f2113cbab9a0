#pragma once

#include <QString>

// The image name of a main-window command, by the command's name; empty for
// none. Also the images of the window's own entries that are not commands
// of the table ("Drucken", "Kopieren", the marking menu).
QString BefehlsBild(const QString& Befehl);
