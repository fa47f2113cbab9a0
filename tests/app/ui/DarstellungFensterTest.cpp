/*
 * Applies designs, fonts and the message panel to real widgets and reads the result back from Qt.
 * The design test changes the style and palette of the whole application, so it saves both first
 * and restores them at the end. The font and panel tests work on windows of their own.
 */
#include "app/ui/DesignAnwenden.h"
#include "app/ui/FensterStilAnwenden.h"
#include "app/ui/MeldungsPanel.h"

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QStyle>
#include <QWidget>

#include <gtest/gtest.h>

TEST(Design, ListeUndAnwenden)
{
    const QStringList liste = DesignListe();
    // Fatal, because the position of "Carbon" in the list is used as the design index below.
    ASSERT_TRUE(liste.contains(QStringLiteral("Carbon")));
    const QString vorher = QApplication::style()->name();
    const QPalette palette = QApplication::palette();

    EXPECT_EQ(WendeDesignAn(int(liste.indexOf(QStringLiteral("Carbon")))), QStringLiteral("Carbon"));
    // Lightness runs from 0 to 255; 100 separates the dark window colour here from the light one
    // expected after the fallback.
    EXPECT_LT(QApplication::palette().color(QPalette::Window).lightness(), 100);
    const QString rueckfall = WendeDesignAn(99); // no such style: "Windows"
    EXPECT_EQ(rueckfall, QApplication::style()->name());
    EXPECT_EQ(rueckfall.toLower(), QStringLiteral("windows"));
    EXPECT_GT(QApplication::palette().color(QPalette::Window).lightness(), 100);

    // The checks above do not abort the test, so this restore also runs after a failed one and
    // later tests start with the usual look.
    QApplication::setStyle(vorher);
    QApplication::setPalette(palette);
}

TEST(FensterStil, SchriftenAufFensterUndErgebnislisten)
{
    QWidget fenster;
    auto* beschriftung = new QLabel(QStringLiteral("Klasse"), &fenster);
    auto* ergebnis = new QPlainTextEdit(&fenster);
    // An empty family and size 0 for the result lists mean the defaults, hence Consolas 12 below.
    // The label gets the window font, while the listed widget must not.
    WendeFensterStilAn(&fenster, {QStringLiteral("DejaVu Sans"), 11, {}, 0}, {ergebnis});
    EXPECT_EQ(beschriftung->font().family(), QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(beschriftung->font().pointSize(), 11);
    EXPECT_EQ(ergebnis->font().family(), QStringLiteral("Consolas"));
    EXPECT_EQ(ergebnis->font().pointSize(), 12);
}

TEST(MeldungsPanel, MittigUeberDemHauptfenster)
{
    // Centred with integer division: (800 - 250) / 2 = 275 and (600 - 75) / 2 = 262.
    EXPECT_EQ(tMeldungsPanel::Rechteck(QSize(800, 600), 200), QRect(275, 262, 250, 75));

    QWidget hauptfenster;
    hauptfenster.resize(1000, 700);
    auto* daneben = new QLabel(&hauptfenster);
    // Declared after its parent, so it is destroyed first and the window does not delete an object
    // on the stack.
    tMeldungsPanel panel(&hauptfenster);
    // A child counts as visible only once its window is shown, so this has to come before Zeige.
    hauptfenster.show();
    panel.Zeige(QStringLiteral("Daten werden geladen ..."));
    EXPECT_TRUE(panel.isVisible());
    EXPECT_EQ(panel.height(), 75);
    // The tolerance of one pixel absorbs the rounding of QRect::center and of the centring.
    EXPECT_NEAR(panel.geometry().center().x(), 500, 1);
    EXPECT_NEAR(panel.geometry().center().y(), 350, 1);
    EXPECT_EQ(hauptfenster.children().constLast(), &panel); // in front of its siblings
    EXPECT_NE(daneben, nullptr);
    panel.Verberge();
    EXPECT_FALSE(panel.isVisible());
}
