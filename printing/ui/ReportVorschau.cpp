/*
 * Shows a PDF held in memory, prints it page by page as images and saves it to a file. The view
 * draws from FDokument, which reads through FPuffer from the bytes in FPdf, so these must stay
 * unchanged and alive as long as the document. Printing renders from FDokument, whereas saving
 * writes FPdf itself and so yields exactly the bytes received. The window's geometry belongs to
 * the caller and is updated in done.
 */
#include "printing/ui/ReportVorschau.h"

#include "app/files/AtomaresSpeichern.h"
#include "app/messages/DateiAuswahl.h"
#include "app/messages/Meldung.h"
#include "app/ui/FensterBilder.h"
#include "app/ui/FormularFenster.h"

#include <QDialogButtonBox>
#include <QPainter>
#include <QPdfDocument>
#include <QPdfView>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>

TfReportVorschau::TfReportVorschau(const QByteArray& Pdf, const QString& Name, tFormular& Geometrie, QWidget* Eltern)
    : QDialog(Eltern), FPdf(Pdf), FPuffer(&FPdf), FName(Name), FGeometrie(Geometrie), FDokument(new QPdfDocument(this)),
      FAnsicht(new QPdfView(this))
{
    setWindowTitle(QStringLiteral("Report-Vorschau – ") + Name);
    // The buffer must be open for reading before the document loads from it.
    FPuffer.open(QIODevice::ReadOnly);
    FDokument->load(&FPuffer);
    FAnsicht->setDocument(FDokument);
    FAnsicht->setPageMode(QPdfView::PageMode::MultiPage);
    FAnsicht->setZoomMode(QPdfView::ZoomMode::FitToWidth);
    auto* knoepfe = new QDialogButtonBox(this);
    QPushButton* drucken = knoepfe->addButton(QStringLiteral("&Drucken"), QDialogButtonBox::ActionRole);
    drucken->setToolTip(QStringLiteral("Ausgabe auf einen Drucker"));
    SetzeBildname(drucken, QStringLiteral("document-print"));
    QPushButton* speichern = knoepfe->addButton(QStringLiteral("Als &PDF speichern"), QDialogButtonBox::ActionRole);
    speichern->setToolTip(QStringLiteral("Speichert den Report als pdf-Datei"));
    SetzeBildname(speichern, QStringLiteral("document-save-as"));
    QPushButton* schliessen = knoepfe->addButton(QStringLiteral("&Schließen"), QDialogButtonBox::RejectRole);
    SetzeBildname(schliessen, QStringLiteral("window-close"));
    connect(drucken, &QPushButton::clicked, this, &TfReportVorschau::Drucken);
    connect(speichern, &QPushButton::clicked, this, &TfReportVorschau::AlsPdfSpeichern);
    connect(schliessen, &QPushButton::clicked, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FAnsicht, 1);
    layout->addWidget(knoepfe);
    resize(800, 900);
    // A stored width or height of 0 means there is no usable geometry, and the default size stays.
    if (FGeometrie.W > 0 && FGeometrie.H > 0)
        FormularAnwenden(this, FGeometrie);
    WendeFensterBilderAn(this);
}

// The document reads from the buffer member, which goes before the dialog's
// children would: the document must go first.
TfReportVorschau::~TfReportVorschau()
{
    // The view lets go of the document before it is deleted. Deleting it here also takes it off
    // the dialog's child list, so it is not deleted a second time.
    FAnsicht->setDocument(nullptr);
    delete FDokument;
}

int TfReportVorschau::Seiten() const
{
    return FDokument->pageCount();
}

void TfReportVorschau::done(int Ergebnis)
{
    FormularMerken(this, FGeometrie);
    QDialog::done(Ergebnis);
}

void TfReportVorschau::Drucken()
{
    QPrinter drucker(QPrinter::HighResolution);
    drucker.setDocName(FName);
    // Presets the range in the print dialog; its pages count from 1, while render counts from 0.
    drucker.setFromTo(1, FDokument->pageCount());
    QPrintDialog dialog(&drucker, this);
    dialog.setWindowTitle(QStringLiteral("Drucken"));
    if (dialog.exec() != QDialog::Accepted)
        return;
    int von = 1, bis = FDokument->pageCount();
    // For a document of five pages and a chosen range of 2 to 9, von is 2 and bis becomes 5, so
    // the loop renders indices 1 to 4.
    if (drucker.printRange() == QPrinter::PageRange) {
        von = std::max(1, drucker.fromPage());
        bis = std::min(bis, drucker.toPage());
    }
    QPainter maler;
    if (!maler.begin(&drucker)) {
        ZeigeKurzMeldung(QStringLiteral("Der Drucker kann nicht angesprochen werden."), miFehler, MeldungsButton::OK);
        return;
    }
    for (int s = von - 1; s < bis; ++s) {
        // begin has already opened the first sheet; a newPage before the first image would leave
        // it blank.
        if (s > von - 1)
            drucker.newPage();
        const QRect seite = drucker.pageRect(QPrinter::DevicePixel).toRect();
        // 300 dpi is as sharp as letters print; the printer's own resolution
        // could ask for hundreds of megabytes per page.
        const double faktor = std::min(1.0, 300.0 / std::max(1, drucker.resolution()));
        // At 1200 dpi faktor is 0.25, so an area 9600 dots wide is rendered 2400 pixels wide and
        // drawImage stretches it back to full size. At 300 dpi or less faktor stays 1.
        const QImage bild = FDokument->render(s, (QSizeF(seite.size()) * faktor).toSize());
        maler.drawImage(QRect(QPoint(0, 0), seite.size()), bild);
    }
    maler.end();
}

void TfReportVorschau::AlsPdfSpeichern()
{
    tDateiDialog d;
    d.Titel = QStringLiteral("Report als pdf-Datei speichern");
    d.Pfad = FName + QStringLiteral(".pdf");
    d.Filter = {QStringLiteral("pdf-Dateien (*.pdf)")};
    d.StandardEndung = QStringLiteral("pdf");
    const QString datei = DateiAuswahl()->Speichern(d);
    // An empty path means the user cancelled.
    if (datei.isEmpty())
        return;
    // The result converts to false on failure, and the message then names both the file and the
    // reason.
    if (const tDateiErgebnis e = SchreibeAtomar(datei, FPdf); !e)
        ZeigeMeldung(QStringLiteral("Report-Vorschau"), QStringLiteral("Die pdf-Datei kann nicht gespeichert werden"),
                     MeldungsDaten(datei) + QStringLiteral("\r") + MeldungsDaten(e.Grund), miFehler,
                     MeldungsButton::OK);
}
