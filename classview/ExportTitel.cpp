#include "classview/ExportTitel.h"

#include "classview/Drucktitel.h"
#include "engine/PrognoseBerechnung.h"
#include "engine/PruefOrdnung.h"

#include <QStringList>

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

QString EinzelAnalyseExportTitel(const tPrognoseBerechnung& PB, int PruefOrdID, const QDateTime& Jetzt)
{
    QStringList teile;
    QString name = PB.Nachname().trimmed();
    if (!PB.VorName().trimmed().isEmpty())
        name += (name.isEmpty() ? QString() : QStringLiteral(", ")) + PB.VorName().trimmed();
    teile << (name.isEmpty() ? QStringLiteral("Einzelanalyse") : QStringLiteral("Einzelanalyse: ") + name);
    if (!PB.Klasse().trimmed().isEmpty())
        teile << QStringLiteral("Klasse: ") + PB.Klasse().trimmed();
    if (PB.Schuljahr() > 0)
        teile << QStringLiteral("Lernabschnitt: ") + QString::number(PB.Schuljahr()) +
                     (PB.Abschnitt() > 0 ? QStringLiteral(" / ") + QString::number(PB.Abschnitt()) : QString());
    teile << PruefOrdText(PruefOrdID, 0);
    teile << QStringLiteral("Datum: ") + Jetzt.toString(QStringLiteral("dd.MM.yyyy")) + QStringLiteral(" - Zeit: ") +
                 Jetzt.toString(QStringLiteral("hh:mm"));
    return teile.join(QStringLiteral(" - "));
}
