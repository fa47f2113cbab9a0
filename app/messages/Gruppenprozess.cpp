/*
 * Keeps one flag for the whole process, which the first guard sets and clears.
 */
#include "app/messages/Gruppenprozess.h"

namespace {

bool Gruppenprozess = false;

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
