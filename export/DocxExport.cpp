/*
 * Builds a Word package in memory from four parts: content types, package relationships, core
 * properties and the document itself. For the document, dokument first settles orientation, column
 * width and font size, then streams the table row by row and hands each cell to schreibeZelle with
 * those shared measures. Both write to one QXmlStreamWriter, so every start needs its matching
 * end, and the order of the elements follows the WordprocessingML schema.
 */
#include "export/DocxExport.h"

#include "export/ExportTabelle.h"
#include "export/OfficePaket.h"

#include <QXmlStreamWriter>

namespace {

const QString kW = QStringLiteral("http://schemas.openxmlformats.org/wordprocessingml/2006/main");

// A twip is a twentieth of a point, 1440 to the inch: the two sides are 210 and 297 mm, and the
// margin kRand comes to 1 cm.
constexpr int kA4Kurz = 11906; // twips
constexpr int kA4Lang = 16838;
constexpr int kRand = 567;
constexpr int kHochformatBisSpalten = 8;

// QColor::name gives "#ff8000"; the document needs "FF8000", without the hash.
QString hex(const QColor& Farbe)
{
    return Farbe.name().mid(1).toUpper();
}

// The targets must match the part names packed in ErzeugeDocx, or Word cannot find the document.
QByteArray beziehungen()
{
    return QByteArrayLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
        "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
        "<Relationship Id=\"rId1\" "
        "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" "
        "Target=\"word/document.xml\"/>"
        "<Relationship Id=\"rId2\" "
        "Type=\"http://schemas.openxmlformats.org/package/2006/relationships/metadata/core-properties\" "
        "Target=\"docProps/core.xml\"/>"
        "</Relationships>");
}

void schreibeZelle(QXmlStreamWriter& w, const tExportTabelle& T, int Z, int S, int Breite, int Halbpunkte)
{
    w.writeStartElement(kW, QStringLiteral("tc"));
    w.writeStartElement(kW, QStringLiteral("tcPr"));
    // writeAttribute applies to the element written last, so the attributes must follow directly,
    // before any other element.
    w.writeEmptyElement(kW, QStringLiteral("tcW"));
    w.writeAttribute(kW, QStringLiteral("w"), QString::number(Breite));
    w.writeAttribute(kW, QStringLiteral("type"), QStringLiteral("dxa"));
    const QColor hintergrund = T.Hintergrundfarbe(Z, S);
    if (hintergrund.isValid()) {
        w.writeEmptyElement(kW, QStringLiteral("shd"));
        // The pattern "clear" draws nothing over the fill, so the cell shows the plain background
        // colour.
        w.writeAttribute(kW, QStringLiteral("val"), QStringLiteral("clear"));
        w.writeAttribute(kW, QStringLiteral("color"), QStringLiteral("auto"));
        w.writeAttribute(kW, QStringLiteral("fill"), hex(hintergrund));
    }
    w.writeEndElement(); // tcPr

    w.writeStartElement(kW, QStringLiteral("p"));
    w.writeStartElement(kW, QStringLiteral("r"));
    w.writeStartElement(kW, QStringLiteral("rPr"));
    if (T.Fett(Z, S))
        w.writeEmptyElement(kW, QStringLiteral("b"));
    const QColor schrift = T.Schriftfarbe(Z, S);
    if (schrift.isValid()) {
        w.writeEmptyElement(kW, QStringLiteral("color"));
        w.writeAttribute(kW, QStringLiteral("val"), hex(schrift));
    }
    w.writeEmptyElement(kW, QStringLiteral("sz"));
    w.writeAttribute(kW, QStringLiteral("val"), QString::number(Halbpunkte));
    w.writeEndElement(); // rPr
    // An empty cell yields one empty string and thus one empty text element; a cell of two lines
    // yields two text elements with a break between them.
    const QStringList zeilen = T.Anzeigetext(Z, S).split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < zeilen.size(); ++i) {
        if (i > 0)
            w.writeEmptyElement(kW, QStringLiteral("br"));
        w.writeStartElement(kW, QStringLiteral("t"));
        // Without this, blanks at the start or end of a line could be dropped.
        w.writeAttribute(QStringLiteral("xml:space"), QStringLiteral("preserve"));
        w.writeCharacters(XmlText(zeilen[i]).remove(QLatin1Char('\r')));
        w.writeEndElement();
    }
    w.writeEndElement(); // r
    w.writeEndElement(); // p
    w.writeEndElement(); // tc
}

QByteArray dokument(const tExportTabelle& T)
{
    const QList<int> spalten = T.SichtbareSpalten();
    const bool quer = spalten.size() > kHochformatBisSpalten;
    const int seitenbreite = (quer ? kA4Lang : kA4Kurz) - 2 * kRand;
    // Whole twips, shared out evenly: nine columns in landscape get (16838 - 1134) / 9 = 1744
    // each, eight in portrait 10772 / 8 = 1346. The check avoids a division by zero when no column
    // is visible.
    const int breite = spalten.isEmpty() ? seitenbreite : seitenbreite / int(spalten.size());
    // Word counts font sizes in half points, so the defaults of 8 and 10 points become 16 and 20.
    const int halbpunkte = 2 * (T.Schriftgroesse() > 0 ? T.Schriftgroesse() : (quer ? 8 : 10));

    QByteArray xml;
    QXmlStreamWriter w(&xml);
    w.writeStartDocument(QStringLiteral("1.0"), true);
    w.writeNamespace(kW, QStringLiteral("w"));
    w.writeStartElement(kW, QStringLiteral("document"));
    w.writeStartElement(kW, QStringLiteral("body"));
    w.writeStartElement(kW, QStringLiteral("tbl"));
    w.writeStartElement(kW, QStringLiteral("tblPr"));
    w.writeEmptyElement(kW, QStringLiteral("tblW"));
    // Taken from the rounded column width, so it equals the sum of the gridCol entries below.
    w.writeAttribute(kW, QStringLiteral("w"), QString::number(breite * spalten.size()));
    w.writeAttribute(kW, QStringLiteral("type"), QStringLiteral("dxa"));
    w.writeStartElement(kW, QStringLiteral("tblBorders"));
    for (const char* rand : {"top", "left", "bottom", "right", "insideH", "insideV"}) {
        w.writeEmptyElement(kW, QString::fromLatin1(rand));
        w.writeAttribute(kW, QStringLiteral("val"), QStringLiteral("single"));
        w.writeAttribute(kW, QStringLiteral("sz"), QStringLiteral("4"));
        w.writeAttribute(kW, QStringLiteral("space"), QStringLiteral("0"));
        w.writeAttribute(kW, QStringLiteral("color"), QStringLiteral("auto"));
    }
    w.writeEndElement(); // tblBorders
    w.writeEndElement(); // tblPr
    w.writeStartElement(kW, QStringLiteral("tblGrid"));
    for (qsizetype i = 0; i < spalten.size(); ++i) {
        w.writeEmptyElement(kW, QStringLiteral("gridCol"));
        w.writeAttribute(kW, QStringLiteral("w"), QString::number(breite));
    }
    w.writeEndElement(); // tblGrid

    for (const int z : T.SichtbareZeilen()) {
        w.writeStartElement(kW, QStringLiteral("tr"));
        // z is the index in the full table, so hiding a header row does not turn the first data
        // row into a header.
        if (z < T.Kopfzeilen()) {
            w.writeStartElement(kW, QStringLiteral("trPr"));
            w.writeEmptyElement(kW, QStringLiteral("tblHeader"));
            w.writeEndElement();
        }
        for (const int s : spalten)
            schreibeZelle(w, T, z, s, breite, halbpunkte);
        w.writeEndElement(); // tr
    }
    w.writeEndElement(); // tbl

    // Word wants a paragraph after a table.
    w.writeEmptyElement(kW, QStringLiteral("p"));
    // The section properties must be the last element of the body.
    w.writeStartElement(kW, QStringLiteral("sectPr"));
    w.writeEmptyElement(kW, QStringLiteral("pgSz"));
    // Width and height are swapped as well, since orient alone does not change the page size.
    w.writeAttribute(kW, QStringLiteral("w"), QString::number(quer ? kA4Lang : kA4Kurz));
    w.writeAttribute(kW, QStringLiteral("h"), QString::number(quer ? kA4Kurz : kA4Lang));
    if (quer)
        w.writeAttribute(kW, QStringLiteral("orient"), QStringLiteral("landscape"));
    w.writeEmptyElement(kW, QStringLiteral("pgMar"));
    for (const char* rand : {"top", "right", "bottom", "left"})
        w.writeAttribute(kW, QString::fromLatin1(rand), QString::number(kRand));
    w.writeAttribute(kW, QStringLiteral("header"), QStringLiteral("0"));
    w.writeAttribute(kW, QStringLiteral("footer"), QStringLiteral("0"));
    w.writeAttribute(kW, QStringLiteral("gutter"), QStringLiteral("0"));
    w.writeEndElement(); // sectPr
    w.writeEndElement(); // body
    w.writeEndElement(); // document
    w.writeEndDocument();
    return xml;
}

} // namespace

bool ErzeugeDocx(const tExportTabelle& Tabelle, const tDokumentEigenschaften& Eigenschaften, QByteArray& Dokument)
{
    // The content type is keyed by the part name with a leading slash, the package entry by the
    // same name without it; both must change together.
    return PackeOfficePaket(
        {{QStringLiteral("[Content_Types].xml"),
          OfficeInhaltstypen({{"/word/document.xml",
                               "application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml"}})},
         {QStringLiteral("_rels/.rels"), beziehungen()},
         {QStringLiteral("docProps/core.xml"), OfficeKerneigenschaften(Eigenschaften)},
         {QStringLiteral("word/document.xml"), dokument(Tabelle)}},
        Dokument);
}
