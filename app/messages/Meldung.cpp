#include "app/messages/Meldung.h"

#include "app/messages/KonsolenPresenter.h"

namespace {

int zeige(tMeldung& Meldung)
{
    BereiteMeldungVor(Meldung);
    return MeldungsPresenter()->Zeige(Meldung);
}

} // namespace

void BereiteMeldungVor(tMeldung& Meldung)
{
    Meldung.ZentriertAufBildschirm = Meldung.Titel.startsWith(QLatin1Char('>'));
    Meldung.AnzeigeTitel = Meldung.ZentriertAufBildschirm ? Meldung.Titel.mid(1) : Meldung.Titel;

    QString inhalt = Meldung.Inhalt;
    Meldung.RadioButtons.clear();
    const qsizetype raute = inhalt.indexOf(QLatin1Char('#'));
    if (raute >= 0) {
        Meldung.RadioButtons = inhalt.mid(raute + 1).split(QLatin1Char(';'), Qt::SkipEmptyParts);
        inhalt.truncate(raute);
    }
    Meldung.Details.clear();
    const qsizetype tilde = inhalt.indexOf(QLatin1Char('~'));
    if (tilde >= 0) {
        Meldung.Details = inhalt.mid(tilde + 1);
        inhalt.truncate(tilde);
    }
    Meldung.AnzeigeInhalt = inhalt;
    Meldung.HatOwnerFenster = !Meldung.IstAuswahl;
}

tAustauschbar<tMeldungsPresenter>& MeldungsPresenter()
{
    static tKonsolenPresenter konsole;
    static tAustauschbar<tMeldungsPresenter> anbindung(konsole);
    return anbindung;
}

int ZeigeMeldung(const QString& Titel, const QString& Anweisung, const QString& Inhalt, quint8 Icon, quint16 Buttons)
{
    tMeldung meldung;
    meldung.Titel = Titel;
    meldung.Anweisung = Anweisung;
    meldung.Inhalt = Inhalt;
    meldung.Icon = Icon;
    meldung.Buttons = Buttons;
    return zeige(meldung);
}

int ZeigeKurzMeldung(const QString& Anweisung, quint8 Icon, quint16 Buttons)
{
    return ZeigeMeldung(QString(), Anweisung, QString(), Icon, Buttons);
}

int ZeigeAuswahl(const QString& Titel, const QString& Anweisung, const QString& Inhalt, int StandardButton,
                 int DialogOptionen, const QString& ButtonCaptions, quint8 Icon)
{
    tMeldung meldung;
    meldung.Titel = Titel;
    meldung.Anweisung = Anweisung;
    meldung.Inhalt = Inhalt;
    meldung.Icon = Icon;
    meldung.Buttons = 0;
    meldung.IstAuswahl = true;
    meldung.AuswahlButtons = ButtonCaptions.split(QLatin1Char(','));
    meldung.StandardButton = StandardButton;
    meldung.DialogOptionen = DialogOptionen;
    return zeige(meldung);
}
