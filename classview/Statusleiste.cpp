/*
 * Turns a plain state value into the twelve status bar panels and maps a double-clicked panel
 * number to its action. The order in which StatusPanels appends is the panel number, so inserting
 * or moving a panel also shifts the cases of StatusDoppelklick and the panel constants of the
 * header. Small helpers build the single panels, and special colours are set on the finished panel
 * afterwards.
 */
#include "classview/Statusleiste.h"

#include "engine/PruefOrdnung.h"

#include <QFileInfo>

namespace {

constexpr quint32 Weiss = kFarbwertWeiss;
constexpr quint32 Blau = FarbwertAusRGB(0, 0, 255);
constexpr quint32 Gruen = FarbwertAusRGB(0, 128, 0);
constexpr quint32 Rot = FarbwertAusRGB(255, 0, 0);

// Takes plain text and escapes it before adding the tags, so a class called "A<B" shows as typed.
// Text that is already escaped would be escaped twice.
QString Fett(const QString& Text)
{
    return QStringLiteral("<B>") + Text.toHtmlEscaped() + QStringLiteral("</B>");
}

// Text is taken as mini-HTML and not escaped here; callers pass state text through toHtmlEscaped
// or Fett first.
tStatusPanel Panel(const QString& Text, const QString& Titel = {}, const QStringList& Zeilen = {})
{
    tStatusPanel panel;
    panel.Text = Text;
    panel.HinweisTitel = Titel;
    panel.HinweisZeilen = Zeilen;
    return panel;
}

// A switch panel: its letter, blue (or white on blue) while on.
tStatusPanel Schalter(const QString& Buchstabe, bool An, bool WeissAufBlau)
{
    tStatusPanel panel = Panel(Buchstabe);
    // While off, neither colour is set, whichever style was asked for.
    if (An && WeissAufBlau) {
        panel.Schrift = Weiss;
        panel.Hintergrund = Blau;
    } else if (An) {
        panel.Schrift = Blau;
    }
    return panel;
}

tStatusPanel Modus(const tStatusStand& Stand)
{
    switch (Stand.Modus) {
    case amEinzel:
        return Panel(Fett(QStringLiteral("Einzelanalyse")));
    case amVarnik:
        return Panel(QStringLiteral("Varnik-Klasse: ") + Fett(Stand.Klasse));
    case amDatei: {
        QStringList zeilen{QStringLiteral("Datei: ") + Stand.Datei};
        // Judged by the extension alone, ignoring case: "10b.QZ4C" counts as encrypted. The file
        // is not opened.
        if (QFileInfo(Stand.Datei).suffix().compare(QLatin1String("qz4c"), Qt::CaseInsensitive) == 0)
            zeilen << QStringLiteral("Datei ist verschlüsselt!");
        else
            zeilen << QStringLiteral("Datei ist NICHT verschlüsselt!");
        return Panel(Fett(QStringLiteral("QZ4-Notendatei")), QStringLiteral("QZ4-Notendatei"), zeilen);
    }
    // With no default label, a value outside the enumerators also ends at the "n.d." panel below.
    case amND:
        break;
    }
    return Panel(Fett(QStringLiteral("n.d.")));
}

} // namespace

QString RechtlicherHinweis()
{
    return QStringLiteral("Das Programm befreit nicht von einer auf der geltenden Rechtslage basierenden "
                          "Entscheidungsfindung.");
}

tStatusDoppelklick StatusDoppelklick(int Panel)
{
    // Positions in the list of StatusPanels, counted from 0: 4 is the version in force, 6 to 8 are
    // the switches G, L and B. Panel 5, the class's standard, only informs.
    switch (Panel) {
    case 4:
        return tStatusDoppelklick::Pruefordnung;
    case 6:
        return tStatusDoppelklick::Vergleichsansicht;
    case 7:
        return tStatusDoppelklick::Leerspalten;
    case 8:
        return tStatusDoppelklick::Bearbeiten;
    default:
        return tStatusDoppelklick::Nichts;
    }
}

QList<tStatusPanel> StatusPanels(const tStatusStand& Stand)
{
    QList<tStatusPanel> panels;
    panels << Panel(Stand.Jetzt.toString(QStringLiteral("dd.MM.yyyy hh:mm")));
    panels << Panel(Stand.Benutzer.toHtmlEscaped(), QStringLiteral("Benutzer"));
    panels << Panel(Stand.Rolle.toHtmlEscaped(), QStringLiteral("Benutzer-Kompetenzen"), Stand.RolleHinweis);
    panels << Panel(Stand.GewaehlterAbschnitt.toHtmlEscaped(), QStringLiteral("Lernabschnitt"),
                    !Stand.AbschnittHinweis.isEmpty()
                        ? Stand.AbschnittHinweis
                        : QStringList{QStringLiteral("gewählter Abschnitt: ") + Fett(Stand.GewaehlterAbschnitt),
                                      QStringLiteral("aktueller Varnik-Abschnitt: ") + Fett(Stand.AktuellerAbschnitt)});

    tStatusPanel version = Panel(
        Fett(PruefOrdText(Stand.PruefOrdID, 0)), QStringLiteral("Prüfungsordnung"),
        {PruefOrdText(Stand.PruefOrdID, 1), QStringLiteral("Die Prognosen werden auf Basis dieser Prüfungsordnung "
                                                           "durchgeführt.")});
    // Every version other than PruefOrdKLW20 gets the P05 colour.
    version.Hintergrund = Stand.PruefOrdID == PruefOrdKLW20 ? Stand.P20Farbe : Stand.P05Farbe;
    panels << version;

    tStatusPanel standard =
        Panel(Fett(PruefOrdText(Stand.StandardPruefOrdID, 0)), QStringLiteral("Standard - Prüfungsordnung"),
              {PruefOrdText(Stand.StandardPruefOrdID, 1),
               QStringLiteral("Für diese Klasse gilt als Standard die angegebene Ausbildungs- und Prüfungsordnung.")});
    standard.Schrift = Weiss;
    // Green while the version in force is the class's standard, else red; the defaults 0 and -1
    // differ and so give red.
    standard.Hintergrund = Stand.StandardPruefOrdID == Stand.PruefOrdID ? Gruen : Rot;
    panels << standard;

    panels << Schalter(QStringLiteral("G"), Stand.Vergleichsansicht, true);
    panels << Schalter(QStringLiteral("L"), Stand.LeerspaltenAusgeblendet, false);
    tStatusPanel bearbeiten = Schalter(QStringLiteral("B"), Stand.Bearbeiten, false);
    // Set after Schalter so that the lock wins over the blue of the switch: a locked host class
    // shows white on red whether editing is on or off.
    if (Stand.Modus == amVarnik && Stand.NotenGesperrt) {
        bearbeiten.Schrift = Weiss;
        bearbeiten.Hintergrund = Rot;
    }
    panels << bearbeiten;

    panels << Panel(Stand.HostZugriff.toHtmlEscaped());
    panels << Modus(Stand);

    tStatusPanel hinweis = Panel(QStringLiteral("Hinweis"), QStringLiteral("Hinweis"), {RechtlicherHinweis()});
    hinweis.Schrift = Blau;
    hinweis.Unterstrichen = true;
    panels << hinweis;
    return panels;
}
