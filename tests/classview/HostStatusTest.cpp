/*
 * Checks how SetzeHostStatus turns a tQZ4Dat record into the texts of a tStatusStand: the data
 * source, the chosen and the current learning period, the class and the lock on grades. A table of
 * access types runs first, with a new record and a new status per case, followed by a loaded class
 * and an offline call.
 */
#include "classview/HostStatus.h"

#include "app/settings/QZ4Dat.h"
#include "classview/Statusleiste.h"

#include <gtest/gtest.h>

// The host's panels of the status bar.

TEST(HostStatus, ZugriffAbschnitteUndKlasse)
{
    // clang-format off
    struct Fall { tVarnikZugriffTyp typ; const char* datei; const char* zugriff; };
    const Fall faelle[] = {
        {ztUDL,     "/schule/Varnik.udl", "Varnik: UDL: Varnik.udl"},
        {ztMDB,     "/schule/Varnik.mdb", "Varnik: MDB: Varnik.mdb"},
        {ztUDL,     "",                   "--"},
        {ztZentral, "",                   "Varnikzentral"},
    };
    // clang-format on
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.zugriff);
        tQZ4Dat dat;
        dat.AdminDaten.VarnikZugriff.ZugriffTyp = f.typ;
        dat.AdminDaten.VarnikZugriff.DBDateiname = f.datei;
        // The host's period and the chosen one differ, so swapped panels would fail: 2024 and 2
        // must give 2024/25-2, while 2023 and 1 give 2023/24-1.
        dat.VarnikDaten.Schuljahr = 2024;
        dat.VarnikDaten.Abschnitt = 2;
        dat.Schuljahr = 2023;
        dat.Abschnitt = 1;
        tStatusStand stand;
        SetzeHostStatus(stand, dat, false);
        EXPECT_EQ(stand.HostZugriff, f.zugriff);
        EXPECT_EQ(stand.GewaehlterAbschnitt, "2023/24-1");
        EXPECT_EQ(stand.AktuellerAbschnitt, "2024/25-2");
        EXPECT_EQ(stand.RolleHinweis, QStringList{"keine Varnik-Benutzerdaten gelesen\"<BR>"});
        EXPECT_EQ(stand.AbschnittHinweis.value(0), "gewählter Abschnitt:");
        EXPECT_TRUE(stand.Klasse.isEmpty());
    }

    tQZ4Dat dat;
    dat.Parameter.Steuerung.AnalyseModus = amVarnik;
    dat.Parameter.Steuerung.VarnikKlasse = "10a";
    dat.Parameter.Steuerung.POIDVarnikKlasse = 1;
    dat.VarnikDaten.NotenGesperrt = true;
    tStatusStand stand;
    SetzeHostStatus(stand, dat, false);
    EXPECT_EQ(stand.Klasse, "10a");
    EXPECT_EQ(stand.StandardPruefOrdID, 1);
    EXPECT_TRUE(stand.NotenGesperrt);
    EXPECT_EQ(stand.AktuellerAbschnitt, "n.d.");

    // Offline the panels keep what the window put there.
    tStatusStand offline;
    offline.Benutzer = "n.d.";
    SetzeHostStatus(offline, dat, true);
    EXPECT_EQ(offline.Benutzer, "n.d.");
    // The record still names class 10a, so the empty panel shows that the offline call did not
    // copy it.
    EXPECT_TRUE(offline.Klasse.isEmpty());
}
