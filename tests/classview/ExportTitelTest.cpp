#include "classview/ExportTitel.h"

#include "app/settings/QZ4Dat.h"
#include "engine/PrognoseBerechnung.h"

#include <gtest/gtest.h>

TEST(ExportTitel, KlasseMitVersionEinzelanalyseMitSchueler)
{
    const QDateTime jetzt(QDate(2025, 3, 4), QTime(9, 5));
    tQZ4Dat dat;
    dat.Parameter.Steuerung.AnalyseModus = amVarnik;
    dat.Parameter.Steuerung.VarnikKlasse = "10a";
    dat.Schuljahr = 2024;
    dat.Abschnitt = 2;
    EXPECT_EQ(KlassenExportTitel(dat, 1, jetzt),
              "Leistungsübersicht: 10a - Lernabschnitt: 2024 / 2 - KLW-SI 20 - Datum: 04.03.2025 - Zeit: 09:05");
    dat.Parameter.Steuerung.AnalyseModus = amDatei;
    dat.Parameter.Steuerung.DateiFN = "/tmp/klassen/klasse-09a.qz4l";
    EXPECT_EQ(KlassenExportTitel(dat, 0, jetzt),
              "Leistungsübersicht: klasse-09a.qz4l - KLW-SI 05 - Datum: 04.03.2025 - Zeit: 09:05");

    tPrognoseBerechnung pb;
    EXPECT_EQ(EinzelAnalyseExportTitel(pb, 1, jetzt), "Einzelanalyse - KLW-SI 20 - Datum: 04.03.2025 - Zeit: 09:05");
    pb.SetNachname("Pfeiffer");
    pb.SetVorName("Zeynep");
    pb.SetKlasse("10a");
    pb.SetSchuljahr(2024);
    pb.SetAbschnitt(1);
    EXPECT_EQ(EinzelAnalyseExportTitel(pb, 0, jetzt), "Einzelanalyse: Pfeiffer, Zeynep - Klasse: 10a - Lernabschnitt: "
                                                      "2024 / 1 - KLW-SI 05 - Datum: 04.03.2025 - Zeit: 09:05");
}
