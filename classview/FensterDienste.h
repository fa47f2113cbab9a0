#pragma once

#include "app/settings/PrognoseDaten.h"

#include <QString>
#include <QStringList>

// The windows the main window opens but does not own: overviews, settings,
// about, report printing, single analysis. The main window asks
// them through this one interface, so each can come (and be tested) on its
// own; until one is installed the command says so in a short message.
class tFensterDienste
{
public:
    virtual ~tFensterDienste() = default;
    virtual void PrognosenUebersicht(const QStringList& Liste) = 0;
    virtual bool Einstellungen() = 0; // true when confirmed
    // After a confirmed settings dialog: the visual style was switched in it
    // (also when switched back), so that it only takes full effect after a restart.
    virtual bool DesignGewechselt() { return false; }
    virtual void ModulInfo() = 0;
    virtual void UpdatePruefen() = 0;
    // The result export's texts (lines separated by "\n") in the text editor, modal.
    virtual void ErgebnisTextZeigen(const QString& Text);
    // The marked students of a host class, keyed 0, 1, 2, ... in row order,
    // with the learning period they come from.
    virtual void Formulardruck(const tPrognoseDatenListe& PrognoseDaten, int Schuljahr, int Abschnitt) = 0;
    // Row -1: an empty grade record.
    virtual void Einzelanalyse(int Zeile) = 0;
    // The grid's current row changed; the single analysis follows it or closes.
    virtual void ZeileGewechselt(int /*Zeile*/) {}
    // "Einzelanalyse immer zeigen" switched: on shows the row, off closes the analysis.
    virtual void EinzelanalyseImmerZeigen(bool /*An*/, int /*Zeile*/) {}
    // A loaded host class brings its version: an open single analysis switches
    // to it, a closed one keeps it for its next opening.
    virtual void EinzelanalyseVersion(int /*PruefOrdID*/) {}
};

// Each command names the window it would open and that it is not there yet.
class tFehlendeFensterDienste : public tFensterDienste
{
public:
    void PrognosenUebersicht(const QStringList&) override;
    bool Einstellungen() override;
    void ModulInfo() override;
    void UpdatePruefen() override;
    void Formulardruck(const tPrognoseDatenListe&, int, int) override;
    void Einzelanalyse(int) override;
};

// "… steht in dieser Version von QZ4 noch nicht zur Verfügung."
void MeldeFehlendesFenster(const QString& Fenster);
