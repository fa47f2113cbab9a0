#pragma once

#include "hostdb/records/Admindaten.h"
#include "hostdb/records/Varnikdaten.h"

#include <QString>

// Whether the host access is configured, and the descriptions of the access
// and the school for the status bar and the about box.

// File access (data-link or Access file) whose file exists.
bool IstVarnikDateiZugriffKonfiguriert(const tVarnikZugriff& A, bool Melden);
// Central access with a six-character school number.
bool IstVarnikzentralZugriffKonfiguriert(const tVarnikZugriff& A, bool Melden);
// Either of the two, silently.
bool IstVarnikZugriffKonfiguriert(const tVarnikZugriff& A);

// Mini-HTML: labels in "<B>" ... "</B>" when Fett, left out otherwise; the
// parts joined with Trenner.
QString GetVarnikZugriffInfo(const tVarnikZugriff& A, const QString& Trenner, bool Fett);
QString GetSchulInfo(const tVarnikdaten& D, const QString& Trenner, bool Fett);
