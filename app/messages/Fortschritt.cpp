/*
 * Supplies the silent default progress and ties Start and Stopp to the lifetime of a
 * tFortschrittsAnzeige.
 */
#include "app/messages/Fortschritt.h"

namespace {

class tOhneAnzeige : public tFortschritt
{
public:
    void Start(int, const QString&) override {}
    void Weiter(const QString&) override {}
    void Stopp() override {}
};

} // namespace

tAustauschbar<tFortschritt>& Fortschritt()
{
    // Must stand before anbindung, which is built from it; statics are destroyed in reverse order.
    static tOhneAnzeige ohneAnzeige;
    static tAustauschbar<tFortschritt> anbindung(ohneAnzeige);
    return anbindung;
}

tFortschrittsAnzeige::tFortschrittsAnzeige(int Max, const QString& Hinweis) : FFortschritt(Fortschritt().Aktuell())
{
    FFortschritt.Start(Max, Hinweis);
}

tFortschrittsAnzeige::~tFortschrittsAnzeige()
{
    FFortschritt.Stopp();
}
