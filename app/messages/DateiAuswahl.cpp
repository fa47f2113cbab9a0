#include "app/messages/DateiAuswahl.h"

namespace {

// Without a desktop (batch tool, tests that script nothing) nobody can pick.
class tKeineDateiAuswahl : public tDateiAuswahl
{
public:
    QString Speichern(const tDateiDialog&) override { return {}; }
    QString Oeffnen(const tDateiDialog&) override { return {}; }
};

tDateiAuswahl* gAuswahl = nullptr;

} // namespace

void SetzeDateiAuswahl(tDateiAuswahl* Auswahl)
{
    gAuswahl = Auswahl;
}

tDateiAuswahl& DateiAuswahl()
{
    static tKeineDateiAuswahl keine;
    return gAuswahl ? *gAuswahl : keine;
}
