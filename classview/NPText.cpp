#include "classview/NPText.h"

#include <QStringList>

tNPListen LiesNPText(const QString& Text)
{
    tNPListen Listen;
    QString* Aktuell = nullptr;
    const QStringList Stuecke = Text.split(QStringLiteral("; "));
    for (const QString& Stueck : Stuecke) {
        // The longer labels first: "EESA:" and "MSAQ:" do not begin with
        // "ESA:" or "MSA:", but the order keeps that obvious.
        struct tMarke
        {
            QStringView Text;
            QString* Liste;
        };
        const tMarke Marken[] = {
            {u"EESA:", &Listen.EESA},
            {u"MSAQ:", &Listen.MSAQ},
            {u"ESA:", &Listen.ESA},
            {u"MSA:", &Listen.MSA},
        };
        bool Gefunden = false;
        for (const tMarke& M : Marken) {
            if (Stueck.startsWith(M.Text)) {
                Aktuell = M.Liste;
                *Aktuell = Stueck.mid(M.Text.size()).trimmed();
                Gefunden = true;
                break;
            }
        }
        if (!Gefunden && Aktuell)
            *Aktuell += QStringLiteral("; ") + Stueck;
    }
    return Listen;
}
