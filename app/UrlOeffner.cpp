/*
 * Hands out the object that opens URLs: the desktop's, unless another has been set.
 */
#include "app/UrlOeffner.h"

#include <QDesktopServices>

namespace {

class tDesktopOeffner : public tUrlOeffner
{
public:
    bool Oeffne(const QUrl& Adresse) override { return QDesktopServices::openUrl(Adresse); }
};

tUrlOeffner* gOeffner = nullptr;

} // namespace

void SetzeUrlOeffner(tUrlOeffner* Oeffner)
{
    // Not owned, so it must outlive its use; nullptr brings the desktop back.
    gOeffner = Oeffner;
}

tUrlOeffner& UrlOeffner()
{
    static tDesktopOeffner desktop;
    return gOeffner ? *gOeffner : desktop;
}
