#include "hostdb/WarteAnzeige.h"

tAustauschbar<tWarteAnzeige>& WarteAnzeige()
{
    static tWarteAnzeige ohne;
    static tAustauschbar<tWarteAnzeige> anzeige(ohne);
    return anzeige;
}
