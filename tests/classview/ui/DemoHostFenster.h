#pragma once

#include "../../hostdb/DemoHostKopie.h"
#include "../../hostdb/SkriptLogin.h"
#include "app/settings/QZ4Dat.h"
#include "app/start/ModulStartParameter.h"
#include "classview/AktuelleRechte.h"
#include "classview/ui/FQZ4.h"
#include "hostdb/Anmeldeablauf.h"
#include "hostdb/Anmeldung.h"
#include "hostdb/DMQZ4.h"
#include "support/SkriptPresenter.h"

#include <functional>

// The real main window on a copy of the demo school's host database, with
// scripted messages and login: what a window test on a host class starts
// from.
struct tDemoHostFenster
{
    tDemoHostKopie Kopie{tDemoHostKopie::SQLite};
    tSkriptPresenter Meldungen;
    tSkriptLogin Login;
    tQZ4Dat Dat;
    TDMQZ4 DM;
    tModulStartParameter SP;
    tAnmeldung Anmeldung{Dat, DM, SP};
    tAktuelleRechte Rechte{Dat};
    TFQZ4 Fenster{Dat};

    // A demo user logged in with the demo password, his periods read, the
    // window given the host.
    bool MeldeAn(const QString& Name, std::function<bool()> Konfigurieren = {})
    {
        Kopie.Konfiguriere(Dat);
        if (!DM.OpenDBVarnik(Dat, true))
            return false;
        Login.Anmelden(Name, kDemoPasswort);
        if (!Anmeldung.AnmeldeDialog(false, false, false, false))
            return false;
        LiesBenutzerLernabschnitte(DM, Dat);
        Fenster.SetzeHostZugang(DM, Anmeldung, Rechte, std::move(Konfigurieren));
        return true;
    }
};
