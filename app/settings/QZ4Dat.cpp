/*
 * Holds the shared record, which is constructed on the first call.
 */
#include "app/settings/QZ4Dat.h"

tQZ4Dat& QZ4Dat()
{
    static tQZ4Dat daten;
    return daten;
}
