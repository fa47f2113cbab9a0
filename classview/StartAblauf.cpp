#include "classview/StartAblauf.h"

#include "app/messages/Meldung.h"
#include "app/settings/EinstellungsAblauf.h"
#include "app/settings/ProxyVD.h"
#include "app/settings/QZ4Dat.h"
#include "app/start/LogDatei.h"
#include "app/start/ModulStartParameter.h"
#include "app/start/ProgrammPfade.h"
#include "app/start/ProgrammStopp.h"
#include "app/start/StartParameterLesen.h"
#include "engine/StandardListen.h"
#include "hostdb/Zeitlimits.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

bool tOhneHostStart::ZentralAnmelden(tQZ4Dat&)
{
    ProgrammStoppen(QStringLiteral("Der Zugriff auf einen Varnikzentral-Server ist mit dieser Version von QZ4 "
                                   "nicht möglich."));
    return false;
}

bool tOhneHostStart::ErsteinrichtungBestaetigt(const tQZ4Dat&)
{
    return true;
}

bool tOhneHostStart::Anmelden(tQZ4Dat&, tEinstellungsSpeicher&, bool, bool& Offline)
{
    ZeigeKurzMeldung(QStringLiteral("Die Varnik-Datenbank kann mit dieser Version von QZ4 noch nicht geöffnet "
                                    "werden.\rQZ4 startet ohne Varnik-Zugriff: Sie können QZ4-Notendateien "
                                    "öffnen und Einzelanalysen durchführen."),
                     miInformation, MeldungsButton::OK);
    Offline = true;
    return true;
}

// With false, the start writes no administrator data and follows the start mode instead of going
// straight to the chooser.
bool tOhneHostStart::IstModulAdministrator(const tQZ4Dat&) const
{
    return false;
}

namespace {

// One of the two programs next to ExePath is enough.
bool ImHostProgrammordner(const tModulStartParameter& SP)
{
    const QDir ordner(SP.ExePath);
    return QFileInfo::exists(ordner.filePath(QStringLiteral("VARNIKZentral.exe"))) ||
           QFileInfo::exists(ordner.filePath(QStringLiteral("VarnikExtMod.exe")));
}

// The host leaves the hand-over file in the system's temporary folder, not
// in the module's own.
std::unique_ptr<tEinstellungsSpeicher> SpeicherFuer(const tModulStartParameter& SP, const tStartUmgebung& Umgebung,
                                                    const QRect& Desktop)
{
    tEinstellungsPfade pfade;
    pfade.Schulpath = SP.Schulpath;
    pfade.IniPath = SP.IniPath;
    pfade.DatPath = SP.DatPath;
    if (!Umgebung.Temporaerordner.isEmpty())
        pfade.UebergabePath = Umgebung.Temporaerordner;
    pfade.VarnikzentralModus = SP.VarnikzentralModus;
    auto speicher = std::make_unique<tEinstellungsSpeicher>(pfade);
    if (Desktop.isValid())
        speicher->SetzeDesktop(Desktop);
    return speicher;
}

void StartdateiOeffnen(const tModulStartParameter& SP, tStartFenster& Fenster)
{
    if (SP.StartDatei.isEmpty()) {
        Fenster.StartAuswahl();
        return;
    }
    if (!QFileInfo::exists(SP.StartDatei)) {
        ZeigeMeldung(QStringLiteral("Notendatei öffnen"), QStringLiteral("QZ4-Notendatei nicht gefunden!"),
                     MeldungsDaten(SP.StartDatei) + QStringLiteral(" nicht gefunden"), miInformation,
                     MeldungsButton::OK);
        return;
    }
    Fenster.NotendateiOeffnen(SP.StartDatei);
}

} // namespace

tStartErgebnis FuehreStartAus(const tStartUmgebung& Umgebung, const QSettings& Einstellungen, tQZ4Dat& Dat,
                              tStartFenster& Fenster, tHostStart& Host, const QRect& Desktop)
{
    tStartErgebnis ergebnis;
    if (ProgrammGestoppt())
        return ergebnis;
    tModulStartParameter& sp = ModulStartParameter();
    LiesStartParameter(sp, Umgebung, Einstellungen);
    if (sp.ProgrammStopp) {
        ProgrammStoppen(QString()); // the reason has been shown
        return ergebnis;
    }
    SetzeProgrammPfade(sp, Einstellungen);
    // Before the administrator file is read: its passwords default to it.
    SetzeStartkennwort(Dat.AdminDaten, Einstellungen.value(StartkennwortSchluessel).toString());
    Dat.AdminDaten.DatenbankZeitlimit = GueltigesZeitlimit(Einstellungen.value(ZeitlimitSchluessel));
    if (ImHostProgrammordner(sp) && !sp.VarnikzentralModus && !sp.OhneVarnikZugriff) {
        ProgrammStoppen(MeldungHostProgrammordner);
        return ergebnis;
    }

    bool offline = sp.OhneVarnikZugriff;
    QString autorisiertFuer = Dat.AdminDaten.SchulNummerChecked;
    if (!offline && sp.VarnikzentralModus) {
        ErzeugeProgrammOrdner(sp);
        ergebnis.Speicher = SpeicherFuer(sp, Umgebung, Desktop);
        LiesStartEinstellungen(*ergebnis.Speicher, Dat, tStartArt::Zentral);
        if (!Host.ZentralAnmelden(Dat) || ProgrammGestoppt())
            return ergebnis;
    } else if (!offline) {
        ergebnis.Speicher = SpeicherFuer(sp, Umgebung, Desktop);
        ergebnis.ErsterStart = LiesStartEinstellungen(*ergebnis.Speicher, Dat, tStartArt::Normal);
        autorisiertFuer = Dat.AdminDaten.SchulNummerChecked;
        if (ergebnis.ErsterStart && !Host.ErsteinrichtungBestaetigt(Dat)) {
            ProgrammStoppen(QString());
            return ergebnis;
        }
        ErzeugeProgrammOrdner(sp);
        if (!Host.Anmelden(Dat, *ergebnis.Speicher, ergebnis.ErsterStart, offline) || ProgrammGestoppt())
            return ergebnis;
    }
    if (offline) {
        // A login that chose to go on without the host has read the settings already.
        if (!ergebnis.Speicher) {
            ErzeugeProgrammOrdner(sp);
            ergebnis.Speicher = SpeicherFuer(sp, Umgebung, Desktop);
            LiesStartEinstellungen(*ergebnis.Speicher, Dat, tStartArt::Offline);
        }
        Fenster.HostBefehleVerbergen();
    }
    if (ProgrammGestoppt())
        return ergebnis;

    // Common tail: the reference mode, the shared subject rules, the proxy, the administrator file.
    Dat.Parameter.Steuerung.ReferenzModus = sp.ReferenzModus;
    tEinstellungsSpeicher& speicher = *ergebnis.Speicher;
    speicher.LiesGlobaleParameter(Dat);
    LiesProxyDaten(Dat.ProxyVD, speicher.Zugriff(), sp.ExePath, [](const QString& Text) { SchreibeLog(Text); });
    // Without the host's grade table (offline, or the host has none) the standard grade words.
    if (Dat.slNoten.isEmpty())
        StandardNotenliste(Dat.slNoten);
    // The authorisation for the host's Access file is kept even when the
    // user working now is none of the administrators it took.
    if (Host.IstAdministrator(Dat) || Dat.AdminDaten.SchulNummerChecked != autorisiertFuer)
        speicher.SchreibeAdminDaten(Dat);
    if (ProgrammGestoppt())
        return ergebnis;

    int startModus = sp.StartModus;
    if (startModus == amND)
        startModus = Dat.Parameter.Analyse.StartModus;
    ergebnis.Offline = offline;
    ergebnis.StartModus = tProgModus(startModus);
    // A window may stop the program too (a setting it cannot apply, a
    // question answered with a stop); nothing follows then.
    if (startModus != amEinzel) {
        speicher.LiesBenutzerParameter(Dat);
        Fenster.BenutzereinstellungenAnwenden();
        if (ProgrammGestoppt())
            return ergebnis;
    }

    // The start mode is known: unless it is the single analysis alone, the
    // window comes up now, so the chooser, a grade file's password prompt or
    // a missing file's message appear over it rather than over the desktop.
    if (startModus != amEinzel || Host.IstModulAdministrator(Dat)) {
        Fenster.Zeigen();
        if (ProgrammGestoppt())
            return ergebnis;
    }
    if (!Host.IstModulAdministrator(Dat)) {
        switch (startModus) {
        case amEinzel:
            speicher.LiesBenutzerParameter(Dat);
            Fenster.EinzelanalyseOhneHauptfenster();
            // A stop closes the windows itself.
            if (ProgrammGestoppt())
                return ergebnis;
            Fenster.Schliessen();
            ergebnis.Gestartet = !ProgrammGestoppt();
            return ergebnis;
        case amVarnik:
            if (offline)
                Fenster.StartAuswahl();
            else
                Fenster.HostKlasseLaden(sp.StartKlasse);
            break;
        case amDatei:
            StartdateiOeffnen(sp, Fenster);
            break;
        default:
            Fenster.StartAuswahl();
            break;
        }
    } else {
        Fenster.StartAuswahl();
    }
    if (ProgrammGestoppt())
        return ergebnis;
    ergebnis.Gestartet = true;
    return ergebnis;
}
