#include "HostAnalyse.h"
#include "single/VarnikHostDienste.h"

#include <QAction>
#include <QHeaderView>
#include <QLabel>
#include <QSlider>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

// The single analysis of a host class, opened from the real main window on a
// copy of the demo school's host database: the student's earlier forecasts,
// his photo and the hand-over to the grade overview.

namespace {

using tHostAnalyse = tHostAnalyseMit<tVarnikHostDienste>;

QStringList HistorienZeile(const QTableWidget* H, int R)
{
    QStringList z;
    for (int C = 0; C < H->columnCount(); ++C)
        z << (H->item(R, C) ? H->item(R, C)->text() : QStringLiteral("<leer>"));
    return z;
}

} // namespace

TEST(FEinzelAnalyseHost, HistorieFotoUndUebersichtAusDerHostdatenbank)
{
    tHostAnalyse h;
    ASSERT_TRUE(h.Kopie.Bereit()) << qPrintable(h.Kopie.Fehlt());
    ASSERT_TRUE(h.KlasseLaden());

    TfEinzelAnalyse* f = h.Oeffne(QStringLiteral("Albrecht"));
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f));
    EXPECT_EQ(f->Analyse().AnalyseModus(), amVarnik);

    // Both stored forecasts of her lower-secondary years, the current period has none yet.
    const QTableWidget* historie = f->findChild<QTableWidget*>(QStringLiteral("Historie"));
    ASSERT_TRUE(historie->isVisible());
    ASSERT_EQ(historie->rowCount(), 2);
    EXPECT_EQ(HistorienZeile(historie, 0), QStringList({"1", "2023/2", "MEI", "09a", "GE/KLW-SI05/", "+", "", "MSA"}));
    EXPECT_EQ(HistorienZeile(historie, 1), QStringList({"2", "2024/1", "KRA", "10a", "GE/KLW-SI05/", "+", "", "MSA"}));
    // "#" stays in place while the grid scrolls sideways.
    const auto* nummern = historie->findChild<QTableView*>(QStringLiteral("FixierteSpalten"));
    ASSERT_NE(nummern, nullptr);
    EXPECT_TRUE(nummern->isVisible());
    EXPECT_FALSE(nummern->isColumnHidden(0));
    EXPECT_TRUE(nummern->isColumnHidden(1));
    EXPECT_EQ(nummern->width(), historie->columnWidth(0) + 1);
    // Not a row cut off, also at the largest zoom.
    EXPECT_GE(historie->viewport()->height(), historie->verticalHeader()->length());
    const int zeilenhoehe = historie->rowHeight(0);
    f->findChild<QSlider*>(QStringLiteral("Zoom"))->setValue(6);
    EXPECT_GT(historie->rowHeight(0), zeilenhoehe);
    EXPECT_GE(historie->viewport()->height(), historie->verticalHeader()->length());
    EXPECT_EQ(nummern->horizontalHeader()->height(), historie->horizontalHeader()->height());
    EXPECT_EQ(nummern->horizontalHeader()->font(), historie->horizontalHeader()->font());
    EXPECT_EQ(nummern->rowHeight(1), historie->rowHeight(1));
    f->findChild<QSlider*>(QStringLiteral("Zoom"))->setValue(1);

    const auto* foto = f->findChild<QLabel*>(QStringLiteral("Foto"));
    EXPECT_TRUE(foto->isVisible());
    EXPECT_FALSE(foto->pixmap().isNull());
    EXPECT_EQ(f->findChild<QLabel*>(QStringLiteral("Schuelername"))->text(), "Albrecht");
    EXPECT_EQ(f->findChild<QLabel*>(QStringLiteral("Schuelervorname"))->text(), "Amelie");

    // Teacher and course of each subject in "Z.", the class teacher in the status bar.
    const auto* noten = f->findChild<QTableView*>(QStringLiteral("Notengitter"));
    EXPECT_FALSE(noten->isColumnHidden(esZ));
    bool mitZInfo = false;
    for (int R = 1; R < f->Analyse().Zeilenzahl(); ++R)
        mitZInfo = mitZInfo || !f->Analyse().Zelle(R, esZ).isEmpty();
    EXPECT_TRUE(mitZInfo);
    EXPECT_EQ(f->findChild<QLabel*>(QStringLiteral("Statuspanel1"))->text(), h.Dat.BenutzerDaten.B_Name);
    EXPECT_TRUE(f->findChild<QLabel*>(QStringLiteral("Statuspanel3"))->text().contains("2024/25-2"));

    // "Übersicht" hands her over; the window itself is still to come.
    EXPECT_TRUE(h.Meldungen.Meldungen().isEmpty());
    f->Aktion(QStringLiteral("Action_LDUebersicht"))->trigger();
    ASSERT_EQ(h.Meldungen.Meldungen().size(), 1);
    EXPECT_EQ(h.Meldungen.Letzte().Anweisung, "Die Leistungsdatenübersicht für „Albrecht, Amelie“ steht in dieser "
                                              "Version von QZ4 noch nicht zur Verfügung.");
    h.Meldungen.Leeren();

    // A student without a photo: one name line, the history all the same.
    f = h.Oeffne(QStringLiteral("Brandt"));
    ASSERT_NE(f, nullptr);
    EXPECT_FALSE(f->findChild<QLabel*>(QStringLiteral("Foto"))->isVisible());
    EXPECT_EQ(f->findChild<QLabel*>(QStringLiteral("Schuelername"))->text(), "Brandt, Can");
    historie = f->findChild<QTableWidget*>(QStringLiteral("Historie"));
    EXPECT_EQ(historie->rowCount(), 2);
    EXPECT_EQ(HistorienZeile(historie, 1).last(), "EESA");
    EXPECT_TRUE(h.Meldungen.Meldungen().isEmpty());

    // Photos switched off in the settings stay hidden.
    h.Dat.Parameter.Allgemein.ZeigeSchuelerFoto = false;
    f = h.Oeffne(QStringLiteral("Albrecht"));
    ASSERT_NE(f, nullptr);
    EXPECT_FALSE(f->findChild<QLabel*>(QStringLiteral("Foto"))->isVisible());
    EXPECT_TRUE(f->findChild<QTableWidget*>(QStringLiteral("Historie"))->isVisible());

    // Started without host access, no host user is named.
    const tModulStartParameter vorher = ModulStartParameter();
    ModulStartParameter().OhneVarnikZugriff = true;
    f = h.Oeffne(QStringLiteral("Brandt"));
    ModulStartParameter() = vorher;
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->findChild<QLabel*>(QStringLiteral("Statuspanel1"))->text(), "n.d.");
}
