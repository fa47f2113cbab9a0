/*
 * Turns the table into a PDF in two stages. The HTML heading and table are laid out as one
 * rich-text document and painted page by page into a writer that fills the byte array. An
 * incremental update is then appended, whose trailer points to a new information dictionary. This
 * second stage needs the finished bytes with a classic trailer at their end, and its failure does
 * not fail the export.
 */
#include "export/PdfExport.h"

#include "engine/Uhr.h"
#include "export/ExportTabelle.h"
#include "export/HtmlExport.h"
#include "export/SeitenbreiteDruck.h"

#include <QBuffer>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTextDocument>

namespace {

constexpr int kHochformatBisSpalten = 8;
constexpr int kAufloesung = 300;

// PDF text string in UTF-16BE with byte-order mark: safe for every name.
QByteArray pdfText(const QString& Text)
{
    // Setting bit 16 forces five hex digits, and mid(1) drops the leading 1, so each unit keeps
    // its zeros: "A" is 0x41, becomes 10041 and is written as 0041. Surrogate pairs pass through
    // as two units.
    QByteArray hex = "<FEFF";
    for (const QChar c : Text)
        hex += QByteArray::number(c.unicode() | 0x10000, 16).mid(1).toUpper();
    return hex + '>';
}

QByteArray pdfDatum()
{
    const QDateTime jetzt = tUhr::Jetzt().toUTC();
    return "(D:" + jetzt.toString(QStringLiteral("yyyyMMddHHmmss")).toLatin1() + "Z)";
}

} // namespace

bool SetzePdfInfo(QByteArray& Pdf, const tDokumentEigenschaften& Eigenschaften)
{
    static const QRegularExpression startxref(QStringLiteral("startxref\\s+(\\d+)\\s+%%EOF\\s*$"));
    static const QRegularExpression wurzel(QStringLiteral("/Root\\s+(\\d+\\s+\\d+)\\s+R"));
    static const QRegularExpression groesse(QStringLiteral("/Size\\s+(\\d+)"));

    // The last trailer is the one in force. A file that ends in a cross-reference stream has none
    // and is refused.
    const qsizetype trailerPos = Pdf.lastIndexOf("trailer");
    if (trailerPos < 0)
        return false;
    const QString schluss = QString::fromLatin1(Pdf.mid(trailerPos));
    const auto xref = startxref.match(schluss);
    const auto root = wurzel.match(schluss);
    const auto size = groesse.match(schluss);
    if (!xref.hasMatch() || !root.hasMatch() || !size.hasMatch())
        return false;
    // /Size is one more than the highest object number, so it is the next free number: with /Size
    // 12 the dictionary becomes object 12 and the new trailer says 13.
    const int nummer = size.captured(1).toInt();

    QByteArray anhang;
    if (!Pdf.endsWith('\n'))
        anhang += '\n';
    // Offsets count from the start of the file, so the line break that may have been added above
    // is included.
    const qsizetype objektPos = Pdf.size() + anhang.size();
    anhang += QByteArray::number(nummer) + " 0 obj\n<<\n";
    if (!Eigenschaften.Titel.isEmpty())
        anhang += "/Title " + pdfText(Eigenschaften.Titel) + "\n";
    if (!Eigenschaften.Autor.isEmpty()) {
        anhang += "/Author " + pdfText(Eigenschaften.Autor) + "\n";
        anhang += "/Creator " + pdfText(Eigenschaften.Autor) + "\n";
    }
    anhang += "/Producer " + pdfText(QStringLiteral("Qt ") + QString::fromLatin1(qVersion())) + "\n";
    anhang += "/CreationDate " + pdfDatum() + "\n>>\nendobj\n";
    const qsizetype xrefPos = Pdf.size() + anhang.size();
    anhang += "xref\n" + QByteArray::number(nummer) + " 1\n";
    // A classic entry is exactly 20 bytes long; the padding to ten digits and the space before the
    // line break keep it so.
    anhang += QByteArray::number(objektPos).rightJustified(10, '0') + " 00000 n \n";
    // Readers start at this trailer: it must repeat /Root, and /Prev leads them to the older table
    // with all other objects.
    anhang += "trailer\n<<\n/Size " + QByteArray::number(nummer + 1) + "\n/Root " + root.captured(1).toLatin1() +
              " R\n/Info " + QByteArray::number(nummer) + " 0 R\n/Prev " + xref.captured(1).toLatin1() + "\n>>\n";
    anhang += "startxref\n" + QByteArray::number(xrefPos) + "\n%%EOF\n";
    Pdf += anhang;
    return true;
}

bool ErzeugePdf(const tExportTabelle& Tabelle, const tDokumentEigenschaften& Eigenschaften, QByteArray& Pdf)
{
    Pdf.clear();
    const bool quer = Tabelle.SichtbareSpalten().size() > kHochformatBisSpalten;
    {
        // The block ends the writer and then the buffer, both working on Pdf, before Pdf is
        // checked and appended to.
        QBuffer puffer(&Pdf);
        puffer.open(QIODevice::WriteOnly);
        QPdfWriter schreiber(&puffer);
        schreiber.setResolution(kAufloesung);
        schreiber.setTitle(Eigenschaften.Titel);
        schreiber.setCreator(Eigenschaften.Autor);
        schreiber.setPageLayout(QPageLayout(QPageSize(QPageSize::A4),
                                            quer ? QPageLayout::Landscape : QPageLayout::Portrait,
                                            QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter));

        QTextDocument dokument;
        QFont schrift = dokument.defaultFont();
        if (!Tabelle.Schriftart().isEmpty())
            schrift.setFamily(Tabelle.Schriftart());
        schrift.setPointSize(Tabelle.Schriftgroesse() > 0 ? Tabelle.Schriftgroesse() : (quer ? 7 : 9));
        // Without shaping no ligature glyphs go into the file: a reader that
        // extracts or searches the text finds "Pfeiffer", not "Pfeiﬀer".
        schrift.setStyleStrategy(QFont::PreferNoShaping);
        dokument.setDefaultFont(schrift);
        dokument.setHtml(ErzeugeHtmlUeberschrift(Tabelle) + ErzeugeHtmlTabelle(Tabelle, {.OhneUmbruch = true}));
        DruckeAufSeitenbreite(dokument, schreiber);
    }
    if (Pdf.isEmpty())
        return false;
    SetzePdfInfo(Pdf, Eigenschaften); // without it the export still holds the data
    return true;
}
