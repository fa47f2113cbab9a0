/*
 * Answers the report printing's requests for school, student and parent data, either from the
 * master data already held in memory or by asking the database layer anew at each call.
 */
#include "app/settings/QZ4Dat.h"
#include "hostdb/LernabschnittLeistungsdaten.h"
#include "hostdb/Stammdatenleser.h"
#include "printing/ReportHostDienste.h"

tVarnikdaten tReportHostAdapter::Schule()
{
    return FDat.VarnikDaten;
}

QByteArray tReportHostAdapter::SchulLogo()
{
    QByteArray bild;
    LiesSchulLogo(FDM, bild);
    return bild;
}

std::optional<tVarnikSchueler> tReportHostAdapter::Schueler(int SID)
{
    // An SID missing from the master data gives nullopt, not an empty record.
    const auto s = FDat.dicSchueler.constFind(SID);
    if (s == FDat.dicSchueler.constEnd())
        return std::nullopt;
    return *s;
}

bool tReportHostAdapter::LADaten(int SID, int Schuljahr, int Abschnitt, tVarnikLADaten& R)
{
    return GetSchuelerLADaten(FDM, SID, Schuljahr, Abschnitt, R);
}

QStringList tReportHostAdapter::ErzAdressen(int SID)
{
    QStringList liste;
    GetErzAdressen(FDM, SID, liste);
    return liste;
}
