/*
 * Answers the settings dialog's questions by passing them to the database module and the loaded
 * program data. Opening does not look at the offline flag itself, so callers ask IstOffline first.
 */
#include "ancillary/EinstellungsHost.h"

#include "app/settings/QZ4Dat.h"
#include "hostdb/DMQZ4.h"
#include "hostdb/Rechte.h"
#include "hostdb/Stammdatenleser.h"

bool tVarnikEinstellungsHost::IstOffline() const
{
    return FOffline;
}

bool tVarnikEinstellungsHost::IstDatenbankOffen() const
{
    return FDM.IstVarnikDBOffen();
}

bool tVarnikEinstellungsHost::OeffneDatenbank()
{
    return FDM.OpenDBVarnik(FDat, false);
}

void tVarnikEinstellungsHost::SchliesseDatenbank()
{
    FDM.CloseDBVarnik();
}

bool tVarnikEinstellungsHost::IstHostAdministrator() const
{
    // Offline nobody counts as administrator; the rights are not even looked up.
    return !FOffline && IstVarnikAdmin(FDat, false);
}

bool tVarnikEinstellungsHost::LiesAbteilungen(tAbteilungen& Abteilungen)
{
    // The leading :: is needed: the member of the same name hides the free function.
    return ::LiesAbteilungen(FDM, Abteilungen);
}

QStringList tVarnikEinstellungsHost::Fremdsprachen() const
{
    QStringList sprachen;
    // Foreign languages without a short name are left out, as they would appear as empty entries.
    for (const tFach& fach : FDat.dicFaecher)
        if (fach.IstFremdSprache && !fach.FachKrz.isEmpty())
            sprachen.append(fach.FachKrz);
    return sprachen;
}
