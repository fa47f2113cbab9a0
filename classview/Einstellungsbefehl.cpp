#include "classview/Einstellungsbefehl.h"

#include "app/messages/Gruppenprozess.h"
#include "app/messages/Meldung.h"
#include "app/settings/EinstellungsAblauf.h"
#include "app/settings/QZ4Dat.h"
#include "app/settings/SetupPrognoseBerechnung.h"
#include "classview/FensterDienste.h"

tEinstellungsErgebnis Action_ParameterIO(tQZ4Dat& Dat, tFensterDienste& Fenster, tEinstellungsSpeicher* Speicher,
                                         tPrognoseBerechnung& PB, const tEinstellungsAnbindung& Anbindung)
{
    if (GruppenprozessLaeuft())
        return tEinstellungsErgebnis::Abgebrochen;
    const tProgParameter Vorher = Dat.Parameter;
    if (!Fenster.Einstellungen())
        return tEinstellungsErgebnis::Abgebrochen;
    // A style chosen and chosen back counts as the dialog reports it; a
    // different index counts even where the report does not reach us.
    const bool DesignNeu = Fenster.DesignGewechselt() || Dat.Parameter.Allgemein.Design != Vorher.Allgemein.Design;

    if (Anbindung.FormularMerken)
        Anbindung.FormularMerken();
    const tGeaenderteFachregeln Fachregeln = Speicher ? SpeichereNachEinstellungsDialog(*Speicher, Dat, Vorher)
                                                      : GeaenderteFachregeln(Dat.Parameter, Vorher);
    if (Fachregeln.FachErsetzungen || Fachregeln.ZusaetzlicheFS)
        UebergibFachregeln(Dat.Parameter, PB);
    if (Anbindung.Anwenden)
        Anbindung.Anwenden();

    if (!DesignNeu)
        return tEinstellungsErgebnis::Uebernommen;
    if (ZeigeKurzMeldung(QStringLiteral("Damit die Design-Änderungen vollständig wirksam werden, muss das Programm "
                                        "gestoppt und wieder neu gestartet werden.\rProgramm jetzt stoppen?"),
                         miInformation,
                         MeldungsButton::Ja | MeldungsButton::Nein | MeldungsButton::Abbrechen) != MeldungsErgebnis::Ja)
        return tEinstellungsErgebnis::Uebernommen;
    if (Anbindung.AenderungenSpeichernAbfrage && !Anbindung.AenderungenSpeichernAbfrage())
        return tEinstellungsErgebnis::Uebernommen;
    if (Anbindung.Stoppen)
        Anbindung.Stoppen();
    return tEinstellungsErgebnis::Gestoppt;
}
