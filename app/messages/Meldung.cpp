/*
 * Builds message records from the callers' arguments, resolves the markup in their texts and hands
 * them to the presenter in force, whose result code goes back unchanged. All message and choice
 * functions end in one helper that prepares the record before showing it, so a presenter can rely
 * on the display fields being filled.
 */
#include "app/messages/Meldung.h"

#include "app/messages/KonsolenPresenter.h"

namespace {

// Stand-ins from the private-use area while the content is split.
constexpr char16_t RauteInDaten = u'\uE023';
constexpr char16_t TildeInDaten = u'\uE07E';

QString Zurueck(QString Text)
{
    return Text.replace(QChar(RauteInDaten), QLatin1Char('#')).replace(QChar(TildeInDaten), QLatin1Char('~'));
}

int zeige(tMeldung& Meldung)
{
    BereiteMeldungVor(Meldung);
    return MeldungsPresenter()->Zeige(Meldung);
}

} // namespace

// The content is cut from the back: first at the first "#", then what precedes it at the first
// "~". "Text~Mehr#A;B" gives content "Text", details "Mehr" and buttons "A" and "B". In "Text#A~B"
// the "~" belongs to the button caption. The passed texts stay untouched and the lists are cleared
// first, so preparing a message twice gives the same result.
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
    Meldung.AnzeigeInhalt = Zurueck(inhalt);
    Meldung.Details = Zurueck(Meldung.Details);
    for (QString& knopf : Meldung.RadioButtons)
        knopf = Zurueck(knopf);
    Meldung.HatOwnerFenster = !Meldung.IstAuswahl;
}

QString MeldungsDaten(const QString& Text)
{
    QString daten = Text;
    return daten.replace(QLatin1Char('#'), QChar(RauteInDaten)).replace(QLatin1Char('~'), QChar(TildeInDaten));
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
    // Empty parts are kept, since the position decides the result code: "Ja,,Nein" returns 102 for
    // "Nein".
    return ZeigeAuswahl(Titel, Anweisung, Inhalt, StandardButton, DialogOptionen,
                        ButtonCaptions.split(QLatin1Char(',')), Icon);
}

int ZeigeAuswahl(const QString& Titel, const QString& Anweisung, const QString& Inhalt, int StandardButton,
                 int DialogOptionen, const QStringList& ButtonCaptions, quint8 Icon)
{
    tMeldung meldung;
    meldung.Titel = Titel;
    meldung.Anweisung = Anweisung;
    meldung.Inhalt = Inhalt;
    meldung.Icon = Icon;
    // Clears the preset OK button, so the record offers the custom captions alone.
    meldung.Buttons = 0;
    meldung.IstAuswahl = true;
    meldung.AuswahlButtons = ButtonCaptions;
    meldung.StandardButton = StandardButton;
    meldung.DialogOptionen = DialogOptionen;
    return zeige(meldung);
}
