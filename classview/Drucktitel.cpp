#include "classview/Drucktitel.h"

#include "app/settings/QZ4Dat.h"

#include <QFileInfo>

QString KlassenuebersichtTitel(const tQZ4Dat& Dat, const QDateTime& Jetzt)
{
    const tProgSteuerParameter& S = Dat.Parameter.Steuerung;
    const QString Wann = QStringLiteral(" - Datum: ") + Jetzt.toString(QStringLiteral("dd.MM.yyyy")) +
                         QStringLiteral(" - Zeit: ") + Jetzt.toString(QStringLiteral("hh:mm"));
    if (S.AnalyseModus == amVarnik)
        return QStringLiteral("Leistungsübersicht: ") + S.VarnikKlasse + QStringLiteral(" - Lernabschnitt: ") +
               QString::number(Dat.Schuljahr) + QStringLiteral(" / ") + QString::number(Dat.Abschnitt) + Wann;
    return QStringLiteral("Leistungsübersicht: ") + QFileInfo(S.DateiFN).fileName() + Wann;
}
