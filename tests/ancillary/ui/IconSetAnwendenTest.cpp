/*
 * Applies icon sets to small test windows and judges the result by pixels. The tests that apply
 * sets write an icon database from rows of name, image and set number, prepare a tIconDat from it
 * and apply a set to one window or to all open ones. Images from the database are told by their
 * centre colour, the program's own by a comparison of the whole picture. Counters for file reads
 * and messages show whether the cache was used and how often a broken file is reported. The last
 * test checks the drawing of a single picture without a database.
 */
#include "ancillary/ui/IconSetAnwenden.h"

#include "IconDBFixture.h"
#include "ancillary/IconDat.h"
#include "ancillary/ui/EntworfeneBilder.h"
#include "ancillary/ui/SvgBild.h"
#include "support/SkriptPresenter.h"

#include <QAction>
#include <QImage>
#include <QToolButton>
#include <QWidget>
#include <gtest/gtest.h>

// The pictures a window's actions and buttons show for each icon set.

namespace {

// The window w is the Qt parent of the actions and the button and deletes them, so the raw
// pointers need no cleanup.
struct tFenster
{
    tFenster()
    {
        speichern = new QAction(QStringLiteral("Speichern"), &w);
        SetzeBildname(speichern, QStringLiteral("document-save"));
        drucken = new QAction(QStringLiteral("Drucken"), &w);
        SetzeBildname(drucken, QStringLiteral("document-print"));
        knopf = new QToolButton(&w);
        SetzeBildname(knopf, QStringLiteral("Document-Open"));
    }
    QWidget w;
    QAction* speichern;
    QAction* drucken;
    QToolButton* knopf;
};

QImage Bild(const QIcon& Icon)
{
    // The ratio of 1.0 gives 16 x 16 pixels whatever the screen, and one common format is needed
    // because QImage treats images of different formats as unequal.
    return Icon.pixmap(QSize(16, 16), 1.0).toImage().convertToFormat(QImage::Format_ARGB32);
}

QImage Entworfen(const char* Name)
{
    return Bild(SvgBild(EntworfenesBild(QString::fromLatin1(Name))));
}

QColor Mitte(const QIcon& Icon)
{
    // For an empty icon pixelColor returns an invalid colour, so a comparison fails instead of
    // crashing.
    return Bild(Icon).pixelColor(8, 8);
}

QList<tIconZeile> Satz1()
{
    // SVG "lime" is the full green that Qt::green stands for; SVG "green" is darker and would not
    // match. Set 2 has no document-open, and neither set has document-print.
    return {{QStringLiteral("document-save"), FarbSvg("red"), 1},
            {QStringLiteral("document-open"), FarbSvg("lime"), 1},
            {QStringLiteral("document-save"), FarbSvg("blue"), 2}};
}

} // namespace

TEST(IconSetAnwenden, ZweiFensterMitEinemSatzLesenDieDateiEinmal)
{
    tSkriptPresenter meldungen;
    const tIconDBFixture db(Satz1());
    tIconDat dat;
    IconDBVorbereiten(dat, db.Vorlagen());
    tFenster a, b;
    WendeIconSetAn(dat, &a.w, 1, false);
    WendeIconSetAn(dat, &b.w, 1, false);
    EXPECT_EQ(dat.Lesevorgaenge, 1);
    for (tFenster* f : {&a, &b}) {
        EXPECT_EQ(Mitte(f->speichern->icon()), QColor(Qt::red));
        // The name matches in any letter case.
        EXPECT_EQ(Mitte(f->knopf->icon()), QColor(Qt::green));
        // A name the set lacks keeps the program's own image.
        EXPECT_EQ(Bild(f->drucken->icon()), Entworfen("document-print"));
    }
    // Forced, the images are set again from the set in the cache.
    a.speichern->setIcon({});
    // The icon was just emptied, so red can come only from this forced call, while the read count
    // stays at 1.
    WendeIconSetAn(dat, &a.w, 1, true);
    EXPECT_EQ(dat.Lesevorgaenge, 1);
    EXPECT_EQ(Mitte(a.speichern->icon()), QColor(Qt::red));
    EXPECT_TRUE(meldungen.Meldungen().isEmpty());
}

TEST(IconSetAnwenden, EinWechselDesSatzesGiltFuerAlleOffenenFenster)
{
    tSkriptPresenter meldungen;
    const tIconDBFixture db(Satz1());
    tIconDat dat;
    IconDBVorbereiten(dat, db.Vorlagen());
    tFenster a, b;
    a.w.show();
    b.w.show();
    // No window is passed: both must be found among the open ones. Set 2 is read once for the two
    // of them.
    WendeIconSetAufAlleFensterAn(dat, 2, true);
    EXPECT_EQ(dat.Lesevorgaenge, 1);
    EXPECT_EQ(Mitte(a.speichern->icon()), QColor(Qt::blue));
    EXPECT_EQ(Mitte(b.speichern->icon()), QColor(Qt::blue));
    EXPECT_EQ(Bild(b.knopf->icon()), Entworfen("document-open")); // set 2 lacks it

    // Back to set 0: the program's own images again, without a restart.
    WendeIconSetAufAlleFensterAn(dat, 0, true);
    for (tFenster* f : {&a, &b}) {
        EXPECT_EQ(Bild(f->speichern->icon()), Entworfen("document-save"));
        EXPECT_EQ(Bild(f->knopf->icon()), Entworfen("document-open"));
    }
}

TEST(IconSetAnwenden, OhneOderMitKaputterDateiBleibenDieEigenenBilder)
{
    // clang-format off
    const struct { const char* Fall; bool Fehlt; int Meldungen; } faelle[] = {
        {"fehlt",        true,  0},
        {"Zufallsbytes", false, 1},
    };
    // clang-format on
    for (const auto& f : faelle) {
        // Made anew for each case, so the message count starts at zero.
        tSkriptPresenter meldungen;
        const tIconDBFixture db(Satz1());
        if (f.Fehlt)
            QFile::remove(db.Datei());
        else
            db.Zerstoeren();
        tIconDat dat;
        IconDBVorbereiten(dat, db.Vorlagen());
        tFenster a, b;
        WendeIconSetAn(dat, &a.w, 1, false);
        WendeIconSetAn(dat, &b.w, 2, false);
        WendeIconSetAn(dat, &b.w, 1, true);
        // Three calls, over two sets and one of them forced, still report the broken file just
        // once; a missing file is not reported at all.
        EXPECT_EQ(meldungen.Meldungen().size(), f.Meldungen) << f.Fall;
        for (tFenster* w : {&a, &b}) {
            EXPECT_EQ(Bild(w->speichern->icon()), Entworfen("document-save")) << f.Fall;
            EXPECT_EQ(Bild(w->knopf->icon()), Entworfen("document-open")) << f.Fall;
        }
    }
}

TEST(IconSetAnwenden, BilderWerdenInDerGefragtenGroesseGezeichnet)
{
    const QIcon bild = SvgBild(EntworfenesBild(QStringLiteral("document-save")));
    ASSERT_FALSE(bild.isNull());
    // clang-format off
    const struct { int Groesse; qreal Verhaeltnis; int Pixel; } faelle[] = {
        {16, 1.0, 16},
        {32, 1.0, 32},
        {32, 2.0, 64},
        {56, 1.5, 84},
    };
    // clang-format on
    for (const auto& f : faelle) {
        const QPixmap p = bild.pixmap(QSize(f.Groesse, f.Groesse), f.Verhaeltnis);
        // Size times ratio gives the pixels: 56 at 1.5 must be drawn as 84, not enlarged from a
        // smaller picture.
        EXPECT_EQ(p.size(), QSize(f.Pixel, f.Pixel)) << f.Groesse << " @" << f.Verhaeltnis;
        EXPECT_DOUBLE_EQ(p.devicePixelRatio(), f.Verhaeltnis);
    }
    // No picture from what is no image.
    EXPECT_TRUE(SvgBild(QByteArray("kein Bild")).isNull());
    EXPECT_TRUE(SvgBild({}).isNull());
}
