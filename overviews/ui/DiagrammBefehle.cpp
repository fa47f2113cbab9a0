/*
 * Prints, copies and saves a chart, and puts these commands into a context menu. Each output
 * renders the widget at the moment of the call, so it shows the chart as it stands on screen. The
 * clipboard and the file share AlsSvg and AlsPng, while the printer and the PDF share
 * DiagrammAufSeite. The menu entries end in the same public functions that other code can call
 * directly.
 */
#include "overviews/ui/DiagrammBefehle.h"

#include "app/files/Dateiname.h"
#include "app/messages/DateiAuswahl.h"
#include "app/messages/Meldung.h"
#include "app/ui/FensterBilder.h"

#include <QApplication>
#include <QBuffer>
#include <QChartView>
#include <QClipboard>
#include <QFileInfo>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QSaveFile>
#include <QSvgGenerator>

namespace {

// Renders the view into memory, with size and view box equal to the widget, so one SVG unit is one
// widget pixel.
QByteArray AlsSvg(QChartView& Diagramm)
{
    QBuffer puffer;
    puffer.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&puffer);
    svg.setSize(Diagramm.size());
    svg.setViewBox(QRect(QPoint(0, 0), Diagramm.size()));
    svg.setTitle(Diagramm.chart()->title());
    {
        // The painter must end before the buffer is read: the generator writes the document out
        // when painting ends, and without the inner block data() would come back incomplete.
        QPainter maler(&svg);
        Diagramm.render(&maler);
    }
    return puffer.data();
}

QByteArray AlsPng(QChartView& Diagramm)
{
    QBuffer puffer;
    puffer.open(QIODevice::WriteOnly);
    Diagramm.grab().save(&puffer, "PNG");
    return puffer.data();
}

} // namespace

// Fits the chart into the page from the top left corner. A chart of 800 x 400 on a page of 1000 x
// 1400 becomes 1000 x 500; one of 400 x 800 is bounded by the height and becomes 700 x 1400.
void DiagrammAufSeite(QChartView& Diagramm, QPagedPaintDevice& Ziel)
{
    QPainter maler(&Ziel);
    const QRect seite(QPoint(0, 0), QSize(Ziel.width(), Ziel.height()));
    // The chart keeps its proportions, across the page's width.
    QSize groesse = Diagramm.size();
    groesse.scale(seite.size(), Qt::KeepAspectRatio);
    Diagramm.render(&maler, QRectF(QPointF(0, 0), groesse), Diagramm.rect());
}

QString DiagrammDokumentname(const QChartView& Diagramm)
{
    return SichererDateiname(Diagramm.chart()->title());
}

// Leaving the dialog without accepting prints nothing. The page is measured only afterwards, so
// the paper and resolution chosen in the dialog count.
void DiagrammDrucken(QChartView& Diagramm)
{
    QPrinter drucker(QPrinter::HighResolution);
    drucker.setPageOrientation(QPageLayout::Portrait);
    drucker.setDocName(DiagrammDokumentname(Diagramm));
    QPrintDialog dialog(&drucker, Diagramm.window());
    dialog.setWindowTitle(QStringLiteral("Diagramm drucken"));
    if (dialog.exec() == QDialog::Accepted)
        DiagrammAufSeite(Diagramm, drucker);
}

void DiagrammInZwischenablage(QChartView& Diagramm)
{
    // The clipboard takes ownership of this object, so it is not deleted here. The plain image
    // stands beside the two encoded forms for programs that ask only for a bitmap.
    auto* daten = new QMimeData;
    daten->setImageData(Diagramm.grab().toImage());
    daten->setData(QStringLiteral("image/png"), AlsPng(Diagramm));
    daten->setData(QStringLiteral("image/svg+xml"), AlsSvg(Diagramm));
    QApplication::clipboard()->setMimeData(daten);
}

// Checks the extension before touching the disk, then writes through a QSaveFile: the data goes to
// a temporary file, and only commit() puts it in the place of the target.
bool DiagrammSpeichern(QChartView& Diagramm, const QString& Datei)
{
    // Lower case makes "Noten.PNG" count as "png"; only the part after the last dot is looked at.
    const QString endung = QFileInfo(Datei).suffix().toLower();
    if (endung != u"png" && endung != u"svg" && endung != u"pdf") {
        ZeigeMeldung(
            QStringLiteral("Diagramm speichern"), QStringLiteral("Das Diagramm wurde nicht gespeichert!"),
            QStringLiteral("Bilder werden als PNG, SVG oder PDF gespeichert; wählen Sie eine dieser Endungen."),
            miWarnung, MeldungsButton::OK);
        return false;
    }
    QSaveFile ziel(Datei);
    bool ok = ziel.open(QIODevice::WriteOnly);
    if (ok) {
        if (endung == u"svg") {
            ok = ziel.write(AlsSvg(Diagramm)) >= 0;
        } else if (endung == u"pdf") {
            // The writer lives only in this branch, so the PDF is finished before commit() runs.
            // It returns no result of its own; a failed write shows up when commit() returns
            // false.
            QPdfWriter pdf(&ziel);
            pdf.setTitle(Diagramm.chart()->title());
            pdf.setPageOrientation(QPageLayout::Portrait);
            DiagrammAufSeite(Diagramm, pdf);
        } else {
            ok = ziel.write(AlsPng(Diagramm)) >= 0;
        }
        ok = ok && ziel.commit();
    }
    // Both texts go into one arg() call, so a file name that itself contains "%2" is not replaced
    // a second time.
    if (!ok)
        ZeigeMeldung(QStringLiteral("Diagramm speichern"), QStringLiteral("Das Diagramm wurde nicht gespeichert!"),
                     QStringLiteral("Die Datei „%1“ konnte nicht geschrieben werden: %2")
                         .arg(QFileInfo(Datei).fileName(), ziel.errorString()),
                     miFehler, MeldungsButton::OK);
    return ok;
}

void DiagrammAlsBildSpeichern(QChartView& Diagramm, const QString& Vorschlag)
{
    const QString datei =
        DateiAuswahl()->Speichern({QStringLiteral("Diagramm als Bild speichern"),
                                   Vorschlag,
                                   {QStringLiteral("PNG-Bild (*.png)"), QStringLiteral("SVG-Grafik (*.svg)"),
                                    QStringLiteral("PDF-Dokument (*.pdf)")},
                                   QStringLiteral("png")});
    if (!datei.isEmpty())
        DiagrammSpeichern(Diagramm, datei);
}

// The chart is the context object of each action, so the connections end with it and the captured
// reference is not used after its death. Vorschlag is captured by value because the menu outlives
// this call.
void DiagrammBefehleEinfuegen(QMenu& Menue, QChartView& Diagramm, const QString& Vorschlag)
{
    QAction* drucken =
        Menue.addAction(QStringLiteral("Drucken"), &Diagramm, [&Diagramm] { DiagrammDrucken(Diagramm); });
    drucken->setObjectName(QStringLiteral("Diagramm_Drucken"));
    SetzeBildname(drucken, QStringLiteral("document-print"));
    QAction* kopieren = Menue.addAction(QStringLiteral("Zwischenablage"), &Diagramm,
                                        [&Diagramm] { DiagrammInZwischenablage(Diagramm); });
    kopieren->setObjectName(QStringLiteral("Diagramm_Zwischenablage"));
    SetzeBildname(kopieren, QStringLiteral("edit-copy"));
    QAction* speichern = Menue.addAction(QStringLiteral("Als Bild speichern ..."), &Diagramm,
                                         [&Diagramm, Vorschlag] { DiagrammAlsBildSpeichern(Diagramm, Vorschlag); });
    speichern->setObjectName(QStringLiteral("Diagramm_Speichern"));
    SetzeBildname(speichern, QStringLiteral("document-save-as"));
}
