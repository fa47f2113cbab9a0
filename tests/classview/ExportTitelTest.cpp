/*
 * Checks the heading of an exported single analysis against a fixed time, first for an empty
 * calculator and then for one with a pupil.
 */
#include "classview/ExportTitel.h"

#include "engine/PrognoseBerechnung.h"

#include <gtest/gtest.h>

// The class table's heading is tested beside the print's (DrucktitelTest).
TEST(ExportTitel, EinzelanalyseMitSchueler)
{
    const QDateTime jetzt(QDate(2025, 3, 4), QTime(9, 5));
    tPrognoseBerechnung pb;
    // Without a pupil, the name, class and period drop out together with their labels; version and
    // time remain.
    EXPECT_EQ(EinzelAnalyseExportTitel(pb, 1, jetzt), "Einzelanalyse - KLW-SI 20 - Datum: 04.03.2025 - Zeit: 09:05");
    pb.SetNachname("Pfeiffer");
    pb.SetVorName("Zeynep");
    pb.SetKlasse("10a");
    pb.SetSchuljahr(2024);
    pb.SetAbschnitt(1);
    EXPECT_EQ(EinzelAnalyseExportTitel(pb, 0, jetzt), "Einzelanalyse: Pfeiffer, Zeynep - Klasse: 10a - Lernabschnitt: "
                                                      "2024 / 1 - KLW-SI 05 - Datum: 04.03.2025 - Zeit: 09:05");
}
