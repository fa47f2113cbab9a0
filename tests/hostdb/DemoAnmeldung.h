#pragma once

#include "DemoHostFixture.h"
#include "DemoHostKopie.h"
#include "SkriptLogin.h"
#include "app/start/ModulStartParameter.h"
#include "hostdb/Anmeldung.h"
#include "support/SkriptPresenter.h"

// The demo school opened, with the login of the program on it.
struct tDemoAnmeldung
{
    tSkriptPresenter Presenter;
    tSkriptLogin Login;
    tDemoOeffnung Demo;
    tModulStartParameter SP;
    tAnmeldung Anmeldung{Demo.Dat, Demo.DM, SP};

    explicit tDemoAnmeldung(const QString& Datenlink) : Demo(Datenlink) { Presenter.Leeren(); }
    tQZ4Dat& Dat() { return Demo.Dat; }

    // A host user logged in with the demo password, his periods read.
    bool MeldeAn(const QString& Name, const QString& Passwort = kDemoPasswort);
};
