/*
 * Looks a family name up in one small table of generic families and returns either its CSS name or
 * its office font. A name not found there is passed on trimmed, and for CSS also quoted.
 */
#include "export/Schriftfamilie.h"

namespace {

// Qt's generic families, what CSS calls them and the office font that stands for them.
struct tGenerischeFamilie
{
    QStringList QtNamen;
    QString Css;
    QString Bueroschrift;
};

const tGenerischeFamilie* GenerischeFamilie(const QString& Familie)
{
    static const tGenerischeFamilie familien[] = {
        {{QString(), QStringLiteral("sans serif"), QStringLiteral("sans-serif"), QStringLiteral("sans"),
          QStringLiteral("sansserif")},
         QStringLiteral("sans-serif"),
         QStringLiteral("Arial")},
        {{QStringLiteral("serif")}, QStringLiteral("serif"), QStringLiteral("Times New Roman")},
        {{QStringLiteral("monospace"), QStringLiteral("mono")},
         QStringLiteral("monospace"),
         QStringLiteral("Courier New")},
    };
    // The table holds lower-case names only, so " Sans Serif " matches as "sans serif".
    const QString name = Familie.trimmed().toLower();
    for (const tGenerischeFamilie& f : familien)
        if (f.QtNamen.contains(name))
            return &f;
    return nullptr;
}

} // namespace

QString CssSchriftfamilie(const QString& Familie)
{
    if (const tGenerischeFamilie* f = GenerischeFamilie(Familie))
        return f->Css;
    QString name = Familie.trimmed();
    // These characters could end the quoted name or the declaration: A'B;C becomes 'ABC',
    // sans-serif.
    name.remove(u'\'').remove(u'"').remove(u';');
    return QStringLiteral("'%1', sans-serif").arg(name);
}

QString DokumentSchriftart(const QString& Familie)
{
    if (const tGenerischeFamilie* f = GenerischeFamilie(Familie))
        return f->Bueroschrift;
    return Familie.trimmed();
}
