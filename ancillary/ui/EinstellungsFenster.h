#pragma once

#include "classview/FensterDienste.h"

#include <functional>

class QWidget;
class tEinstellungsHost;
class tEinstellungsSpeicher;
struct tIconDat;
struct tQZ4Dat;

// The main window's way to the settings dialog (its command and the first
// start); the other windows stay with the services it is given. A new icon
// set reaches every open window at once.
class tEinstellungsFenster : public tWeiterleitendeFensterDienste
{
public:
    tEinstellungsFenster(tQZ4Dat& Dat, tEinstellungsHost& Host, tFensterDienste& Andere, tIconDat& Icons,
                         std::function<tEinstellungsSpeicher*()> Speicher = {}, std::function<QWidget*()> Eltern = {});

    bool Einstellungen() override;
    bool DesignGewechselt() override { return FDesignGewechselt; }

private:
    tQZ4Dat& FDat;
    tEinstellungsHost& FHost;
    tIconDat& FIcons;
    std::function<tEinstellungsSpeicher*()> FSpeicher;
    std::function<QWidget*()> FEltern;
    bool FDesignGewechselt = false;
};
