#include "app/settings/QZ4Dat.h"
#include "classview/ui/ErgebnisBereich.h"
#include "classview/ui/FQZ4.h"
#include "support/SkriptPresenter.h"
#include "support/TestPfade.h"

#include <QAction>
#include <QLabel>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

namespace {

QString Demo(const char* Name)
{
    return QStringLiteral(QZ4_SOURCE_DIR "/demo/") + QLatin1String(Name);
}

} // namespace

TEST(FQZ4, DemoklasseRechnenUndErgebnisseZeigen)
{
    tSkriptPresenter meldungen;
    tQZ4Dat dat;
    TFQZ4 fenster(dat);
    fenster.HostBefehleVerbergen();
    fenster.NotendateiOeffnen(Demo("klasse-10a.qz4l"));
    fenster.Zeigen();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&fenster));
    EXPECT_TRUE(meldungen.Meldungen().isEmpty());
    EXPECT_EQ(fenster.windowTitle(), "QZ4 - Prognosemodul für Varnik");
    EXPECT_EQ(fenster.Tabelle().Zeilenzahl(), 27); // header and 26 students

    auto* leiste = fenster.findChild<QTabWidget*>("Leiste");
    ASSERT_NE(leiste, nullptr);
    QStringList reiter;
    for (int i = 0; i < leiste->count(); ++i)
        reiter << leiste->tabText(i);
    EXPECT_EQ(reiter, QStringList({"Datei", "Prognose", "Hilfe"}));

    // F5 on the current row, Ctrl+E shows its documentation beside the grid.
    auto* gitter = fenster.findChild<QTableView*>("Gitter");
    gitter->setCurrentIndex(gitter->model()->index(0, 1));
    QTest::keyClick(&fenster, Qt::Key_F5);
    EXPECT_FALSE(fenster.Tabelle().GetCellByHeader(1, "Prognose/05", true).isEmpty());
    EXPECT_TRUE(fenster.windowTitle().endsWith(" *"));
    QTest::keyClick(&fenster, Qt::Key_E, Qt::ControlModifier);
    auto* pane05 = fenster.findChild<tErgebnisAnzeige*>("Pane05");
    EXPECT_TRUE(pane05->isVisible());
    EXPECT_TRUE(pane05->toPlainText().contains("Prognose :"));

    // F12 switches the version; the status bar follows.
    QTest::keyClick(&fenster, Qt::Key_F12);
    EXPECT_EQ(fenster.Tabelle().AktPruefOrdID(), 1);
    EXPECT_EQ(fenster.findChild<QLabel*>("Statuspanel4")->text(), "<B>KLW-SI 20</B>");
}

TEST(FQZ4, SchliessenFragtNachAenderungen)
{
    tSkriptPresenter meldungen;
    tQZ4Dat dat;
    TFQZ4 fenster(dat);
    fenster.NotendateiOeffnen(Demo("klasse-09a.qz4l"));
    fenster.Zeigen();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenster));
    fenster.Tabelle().SetzeAenderungsvermerk("X", 1, false);

    meldungen.Antworte(MeldungsErgebnis::Abbrechen);
    EXPECT_FALSE(fenster.close());
    EXPECT_TRUE(fenster.isVisible());
    EXPECT_EQ(meldungen.Letzte().Anweisung, "Daten wurden verändert");

    meldungen.Antworte(MeldungsErgebnis::Nein);
    EXPECT_TRUE(fenster.close());
}
