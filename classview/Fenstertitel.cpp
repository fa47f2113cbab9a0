#include "classview/Fenstertitel.h"

#include <QFileInfo>

QString Fenstertitel(const QString& Schulname, bool Veraendert, const QString& Hinweis, const QString& Datei)
{
    if (!Hinweis.isEmpty())
        return Hinweis;
    QString titel = GrundTitel;
    // Without a host there is no school name, and a dangling " - " helps nobody.
    if (!Schulname.trimmed().isEmpty())
        titel += QStringLiteral(" - ") + Schulname.trimmed();
    if (!Datei.trimmed().isEmpty())
        titel += QStringLiteral(" - ") + QFileInfo(Datei.trimmed()).fileName();
    if (Veraendert)
        titel += QStringLiteral(" *");
    return titel;
}
