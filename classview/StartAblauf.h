#pragma once

#include "app/settings/EinstellungsSpeicher.h"
#include "app/settings/ProgModus.h"
#include "app/start/StartUmgebung.h"

#include <memory>

class QSettings;
struct tQZ4Dat;

// What the start-up asks of the main window. The window stays hidden until
// the start mode is known and is shown before the dispatch on it; the single
// analysis alone never shows it.
class tStartFenster
{
public:
    virtual ~tStartFenster() = default;
    virtual void HostBefehleVerbergen() = 0;
    virtual void BenutzereinstellungenAnwenden() = 0;
    // Start mode 1: the single analysis of an empty grade record, the main
    // window never shown; returns when the analysis has been closed.
    virtual void EinzelanalyseOhneHauptfenster() = 0;
    virtual void HostKlasseLaden(const QString& Klasse) = 0;
    virtual void NotendateiOeffnen(const QString& Pfad) = 0;
    virtual void StartAuswahl() = 0;
    virtual void Zeigen() = 0;
    virtual void Schliessen() = 0;
};

// The host side of the start-up: login, database opening, their checks.
class tHostStart
{
public:
    virtual ~tHostStart() = default;
    // Central mode; false stops the program.
    virtual bool ZentralAnmelden(tQZ4Dat& Dat) = 0;
    // First start, before the program's folders are made: the hint on what
    // the configuration asks; false stops the program.
    virtual bool ErsteinrichtungBestaetigt(const tQZ4Dat& Dat) = 0;
    // Normal mode after the settings were read: login and database checks.
    // False stops the program; Offline becomes true when the login chose to
    // go on without the host. Speicher: the settings files, for the first
    // start's configuration.
    virtual bool Anmelden(tQZ4Dat& Dat, tEinstellungsSpeicher& Speicher, bool ErsterStart, bool& Offline) = 0;
    virtual bool IstModulAdministrator(const tQZ4Dat& Dat) const = 0;
    // The module's own or a host administrator: the administrator file is
    // written back at the end of the start-up.
    virtual bool IstAdministrator(const tQZ4Dat& Dat) const { return IstModulAdministrator(Dat); }
};

// Until the host database can be reached, a normal start goes on without it
// and says so once; a central start cannot and stops.
class tOhneHostStart : public tHostStart
{
public:
    bool ZentralAnmelden(tQZ4Dat& Dat) override;
    bool ErsteinrichtungBestaetigt(const tQZ4Dat& Dat) override;
    bool Anmelden(tQZ4Dat& Dat, tEinstellungsSpeicher& Speicher, bool ErsterStart, bool& Offline) override;
    bool IstModulAdministrator(const tQZ4Dat& Dat) const override;
};

struct tStartErgebnis
{
    bool Gestartet = false; // false: the program has stopped
    bool Offline = false;
    bool ErsterStart = false;
    tProgModus StartModus = amND;
    std::unique_ptr<tEinstellungsSpeicher> Speicher; // for the rest of the run
};

inline const QString MeldungHostProgrammordner =
    QStringLiteral("Das Programm kann aus einer Varnikzentral-Umgebung nicht direkt gestartet werden!");

// The ordered start-up of the module, run once the main window and the
// message loop exist. Every step that may stop the program is followed by a
// look at the stop flag; nothing runs after a stop.
// Desktop: all screens together, where saved window positions must fall.
tStartErgebnis FuehreStartAus(const tStartUmgebung& Umgebung, const QSettings& Einstellungen, tQZ4Dat& Dat,
                              tStartFenster& Fenster, tHostStart& Host, const QRect& Desktop = {});
