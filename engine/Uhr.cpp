/*
 * Supplies the current time through one exchangeable clock shared by the process: the static calls
 * of tUhr ask whichever clock Uhr() holds, at first the system's.
 */
#include "engine/Uhr.h"

namespace {

class tSystemUhr : public tUhr
{
public:
    QDateTime Zeit() const override { return QDateTime::currentDateTime(); }
    qint64 Millisekunden() const override { return QDateTime::currentMSecsSinceEpoch(); }
};

} // namespace

tAustauschbar<tUhr>& Uhr()
{
    static tSystemUhr system;
    static tAustauschbar<tUhr> anbindung(system);
    return anbindung;
}

QDateTime tUhr::Jetzt()
{
    return Uhr()->Zeit();
}

qint64 tUhr::JetztMillisekunden()
{
    return Uhr()->Millisekunden();
}
