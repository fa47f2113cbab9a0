#include "app/messages/UrlOeffner.h"

namespace {

// Without a desktop (batch tool) there is nothing to open with.
class tKeinOeffner : public tUrlOeffner
{
public:
    bool Oeffne(const QUrl&) override { return false; }
};

tUrlOeffner* gOeffner = nullptr;

} // namespace

void SetzeUrlOeffner(tUrlOeffner* Oeffner)
{
    gOeffner = Oeffner;
}

tUrlOeffner& UrlOeffner()
{
    static tKeinOeffner keiner;
    return gOeffner ? *gOeffner : keiner;
}
