/*
 * Keeps an image name as a dynamic property on an action or button, and passes windows to the
 * installed tBilderAnwender, by default one that does nothing.
 */
#include "app/ui/FensterBilder.h"

#include <QObject>
#include <QVariant>

namespace {

constexpr char BildnameEigenschaft[] = "qz4Bildname";

} // namespace

void SetzeBildname(QObject* AktionOderKnopf, const QString& Bildname)
{
    if (AktionOderKnopf)
        AktionOderKnopf->setProperty(BildnameEigenschaft, Bildname);
}

QString Bildname(const QObject* AktionOderKnopf)
{
    return AktionOderKnopf ? AktionOderKnopf->property(BildnameEigenschaft).toString() : QString();
}

tAustauschbar<tBilderAnwender>& BilderAnwender()
{
    // Must stand before anwender, which is constructed from it on the first call.
    static tBilderAnwender ohne;
    static tAustauschbar<tBilderAnwender> anwender(ohne);
    return anwender;
}

void WendeFensterBilderAn(QWidget* Fenster)
{
    if (Fenster)
        BilderAnwender()->WendeAn(Fenster);
}
