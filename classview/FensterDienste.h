#pragma once

#include "app/settings/PrognoseDaten.h"
#include "classview/KlassenStatistik.h"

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
    // The class statistics and the students as they list them.
    virtual void PrognosenUebersicht(const tProgKlassenStat& Statistik, const QStringList& Liste) = 0;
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
    void PrognosenUebersicht(const tProgKlassenStat&, const QStringList&) override;
    bool Einstellungen() override;
    void ModulInfo() override;
    void UpdatePruefen() override;
    void Formulardruck(const tPrognoseDatenListe&, int, int) override;
    void Einzelanalyse(int) override;
};

// Passes every window on to other services; a window of its own overrides
// its call, so that each window's services can be added to the others.
class tWeiterleitendeFensterDienste : public tFensterDienste
{
public:
    explicit tWeiterleitendeFensterDienste(tFensterDienste& Andere) : FAndere(Andere) {}

    void PrognosenUebersicht(const tProgKlassenStat& Statistik, const QStringList& Liste) override
    {
        FAndere.PrognosenUebersicht(Statistik, Liste);
    }
    bool Einstellungen() override { return FAndere.Einstellungen(); }
    bool DesignGewechselt() override { return FAndere.DesignGewechselt(); }
    void ModulInfo() override { FAndere.ModulInfo(); }
    void UpdatePruefen() override { FAndere.UpdatePruefen(); }
    void ErgebnisTextZeigen(const QString& Text) override { FAndere.ErgebnisTextZeigen(Text); }
    void Formulardruck(const tPrognoseDatenListe& PrognoseDaten, int Schuljahr, int Abschnitt) override
    {
        FAndere.Formulardruck(PrognoseDaten, Schuljahr, Abschnitt);
    }
    void Einzelanalyse(int Zeile) override { FAndere.Einzelanalyse(Zeile); }
    void ZeileGewechselt(int Zeile) override { FAndere.ZeileGewechselt(Zeile); }
    void EinzelanalyseImmerZeigen(bool An, int Zeile) override { FAndere.EinzelanalyseImmerZeigen(An, Zeile); }
    void EinzelanalyseVersion(int PruefOrdID) override { FAndere.EinzelanalyseVersion(PruefOrdID); }

protected:
    tFensterDienste& FAndere;
};

// "… steht in dieser Version von QZ4 noch nicht zur Verfügung."
void MeldeFehlendesFenster(const QString& Fenster);
