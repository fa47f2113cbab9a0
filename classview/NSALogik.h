#pragma once

#include "classview/SammelAenderungen.h"

#include <QString>
#include <QStringList>

#include <functional>

class tKlassenTabelle;

// The groups of the bulk-change window; one is ticked at a time.
enum class tNSABereich {
    Keiner,
    KLW05nach20,
    KLW20nach05,
    Kopieren,
    Loeschen,
    SuchenErsetzen,
};

// Caption, hint and items of a version group.
struct tNSAVersionsgruppe
{
    QString Titel;
    QString Hinweis;
    QStringList Posten; // "AT -> TC", ...
};
const tNSAVersionsgruppe& NSAVersionsgruppe(tNSABereich Bereich);

// What the bulk-change window holds when "Ausführen" is pressed.
struct tNSAEingabe
{
    tNSABereich Bereich = tNSABereich::Keiner;
    QStringList GewaehltePosten; // ticked items of the version group
    QString Quelle;              // "von Spalte"
    QString Ziel;                // "nach Spalte"
    QStringList LoeschSpalten;   // "Spalten" of "Löschen"
    bool Ueberschreiben = false; // "Zielnote ggf. überschreiben"
    bool NurMitQuelle = false;   // "Nur wenn  Quellnote vorh."
};

// "X" for a ticked, "_" for an unticked option, in the order above.
QString NSAParameterText(const tNSAEingabe& Eingabe);
// The change list of the ticked group, or the "Fehler: ..." text of what is missing.
QString NSAAenderungsListe(const tNSAEingabe& Eingabe);

// The fields the column choosers offer: the grid's columns from the fifth to
// the fourth-last, named as a grade file names them; none with fewer than
// eight columns. Columns no bulk change may write are left out.
QStringList NSASpaltenangebot(const tKlassenTabelle& Tabelle);

// A chooser's text on leaving it: empty or one of the offered fields
// (ignoring case; the text then becomes the field as offered). Otherwise the
// error "Ungültiger Eintrag für den Spaltenwert!" is shown and false returned.
bool NSASpaltenEintragPruefen(QString& Text, const QStringList& Angebot);

// "Ausführen": the hint when no group is ticked, the find-and-replace dialog
// for its group, or the bulk change over the marked rows. Returns what
// SammelAenderungen returns, or -1.
int NSAAusfuehren(const tNSAEingabe& Eingabe, tKlassenTabelle& Tabelle, tNSAAnzeige& Anzeige,
                  const std::function<void()>& SuchenUndErsetzen);
