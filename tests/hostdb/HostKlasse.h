#pragma once

#include "DemoHostKopie.h"
#include "app/settings/QZ4Dat.h"
#include "classview/HostBefehle.h"
#include "classview/HostRechte.h"
#include "classview/KlassenTabelle.h"
#include "engine/PrognoseBerechnung.h"
#include "hostdb/DMQZ4.h"

#include <QStringList>

#include <memory>

// Rights from a fixed table, in place of a login.
struct tFesteRechte : tHostRechte
{
    bool Admin = false;
    QStringList Sehen;
    QStringList Prognose;
    QStringList Noten;

    bool IstVarnikAdmin() const override { return Admin; }
    bool DarfKlasseSehen(const QString& K) const override { return Admin || Sehen.contains(K); }
    bool DarfPrognoseAendern(const QString& K) const override { return Admin || Prognose.contains(K); }
    bool DarfNotenAendern(const QString& K) const override { return Admin || Noten.contains(K); }

    static tFesteRechte Administrator()
    {
        tFesteRechte r;
        r.Admin = true;
        return r;
    }
    // The class teacher of K: sees and forecasts, no grade right.
    static tFesteRechte Klassenleitung(const QString& K)
    {
        tFesteRechte r;
        r.Sehen = r.Prognose = {K};
        return r;
    }
};

// A desktop session on a host database: data record, data module, class
// table and its host commands, the chosen period the host's current one.
struct tHostSitzung
{
    tHostSitzung(const tDemoHostKopie& Kopie, const tHostRechte& Rechte);

    // Opens the database and shows class K; false when it is not shown.
    bool Lade(const QString& Klasse);
    // Computes every row under the class's version and marks them all.
    void BerechneUndMarkiere();
    // The row of the student "Nachname, Vorname", -1 when not shown.
    int Zeile(const QString& Name) const;

    std::unique_ptr<tQZ4Dat> Dat = std::make_unique<tQZ4Dat>();
    TDMQZ4 DM;
    tPrognoseBerechnung PB;
    tKlassenTabelle Tabelle{*Dat};
    tHostBefehle Befehle;
};

// A column of the period row of student "Nachname, Vorname" in 10a of
// 2024/2, read with the engine's own client.
QString GespeicherterWert(const tDemoHostKopie& Kopie, const QString& Spalte, const QString& Nachname,
                          const QString& Vorname);
// The id of that student's grade row of subject Fach.
QString NotenZeile(const tDemoHostKopie& Kopie, const QString& Fach, const QString& Nachname, const QString& Vorname);
// The grade column of a subject in the class table, -1 without one.
int NotenSpalte(const tKlassenTabelle& T, const QString& Fach);
