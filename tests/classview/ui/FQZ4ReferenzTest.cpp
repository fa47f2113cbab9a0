#include "app/settings/QZ4Dat.h"
#include "app/start/ModulStartParameter.h"
#include "classview/ui/FQZ4.h"
#include "support/FesteUhr.h"
#include "support/SkriptPresenter.h"

#include <QAction>
#include <QMenu>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The reference mode as the start-up leaves it: in the start parameters
// and in the control settings.
class FQZ4Referenz : public ::testing::Test
{
protected:
    void Referenzmodus(bool An)
    {
        ModulStartParameter().ReferenzModus = An;
        dat.Parameter.Steuerung.ReferenzModus = An;
    }
    void TearDown() override { InitStartParameter(ModulStartParameter()); }

    tSkriptPresenter meldungen;
    tQZ4Dat dat;
};

} // namespace

TEST_F(FQZ4Referenz, PrognoseAlsReferenzUndReferenzEingeben)
{
    // School year 2024/25: class 10 still finishes under KLW-SI 05, the version this test walks from.
    const tFesteUhr uhr(QDateTime(QDate(2025, 3, 15), QTime(8, 0)));
    Referenzmodus(true);
    TFQZ4 fenster(dat);
    fenster.HostBefehleVerbergen();
    fenster.NotendateiOeffnen(QStringLiteral(QZ4_SOURCE_DIR "/demo/klasse-10a.qz4l"));
    fenster.Zeigen();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&fenster));
    QAction* referenz = fenster.Aktion("Action_Prognose2Referenz");
    EXPECT_TRUE(referenz->isVisible());
    EXPECT_TRUE(fenster.Kontextmenue()->actions().contains(referenz));

    QTest::keyClick(&fenster, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&fenster, Qt::Key_F5);
    QTest::keyClick(&fenster, Qt::Key_R, Qt::ControlModifier | Qt::AltModifier);
    ASSERT_EQ(meldungen.Meldungen().size(), 1);
    EXPECT_EQ(meldungen.Letzte().Titel, "Prognose > Referenzwert");
    EXPECT_EQ(meldungen.Letzte().Inhalt, "26 von 26 Prognosen wurden als Referenzwert gespeichert.");
    tKlassenTabelle& t = fenster.Tabelle();
    EXPECT_EQ(t.GetCellByHeader(1, "R05", false), t.GetCellByHeader(1, "P05", false));

    // A reference other than the forecast is entered like a forecast and marks the difference.
    QTest::keyClick(&fenster, Qt::Key_B, Qt::ControlModifier);
    auto* gitter = fenster.findChild<QTableView*>("Gitter");
    const int ref = t.CbH("R05", false);
    const QString prognose = t.GetCellByHeader(1, "P05", false);
    const QString andere = prognose == "OA" ? "e" : "o";
    EXPECT_TRUE(gitter->model()->setData(gitter->model()->index(0, ref), andere));
    EXPECT_EQ(t.GetCellByHeader(1, "R05", false), andere == "e" ? "EESA" : "OA");
    EXPECT_EQ(t.GetCellByHeader(1, "D05", false), "X");

    // Without the mode the command is gone and the references stay as they are.
    Referenzmodus(false);
    fenster.AnsichtAktualisieren();
    EXPECT_FALSE(referenz->isVisible());
    EXPECT_FALSE(gitter->model()->flags(gitter->model()->index(1, ref)) & Qt::ItemIsEditable);
}
