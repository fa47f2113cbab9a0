#pragma once

#include "classview/StartAblauf.h"
#include "hostdb/Anmeldeablauf.h"

class QSettings;
class tAnmeldung;
class tSZLoginFenster;
class TDMQZ4;
struct tAdmindaten;

// The content of the first start's hint, naming the configured start
// password of QZ4Admin.
QString ErsteinrichtungsText(const tAdmindaten& Admin);

// The host side of the start-up over the host database: the first start's
// hint, the login (pre-filled from "BN="/"PW="), the first configuration,
// the database opening with its retry, the check of a login accepted while
// it was closed, the authorisation, QZ4Admin's messages and the user's
// periods and classes. The central start logs in through the host's access
// library or the central login window, then joins the same checks from the
// deferred login check on.
class tVarnikStart : public tHostStart
{
public:
    // Einstellungen: the program's own settings (where the host's program folder is,
    // the standard central server). ZentralFenster: the central login window;
    // without one that login counts as cancelled.
    tVarnikStart(tAnmeldung& Anmeldung, TDMQZ4& DM, const QSettings& Einstellungen, tAnmeldeFenster Fenster,
                 tSZLoginFenster* ZentralFenster);

    bool ZentralAnmelden(tQZ4Dat& Dat) override;
    bool ErsteinrichtungBestaetigt(const tQZ4Dat& Dat) override;
    bool Anmelden(tQZ4Dat& Dat, tEinstellungsSpeicher& Speicher, bool ErsterStart, bool& Offline) override;
    bool IstModulAdministrator(const tQZ4Dat& Dat) const override;
    bool IstAdministrator(const tQZ4Dat& Dat) const override;

    // The user has classes in the chosen period: the commands that load one are enabled.
    bool MitKlassen() const { return m_mitKlassen; }

private:
    // The host access configured, then the settings window, then both kept.
    bool Ersteinrichtung(tQZ4Dat& Dat, tEinstellungsSpeicher& Speicher) const;

    tAnmeldung& m_anmeldung;
    TDMQZ4& m_dm;
    const QSettings& m_einstellungen;
    tAnmeldeFenster m_fenster;
    tSZLoginFenster* m_zentralFenster;
    bool m_mitKlassen = false;
};
