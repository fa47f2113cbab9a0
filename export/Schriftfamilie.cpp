#include "export/Schriftfamilie.h"

namespace {

enum class tGenerisch { Keine, Serifenlos, Serif, Festbreite };

tGenerisch GenerischeFamilie(const QString& Familie)
{
    const QString f = Familie.trimmed().toLower();
    if (f.isEmpty() || f == u"sans serif" || f == u"sans-serif" || f == u"sans" || f == u"sansserif")
        return tGenerisch::Serifenlos;
    if (f == u"serif")
        return tGenerisch::Serif;
    if (f == u"monospace" || f == u"mono")
        return tGenerisch::Festbreite;
    return tGenerisch::Keine;
}

} // namespace

QString CssSchriftfamilie(const QString& Familie)
{
    switch (GenerischeFamilie(Familie)) {
    case tGenerisch::Serifenlos:
        return QStringLiteral("sans-serif");
    case tGenerisch::Serif:
        return QStringLiteral("serif");
    case tGenerisch::Festbreite:
        return QStringLiteral("monospace");
    case tGenerisch::Keine:
        break;
    }
    QString name = Familie.trimmed();
    name.remove(u'\'').remove(u'"').remove(u';');
    return QStringLiteral("'%1', sans-serif").arg(name);
}

QString DokumentSchriftart(const QString& Familie)
{
    switch (GenerischeFamilie(Familie)) {
    case tGenerisch::Serifenlos:
        return QStringLiteral("Arial");
    case tGenerisch::Serif:
        return QStringLiteral("Times New Roman");
    case tGenerisch::Festbreite:
        return QStringLiteral("Courier New");
    case tGenerisch::Keine:
        break;
    }
    return Familie.trimmed();
}
