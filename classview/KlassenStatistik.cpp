/*
 * Counts the forecasts of a class in one pass: each data row raises the total and one further
 * line, so the total equals the sum of the other six. The same pass collects one text per student,
 * and these texts are sorted as a whole afterwards.
 */
#include "classview/KlassenStatistik.h"

#include "classview/KlassenTabelle.h"
#include "engine/Prognose.h"

#include <QCollator>
#include <QLocale>
#include <algorithm>

namespace {

const QString Trenner = QStringLiteral(" \u2014 ");

} // namespace

int PrognoseStatistikZeile(const QString& P)
{
    const tPrognose Prognose = TextToPrognose(P);
    if (P.isEmpty() || Prognose < pOA || Prognose > pMSAQ)
        return 1;
    // Relies on the values from pOA to pMSAQ being consecutive and in the order of the statistics
    // lines: pOA gives 2, a value two further gives 4.
    return 2 + (Prognose - pOA);
}

void KlassenStatistikErmitteln(const tKlassenTabelle& Tabelle, QStringList& Liste, tProgKlassenStat& Stat)
{
    Liste.clear();
    // Assigning the whole array also resets the sums, so a repeated call does not add to the
    // previous counts.
    Stat = {{
        {QStringLiteral("Summe"), QStringLiteral("Sum."), 0},
        {QStringLiteral("unbestimmt"), QStringLiteral("unbest."), 0},
        {QStringLiteral("OA"), QStringLiteral("OA"), 0},
        {QStringLiteral("ESA"), QStringLiteral("ESA"), 0},
        {QStringLiteral("EESA"), QStringLiteral("EESA"), 0},
        {QStringLiteral("MSA"), QStringLiteral("MSA"), 0},
        {QStringLiteral("MSAQ"), QStringLiteral("MSAQ"), 0},
    }};
    for (int R = 1; R < Tabelle.Zeilenzahl(); ++R) {
        const QString P = Tabelle.GetCellByHeader(R, QStringLiteral("P"), false);
        ++Stat[0].Sum;
        Liste << Tabelle.GetCellByHeader(R, QStringLiteral("Name"), false) + Trenner +
                     Tabelle.GetCellByHeader(R, QStringLiteral("Vorname"), false) + Trenner + P + Trenner +
                     Tabelle.GetCellByHeader(R, QStringLiteral("NP"), false);
        ++Stat[PrognoseStatistikZeile(P)].Sum;
    }
    // The overview lists the students as a German reader looks them up: by
    // name, umlauts beside their vowels, capitals beside small letters.
    QCollator Sortierung{QLocale(QLocale::German, QLocale::Germany)};
    Sortierung.setCaseSensitivity(Qt::CaseInsensitive);
    std::sort(Liste.begin(), Liste.end(), Sortierung);
}
