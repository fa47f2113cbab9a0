/*
 * Holds the clipboard binding, whose fallback stores nothing and reports false; callers notice a
 * missing desktop by that result.
 */
#include "app/messages/Zwischenablage.h"

namespace {

class tKeineZwischenablage : public tZwischenablage
{
public:
    bool SetzeText(const QString&) override { return false; }
};

} // namespace

tAustauschbar<tZwischenablage>& Zwischenablage()
{
    static tKeineZwischenablage keine;
    static tAustauschbar<tZwischenablage> anbindung(keine);
    return anbindung;
}
