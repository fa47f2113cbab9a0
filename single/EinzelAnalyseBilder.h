#pragma once

#include <QString>

// The image name of a command of the single analysis, by its name; empty
// for none. Also its buttons that are no command ("Import/Export") and the
// grid menu's own entries.
QString EinzelAnalyseBild(const QString& Befehl);
