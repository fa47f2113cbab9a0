/*
 * Inserts the version's text into the class overview heading, before the date part or, without
 * one, at the end; a heading that already contains it stays unchanged.
 */
#include "classview/KlassenExportTitel.h"

#include "classview/Drucktitel.h"
#include "engine/PruefOrdnung.h"

QString KlassenExportTitel(const tQZ4Dat& Dat, int PruefOrdID, const QDateTime& Jetzt)
{
    QString titel = KlassenuebersichtTitel(Dat, Jetzt);
    const QString version = PruefOrdText(PruefOrdID, 0);
    if (titel.contains(version))
        return titel;
    const qsizetype datum = titel.indexOf(QStringLiteral(" - Datum: "));
    titel.insert(datum < 0 ? titel.size() : datum, QStringLiteral(" - ") + version);
    return titel;
}
