/*
 * Applies a stored tFormular to a window and reads it back, once for a window with a ribbon and
 * zoom and once for a plain QWidget. The ribbon window implements tFormularBedienelemente on top
 * of real Qt controls, so menu page, menu state and zoom travel through that interface, while
 * position and size come from the widget itself. A plain window exchanges only its geometry.
 */
#include "app/ui/FormularFenster.h"

#include <QSlider>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// A window with a ribbon (tab pages that collapse) and a zoom slider.
class tFensterMitMenue : public QWidget, public tFormularBedienelemente
{
public:
    tFensterMitMenue()
    {
        // Layout, tabs and slider belong to this window as Qt children, so the raw pointers need
        // no delete.
        auto* layout = new QVBoxLayout(this);
        m_menue = new QTabWidget(this);
        for (const char* seite : {"Start", "Prognose", "Ansicht"})
            m_menue->addTab(new QWidget, seite);
        m_zoom = new QSlider(Qt::Horizontal, this);
        // QSlider clamps values outside this range, so the tests use zoom values within it, 3 and
        // -2.
        m_zoom->setRange(-5, 5);
        layout->addWidget(m_menue);
        layout->addWidget(m_zoom);
    }

    bool MenueAnzeige() const override { return m_offen; }
    // The flag is kept separately and not derived from the height. Collapsing caps the tab widget
    // at 30 pixels, and QWIDGETSIZE_MAX lifts the cap again.
    void SetzeMenueAnzeige(bool Anzeigen) override
    {
        m_offen = Anzeigen;
        m_menue->setMaximumHeight(Anzeigen ? QWIDGETSIZE_MAX : 30);
    }
    int MenueSeite() const override { return m_menue->currentIndex(); }
    void SetzeMenueSeite(int Seite) override { m_menue->setCurrentIndex(Seite); }
    int ZoomFaktor() const override { return m_zoom->value(); }
    void SetzeZoomFaktor(int Zoom) override { m_zoom->setValue(Zoom); }

private:
    QTabWidget* m_menue;
    QSlider* m_zoom;
    bool m_offen = true;
};

} // namespace

TEST(FormularFenster, AnwendenUndMerken)
{
    tFensterMitMenue fenster;
    tFormular f;
    f.L = 40;
    f.T = 30;
    f.W = 900;
    f.H = 650;
    f.MenueSeite = 2;
    f.MenueAnzeige = false;
    f.ZoomFaktor = 3;
    FormularAnwenden(&fenster, f);
    fenster.show();

    EXPECT_EQ(fenster.MenueSeite(), 2);
    EXPECT_FALSE(fenster.MenueAnzeige());
    EXPECT_EQ(fenster.ZoomFaktor(), 3);

    // Position, size, page, menu state and zoom now all differ from f, so an old value below means
    // that it was not read from the window.
    fenster.move(70, 80);
    fenster.resize(1000, 700);
    fenster.SetzeMenueSeite(1);
    fenster.SetzeMenueAnzeige(true);
    fenster.SetzeZoomFaktor(-2);
    // Starts as a copy of f: a field that FormularMerken skipped would still hold its old value,
    // for example page 2 instead of 1.
    tFormular gemerkt = f;
    FormularMerken(&fenster, gemerkt);
    EXPECT_EQ(gemerkt.L, 70);
    EXPECT_EQ(gemerkt.T, 80);
    EXPECT_EQ(gemerkt.W, 1000);
    EXPECT_EQ(gemerkt.H, 700);
    EXPECT_EQ(gemerkt.MenueSeite, 1);
    EXPECT_TRUE(gemerkt.MenueAnzeige);
    EXPECT_EQ(gemerkt.ZoomFaktor, -2);
}

TEST(FormularFenster, FensterOhneMenueBehaeltNurDieGeometrie)
{
    QWidget fenster;
    tFormular f;
    f.L = 15;
    f.T = 25;
    f.W = 400;
    f.H = 300;
    FormularAnwenden(&fenster, f);
    tFormular gemerkt;
    // Page 4 is a marker: this window has no ribbon to read a page from, so FormularMerken must
    // leave the stored value alone instead of resetting it.
    gemerkt.MenueSeite = 4;
    FormularMerken(&fenster, gemerkt);
    EXPECT_EQ(gemerkt.L, 15);
    EXPECT_EQ(gemerkt.T, 25);
    EXPECT_EQ(gemerkt.W, 400);
    EXPECT_EQ(gemerkt.H, 300);
    EXPECT_EQ(gemerkt.MenueSeite, 4);
}
