/*
 * Answers the single analysis from the host database, using the connection m_dm and the settings
 * m_dat in its queries. A failed query turns into an empty list or empty bytes, so callers need no
 * error handling of their own.
 */
#include "single/VarnikHostDienste.h"

#include "app/settings/QZ4Dat.h"
#include "app/start/ModulStartParameter.h"
#include "classview/FensterDienste.h"
#include "classview/HostStatus.h"
#include "classview/Statusleiste.h"
#include "hostdb/DMQZ4.h"
#include "hostdb/LernabschnittLeistungsdaten.h"

bool tVarnikHostDienste::DatenbankBereit(bool Still)
{
    // An open connection is used as it is; opening is tried only when there is none.
    return m_dm.IstVarnikDBOffen() || m_dm.OpenDBVarnik(m_dat, Still);
}

QList<tSchuelerAbschnitt> tVarnikHostDienste::Schuelerhistorie(int SchuelerID)
{
    tSchuelerLeistungsdaten historie;
    if (!GetSchuelerLeistungsdaten(m_dm, m_dat, SchuelerID, false, true, historie))
        return {};
    QList<tSchuelerAbschnitt> abschnitte;
    // The values are matched to tSchuelerAbschnitt by position, so their order must follow its
    // fields.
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

void tVarnikHostDienste::Leistungsdatenuebersicht(const tLDUebersichtAuftrag& Auftrag)
{
    MeldeFehlendesFenster(QStringLiteral("Die Leistungsdatenübersicht für „%1“").arg(Auftrag.NachVorName));
}

void tVarnikHostDienste::Benutzerstatus(tStatusStand& Stand)
{
    // Either a host login or the internal administrator is enough; otherwise Stand is left
    // untouched.
    const tBenutzerdaten& b = m_dat.BenutzerDaten;
    // Offline, or before a login, there is no host user to name.
    if (ModulStartParameter().OhneVarnikZugriff || (!b.B_VarnikLoggedIn && !b.B_InternAdmin))
        return;
    SetzeHostStatus(Stand, m_dat, false);
}
