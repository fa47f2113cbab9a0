#include "app/messages/KonsolenPresenter.h"

#include <QTextStream>

int tKonsolenPresenter::StandardAntwort(const tMeldung& Meldung)
{
    if (Meldung.IstAuswahl) {
        const int letzte = MeldungsErgebnis::ErsteAuswahl + int(Meldung.AuswahlButtons.size()) - 1;
        if (Meldung.StandardButton >= MeldungsErgebnis::ErsteAuswahl && Meldung.StandardButton <= letzte)
            return Meldung.StandardButton;
        return MeldungsErgebnis::ErsteAuswahl;
    }
    // Nobody can answer at the console: never agree to something that writes
    // or deletes, prefer the harmless button.
    using namespace MeldungsButton;
    if (Meldung.Buttons & OK)
        return MeldungsErgebnis::OK;
    if (Meldung.Buttons & Nein)
        return MeldungsErgebnis::Nein;
    if (Meldung.Buttons & (Abbrechen | Abbruch))
        return MeldungsErgebnis::Abbrechen;
    if (Meldung.Buttons & Schliessen)
        return MeldungsErgebnis::Schliessen;
    if (Meldung.Buttons & Ja)
        return MeldungsErgebnis::Ja;
    if (Meldung.Buttons & Wiederholen)
        return MeldungsErgebnis::Abbrechen;
    return MeldungsErgebnis::OK;
}

int tKonsolenPresenter::Zeige(const tMeldung& Meldung)
{
    QTextStream fehler(stderr);
    QStringList teile;
    for (const QString& teil : {Meldung.AnzeigeTitel, Meldung.Anweisung, Meldung.AnzeigeInhalt, Meldung.Details})
        if (!teil.isEmpty())
            teile << teil;
    // Messages break their lines with CR, as the dialogs expect; a terminal
    // would go back to the start of the line and overwrite what it showed.
    QString text = teile.join(QLatin1String(": "));
    text.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(u'\r', u'\n');
    fehler << text << Qt::endl;
    return StandardAntwort(Meldung);
}
