/*
 * Strings together the login dialog, the opening of the host database, the authorisation and the
 * reading of periods and classes for the start-up and the commands. StartMitAnmeldung runs the
 * whole chain; the other functions are its steps or shorter chains for a single command. They
 * share tQZ4Dat: the login fills BenutzerDaten, Schuljahr and Abschnitt hold the chosen period,
 * and the class list is read for that user and period. AnmeldeDialog empties BenutzerDaten first,
 * so a step that must keep the previous user copies it beforehand.
 */
#include "hostdb/Anmeldeablauf.h"

#include "app/messages/Meldung.h"
#include "app/settings/QZ4Dat.h"
#include "app/start/ModulStartParameter.h"
#include "hostdb/Anmeldung.h"
#include "hostdb/BenutzerLernabschnitte.h"
#include "hostdb/DMQZ4.h"
#include "hostdb/Rechte.h"
#include "hostdb/Zugriffspruefung.h"

bool StartAnmeldung(tAnmeldung& Anmeldung, tQZ4Dat& Dat, bool ErsterStart)
{
    const bool alsQZ4Admin = !IstVarnikZugriffKonfiguriert(Dat.AdminDaten.VarnikZugriff) || ErsterStart;
    return Anmeldung.AnmeldeDialog(alsQZ4Admin, false, true, false);
}

bool AutorisiereZugriff(tAnmeldung& Anmeldung, tQZ4Dat& Dat)
{
    // Not a mere question: when the user logged in is a host administrator, the call itself notes
    // the school's number and no second login is needed.
    if (IstAutorisiert(Dat.AdminDaten, Dat.BenutzerDaten))
        return true;
    ZeigeKurzMeldung(QStringLiteral("Sie müssen sich einmal als Varnik-Benutzer mit Administrationsrechten "
                                    "anmelden, um QZ4 für den Zugriff auf Varnik zu autorisieren!"),
                     miInformation, MeldungsButton::OK);
    const tBenutzerdaten gemerkt = Dat.BenutzerDaten;
    const bool ok = Anmeldung.AnmeldeDialog(false, true, false, true);
    // With the number noted, IstAutorisiert answers true from now on, as long as the access data
    // carry the same, non-empty number.
    if (ok)
        Dat.AdminDaten.SchulNummerChecked = Dat.AdminDaten.VarnikZugriff.SchulNrEigner;
    // Put back after success too: the administrator only authorises and does not become the user.
    Dat.BenutzerDaten = gemerkt;
    return ok;
}

bool NeuanmeldungNachErsteinrichtung(tAnmeldung& Anmeldung, tQZ4Dat& Dat, bool ErsterStart)
{
    if (!ErsterStart || !Dat.BenutzerDaten.B_InternAdmin)
        return true;
    ZeigeMeldung(QStringLiteral("Konfiguration erfolgreich abgeschlossen!"),
                 QStringLiteral("Melden Sie sich bitte neu an ..."),
                 QStringLiteral("Hinweis: Der Benutzer \"QZ4Admin\" ist für die Konfiguration zuständig und kann "
                                "nicht auf Varnik-Daten zugreifen."),
                 miInformation, MeldungsButton::OK);
    return Anmeldung.AnmeldeDialog(false, false, false, false);
}

bool LiesBenutzerLernabschnitte(TDMQZ4& DM, tQZ4Dat& Dat)
{
    if (!DM.IstVarnikDBOffen() || !Dat.BenutzerDaten.B_VarnikLoggedIn)
        return false;
    GetdicUserLernabschnitte(DM, Dat, Dat.dicUserLernabschnitte);
    // The period has to stand before the classes are read, as GetUserLAKlassen is given it.
    Dat.Schuljahr = Dat.VarnikDaten.Schuljahr;
    Dat.Abschnitt = Dat.VarnikDaten.Abschnitt;
    GetUserLernabschnittsliste(Dat, Dat.slUserLernabschnitte, true);
    GetUserLAKlassen(Dat, Dat.Schuljahr, Dat.Abschnitt, Dat.slUserLAKlassen, Dat.BenutzerDaten);
    return !Dat.slUserLAKlassen.isEmpty();
}

tNeuanmeldung BenutzerAnmelden(tAnmeldung& Anmeldung, TDMQZ4& DM, tQZ4Dat& Dat)
{
    const tBenutzerdaten gemerkt = Dat.BenutzerDaten;
    if (!Anmeldung.AnmeldeDialog(false, false, false, true)) {
        Dat.BenutzerDaten = gemerkt;
        return tNeuanmeldung::Abgebrochen;
    }
    GetdicUserLernabschnitte(DM, Dat, Dat.dicUserLernabschnitte);
    GetUserLernabschnittsliste(Dat, Dat.slUserLernabschnitte, true);
    // Unlike in LiesBenutzerLernabschnitte, the period chosen so far stays.
    GetUserLAKlassen(Dat, Dat.Schuljahr, Dat.Abschnitt, Dat.slUserLAKlassen, Dat.BenutzerDaten);
    return Dat.slUserLAKlassen.isEmpty() ? tNeuanmeldung::OhneKlassen : tNeuanmeldung::MitKlassen;
}

bool StartMitAnmeldung(tAnmeldung& Anmeldung, TDMQZ4& DM, tQZ4Dat& Dat, const tModulStartParameter& SP,
                       bool ErsterStart, const tAnmeldeFenster& Fenster, bool& MitKlassen)
{
    MitKlassen = false;
    if (!StartAnmeldung(Anmeldung, Dat, ErsterStart))
        return false;
    // Going on without the host also counts as a successful login, so it is sorted out here, with
    // MitKlassen still false.
    if (SP.OhneVarnikZugriff)
        return true;
    // A missing window counts as cancelled; calling an empty std::function would throw.
    if (ErsterStart && (!Fenster.Ersteinrichtung || !Fenster.Ersteinrichtung()))
        return false;
    // The command "Varnik-Zugriff" is QZ4Admin's alone, at start-up too: the
    // user logged in so far has not even been checked against the host.
    const auto varnikZugriff = [&] {
        if (Fenster.VarnikZugriff && IstQZ4Admin(Dat, true))
            Fenster.VarnikZugriff();
    };
    const tVarnikZugriff& zugriff = Dat.AdminDaten.VarnikZugriff;
    if (zugriff.ZugriffTyp != ztZentral && !IstVarnikDateiZugriffKonfiguriert(zugriff, true))
        varnikZugriff();
    if (!DM.OpenDBVarnik(Dat, false)) {
        if (ZeigeKurzMeldung(QStringLiteral("Varnik-Datenbank konnte nicht geöffnet werden"), miFehler,
                             MeldungsButton::OK | MeldungsButton::Abbrechen) != MeldungsErgebnis::OK)
            return false;
        varnikZugriff();
        if (!DM.OpenDBVarnik(Dat, true))
            return false;
    }
    // A refused re-login leaves the user without host rights; he may still
    // work with grade files.
    if (!Anmeldung.PruefeVerzoegerteAnmeldung())
        BenutzerAnmelden(Anmeldung, DM, Dat);
    // Comes after the postponed check, since only that brings in the host's B_VarnikAdmin for a
    // login accepted while the database was closed.
    if (!AutorisiereZugriff(Anmeldung, Dat))
        return false;
    if (!NeuanmeldungNachErsteinrichtung(Anmeldung, Dat, ErsterStart))
        return false;
    // Last, because the new login just before may have changed the user.
    MitKlassen = LiesBenutzerLernabschnitte(DM, Dat);
    return true;
}

bool NachVarnikZugriff(tAnmeldung& Anmeldung, TDMQZ4& DM, tQZ4Dat& Dat)
{
    if (!DM.OpenDBVarnik(Dat, true))
        return true;
    if (!AutorisiereZugriff(Anmeldung, Dat))
        return false;
    Dat.Schuljahr = Dat.VarnikDaten.Schuljahr;
    Dat.Abschnitt = Dat.VarnikDaten.Abschnitt;
    return true;
}

tAbschnittWahl LernabschnittFestlegen(TDMQZ4& DM, tQZ4Dat& Dat, const tAuswahlFenster& Fenster,
                                      const std::function<bool()>& VorWechsel)
{
    // Copies, so a cancelled window leaves the period in Dat as it was.
    int jahr = Dat.Schuljahr;
    int abschnitt = Dat.Abschnitt;
    if (!LernabschnittWaehlen(Dat, jahr, abschnitt, Fenster))
        return tAbschnittWahl::Unveraendert;
    // VorWechsel is asked only for a different period: with 2024/1 in force, choosing 2024/1 again
    // ends here without a question. An empty VorWechsel counts as consent.
    if ((jahr == Dat.Schuljahr && abschnitt == Dat.Abschnitt) || (VorWechsel && !VorWechsel()))
        return tAbschnittWahl::Unveraendert;
    Dat.Schuljahr = jahr;
    Dat.Abschnitt = abschnitt;
    if (DM.IstVarnikDBOffen())
        GetUserLAKlassen(Dat, jahr, abschnitt, Dat.slUserLAKlassen, Dat.BenutzerDaten);
    if (Dat.slUserLAKlassen.isEmpty()) {
        MeldeKeineLeistungsdaten(Dat);
        return tAbschnittWahl::OhneKlassen;
    }
    return tAbschnittWahl::MitKlassen;
}
