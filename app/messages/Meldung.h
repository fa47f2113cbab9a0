#pragma once

#include "engine/Austauschbar.h"

#include <QString>
#include <QStringList>

// Every message, question and choice of the program goes through the three
// functions at the end of this header. What the user then sees is decided by
// the one installed presenter: the desktop dialog, the console of the batch
// tool, or a scripted presenter in tests.

// Icon kind of a message.
enum tMeldungsIcon : quint8 {
    miWarnung = 0,
    miFehler = 1,
    miInformation = 2,
    miFrage = 3,
    miAnwendung = 4,
};

// Button set: bit numbers of the buttons a message offers.
namespace MeldungsButton {
constexpr quint16 Ja = 1u << 0;
constexpr quint16 Nein = 1u << 1;
constexpr quint16 OK = 1u << 2;
constexpr quint16 Abbrechen = 1u << 3;
constexpr quint16 Abbruch = 1u << 4;
constexpr quint16 Wiederholen = 1u << 5;
constexpr quint16 Schliessen = 1u << 11;
} // namespace MeldungsButton

// Result codes (the platform's dialog results); custom buttons of
// ZeigeAuswahl return ErsteAuswahl + their 0-based position.
namespace MeldungsErgebnis {
constexpr int OK = 1;
constexpr int Abbrechen = 2;
constexpr int Wiederholen = 4;
constexpr int Ja = 6;
constexpr int Nein = 7;
constexpr int Schliessen = 8;
constexpr int ErsteAuswahl = 100;
} // namespace MeldungsErgebnis

// A message as the caller passed it, plus the parts the presenter shows after
// the small markup of the texts has been resolved.
struct tMeldung
{
    // As passed by the caller.
    QString Titel;
    QString Anweisung;
    QString Inhalt;
    quint8 Icon = miInformation;
    quint16 Buttons = MeldungsButton::OK;
    bool IstAuswahl = false;    // ZeigeAuswahl
    QStringList AuswahlButtons; // captions of the custom buttons, in order
    int StandardButton = 0;     // default button id of ZeigeAuswahl
    int DialogOptionen = 0;     // 2: custom buttons as command links

    // Resolved for display.
    // Title and instruction are shown exactly as passed (a backslash before
    // N stays a backslash: no presenter turns it into a line break).
    QString AnzeigeTitel;                // leading ">" removed
    QString AnzeigeInhalt;               // text before "#" and before "~"
    QString Details;                     // text after "~" (expander), empty if none
    QStringList RadioButtons;            // captions after "#", separated by ";", empty ones left out
    bool ZentriertAufBildschirm = false; // title began with ">"
    bool HatOwnerFenster = true;         // false for ZeigeAuswahl

    bool ZeigtIcon() const { return Icon <= miAnwendung; }
    bool AlsCommandLinks() const { return IstAuswahl && DialogOptionen == 2; }
};

// Resolves the markup of title, instruction and content (see tMeldung).
void BereiteMeldungVor(tMeldung& Meldung);

// Data inside a message's content, such as a file name: its "#" and "~"
// stay what they are instead of starting radio buttons or the details.
QString MeldungsDaten(const QString& Text);

// Shows a prepared message and returns its result code.
class tMeldungsPresenter
{
public:
    virtual ~tMeldungsPresenter() = default;
    virtual int Zeige(const tMeldung& Meldung) = 0;
};

// The presenter in force; by default the console presenter.
tAustauschbar<tMeldungsPresenter>& MeldungsPresenter();

int ZeigeMeldung(const QString& Titel, const QString& Anweisung, const QString& Inhalt, quint8 Icon, quint16 Buttons);
int ZeigeKurzMeldung(const QString& Anweisung, quint8 Icon, quint16 Buttons);
int ZeigeAuswahl(const QString& Titel, const QString& Anweisung, const QString& Inhalt, int StandardButton,
                 int DialogOptionen, const QString& ButtonCaptions, quint8 Icon);
// The same with the captions as a list, for captions that hold a comma ("Nein, alle").
int ZeigeAuswahl(const QString& Titel, const QString& Anweisung, const QString& Inhalt, int StandardButton,
                 int DialogOptionen, const QStringList& ButtonCaptions, quint8 Icon);
