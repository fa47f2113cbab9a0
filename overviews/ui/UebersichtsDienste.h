#pragma once

#include "classview/FensterDienste.h"
#include "single/VarnikHostDienste.h"

class QWidget;
class TDMQZ4;
struct tQZ4Dat;

// The main window's F7 opens the forecast overview; the other windows are
// passed on.
class tUebersichtsFensterDienste : public tWeiterleitendeFensterDienste
{
public:
    tUebersichtsFensterDienste(tQZ4Dat& Dat, QWidget* Hauptfenster, tFensterDienste& Andere)
        : tWeiterleitendeFensterDienste(Andere), FDat(Dat), FHauptfenster(Hauptfenster)
    {
    }
    void PrognosenUebersicht(const tProgKlassenStat& Statistik, const QStringList& Liste) override;

private:
    tQZ4Dat& FDat;
    QWidget* FHauptfenster;
};

// The single analysis's "Übersicht" opens the grade overview of its student,
// read from the host database.
class tUebersichtsHostDienste : public tVarnikHostDienste
{
public:
    tUebersichtsHostDienste(TDMQZ4& DM, tQZ4Dat& Dat) : tVarnikHostDienste(DM, Dat), FDM(DM), FDat(Dat) {}
    void Leistungsdatenuebersicht(const tLDUebersichtAuftrag& Auftrag) override;

private:
    TDMQZ4& FDM;
    tQZ4Dat& FDat;
};
