#pragma once

#include <QString>

// The path as it exists on this system when it differs from the given one
// only in letter case ("KeyTabs/Varnikintern.mdb" finds
// "keytabs/varnikintern.mdb"); the path unchanged when nothing matches.
// The host names its folders on a file system that ignores case.
QString LoeseGrossKleinAuf(const QString& Pfad);
