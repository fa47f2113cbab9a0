/*
 * Holds the run's one parameter record, built on first use, and resets such records to their
 * defaults.
 */
#include "app/start/ModulStartParameter.h"

void InitStartParameter(tModulStartParameter& SP)
{
    SP = tModulStartParameter();
}

tModulStartParameter& ModulStartParameter()
{
    static tModulStartParameter sp;
    return sp;
}
