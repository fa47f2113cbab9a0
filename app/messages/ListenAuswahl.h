#pragma once

#include "engine/Austauschbar.h"

#include <QList>
#include <QString>
#include <QStringList>

// The choice of one entry of a list (a class, a learning period), shown as
// a table: each entry holds its column values separated by " — ".

inline const QString kAuswahlTrenner = QStringLiteral(" — ");

// The table of a choice: the titles ("#" first) and per entry its number and values.
struct tAuswahlTabelle
{
    QStringList Titel;
    QList<QStringList> Zeilen;
};

// SGAuswahlSetup: the titles separated by ";" (a missing final ";" is
// added), each trimmed, behind "#"; an entry with fewer values leaves the
// remaining cells empty, an empty list gives one empty row.
tAuswahlTabelle SGAuswahlSetup(const QString& SpaltenTitel, const QStringList& Liste);

// The first of the rows, in the order given, whose cell of the column equals
// the trimmed text exactly; -1 for an empty text or no match.
int MarkiereAuswahl(const QList<QStringList>& Zeilen, int AuswahlSpalte, const QString& Auswahl);

// The client width of the window for the given column widths: their sum,
// at least 200, plus 25.
int AuswahlFensterBreite(const QList<int>& Spaltenbreiten);

enum class tAuswahlAusgang {
    Bestaetigt,  // "Dialog beenden - Auswahl  übernehmen", a double click, Enter, F11
    Abgebrochen, // "Dialog beenden - Auswahl NICHT übernehmen", Esc
    Geschlossen, // the close box
};

// What the window is asked.
struct tAuswahlFrage
{
    QStringList Liste;
    QString Titel;
    QString Vorgabe;
    QString SpaltenTitel;
};

// Shows the choice; on Bestaetigt, Ergebnis holds the first data column of
// the current row. The desktop window, or a scripted one in tests; without
// one nobody can choose and the choice counts as cancelled.
class tAuswahlPresenter
{
public:
    virtual ~tAuswahlPresenter() = default;
    virtual tAuswahlAusgang Waehle(const tAuswahlFrage& Frage, QString& Ergebnis) = 0;
};

tAustauschbar<tAuswahlPresenter>& AuswahlPresenter();

// The class choice: Ergebnis is emptied first and holds the choice once confirmed.
void ZeigeListenAuswahl(const QStringList& Liste, const QString& Titel, const QString& Vorgabe, QString& Ergebnis,
                        const QString& SpaltenTitel);
// The learning-period choice: Auswahl is the preset. False at once for an
// empty list or empty titles; confirmed: true and Auswahl the choice;
// cancelled: false and Auswahl empty; closed: false and Auswahl the preset.
bool WaehleAusListe(const QStringList& Liste, const QString& Titel, QString& Auswahl, const QString& SpaltenTitel);
