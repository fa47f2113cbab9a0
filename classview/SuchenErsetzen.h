#pragma once

#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <functional>

class tKlassenTabelle;

// The order in which the cells are searched.
enum class tSuchRichtung {
    VorwaertsObenUnten,     // "Vorwärts (oben -> unten)": down each column, columns left to right
    VorwaertsLinksRechts,   // "Vorwärts (links -> rechts)": along each row, rows top to bottom
    RueckwaertsUntenOben,   // "Rückwärts (unten -> oben)"
    RueckwaertsRechtsLinks, // "Rückwärts (rechts -> links)"
};

enum class tSuchBereich {
    AlleZellen,      // "alle Zellen"
    MarkierteZeile,  // "nur in markierter Zeile": the current row
    MarkierteSpalte, // "nur in markierter Spalte": the current column
    MarkierteZellen, // "nur in markierten Zellen": the selected cells
};

struct tSuchOptionen
{
    QString Suchbegriff;
    QString Ersetzen;
    tSuchRichtung Richtung = tSuchRichtung::VorwaertsObenUnten;
    tSuchBereich Bereich = tSuchBereich::AlleZellen;
    bool GrossKlein = false;      // "&Groß-/Kleinschrift beachten"
    bool GanzeWoerter = false;    // "&Ganze Wörter vergleichen"
    bool AbErstemZeichen = false; // "&ab dem 1. Zeichen vergl."
    bool OhneHTML = false;        // "&Ignoriere HTML tags"
    bool FesteZellen = false;     // "&In fixierten Zellen suchen" (grade files only)
    bool MitBestaetigung = false; // "&Mit Bestätigung": "Ersetzen ?" before each cell
};

// Find and replace over the shown cells of the class table. The header row,
// the row key, the change marker, the host column and the documentation
// texts are never searched; the other fixed columns only with the option, in
// a grade file; a host class only where its user may enter grades. Every new
// value is checked as an entry by hand: a refused one stays as it was and is
// noted in Uebersprungen(). Every replaced cell sets its row's change marker.
class tSuchenErsetzen
{
public:
    explicit tSuchenErsetzen(tKlassenTabelle& Tabelle) : FTabelle(Tabelle) {}

    // The selected cells (table row, column) for "nur in markierten Zellen".
    void SetzeAuswahl(const QList<QPoint>& Zellen) { FAuswahl = Zellen; }
    // Shown before the question and after each replacement (the grid follows).
    std::function<void(int Zeile, int Spalte)> ZelleZeigen;

    // "Ok": replaces the next match after the last one (the first of the
    // range at the start). False when there was none; a message says
    // "Suchbegriff konnte nicht gefunden werden" or, after earlier matches,
    // "keine weiteren Übereinstimmungen".
    bool ErsetzeNaechsten(const tSuchOptionen& Optionen);
    // "Alle ersetzen": returns the number of cells replaced.
    int AlleErsetzen(const tSuchOptionen& Optionen);
    // A new search starts at the beginning of its range.
    void Zuruecksetzen();

    // The cells a match was found in but not replaced, since the last call.
    const QStringList& Uebersprungen() const { return FUebersprungen; }

    // Whether a cell text matches, and the text with the replacement.
    static bool Passt(const QString& Text, const tSuchOptionen& Optionen);
    static QString Ersetzt(const QString& Text, const tSuchOptionen& Optionen);

private:
    enum class tErgebnis { Ersetzt, NichtErsetzt, Abbruch };

    QList<QPoint> Zellen(const tSuchOptionen& Optionen) const; // x = column, y = row
    bool Durchsuchbar(int R, int C, const tSuchOptionen& Optionen) const;
    tErgebnis ErsetzeZelle(int R, int C, const tSuchOptionen& Optionen, bool Fragen);

    tKlassenTabelle& FTabelle;
    QList<QPoint> FAuswahl;
    QPoint FLetzte{-1, -1};
    int FTreffer = 0;
    QStringList FUebersprungen;
};
