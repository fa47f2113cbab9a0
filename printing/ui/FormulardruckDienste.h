#pragma once

#include "classview/FensterDienste.h"

class QWidget;
class TDMQZ4;
class tHostRechte;
struct tQZ4Dat;

// The main window's form printing opens the Report-Explorer; the other
// windows stay with the services it extends.
class tFormulardruckDienste : public tFehlendeFensterDienste
{
public:
    tFormulardruckDienste(tQZ4Dat& Dat, TDMQZ4& DM, const tHostRechte& Rechte, QWidget* Eltern)
        : FDat(Dat), FDM(DM), FRechte(Rechte), FEltern(Eltern)
    {
    }
    void Formulardruck(const tPrognoseDatenListe& PrognoseDaten, int Schuljahr, int Abschnitt) override;

private:
    tQZ4Dat& FDat;
    TDMQZ4& FDM;
    const tHostRechte& FRechte;
    QWidget* FEltern;
};
