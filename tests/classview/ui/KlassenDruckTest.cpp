/*
 * Checks the HTML that KlassenuebersichtHtml builds from a loaded class table, and the PDF printed
 * from it. Each test opens the same demo grade file in a TFQZ4 window and passes that window's
 * table on together with print settings. Two tests search the returned string for markup. The
 * third lays it out in a QTextDocument, prints it with DruckeAufSeitenbreite and reads the text
 * back through pdftotext.
 */
#include "app/settings/QZ4Dat.h"
#include "classview/ui/FQZ4.h"
#include "classview/ui/KlassenDruck.h"
#include "support/FesteUhr.h"
#include "support/SkriptPresenter.h"

#include "export/SeitenbreiteDruck.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextDocument>
#include <gtest/gtest.h>

// The printed class overview holds what the grid shows, without the check
// boxes and without the change marker.
TEST(KlassenDruck, WasDasGitterZeigtOhneMarkenUndAenderung)
{
    tSkriptPresenter meldungen;
    tQZ4Dat dat;
    TFQZ4 fenster(dat);
    fenster.NotendateiOeffnen(QStringLiteral(QZ4_SOURCE_DIR "/demo/klasse-10a.qz4l"));
    // Row 1 gets a change marker, so that the check for a missing >X< below has something to leave
    // out.
    fenster.Tabelle().SetzeAenderungsvermerk("X", 1, false);
    tGitterDruckEinstellungen einstellungen;
    // The angle brackets show that the title is escaped; unescaped, <Test> would be read as a tag.
    einstellungen.Titel = "Leistungsübersicht: 10a <Test>";
    const QString html = KlassenuebersichtHtml(fenster.Tabelle(), einstellungen);
    EXPECT_TRUE(html.contains("<b>Leistungsübersicht: 10a &lt;Test&gt;</b>"));
    EXPECT_TRUE(html.contains("Albrecht"));
    EXPECT_TRUE(html.contains("Winkler"));
    // With the brackets the pattern matches only a text that fills its element, not a letter
    // inside a word.
    EXPECT_FALSE(html.contains(">Ä<"));
    EXPECT_FALSE(html.contains(">X<"));
}

// Font size, grid lines and colours as the print settings chose them.
TEST(KlassenDruck, EinstellungenWirken)
{
    tSkriptPresenter meldungen;
    tQZ4Dat dat;
    // Stays on for both prints, so the colours missing from the second one can only come from
    // Farben = false.
    dat.Parameter.FarbWerte.ColorMode = true;
    TFQZ4 fenster(dat);
    fenster.NotendateiOeffnen(QStringLiteral(QZ4_SOURCE_DIR "/demo/klasse-10a.qz4l"));
    tGitterDruckEinstellungen einstellungen;
    const QString standard = KlassenuebersichtHtml(fenster.Tabelle(), einstellungen);
    EXPECT_TRUE(standard.contains("border=\"1\""));
    EXPECT_TRUE(standard.contains("font-size:7pt"));
    // QTextDocument repeats the rows of a thead on each page a table runs over.
    EXPECT_TRUE(standard.contains("<thead>"));
    EXPECT_TRUE(standard.contains("bgcolor"));

    einstellungen.Schriftgroesse = 10;
    einstellungen.Gitterlinien = false;
    einstellungen.Farben = false;
    const QString schlicht = KlassenuebersichtHtml(fenster.Tabelle(), einstellungen);
    EXPECT_TRUE(schlicht.contains("border=\"0\""));
    EXPECT_TRUE(schlicht.contains("font-size:10pt"));
    EXPECT_FALSE(schlicht.contains("bgcolor"));
    EXPECT_FALSE(schlicht.contains("<font color"));
}

// Printed, the forty columns fit the page without breaking a name into
// pieces, and every page says which one it is.
TEST(KlassenDruck, BreiteTabelleAufSeitenbreite)
{
    // School year 2024/25: class 10 still finishes under KLW-SI 05, the version this test walks from.
    const tFesteUhr uhr(QDateTime(QDate(2025, 3, 15), QTime(8, 0)));
    tSkriptPresenter meldungen;
    tQZ4Dat dat;
    TFQZ4 fenster(dat);
    fenster.NotendateiOeffnen(QStringLiteral(QZ4_SOURCE_DIR "/demo/klasse-10a.qz4l"));
    QTextDocument dokument;
    dokument.setHtml(KlassenuebersichtHtml(fenster.Tabelle(), {}));
    QTemporaryDir ordner;
    const QString pdf = ordner.filePath("uebersicht.pdf");
    {
        // The block destroys the writer before pdftotext opens the file, so the PDF is finished by
        // then.
        QPdfWriter schreiber(pdf);
        schreiber.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(10, 10, 10, 10),
                                            QPageLayout::Millimeter));
        DruckeAufSeitenbreite(dokument, schreiber);
    }
    QProcess text;
    text.start("pdftotext", {"-layout", pdf, "-"});
    ASSERT_TRUE(text.waitForFinished());
    const QString inhalt = QString::fromUtf8(text.readAllStandardOutput());
    // A name broken over two lines would not be found as one string.
    for (const char* name : {"Albrecht", "Petrović", "Friedrich", "Prognose/05"})
        EXPECT_TRUE(inhalt.contains(QString::fromUtf8(name))) << name;
    EXPECT_TRUE(inhalt.contains("Seite 1 von 1")) << inhalt.toStdString();
}
