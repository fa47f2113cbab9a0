/*
 * Turns list entries into the rows of a selection table and passes the choice itself to the
 * replaceable presenter. Both choice functions let the presenter write into a local text and take
 * it over only on confirmation. They differ in what remains otherwise: one always empties its
 * result, the other keeps the preset when the window was just closed.
 */
#include "app/messages/ListenAuswahl.h"

#include <algorithm>

tAuswahlTabelle SGAuswahlSetup(const QString& SpaltenTitel, const QStringList& Liste)
{
    tAuswahlTabelle Tabelle;
    QString Titel = SpaltenTitel;
    // With the final ";" ensured, "A;B" and "A;B;" both split into "A", "B" and an empty last
    // part, which is then removed.
    if (!Titel.endsWith(u';'))
        Titel += u';';
    QStringList Teile = Titel.split(u';');
    Teile.removeLast(); // behind the final ";"
    Tabelle.Titel << QStringLiteral("#");
    for (const QString& T : Teile)
        Tabelle.Titel << T.trimmed();
    const qsizetype Spalten = Tabelle.Titel.size();
    for (qsizetype i = 0; i < Liste.size(); ++i) {
        QStringList Zeile{QString::number(i + 1)};
        // One column is taken by the number, so with three columns an entry keeps two values and
        // further ones are dropped.
        Zeile << Liste[i].split(kAuswahlTrenner).mid(0, Spalten - 1);
        while (Zeile.size() < Spalten)
            Zeile << QString();
        Tabelle.Zeilen << Zeile;
    }
    // The placeholder row has an empty number cell as well, unlike a real entry.
    if (Tabelle.Zeilen.isEmpty()) {
        QStringList Leer;
        for (qsizetype i = 0; i < Spalten; ++i)
            Leer << QString();
        Tabelle.Zeilen << Leer;
    }
    return Tabelle;
}

int MarkiereAuswahl(const QList<QStringList>& Zeilen, int AuswahlSpalte, const QString& Auswahl)
{
    const QString Text = Auswahl.trimmed();
    if (Text.isEmpty())
        return -1;
    // Only the wanted text is trimmed, not the cells. A column outside the row reads as empty and
    // so never matches.
    for (qsizetype i = 0; i < Zeilen.size(); ++i)
        if (Zeilen[i].value(AuswahlSpalte) == Text)
            return int(i);
    return -1;
}

int AuswahlFensterBreite(const QList<int>& Spaltenbreiten)
{
    int Summe = 0;
    for (const int B : Spaltenbreiten)
        Summe += B;
    // Widths of 120 and 60 add up to 180, are raised to 200 and give 225.
    return std::max(Summe, 200) + 25;
}

namespace {

class tKeineAuswahl : public tAuswahlPresenter
{
public:
    tAuswahlAusgang Waehle(const tAuswahlFrage&, QString&) override { return tAuswahlAusgang::Abgebrochen; }
};

} // namespace

tAustauschbar<tAuswahlPresenter>& AuswahlPresenter()
{
    // Declared before the holder that is built with it, so it also outlives the holder at program
    // end.
    static tKeineAuswahl keine;
    static tAustauschbar<tAuswahlPresenter> anbindung(keine);
    return anbindung;
}

void ZeigeListenAuswahl(const QStringList& Liste, const QString& Titel, const QString& Vorgabe, QString& Ergebnis,
                        const QString& SpaltenTitel)
{
    // The caller may hand the same text as preset and result.
    const QString Voreinstellung = Vorgabe;
    Ergebnis.clear();
    QString Gewaehlt;
    if (AuswahlPresenter()->Waehle({Liste, Titel, Voreinstellung, SpaltenTitel}, Gewaehlt) ==
        tAuswahlAusgang::Bestaetigt)
        Ergebnis = Gewaehlt;
}

bool WaehleAusListe(const QStringList& Liste, const QString& Titel, QString& Auswahl, const QString& SpaltenTitel)
{
    if (Liste.isEmpty() || SpaltenTitel.isEmpty())
        return false;
    QString Gewaehlt;
    switch (AuswahlPresenter()->Waehle({Liste, Titel, Auswahl, SpaltenTitel}, Gewaehlt)) {
    case tAuswahlAusgang::Bestaetigt:
        Auswahl = Gewaehlt;
        return true;
    case tAuswahlAusgang::Abgebrochen:
        Auswahl.clear();
        return false;
    case tAuswahlAusgang::Geschlossen:
        return false;
    }
    return false;
}
