#include "classview/Fenstertitel.h"

QString Fenstertitel(const QString& Schulname, bool Veraendert, const QString& Hinweis)
{
    if (!Hinweis.isEmpty())
        return Hinweis;
    QString titel = GrundTitel;
    // Without a host there is no school name, and a dangling " - " helps nobody.
    if (!Schulname.trimmed().isEmpty())
        titel += QStringLiteral(" - ") + Schulname.trimmed();
    if (Veraendert)
        titel += QStringLiteral(" *");
    return titel;
}
