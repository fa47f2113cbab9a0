#include "app/messages/DateiAuswahl.h"

namespace {

// Without a desktop (batch tool, tests that script nothing) nobody can pick.
class tKeineDateiAuswahl : public tDateiAuswahl
{
public:
    QString Speichern(const tDateiDialog&) override { return {}; }
    QString Oeffnen(const tDateiDialog&) override { return {}; }
};

} // namespace

tAustauschbar<tDateiAuswahl>& DateiAuswahl()
{
    static tKeineDateiAuswahl keine;
    static tAustauschbar<tDateiAuswahl> anbindung(keine);
    return anbindung;
}
