#pragma once

#include "engine/Austauschbar.h"

#include <QDateTime>

// The one source of "now": the school year, documentation dates and file
// names depend on it, so tests must be able to pin it.
class tUhr
{
public:
    virtual ~tUhr() = default;
    virtual QDateTime Zeit() const = 0;

    // "Now" of the clock in force.
    static QDateTime Jetzt();
    static QDate Heute() { return Jetzt().date(); }
};

// The clock in force; by default the system's.
tAustauschbar<tUhr>& Uhr();
