#include "overviews/ui/FPDUebersicht.h"
#include "../UebersichtsTestdaten.h"
#include "app/settings/QZ4Dat.h"
#include "classview/KlassenTabelle.h"
#include "classview/ui/FQZ4.h"
#include "engine/PruefOrdnung.h"
#include "overviews/ui/DiagrammBefehle.h"
#include "overviews/ui/UebersichtsDiagramm.h"
#include "overviews/ui/UebersichtsDienste.h"
#include "support/DruckeinstellungenBlick.h"
#include "support/FesteUhr.h"
#include "support/SkriptDateiAuswahl.h"
#include "support/SkriptFormatWaehler.h"
#include "support/SkriptPresenter.h"

#include <QAction>
#include <QApplication>
#include <QBarSet>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLegendMarker>
#include <QMenu>
#include <QMimeData>
#include <QProcess>
#include <QSplitter>
#include <QStackedBarSeries>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

const QString kDemo10a = QStringLiteral(QZ4_SOURCE_DIR "/demo/klasse-10a.qz4l");

// "Name, Vorname" -> forecast of the version, as the batch tool computes them.
QHash<QString, QString> PrognosenDesStapels(const QString& Datei, int PruefOrdID)
{
    QProcess p;
    // Only ID 1 selects "20"; every other ID runs the batch under "05". The caller passes the
    // window's current ID, so both sides compute under the same regulation.
    p.start(QStringLiteral(QZ4_PROGNOSE_EXE),
            {"--format", "tabelle", "--pruefordnung", PruefOrdID == 1 ? "20" : "05", Datei});
    // A timeout or a nonzero exit yields an empty hash, which the caller notices when it compares
    // the number of students.
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return {};
    const QStringList zeilen = QString::fromUtf8(p.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    const QString kopf = zeilen.value(0);
    // The table has columns of fixed width, so the positions of the titles in the header line tell
    // where each field starts in the lines below.
    const qsizetype name = kopf.indexOf("Name"), vorname = kopf.indexOf("Vorname"), jg = kopf.indexOf("JG");
    const qsizetype prognose = kopf.indexOf("Prognose" + PruefOrdSuffix(PruefOrdID));
    QHash<QString, QString> ergebnis;
    for (const QString& z : zeilen.mid(1)) {
        // A field runs from its own title's position up to the next title's, and the padding is
        // trimmed off.
        const auto feld = [&z](qsizetype Von, qsizetype Bis) { return z.mid(Von, Bis - Von).trimmed(); };
        // The forecast is the text from its column up to the first space, so a line with a blank
        // there gives an empty string. Two students of the same name would share one key and make
        // the hash smaller than the class.
        ergebnis.insert(feld(name, vorname) + ", " + feld(vorname, jg), z.mid(prognose).section(u' ', 0, 0));
    }
    return ergebnis;
}

// Rebuilds "Nachname, Vorname" from columns 1 and 2, the same form as the keys of the batch hash.
// Column 0 is only the running number.
QStringList Gelistet(const QTableWidget* T)
{
    QStringList namen;
    for (int R = 0; R < T->rowCount(); ++R)
        namen << T->item(R, 1)->text() + ", " + T->item(R, 2)->text();
    return namen;
}

// A real click in the middle of a bar.
void KlickeBalken(tUebersichtsDiagramm* D, int Balken, int Wert)
{
    auto* reihe = qobject_cast<QStackedBarSeries*>(D->chart()->series().value(0));
    // A fatal assertion leaves this helper only, not the calling test. The caller then still sees
    // the total row selected and fails on its own check.
    ASSERT_NE(reihe, nullptr);
    // Bar n is centred on x = n of the category axis. Halving as a floating-point number matters
    // for small bars: a count of 1 gives 0.5, the middle, where integer division would give 0, the
    // bar's foot.
    const QPointF imDiagramm = D->chart()->mapToPosition(QPointF(Balken, Wert / 2.0), reihe);
    // The point goes from chart to scene to view coordinates, because the click is sent to the
    // viewport, which receives a graphics view's mouse events.
    const QPoint ort = D->mapFromScene(D->chart()->mapToScene(imDiagramm));
    QTest::mouseClick(D->viewport(), Qt::LeftButton, {}, ort);
}

} // namespace

// F7 on class 10a after computing: the counts are the batch tool's, and each
// bar, clicked, lists exactly the students it counts.
TEST(FPDUebersicht, F7ZaehltWieDerStapelUndJederBalkenListetSeineSchueler)
{
    tSkriptPresenter meldungen;
    tQZ4Dat dat;
    TFQZ4 fenster(dat);
    tFehlendeFensterDienste fehlende;
    tUebersichtsFensterDienste dienste(dat, &fenster, fehlende);
    fenster.SetzeFensterDienste(&dienste);
    fenster.NotendateiOeffnen(kDemo10a);
    fenster.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenster));
    QTest::keyClick(&fenster, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&fenster, Qt::Key_F5);

    const QHash<QString, QString> stapel = PrognosenDesStapels(kDemo10a, fenster.Tabelle().AktPruefOrdID());
    // The window's table has one row more than there are students. This check also catches a
    // failed batch run, whose empty result would otherwise make all expected counts zero.
    ASSERT_EQ(stapel.size(), fenster.Tabelle().Zeilenzahl() - 1);
    // Index 0 collects the total and 1 to 6 the categories, the same order as the rows of the
    // count table.
    std::array<int, 7> erwartet{};
    for (const QString& p : stapel) {
        ++erwartet[0];
        ++erwartet[PrognoseStatistikZeile(p)];
    }

    bool geprueft = false;
    // The action opens a modal dialog and does not return until that closes, so the checks are
    // queued beforehand and run inside the dialog's own event loop.
    QTimer::singleShot(0, [&] {
        auto* u = qobject_cast<TFPDUebersicht*>(QApplication::activeModalWidget());
        ASSERT_NE(u, nullptr);
        // Set only once the dialog was found. Without the flag a timer that met no dialog, or
        // never ran, could go unnoticed.
        geprueft = true;
        EXPECT_TRUE(u->windowTitle().startsWith("Übersicht Prognosen: "));
        auto* zaehl = u->findChild<QTableWidget*>("Zaehltabelle");
        auto* schueler = u->findChild<QTableWidget*>("Schuelertabelle");
        auto* diagramm = u->findChild<tUebersichtsDiagramm*>("Diagramm");
        for (int i = 0; i < 7; ++i)
            EXPECT_EQ(zaehl->item(i, 1)->text().toInt(), erwartet[i]) << zaehl->item(i, 0)->text().toStdString();
        EXPECT_EQ(diagramm->chart()->title(), QString("Übersicht Abschlüsse / Prognosen (Summe: %1)").arg(erwartet[0]));
        EXPECT_EQ(schueler->rowCount(), erwartet[0]);

        const QList<tDiagrammBalken> balken = diagramm->Balken();
        ASSERT_EQ(balken.size(), 6);
        int geklickt = 0;
        for (int b = 0; b < 6; ++b) {
            EXPECT_EQ(balken.at(b).Wert, erwartet[b + 1]);
            // Selects the total row first, so a click without effect leaves row 1 current, which
            // matches none of the expected values 2 to 7.
            u->WaehleZeile(1);
            if (balken.at(b).Wert > 0) {
                KlickeBalken(diagramm, b, balken.at(b).Wert);
                ++geklickt;
            } else {
                // An empty bar has nothing to click on; its legend entry does it.
                auto* reihe = diagramm->chart()->series().value(0);
                // The markers come one per bar set, so marker b stands for bar b only because each
                // category is a set of its own. The signal is emitted directly instead of clicking
                // on the legend.
                emit diagramm->chart()->legend()->markers(reihe).at(b)->clicked();
            }
            // This row number counts from 1 and includes the total: bar 0 is count row 1 and is
            // therefore reported as 2.
            EXPECT_EQ(u->AktuelleZeile(), b + 2) << b;
            QStringList gezaehlt;
            for (auto it = stapel.cbegin(); it != stapel.cend(); ++it)
                if (PrognoseStatistikZeile(it.value()) == b + 1)
                    gezaehlt << it.key();
            QStringList gelistet = Gelistet(schueler);
            // A hash has no defined order, so both lists are sorted before they are compared.
            std::sort(gezaehlt.begin(), gezaehlt.end());
            std::sort(gelistet.begin(), gelistet.end());
            EXPECT_EQ(gelistet, gezaehlt) << balken.at(b).Bezeichnung.toStdString();
        }
        // Makes sure that real mouse clicks were exercised and that the legend branch did not
        // stand in for nearly all bars.
        EXPECT_GE(geklickt, 3);
        // Ends the modal loop; only then does the trigger call below return.
        u->reject();
    });
    fenster.Aktion("Action_PrognosenUebersicht")->trigger();
    EXPECT_TRUE(geprueft);
    EXPECT_TRUE(meldungen.Meldungen().isEmpty());
}

// The chart in the categories' colours, the filter by the count table's row, the
// numbering from the top, and a class without students.
TEST(FPDUebersicht, TabellenUndDiagramm)
{
    tQZ4Dat dat;
    dat.Parameter.Steuerung.VarnikKlasse = "10a";
    TFPDUebersicht u(dat, Statistik(), kListe);
    u.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&u));
    EXPECT_EQ(u.windowTitle(), "Übersicht Prognosen: 10a");
    auto* zaehl = u.findChild<QTableWidget*>("Zaehltabelle");
    auto* schueler = u.findChild<QTableWidget*>("Schuelertabelle");
    EXPECT_EQ(zaehl->horizontalHeaderItem(0)->text(), "Abschluss / Prognose");
    EXPECT_EQ(zaehl->horizontalHeaderItem(1)->text(), "Anzahl");
    QStringList koepfe;
    for (int C = 0; C < schueler->columnCount(); ++C)
        koepfe << schueler->horizontalHeaderItem(C)->text();
    EXPECT_EQ(koepfe, QStringList({"#", "Nachname", "Vorname", "Prog.", "NP"}));
    EXPECT_EQ(Gelistet(schueler), QStringList({"Adler, Eva", "Bauer, Paul", "Zorn, Udo"}));
    // The running number starts at 1, so the third row shows "3". After filtering it starts again:
    // Adler alone in the list is number 1.
    EXPECT_EQ(schueler->item(2, 0)->text(), "3");

    const QList<tDiagrammBalken> b = u.findChild<tUebersichtsDiagramm*>("Diagramm")->Balken();
    // Seven count rows but six bars, since the total has no bar.
    ASSERT_EQ(b.size(), 6);
    EXPECT_EQ(b.at(0).Bezeichnung, "unbest.");
    EXPECT_EQ(b.at(0).Farbe, QColor(Qt::yellow));
    EXPECT_EQ(b.at(1).Farbe, QColor(Qt::red));
    EXPECT_EQ(b.at(3).Farbe, QColor(Qt::blue));
    EXPECT_EQ(b.at(5).Farbe, QColor(0, 128, 0));
    EXPECT_EQ(b.at(4).Wert, 1);

    // Changing the current cell is enough to refilter the list; row 3 corresponds to bar 2.
    zaehl->setCurrentCell(3, 0); // ESA
    EXPECT_EQ(Gelistet(schueler), QStringList({"Adler, Eva"}));
    EXPECT_EQ(schueler->item(0, 0)->text(), "1");
    EXPECT_EQ(schueler->item(0, 4)->text(), "E");
    zaehl->setCurrentCell(1, 0); // unbestimmt
    EXPECT_EQ(Gelistet(schueler), QStringList({"Zorn, Udo"}));

    // With no statistics and no students the dialog must still be constructible and its list
    // empty.
    TFPDUebersicht leer(dat, {}, {});
    EXPECT_EQ(leer.findChild<QTableWidget*>("Schuelertabelle")->rowCount(), 0);
}

// Export of the count table through the format chooser, the zoom of both
// tables, and the geometry with both dividers at closing.
TEST(FPDUebersicht, ExportZoomUndGeometrie)
{
    tSkriptPresenter meldungen;
    QTemporaryDir ordner;
    const QString datei = ordner.filePath("zaehlung.csv");
    // Holds the answer in advance, format 'C' and the target path, so the export runs without
    // waiting for a user.
    tSkriptFormatWaehler waehler({u'C', datei});
    tQZ4Dat dat;
    {
        TFPDUebersicht u(dat, Statistik(), kListe);
        u.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&u));
        u.Action_Export();
        QFile f(datei);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QString inhalt = QString::fromUtf8(f.readAll());
        EXPECT_TRUE(inhalt.contains("Abschluss / Prognose")) << inhalt.toStdString();
        EXPECT_TRUE(inhalt.contains("unbestimmt")) << inhalt.toStdString();

        auto* schueler = u.findChild<QTableWidget*>("Schuelertabelle");
        const int vorher = schueler->font().pointSize();
        // One step adds one point to the font of both tables, which start at the same size.
        QTest::keyClick(&u, Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier);
        EXPECT_EQ(u.ZoomFaktor(), 1);
        EXPECT_EQ(schueler->font().pointSize(), vorher + 1);
        EXPECT_EQ(u.findChild<QTableWidget*>("Zaehltabelle")->font().pointSize(), vorher + 1);
        // Nine presses in all, but the factor stops at 5.
        for (int i = 0; i < 8; ++i)
            QTest::keyClick(&u, Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier);
        EXPECT_EQ(u.ZoomFaktor(), 5);
        // Closing is what stores size, zoom and dividers in the settings, so they are read only
        // after this block.
        u.reject();
    }
    const tFormular& f = dat.PDUebersichtFenster;
    EXPECT_GT(f.W, 0);
    EXPECT_EQ(f.ZoomFaktor, 5);
    EXPECT_GT(f.Aufteilung[1], 0);
    EXPECT_GT(f.Aufteilung[2], 0);

    // The new sizes are computed before they are stored, because f refers to the very record that
    // is overwritten below. The added 40 and 30 make them differ from what the first window had,
    // so the second one can only get them by reading the settings.
    const int diagramm = f.Aufteilung[1] + 40, liste = f.Aufteilung[2] + 30;
    dat.PDUebersichtFenster.Aufteilung[1] = diagramm;
    dat.PDUebersichtFenster.Aufteilung[2] = liste;
    TFPDUebersicht wieder(dat, Statistik(), kListe);
    wieder.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&wieder));
    // Entry 1 is the height of the chart and entry 2 the width of the student list. They can be
    // measured only once the window is shown and laid out.
    EXPECT_EQ(wieder.findChild<tUebersichtsDiagramm*>("Diagramm")->height(), diagramm);
    EXPECT_EQ(wieder.findChild<QTableWidget*>("Schuelertabelle")->width(), liste);
    EXPECT_EQ(wieder.ZoomFaktor(), 5);
}

// The chart's menu: the clipboard gets PNG and SVG, "Als Bild speichern"
// writes each format by its extension and refuses others; a failed save
// keeps the file there was.
TEST(FPDUebersicht, DiagrammZwischenablageUndBild)
{
    tSkriptPresenter meldungen;
    tSkriptDateiAuswahl dateien;
    tQZ4Dat dat;
    TFPDUebersicht u(dat, Statistik(), kListe);
    u.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&u));
    auto* diagramm = u.findChild<tUebersichtsDiagramm*>("Diagramm");
    auto* menue = u.findChild<QMenu*>("Diagrammmenue");
    QStringList eintraege;
    for (QAction* a : menue->actions())
        eintraege << a->text();
    EXPECT_EQ(eintraege, QStringList({"Drucken", "Zwischenablage", "Als Bild speichern ..."}));

    // Finds the entry by its object name, which does not depend on the visible text.
    for (QAction* a : menue->actions())
        if (a->objectName() == "Diagramm_Zwischenablage")
            a->trigger();
    const QMimeData* daten = QApplication::clipboard()->mimeData();
    ASSERT_NE(daten, nullptr);
    EXPECT_TRUE(daten->hasImage());
    EXPECT_TRUE(daten->data("image/png").startsWith("\x89PNG"));
    EXPECT_TRUE(daten->data("image/svg+xml").contains("<svg"));

    QTemporaryDir ordner;
    const struct
    {
        // Each file name goes with the first bytes its format must have, so a file with the right
        // extension but the wrong content fails.
        const char* Name;
        QByteArray Anfang;
    } formate[] = {{"a.png", "\x89PNG"}, {"a.svg", "<?xml"}, {"a.pdf", "%PDF"}};
    for (const auto& f : formate) {
        dateien.Antworte(ordner.filePath(f.Name));
        // The name passed here is only the proposal shown in the dialog; the file is written to
        // the scripted answer.
        DiagrammAlsBildSpeichern(*diagramm, "Prognosen.png");
        QFile datei(ordner.filePath(f.Name));
        ASSERT_TRUE(datei.open(QIODevice::ReadOnly)) << f.Name;
        EXPECT_TRUE(datei.readAll().startsWith(f.Anfang)) << f.Name;
    }
    EXPECT_TRUE(meldungen.Meldungen().isEmpty());
    EXPECT_EQ(dateien.Dialoge().first().Pfad, "Prognosen.png");
    // Printed, the chart proposes a file name without the title's "/".
    EXPECT_EQ(DiagrammDokumentname(*diagramm), "Übersicht Abschlüsse _ Prognosen (Summe_ 3)");

    EXPECT_FALSE(DiagrammSpeichern(*diagramm, ordner.filePath("a.jpg")));
    EXPECT_FALSE(QFile::exists(ordner.filePath("a.jpg")));
    ASSERT_EQ(meldungen.Meldungen().size(), 1);
    EXPECT_EQ(meldungen.Letzte().Anweisung, "Das Diagramm wurde nicht gespeichert!");

    // A file that cannot be written says so; a name taken by a folder stays a folder.
    EXPECT_FALSE(DiagrammSpeichern(*diagramm, ordner.filePath("fehlt/a.png")));
    ASSERT_TRUE(QDir(ordner.path()).mkdir("ordner.png"));
    EXPECT_FALSE(DiagrammSpeichern(*diagramm, ordner.filePath("ordner.png")));
    EXPECT_TRUE(QFileInfo(ordner.filePath("ordner.png")).isDir());
    // One message for each of the three refusals: the unknown extension, the missing folder and
    // the name taken by a folder.
    EXPECT_EQ(meldungen.Meldungen().size(), 3);
}

// "Drucken" prints the count table under a heading of class, learning
// period, regulation version and date, in landscape fitted to the page.
TEST(FPDUebersicht, DruckenMitKopfzeile)
{
    // Fixes the clock so that date and time in the heading are predictable: 4 March 2025, 9:05
    // becomes "04.03.2025" and "09:05".
    const tFesteUhr uhr(QDateTime(QDate(2025, 3, 4), QTime(9, 5)));
    tQZ4Dat dat;
    dat.Parameter.Steuerung.AnalyseModus = amVarnik;
    dat.Parameter.Steuerung.VarnikKlasse = "10a";
    dat.Parameter.KlassenAnalyse.PruefOrdID = 1;
    dat.Schuljahr = 2024;
    dat.Abschnitt = 2;
    TFPDUebersicht u(dat, Statistik(), kListe);
    // Runs the print action and returns what the print settings showed. The other fields mean
    // something only if Gesehen is true, hence the fatal check first.
    const tDruckeinstellungenBlick g = BlickInDruckeinstellungen([&u] { u.Action_Drucken(); });
    ASSERT_TRUE(g.Gesehen);
    EXPECT_EQ(g.Ueberschrift,
              "Übersicht Prognosen: 10a - Lernabschnitt: 2024 / 2 - KLW-SI 20 - Datum: 04.03.2025 - Zeit: 09:05");
    EXPECT_EQ(g.Ausrichtung, "Querformat");
    EXPECT_TRUE(g.AnSeitenbreite);
}
