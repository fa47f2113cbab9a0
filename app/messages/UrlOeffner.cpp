#include "app/messages/UrlOeffner.h"

namespace {

// Without a desktop (batch tool) there is nothing to open with.
class tKeinOeffner : public tUrlOeffner
{
public:
    bool Oeffne(const QUrl&) override { return false; }
};

} // namespace

tAustauschbar<tUrlOeffner>& UrlOeffner()
{
    static tKeinOeffner keiner;
    static tAustauschbar<tUrlOeffner> anbindung(keiner);
    return anbindung;
}
