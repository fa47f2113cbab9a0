/*
 * Turns a style index into a name, with a fallback for an index out of range, and recognises the
 * dark style.
 */
#include "app/ui/Design.h"

QString DesignName(const QStringList& Designs, int Design)
{
    if (Design >= 0 && Design < Designs.size())
        return Designs.at(Design);
    return kRueckfallDesign;
}

bool IstDunklesDesign(const QString& Name)
{
    return Name.compare(kDunklesDesign, Qt::CaseInsensitive) == 0;
}
