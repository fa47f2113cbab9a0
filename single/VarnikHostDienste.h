#pragma once

#include "single/HostDienste.h"

class TDMQZ4;
struct tQZ4Dat;

// The single analysis's questions answered from the host database: the
// student's periods with a forecast, his photo and the user's status panels.
// The grade overview is a window above this layer: the desktop program's
// services open it (overviews/ui); here it is named as not there.
class tVarnikHostDienste : public tEinzelAnalyseHostDienste
{
public:
    tVarnikHostDienste(TDMQZ4& DM, tQZ4Dat& Dat) : m_dm(DM), m_dat(Dat) {}

    bool DatenbankBereit(bool Still) override;
    QList<tSchuelerAbschnitt> Schuelerhistorie(int SchuelerID) override;
    QByteArray SchuelerFoto(int SchuelerID) override;
    void Leistungsdatenuebersicht(const tLDUebersichtAuftrag& Auftrag) override;
    void Benutzerstatus(tStatusStand& Stand) override;

private:
    TDMQZ4& m_dm;
    tQZ4Dat& m_dat;
};
