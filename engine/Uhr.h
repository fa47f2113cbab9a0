#pragma once

#include <QDateTime>

// The one source of "now": the school year, documentation dates and file
// names depend on it, so tests must be able to pin it.
class tUhr
{
public:
    static QDateTime Jetzt();
    static QDate Heute() { return Jetzt().date(); }

    // Pins "now" until Freigeben() is called.
    static void Setze(const QDateTime& Zeitpunkt);
    static void Freigeben();
};
