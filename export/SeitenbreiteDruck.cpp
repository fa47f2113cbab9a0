/*
 * Measures the document's unbroken width, derives one scale for all pages from it, and paints the
 * document as equally high strips, one per page, each with a page number below.
 */
#include "export/SeitenbreiteDruck.h"

#include <QAbstractTextDocumentLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextDocument>

namespace {

// The resolution text documents lay out in when nothing else is said.
constexpr qreal kDokumentDpi = 96.0;

} // namespace

double SeitenLayoutBreite(double IdealeBreite, double Seitenbreite, double MaxVergroesserung)
{
    // With a page of 700 and a bound of 1.25, an ideal width of 300 gives 560, enlarged 1.25
    // times; 1400 stays 1400 and is halved.
    return qMax(IdealeBreite, Seitenbreite / qMax(1.0, MaxVergroesserung));
}

void DruckeAufSeitenbreite(QTextDocument& Dokument, QPagedPaintDevice& Ziel, double MaxVergroesserung)
{
    const QRect seite = Ziel.pageLayout().paintRectPixels(Ziel.logicalDpiX());
    if (seite.isEmpty())
        return;
    QPainter maler(&Ziel);
    const int fuss = 2 * maler.fontMetrics().height();

    // An earlier page size or text width would distort the ideal width.
    Dokument.setPageSize(QSizeF());
    Dokument.setTextWidth(-1);
    const qreal seitenbreite = seite.width() * kDokumentDpi / Ziel.logicalDpiX();
    const qreal breite = SeitenLayoutBreite(Dokument.idealWidth(), seitenbreite, MaxVergroesserung);
    const qreal massstab = seite.width() / breite;
    // Page height without the foot, converted to document units.
    const qreal hoehe = (seite.height() - fuss) / massstab;
    Dokument.setPageSize(QSizeF(breite, hoehe));

    const int seiten = Dokument.pageCount();
    for (int i = 0; i < seiten; ++i) {
        if (i > 0)
            Ziel.newPage();
        maler.save();
        maler.scale(massstab, massstab);
        maler.translate(0, -i * hoehe);
        QAbstractTextDocumentLayout::PaintContext inhalt;
        inhalt.clip = QRectF(0, i * hoehe, breite, hoehe);
        Dokument.documentLayout()->draw(&maler, inhalt);
        maler.restore();
        // After restore() the coordinates are device pixels again, so the foot is not scaled.
        maler.drawText(QRect(0, seite.height() - fuss, seite.width(), fuss), Qt::AlignRight | Qt::AlignBottom,
                       QStringLiteral("Seite %1 von %2").arg(i + 1).arg(seiten));
    }
}
