#include "hostdb/SchulEinstellungen.h"

#include <QStringList>

namespace {

enum class tSektion { Keine, Einstellungen, MaxZeichen, Farben };

int alsZahl(const QString& Text)
{
    bool ok = false;
    const int zahl = Text.trimmed().toInt(&ok);
    return ok ? zahl : 0;
}

// A value in double quotes stands for the text between the first two quotes.
QString ohneAnfuehrung(const QString& Wert)
{
    if (!Wert.startsWith(u'"'))
        return Wert;
    const qsizetype ende = Wert.indexOf(u'"', 1);
    return ende < 0 ? Wert.mid(1) : Wert.mid(1, ende - 1);
}

} // namespace

void LiesSchulEinstellungen(const QString& Text, tVarnikdaten& D)
{
    tSektion sektion = tSektion::Keine;
    // The host writes CR LF; a text edited on this system may end its lines
    // with LF alone, which must not hide every setting.
    for (QString zeile : Text.split(u'\n')) {
        if (zeile.endsWith(u'\r'))
            zeile.chop(1);
        if (zeile.startsWith(QLatin1String("[Einstellungen]")))
            sektion = tSektion::Einstellungen;
        else if (zeile.startsWith(QLatin1String("[MaxZeichen]")))
            sektion = tSektion::MaxZeichen;
        else if (zeile.startsWith(QLatin1String("[Farben]")))
            sektion = tSektion::Farben;
        const qsizetype gleich = zeile.indexOf(u'=');
        if (gleich < 0)
            continue;
        const QString schluessel = zeile.left(gleich);
        const QString wert = zeile.mid(gleich + 1);
        switch (sektion) {
        case tSektion::Farben: {
            bool okS = false, okW = false;
            const int gruppe = schluessel.trimmed().toInt(&okS);
            const int farbe = wert.trimmed().toInt(&okW);
            if (okS && okW && gruppe != 0 && farbe != 0)
                D.FachGruppenFarben += zeile + u';';
            break;
        }
        case tSektion::Einstellungen: {
            const bool an = wert.trimmed().contains(u'1');
            if (schluessel == QLatin1String("ErweiterteNoten"))
                D.ErweiterteNoten = an;
            else if (schluessel == QLatin1String("FehlstdSumAuto"))
                D.FehlstdSumAuto = an;
            else if (schluessel == QLatin1String("Dokumentenverwaltung"))
                D.Dokumentenverwaltung = an;
            else if (schluessel == QLatin1String("FehlzeitenBerechnungsmodus"))
                D.FehlzeitenBerechnungsmodus = alsZahl(wert);
            else if (schluessel == QLatin1String("FehlzeitenBerechnungsmodusS2"))
                D.FehlzeitenBerechnungsmodusS2 = alsZahl(wert);
            else if (schluessel == QLatin1String("Fehlzeiten2Quartale"))
                D.FehlzeitenQuartalsmodus = alsZahl(wert);
            else if (schluessel == QLatin1String("DokumentenverwaltungDateimaske"))
                D.DokumentenverwaltungDateimaske = ohneAnfuehrung(wert);
            else if (schluessel == QLatin1String("DokumentenverwaltungHauptverzeichnis"))
                D.Dokumentenverzeichnis = ohneAnfuehrung(wert);
            else if (schluessel == QLatin1String("DokumentenverwaltungZeugnisverzeichnis"))
                D.DokumentenverwaltungZeugnisverzeichnis = ohneAnfuehrung(wert);
            break;
        }
        case tSektion::MaxZeichen:
            if (schluessel == QLatin1String("ZB"))
                D.MaxZeichenZB = alsZahl(wert);
            else if (schluessel == QLatin1String("ASV"))
                D.MaxZeichenASV = alsZahl(wert);
            else if (schluessel == QLatin1String("LELS_AUE"))
                D.MaxZeichenAUE = alsZahl(wert);
            break;
        case tSektion::Keine:
            break;
        }
    }
}
