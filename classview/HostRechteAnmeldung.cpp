/*
 * Answers the rights questions from a private, reduced copy of the login data, taken once in the
 * constructor with the shown period in place of the copied one. The queries pass that copy to the
 * global functions of the same name.
 */
#include "classview/HostRechteAnmeldung.h"

#include "hostdb/BenutzerLernabschnitte.h"
#include "hostdb/Rechte.h"

tAnmeldungsRechte::tAnmeldungsRechte(const tQZ4Dat& Dat, int Schuljahr, int Abschnitt)
{
    FDat.VarnikDaten = Dat.VarnikDaten;
    FDat.BenutzerDaten = Dat.BenutzerDaten;
    FDat.dicLehrer = Dat.dicLehrer;
    FDat.dicUserLernabschnitte = Dat.dicUserLernabschnitte;
    FDat.Schuljahr = Schuljahr;
    FDat.Abschnitt = Abschnitt;
    GetUserLAKlassen(FDat, Schuljahr, Abschnitt, FDat.slUserLAKlassen, FDat.BenutzerDaten);
    IstSchulleiter(FDat);
    IstStvSchulleiter(FDat);
    // Compares with the host's period in VarnikDaten; FDat.Schuljahr already holds the shown one
    // and would match every time.
    FAktuell = Schuljahr == Dat.VarnikDaten.Schuljahr && Abschnitt == Dat.VarnikDaten.Abschnitt;
}

bool tAnmeldungsRechte::IstVarnikAdmin() const
{
    return ::IstVarnikAdmin(FDat, false);
}

bool tAnmeldungsRechte::DarfKlasseSehen(const QString& Klasse) const
{
    return ::DarfKlasseSehen(FDat, Klasse);
}

bool tAnmeldungsRechte::DarfPrognoseAendern(const QString& Klasse) const
{
    return FAktuell ? ::DarfPrognoseAendern(FDat, Klasse) : IstVarnikAdmin();
}

bool tAnmeldungsRechte::DarfNotenAendern(const QString& Klasse) const
{
    return FAktuell ? ::DarfNotenAendern(FDat, Klasse, false) : IstVarnikAdmin();
}
