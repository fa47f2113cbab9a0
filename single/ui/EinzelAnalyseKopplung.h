#pragma once

#include "classview/FensterDienste.h"
#include "single/ui/FEinzelAnalyse.h"

#include <QPointer>

class TFQZ4;
class tEinzelAnalyseHostDienste;
struct tQZ4Dat;

// The main window's way to the single analysis: F3, F4, the double click,
// the empty record, "Einzelanalyse immer zeigen", the row change, and
// "Nächster"/"Vorheriger" back into the grid. The other windows stay with
// the services it is given.
class tEinzelAnalyseKopplung : public tWeiterleitendeFensterDienste
{
public:
    tEinzelAnalyseKopplung(tQZ4Dat& Dat, TFQZ4& Hauptfenster, tEinzelAnalyseHostDienste& Host, tFensterDienste& Andere);
    ~tEinzelAnalyseKopplung() override;

    bool Einstellungen() override
    {
        const bool gespeichert = FAndere.Einstellungen();
        if (gespeichert && FFenster)
            FFenster->EinstellungenAnwenden();
        return gespeichert;
    }

    void Einzelanalyse(int Zeile) override;
    void ZeileGewechselt(int Zeile) override;
    void EinzelanalyseImmerZeigen(bool An, int Zeile) override;
    void EinzelanalyseVersion(int PruefOrdID) override;

    TfEinzelAnalyse* Fenster() const { return FFenster; }
    // With Sofort the window goes at once; otherwise unsaved changes may keep it.
    void CloseEinzelAnalyseFenster(bool Sofort);

private:
    void LeeresNotenbild();
    void UpdateEinzelAnalyse(int Zeile);
    TfEinzelAnalyse& Erzeugen();
    void Blaettern(int Schritt);

    tQZ4Dat& FDat;
    TFQZ4& FHaupt;
    tEinzelAnalyseHostDienste& FHost;
    QPointer<TfEinzelAnalyse> FFenster;
    bool FBlaettert = false;
};
