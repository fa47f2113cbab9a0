#include "classview/Drucktitel.h"

#include "app/settings/QZ4Dat.h"

#include <QFileInfo>

QString Druckkopfzeile(const tDruckkopf& Kopf)
{
    QString zeile = Kopf.Art + QStringLiteral(": ") + Kopf.Gegenstand;
    if (!Kopf.Lernabschnitt.isEmpty())
        zeile += QStringLiteral(" - Lernabschnitt: ") + Kopf.Lernabschnitt;
    if (!Kopf.Pruefungsordnung.isEmpty())
        zeile += QStringLiteral(" - ") + Kopf.Pruefungsordnung;
    return zeile + QStringLiteral(" - Datum: ") + Kopf.Jetzt.toString(QStringLiteral("dd.MM.yyyy")) +
           QStringLiteral(" - Zeit: ") + Kopf.Jetzt.toString(QStringLiteral("hh:mm"));
}

QString DruckLernabschnitt(const tQZ4Dat& Dat)
{
    if (Dat.Parameter.Steuerung.AnalyseModus != amVarnik || Dat.Schuljahr < 0)
        return {};
    return QString::number(Dat.Schuljahr) + QStringLiteral(" / ") + QString::number(Dat.Abschnitt);
}

QString KlassenuebersichtTitel(const tQZ4Dat& Dat, const QDateTime& Jetzt)
{
    const tProgSteuerParameter& S = Dat.Parameter.Steuerung;
    const QString Gegenstand = S.AnalyseModus == amVarnik ? S.VarnikKlasse : QFileInfo(S.DateiFN).fileName();
    return Druckkopfzeile({QStringLiteral("Leistungsübersicht"), Gegenstand, DruckLernabschnitt(Dat), {}, Jetzt});
}
