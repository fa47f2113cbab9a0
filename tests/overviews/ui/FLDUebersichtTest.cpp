/*
 * Tests the grade overview window TFLDUebersicht, once opened from the single analysis with the
 * demo school's data and otherwise directly with a small loader function. The window loads a
 * student's history, builds a tLDGitter from it and feeds the chart from the selected cell: the
 * column gives the cross-section, the row the longitudinal section. Cells are chosen in grid
 * coordinates, in which four header rows precede the subjects and each period takes two columns,
 * details on the left and the grade on the right. Window size, zoom and chart height are kept in
 * the tQZ4Dat passed in, so they outlast the window.
 */
#include "overviews/ui/FLDUebersicht.h"
#include "../../single/ui/HostAnalyse.h"
#include "../UebersichtsTestdaten.h"
#include "overviews/ui/UebersichtsDiagramm.h"
#include "overviews/ui/UebersichtsDienste.h"
#include "support/DruckeinstellungenBlick.h"
#include "support/FesteUhr.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QHeaderView>
#include <QLocale>
#include <QMenu>
#include <QRadioButton>
#include <QSlider>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

using tHostUebersicht = tHostAnalyseMit<tUebersichtsHostDienste>;

// Starts below the header rows, so a label such as "Fehl." is not taken for a subject. The
// comparison is exact; -1 means that the student has no such row.
int ZeileDesFachs(const tLDGitter& G, const QString& Fach)
{
    for (int R = tLDGitter::LDHeaderAnzahl; R < G.Zeilenzahl(); ++R)
        if (G.Zelle(R, 0) == Fach)
            return R;
    return -1;
}

// Works out the expected average from the stored grades, independently of the grid. Projected
// grades and warned grades with a warning date are left out, as are entries without a subject or
// without a leading digit. From "2-", "3" and a "4" warned with a date, 5 / 2 remains and gives
// "2,50" in a locale with a decimal comma.
QString Schnitt(const QList<taNote>& Noten)
{
    int summe = 0, anzahl = 0;
    for (const taNote& n : Noten)
        if (!n.Fach.isEmpty() && !n.Note.isEmpty() && n.Note.at(0).isDigit() && n.Hochrechnung == 0 &&
            !(n.Warnung && !n.WarnDatum.isEmpty())) {
            summe += n.Note.at(0).digitValue();
            ++anzahl;
        }
    // The cast keeps the fraction that an integer division would drop, and an empty list gives 0
    // instead of dividing by zero.
    return QLocale().toString(anzahl ? double(summe) / anzahl : 0.0, 'f', 2);
}

} // namespace

// A grade-10 student of the demo school: every period the host stores for
// her, from 2022/1 to 2024/2; the last period's cross-section and the
// longitudinal section of "D", each with its title.
TEST(FLDUebersicht, EinzelanalyseZeigtAlleLernabschnitteDerDemoSchuelerin)
{
    tHostUebersicht h;
    ASSERT_TRUE(h.Kopie.Bereit()) << qPrintable(h.Kopie.Fehlt());
    ASSERT_TRUE(h.KlasseLaden());
    TfEinzelAnalyse* f = h.Oeffne(QStringLiteral("Albrecht"));
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f));

    bool geprueft = false;
    // The button opens a modal dialog and its click() does not return until the dialog closes. The
    // checks are therefore scheduled beforehand and run inside the dialog's own event loop.
    QTimer::singleShot(0, [&] {
        auto* u = qobject_cast<TFLDUebersicht*>(QApplication::activeModalWidget());
        ASSERT_NE(u, nullptr);
        // An ASSERT in here leaves just the lambda, not the test. The flag lets the outer function
        // see that the dialog was found.
        geprueft = true;
        EXPECT_EQ(u->windowTitle(), "Leistungsdatenübericht: Albrecht, Amelie");
        const tSchuelerLeistungsdaten& hist = u->Historie();
        QStringList abschnitte;
        for (const taSLeistungsDaten& la : hist.LD)
            abschnitte << QString("%1/%2").arg(la.Jahr).arg(la.Abschnitt);
        EXPECT_EQ(abschnitte, QStringList({"2022/1", "2022/2", "2023/1", "2023/2", "2024/1", "2024/2"}));

        const tLDGitter& g = u->Gitter();
        // Column 0 holds the subjects; period i, counted from 0, takes columns 1 + 2i and 2 + 2i.
        // The sixth period, 2024/2, is thus in columns 11 and 12.
        ASSERT_EQ(g.Spaltenzahl(), 1 + 2 * 6);
        EXPECT_EQ(g.Zelle(0, 1), "2022");
        EXPECT_EQ(g.Zelle(0, 11), "2024");
        // Sections count from 1 and their names from 0, so section 2 has the name at index 1.
        EXPECT_EQ(g.Zelle(0, 12), h.Dat.VarnikDaten.AbschnittsBez[1]);
        EXPECT_EQ(g.Zelle(1, 11), "10a");
        // The grid as the view shows it: the header rows above the subjects, column 0 fixed.
        auto* tabelle = u->findChild<QTableView*>("asgLD");
        // The four header rows of the grid become the view's horizontal header, so grid row 4 is
        // row 0 of the model.
        EXPECT_EQ(tabelle->model()->rowCount(), g.Zeilenzahl() - 4);
        EXPECT_TRUE(tabelle->model()->headerData(11, Qt::Horizontal).toString().startsWith("2024\n10a"));
        EXPECT_FALSE(u->findChild<QTableView*>("FixierteSpalten")->isHidden());

        // Cross-section of the last period.
        u->WaehleZelle(4, 12);
        EXPECT_EQ(u->Querschnitt().Titel,
                  "Notenquerschnitt Übersicht (Schnitt: " + Schnitt(hist.LD.last().Noten) + ")");
        auto* diagramm = u->findChild<tUebersichtsDiagramm*>("ChartLDVerteilung");
        EXPECT_EQ(diagramm->chart()->title(), u->Querschnitt().Titel);
        int gezaehlt = 0;
        for (const tDiagrammBalken& b : diagramm->Balken())
            gezaehlt += b.Wert;
        // Guards against a chart that matches merely because nothing was counted: at least six
        // grades must be in the bars.
        EXPECT_GT(gezaehlt, 5);

        // Longitudinal section of "D".
        u->findChild<QRadioButton*>("Modus_Längsschnitt")->click();
        EXPECT_FALSE(u->QuerschnittModus());
        const int d = ZeileDesFachs(g, "D");
        // Also stops the test when the subject was not found, since -1 is below 4.
        ASSERT_GE(d, 4);
        u->WaehleZelle(d, 12);
        EXPECT_EQ(u->Laengsschnitt().Titel, "Notenlängsschnitt Übersicht (Fach: D)");
        EXPECT_EQ(diagramm->chart()->title(), "Notenlängsschnitt Übersicht (Fach: D)");
        ASSERT_EQ(u->Laengsschnitt().NAnzahl, 6);
        // A point's label is made of the class, the last two digits of the year and, on a second
        // line, the section's name.
        EXPECT_EQ(u->Laengsschnitt().Werte.first().L, "08a / 22\n" + h.Dat.VarnikDaten.AbschnittsBez[0]);
        const QList<QPointF> punkte = diagramm->Punkte();
        ASSERT_EQ(punkte.size(), 6);
        for (int i = 0; i < 6; ++i) {
            EXPECT_EQ(punkte.at(i).x(), i);
            // The grade stands in the right column of its period, for i = 5 in column 12. The x
            // value is the point's position, not the year.
            EXPECT_EQ(punkte.at(i).y(), tLDGitter::Notenwert(g.Zelle(d, 2 + 2 * i)));
            EXPECT_EQ(diagramm->Punktfarbe(i), Notenfarbe(int(punkte.at(i).y())));
        }
        // Ends the modal loop, so that the click() below can return.
        u->reject();
    });
    f->findChild<QToolButton*>("Knopf_Action_LDUebersicht")->click();
    EXPECT_TRUE(geprueft);
    EXPECT_TRUE(h.Meldungen.Meldungen().isEmpty());
    // Read after the dialog has closed, when its geometry is back in the shared data.
    EXPECT_GT(h.Dat.LDUebersichtFenster.W, 0);
}

// The mode follows the menu, the radio group and the double click alike; the
// chart follows column moves in the cross-section and row moves in the
// longitudinal section, and nothing else.
TEST(FLDUebersicht, ModusUndDiagrammFolgenDerAuswahl)
{
    tQZ4Dat dat;
    // FesteHistorie ignores the student number and supplies three periods with the grades D 2, 3,
    // 4, E 3, 3, 3 and M 4, 4, 1. These fill rows 4 to 6 and the grade columns 2, 4 and 6.
    TFLDUebersicht u(dat, FesteHistorie, 7, "Muster, Max");
    u.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&u));
    auto* diagramm = u.findChild<tUebersichtsDiagramm*>("ChartLDVerteilung");
    auto* quer = u.findChild<QRadioButton*>("Modus_Querschnitt");
    auto* laengs = u.findChild<QRadioButton*>("Modus_Längsschnitt");
    QAction* menueQuer = nullptr;
    QAction* menueLaengs = nullptr;
    QStringList eintraege;
    for (QAction* a : u.findChild<QMenu*>("Diagrammmenue")->actions()) {
        eintraege << (a->isSeparator() ? "-" : a->text());
        if (a->text() == "Querschnitt")
            menueQuer = a;
        if (a->text() == "Längsschnitt")
            menueLaengs = a;
    }
    EXPECT_EQ(eintraege,
              QStringList({"Drucken", "Zwischenablage", "Als Bild speichern ...", "-", "Querschnitt", "Längsschnitt"}));

    // Opening: cross-section of the first period.
    EXPECT_TRUE(u.QuerschnittModus());
    EXPECT_TRUE(quer->isChecked());
    EXPECT_TRUE(menueQuer->isChecked());
    // First period: (2 + 3 + 4) / 3 = 3,00.
    EXPECT_EQ(diagramm->chart()->title(), "Notenquerschnitt Übersicht (Schnitt: 3,00)");
    u.WaehleZelle(5, 6); // last period
    // Third period: (4 + 3 + 1) / 3 = 2,67.
    EXPECT_EQ(diagramm->chart()->title(), "Notenquerschnitt Übersicht (Schnitt: 2,67)");
    u.WaehleZelle(6, 6); // another row, same column: unchanged
    EXPECT_EQ(u.Querschnitt().Titel, "Notenquerschnitt Übersicht (Schnitt: 2,67)");

    // The mode change redraws the chart at once from the cell already selected, here row 6, which
    // is "M".
    menueLaengs->trigger();
    EXPECT_FALSE(u.QuerschnittModus());
    EXPECT_TRUE(laengs->isChecked());
    EXPECT_FALSE(menueQuer->isChecked());
    EXPECT_EQ(diagramm->chart()->title(), "Notenlängsschnitt Übersicht (Fach: M)");
    EXPECT_EQ(diagramm->Punkte(), QList<QPointF>({{0, 4}, {1, 4}, {2, 1}}));
    // The row is still "M", so the longitudinal section stays; the column chosen here takes effect
    // later, when the mode changes back.
    u.WaehleZelle(6, 2); // another column, same row: unchanged
    EXPECT_EQ(u.Laengsschnitt().FA, "M");
    u.WaehleZelle(4, 2);
    EXPECT_EQ(diagramm->chart()->title(), "Notenlängsschnitt Übersicht (Fach: D)");
    EXPECT_EQ(diagramm->Punkte(), QList<QPointF>({{0, 2}, {1, 3}, {2, 4}}));

    // The event goes to the viewport because a graphics view receives its mouse events there. The
    // double click switches back to the cross-section, which now uses column 2, the first period.
    QTest::mouseDClick(diagramm->viewport(), Qt::LeftButton, {}, diagramm->viewport()->rect().center());
    EXPECT_TRUE(u.QuerschnittModus());
    EXPECT_TRUE(quer->isChecked());
    EXPECT_TRUE(menueQuer->isChecked());
    EXPECT_FALSE(menueLaengs->isChecked());
    EXPECT_EQ(diagramm->chart()->title(), "Notenquerschnitt Übersicht (Schnitt: 3,00)");
    // The opposite direction to the menu: a click on the radio button has to move the menu's check
    // mark too.
    laengs->click();
    EXPECT_FALSE(menueQuer->isChecked());
    EXPECT_TRUE(menueLaengs->isChecked());
}

// Single-column mode rebuilds the grid with the right columns only; the zoom
// follows the slider and Ctrl + numeric pad; closing keeps size, zoom and the
// chart's height.
TEST(FLDUebersicht, EinspaltigZoomUndGeometrie)
{
    tQZ4Dat dat;
    dat.VarnikDaten.AbschnittsBez = {"1. Hj.", "2. Hj.", "", ""};
    {
        // The block closes and destroys the first window before the stored values are read and a
        // second window is opened on the same data.
        TFLDUebersicht u(dat, FesteHistorie, 7, "Muster, Max");
        u.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&u));
        auto* tabelle = u.findChild<QTableView*>("asgLD");
        EXPECT_FALSE(tabelle->isColumnHidden(1));
        u.findChild<QCheckBox*>("cbZeigeLDUebersichtEinspaltig")->click();
        EXPECT_TRUE(u.Gitter().Einspaltig());
        EXPECT_TRUE(tabelle->isColumnHidden(1));
        EXPECT_FALSE(tabelle->isColumnHidden(2));
        // The left column with the year is hidden in this mode, so the year moves into the right
        // column above the section.
        EXPECT_EQ(u.Gitter().Zelle(0, 2), "2022\n1. Hj.");

        auto* zoom = u.findChild<QSlider*>("atb_Zoom");
        EXPECT_EQ(zoom->minimum(), -5);
        EXPECT_EQ(zoom->maximum(), 5);
        const int schrift = tabelle->font().pointSize();
        QTest::keyClick(&u, Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier);
        EXPECT_EQ(zoom->value(), 1);
        EXPECT_EQ(tabelle->font().pointSize(), schrift + 1);
        // Model row 0 is grid row 4, so this is the "2" in German. Grades are shown four points
        // larger than the rest, which together with one zoom step makes five.
        const QModelIndex note = tabelle->model()->index(0, 2);
        EXPECT_EQ(tabelle->model()->data(note, Qt::FontRole).value<QFont>().pointSize(), schrift + 5);
        // Two steps down from 1, so that a negative zoom is stored and neither 0 nor the last
        // positive value could pass for it.
        QTest::keyClick(&u, Qt::Key_Minus, Qt::ControlModifier | Qt::KeypadModifier);
        QTest::keyClick(&u, Qt::Key_Minus, Qt::ControlModifier | Qt::KeypadModifier);
        EXPECT_EQ(zoom->value(), -1);
        u.findChild<QToolButton*>("Knopf_Schliessen")->click();
    }
    EXPECT_EQ(dat.LDUebersichtFenster.ZoomFaktor, -1);
    EXPECT_GT(dat.LDUebersichtFenster.Aufteilung[1], 0);
    // Aufteilung[1] is the chart's height. Adding 30 makes it differ from the height the first
    // window had, so the second window can match it only by reading the stored value.
    const int hoehe = dat.LDUebersichtFenster.Aufteilung[1] + 30;
    dat.LDUebersichtFenster.Aufteilung[1] = hoehe;
    TFLDUebersicht wieder(dat, FesteHistorie, 7, "Muster, Max");
    wieder.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&wieder));
    EXPECT_EQ(wieder.findChild<tUebersichtsDiagramm*>("ChartLDVerteilung")->height(), hoehe);
    EXPECT_EQ(wieder.findChild<QSlider*>("atb_Zoom")->value(), -1);
    // The check box starts unchecked at every opening.
    EXPECT_FALSE(wieder.Gitter().Einspaltig());
}

// A student without stored periods: an empty grid, six empty bars.
TEST(FLDUebersicht, OhneLernabschnitte)
{
    tQZ4Dat dat;
    // The loader reports that there is nothing to load and leaves the history as it was; the
    // window must still open.
    TFLDUebersicht u(
        dat, [](int, tSchuelerLeistungsdaten&) { return false; }, 7, "Leer, Lea");
    u.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&u));
    auto* diagramm = u.findChild<tUebersichtsDiagramm*>("ChartLDVerteilung");
    EXPECT_EQ(diagramm->chart()->title(), "Notenquerschnitt Übersicht (Schnitt: 0,00)");
    const QList<tDiagrammBalken> b = diagramm->Balken();
    ASSERT_EQ(b.size(), 6);
    for (const tDiagrammBalken& x : b)
        EXPECT_EQ(x.Wert, 0);
    // The other mode has to cope with the empty grid as well and then shows no points.
    u.SetzeQuerschnittModus(false);
    EXPECT_TRUE(diagramm->Punkte().isEmpty());
}

// "Drucken" prints the grid as "Schülerdaten" of the student, with the date.
TEST(FLDUebersicht, DruckenMitKopfzeile)
{
    // Has to stay alive until printing is done, because the heading takes date and time from it.
    // Day, month and hour with one digit show that they are padded to "04.03." and "09:05".
    const tFesteUhr uhr(QDateTime(QDate(2025, 3, 4), QTime(9, 5)));
    tQZ4Dat dat;
    TFLDUebersicht u(dat, FesteHistorie, 7, "Muster, Max");
    // The action is called directly, so the window need not be shown; the helper runs it and
    // returns what the print settings contained.
    const tDruckeinstellungenBlick g = BlickInDruckeinstellungen([&u] { u.Action_Drucken(); });
    // Without this the comparisons below would look at fields that were not filled.
    ASSERT_TRUE(g.Gesehen);
    EXPECT_EQ(g.Ueberschrift, "Schülerdaten: Muster, Max - Datum: 04.03.2025 - Zeit: 09:05");
    EXPECT_EQ(g.Ausrichtung, "Querformat");
}
