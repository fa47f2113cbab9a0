#include "single/VarnikHostDienste.h"

#include "app/settings/QZ4Dat.h"
#include "classview/FensterDienste.h"
#include "hostdb/DMQZ4.h"
#include "hostdb/LernabschnittLeistungsdaten.h"

bool tVarnikHostDienste::DatenbankBereit()
{
    return m_dm.IstVarnikDBOffen() || m_dm.OpenDBVarnik(m_dat, true);
}

QList<tSchuelerAbschnitt> tVarnikHostDienste::Schuelerhistorie(int SchuelerID)
{
    tSchuelerLeistungsdaten historie;
    if (!GetSchuelerLeistungsdaten(m_dm, m_dat, SchuelerID, false, true, historie))
        return {};
    QList<tSchuelerAbschnitt> abschnitte;
    for (const taSLeistungsDaten& la : historie.LD)
        abschnitte.append({QString::number(la.Jahr), QString::number(la.Abschnitt), la.KLehrer, la.Klasse,
                           la.PruefOrdnung, la.SemesterGewertet, la.Wiederholung, la.Abschluss});
    return abschnitte;
}

QByteArray tVarnikHostDienste::SchuelerFoto(int SchuelerID)
{
    QByteArray bild;
    return LiesSchuelerFoto(m_dm, m_dat, SchuelerID, bild) ? bild : QByteArray();
}

void tVarnikHostDienste::Leistungsdatenuebersicht(int)
{
    MeldeFehlendesFenster(QStringLiteral("Die Leistungsdatenübersicht"));
}
