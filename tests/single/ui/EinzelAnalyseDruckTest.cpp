/*
 * Prints a single analysis and checks what reaches the print settings. The analysis is opened as a
 * user would do it, by marking a student in the class grid and triggering the action; the coupling
 * then hands out its window. BlickInDruckeinstellungen runs the print action and returns what the
 * settings showed, so heading, orientation and page fit are all compared from that one look.
 */
#include "app/settings/QZ4Dat.h"
#include "classview/ui/FQZ4.h"
#include "single/ui/EinzelAnalyseKopplung.h"
#include "single/ui/FEinzelAnalyse.h"
#include "support/DruckeinstellungenBlick.h"
#include "support/FesteUhr.h"
#include "support/SkriptPresenter.h"

#include <QAction>
#include <QFile>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

// The single analysis prints its grid under a heading that names the
// student (and his class where the record has one), the version shown and
// the date, in landscape fitted to the page.
TEST(EinzelAnalyseDruck, KopfzeileMitSchuelerVersionUndDatum)
{
    // The fixed time reaches the heading with leading zeros: 4 March 2025, 9:05 becomes 04.03.2025
    // and 09:05.
    const tFesteUhr uhr(QDateTime(QDate(2025, 3, 4), QTime(9, 5)));
    tSkriptPresenter meldungen;
    QTemporaryDir ordner;
    const QString kopie = ordner.filePath("klasse-10a.qz4l");
    ASSERT_TRUE(QFile::copy(QStringLiteral(QZ4_SOURCE_DIR "/demo/klasse-10a.qz4l"), kopie));
    tQZ4Dat dat;
    TFQZ4 fenster(dat);
    tKeineHostDienste host;
    tFehlendeFensterDienste andere;
    tEinzelAnalyseKopplung kopplung(dat, fenster, host, andere);
    fenster.NotendateiOeffnen(kopie);
    fenster.SetzeFensterDienste(&kopplung);
    fenster.Zeigen();
    auto* gitter = fenster.findChild<QTableView*>("Gitter");
    // Model row 0 is the first student, here Albrecht.
    gitter->setCurrentIndex(gitter->model()->index(0, 1));
    fenster.Aktion("Action_Analyse_MarkierterDatensatz")->trigger();
    TfEinzelAnalyse* analyse = kopplung.Fenster();
    ASSERT_NE(analyse, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(analyse));

    const tDruckeinstellungenBlick g =
        BlickInDruckeinstellungen([analyse] { analyse->Aktion("Action_EinzelAnalyseDruck")->trigger(); });
    ASSERT_TRUE(g.Gesehen);
    EXPECT_EQ(g.Ueberschrift.toStdString(),
              "Einzelanalyse: Albrecht, Amelie - KLW-SI 05 - Datum: 04.03.2025 - Zeit: 09:05");
    EXPECT_EQ(g.Ausrichtung, "Querformat");
    EXPECT_TRUE(g.AnSeitenbreite);
}
