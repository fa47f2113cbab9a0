#include "app/messages/Gruppenprozess.h"

namespace {

// One flag per thread: a class table belongs to the thread that works on
// it, and the batch tool computes several classes at once.
thread_local bool Gruppenprozess = false;

} // namespace

bool GruppenprozessLaeuft()
{
    return Gruppenprozess;
}

// FGestartet takes the flag's old value before the body sets it.
tGruppenprozess::tGruppenprozess() : FGestartet(!Gruppenprozess)
{
    Gruppenprozess = true;
}

tGruppenprozess::~tGruppenprozess()
{
    if (FGestartet)
        Gruppenprozess = false;
}
