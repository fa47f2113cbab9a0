/*
 * Supplies the current time through an exchangeable clock that is created on first use.
 */
#include "engine/Uhr.h"

namespace {

class tSystemUhr : public tUhr
{
public:
    QDateTime Zeit() const override { return QDateTime::currentDateTime(); }
};

} // namespace

tAustauschbar<tUhr>& Uhr()
{
    // Constructed first, so it is destroyed after the holder built on it.
    static tSystemUhr system;
    static tAustauschbar<tUhr> anbindung(system);
    return anbindung;
}

QDateTime tUhr::Jetzt()
{
    return Uhr()->Zeit();
}
