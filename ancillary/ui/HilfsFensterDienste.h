#pragma once

#include "ancillary/ProgrammErstellung.h"
#include "app/messages/Hilfe.h"
#include "classview/FensterDienste.h"

#include <functional>

class QWidget;
class tUpdateAbruf;
struct tHerstellerAngaben;
struct tModulStartParameter;
struct tQZ4Dat;

// The main window's way to the text editor (result export), the about
// window and the update check; every other window stays with the services
// it is given.
class tHilfsFensterDienste : public tWeiterleitendeFensterDienste
{
public:
    // Hersteller is asked at every opening, so a changed setting shows at once.
    tHilfsFensterDienste(tQZ4Dat& Dat, const tModulStartParameter& SP, tProgrammErstellung Erstellung,
                         std::function<tHerstellerAngaben()> Hersteller, tUpdateAbruf& Abruf, tFensterDienste& Andere,
                         QWidget* Parent);

    // "Informationen": the about window, modal.
    void ModulInfo() override;
    // "Update ?" and "Update?": the notice of a newer version; says so when
    // the check is switched off or no address is set.
    void UpdatePruefen() override;
    // "Ergebnisse": a new editor with the texts, modal; closed unchanged it asks nothing.
    void ErgebnisTextZeigen(const QString& Text) override;

private:
    // The help settings of the run, for the windows' F1.
    tHilfeEinstellungen hilfe() const;

    tQZ4Dat& FDat;
    const tModulStartParameter& FSP;
    tProgrammErstellung FErstellung;
    std::function<tHerstellerAngaben()> FHersteller;
    tUpdateAbruf& FAbruf;
    QWidget* FParent;
};
