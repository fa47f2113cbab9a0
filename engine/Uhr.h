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
    // The same instant as milliseconds since 1970 UTC; the system's clock
    // tells it without the conversion into local time, which all threads of
    // the process queue for.
    virtual qint64 Millisekunden() const { return Zeit().toMSecsSinceEpoch(); }

    // "Now" of the clock in force.
    static QDateTime Jetzt();
    static qint64 JetztMillisekunden();
    static QDate Heute() { return Jetzt().date(); }
};

// The clock in force; by default the system's.
tAustauschbar<tUhr>& Uhr();
