#include "app/settings/EinstellungsAblauf.h"

bool LiesStartEinstellungen(tEinstellungsSpeicher& Speicher, tQZ4Dat& Dat, tStartArt Art)
{
    SetzeSteuerungZurueck(Dat.Parameter);
    bool ersterStart = false;
    // The other start kinds never report a first start, because the administrator file is not
    // looked at.
    if (Art == tStartArt::Normal)
        ersterStart = !Speicher.LiesAdminDaten(Dat);
    if (Art != tStartArt::Offline)
        Speicher.LiesUebergabeParameter(Dat);
    return ersterStart;
}

void SpeichereNachErsteinrichtung(tEinstellungsSpeicher& Speicher, const tQZ4Dat& Dat)
{
    Speicher.SchreibeAdminDaten(Dat);
    Speicher.SchreibeGlobaleParameter(Dat);
}

tGeaenderteFachregeln GeaenderteFachregeln(const tProgParameter& Neu, const tProgParameter& Vorher)
{
    tGeaenderteFachregeln geaendert;
    geaendert.FachErsetzungen = Neu.FachErsetzungen != Vorher.FachErsetzungen;
    geaendert.ZusaetzlicheFS = Neu.ZusaetzlicheFS != Vorher.ZusaetzlicheFS;
    return geaendert;
}

tGeaenderteFachregeln SpeichereNachEinstellungsDialog(tEinstellungsSpeicher& Speicher, const tQZ4Dat& Dat,
                                                      const tProgParameter& Vorher)
{
    const tProgParameter& neu = Dat.Parameter;
    Speicher.SchreibeBenutzerParameter(Dat);
    if (neu.IgnoALs != Vorher.IgnoALs || neu.PMALs != Vorher.PMALs)
        Speicher.SchreibeAdminDaten(Dat);
    const tGeaenderteFachregeln geaendert = GeaenderteFachregeln(neu, Vorher);
    // One write holds both keys; the file is the same whichever of them changed.
    if (geaendert.FachErsetzungen || geaendert.ZusaetzlicheFS)
        Speicher.SchreibeGlobaleParameter(Dat);
    return geaendert;
}
