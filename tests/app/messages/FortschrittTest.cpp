/*
 * Checks that scope decides the end of a progress display and of a group process: leaving the
 * block, normally or by an exception, sends the Stopp or frees the process slot. Calls to the
 * display are recorded as strings and compared in order.
 */
#include "app/messages/Fortschritt.h"
#include "app/messages/Gruppenprozess.h"
#include "support/AufzeichnenderFortschritt.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

TEST(Fortschritt, AnzeigeStopptAufJedemWeg)
{
    tAufzeichnenderFortschritt Aufzeichnung;
    {
        tFortschrittsAnzeige Anzeige(2, QStringLiteral("Rechne ..."));
        Anzeige.Weiter(QStringLiteral("eins"));
    }
    // Unwinding destroys Anzeige before the handler is entered, so its Stopp is already recorded
    // when the list is compared.
    try {
        tFortschrittsAnzeige Anzeige(5, QStringLiteral("Abbruch ..."));
        throw std::runtime_error("mittendrin");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(Aufzeichnung.Aufrufe(),
              QStringList({"Start 2 Rechne ...", "Weiter eins", "Stopp", "Start 5 Abbruch ...", "Stopp"}));
}

TEST(Fortschritt, StoppGehtAnDieAnzeigeDesStarts)
{
    tAufzeichnenderFortschritt Erste;
    auto Anzeige = std::make_unique<tFortschrittsAnzeige>(1, QStringLiteral("a"));
    {
        // Zweite is now the installed display, but the Stopp belongs to Erste, which received the
        // Start.
        tAufzeichnenderFortschritt Zweite;
        Anzeige.reset();
        EXPECT_TRUE(Zweite.Aufrufe().isEmpty());
    }
    EXPECT_EQ(Erste.Aufrufe(), QStringList({"Start 1 a", "Stopp"}));
}

TEST(Fortschritt, OhneAnzeigeGeschiehtNichts)
{
    ASSERT_FALSE(Fortschritt().IstInstalliert());
    tFortschrittsAnzeige Anzeige(3, QStringLiteral("still"));
    Anzeige.Weiter(QStringLiteral("x"));
}

TEST(Gruppenprozess, ZweiterProzessStartetNichtUndLaesstDenErstenStehen)
{
    ASSERT_FALSE(GruppenprozessLaeuft());
    {
        tGruppenprozess Erster;
        EXPECT_TRUE(Erster.Gestartet());
        EXPECT_TRUE(GruppenprozessLaeuft());
        {
            // The destructor of a process that did not start must not free the slot held by
            // Erster.
            tGruppenprozess Zweiter;
            EXPECT_FALSE(Zweiter.Gestartet());
        }
        EXPECT_TRUE(GruppenprozessLaeuft());
    }
    EXPECT_FALSE(GruppenprozessLaeuft());
    tGruppenprozess Danach;
    EXPECT_TRUE(Danach.Gestartet());
}
