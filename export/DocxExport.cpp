/*
 * Turns the visible part of a table into a Word document held in memory. ErzeugeDocx packs four
 * parts, of which dokument() writes the main one: an optional heading, the table row by row, then
 * the page settings. The page layout is computed once there and handed to the helpers, so grid,
 * cells and fonts agree. The helpers write into one shared stream: each closes what it starts, and
 * attributes must directly follow the element they belong to, since the writer adds them to the
 * one opened last.
 */
#include "export/DocxExport.h"

#include "export/ExportTabelle.h"
#include "export/OfficePaket.h"
#include "export/SeitenTabelle.h"

#include <QXmlStreamWriter>

namespace {

// Elements are named by this namespace. dokument() binds it to the prefix "w" before the first
// element; without that the writer would make up a prefix of its own.
const QString kW = QStringLiteral("http://schemas.openxmlformats.org/wordprocessingml/2006/main");

QString hex(const QColor& Farbe)
{
    // name() gives "#rrggbb", while the format wants the six digits alone: "#ffcc00" becomes
    // "FFCC00".
    return Farbe.name().mid(1).toUpper();
}

QByteArray beziehungen()
{
    // The targets must match the part names ErzeugeDocx packs, or a reader cannot find the
    // document from the package root.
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

// To be called inside an open rPr element. The size counts half-points, so 21 means 10.5 pt.
void schreibeSchrift(QXmlStreamWriter& w, const tSeitenTabelle& Seite, int Halbpunkte)
{
    w.writeEmptyElement(kW, QStringLiteral("rFonts"));
    for (const char* art : {"ascii", "hAnsi", "cs"})
        w.writeAttribute(kW, QString::fromLatin1(art), Seite.Schriftart);
    w.writeEmptyElement(kW, QStringLiteral("sz"));
    w.writeAttribute(kW, QStringLiteral("val"), QString::number(Halbpunkte));
}

void schreibeUeberschrift(QXmlStreamWriter& w, const QString& Text, const tSeitenTabelle& Seite)
{
    w.writeStartElement(kW, QStringLiteral("p"));
    w.writeStartElement(kW, QStringLiteral("pPr"));
    w.writeEmptyElement(kW, QStringLiteral("spacing"));
    // Spacing is in twentieths of a point: 120 leaves 6 pt between heading and table.
    w.writeAttribute(kW, QStringLiteral("after"), QStringLiteral("120"));
    w.writeEndElement(); // pPr
    w.writeStartElement(kW, QStringLiteral("r"));
    w.writeStartElement(kW, QStringLiteral("rPr"));
    w.writeEmptyElement(kW, QStringLiteral("b"));
    // Four half-points are 2 pt more than the cells have: 18 there (9 pt) gives 22 here (11 pt).
    schreibeSchrift(w, Seite, Seite.Halbpunkte + 4);
    w.writeEndElement(); // rPr
    w.writeStartElement(kW, QStringLiteral("t"));
    // Without this attribute a reader may drop blanks at the ends of the text.
    w.writeAttribute(QStringLiteral("xml:space"), QStringLiteral("preserve"));
    w.writeCharacters(XmlText(Text));
    w.writeEndElement(); // t
    w.writeEndElement(); // r
    w.writeEndElement(); // p
}

void schreibeZelle(QXmlStreamWriter& w, const tExportTabelle& T, int Z, int S, int Breite, const tSeitenTabelle& Seite)
{
    w.writeStartElement(kW, QStringLiteral("tc"));
    w.writeStartElement(kW, QStringLiteral("tcPr"));
    w.writeEmptyElement(kW, QStringLiteral("tcW"));
    // The unit "dxa" is a twentieth of a point, 1440 to the inch. The width comes from the same
    // list as the gridCol entries, so cell and grid agree.
    w.writeAttribute(kW, QStringLiteral("w"), QString::number(Breite));
    w.writeAttribute(kW, QStringLiteral("type"), QStringLiteral("dxa"));
    const QColor hintergrund = T.Hintergrundfarbe(Z, S);
    // An invalid colour means the cell has no background of its own, and the shading is left out.
    if (hintergrund.isValid()) {
        w.writeEmptyElement(kW, QStringLiteral("shd"));
        // "clear" means no pattern, so the fill colour alone shows.
        w.writeAttribute(kW, QStringLiteral("val"), QStringLiteral("clear"));
        w.writeAttribute(kW, QStringLiteral("color"), QStringLiteral("auto"));
        w.writeAttribute(kW, QStringLiteral("fill"), hex(hintergrund));
    }
    w.writeEndElement(); // tcPr

    w.writeStartElement(kW, QStringLiteral("p"));
    // Single lines without space around: a reader's default paragraph style
    // would make every row twice as high.
    w.writeStartElement(kW, QStringLiteral("pPr"));
    w.writeEmptyElement(kW, QStringLiteral("spacing"));
    w.writeAttribute(kW, QStringLiteral("before"), QStringLiteral("0"));
    w.writeAttribute(kW, QStringLiteral("after"), QStringLiteral("0"));
    // With the rule "auto" this counts 240ths of a line, so 240 is single spacing.
    w.writeAttribute(kW, QStringLiteral("line"), QStringLiteral("240"));
    w.writeAttribute(kW, QStringLiteral("lineRule"), QStringLiteral("auto"));
    // The paragraph mark keeps the reader's default size unless told, and
    // an empty cell's height is that mark's.
    w.writeStartElement(kW, QStringLiteral("rPr"));
    schreibeSchrift(w, Seite, Seite.Halbpunkte);
    w.writeEndElement(); // rPr
    w.writeEndElement(); // pPr
    w.writeStartElement(kW, QStringLiteral("r"));
    // The properties of the paragraph mark do not carry over to the text, so the run states font
    // and size again and adds bold and colour.
    w.writeStartElement(kW, QStringLiteral("rPr"));
    if (T.Fett(Z, S))
        w.writeEmptyElement(kW, QStringLiteral("b"));
    const QColor schrift = T.Schriftfarbe(Z, S);
    if (schrift.isValid()) {
        w.writeEmptyElement(kW, QStringLiteral("color"));
        w.writeAttribute(kW, QStringLiteral("val"), hex(schrift));
    }
    schreibeSchrift(w, Seite, Seite.Halbpunkte);
    w.writeEndElement(); // rPr
    // A line feed inside a text element would only count as white space, so each one becomes a br
    // element: "a\nb" gives a, br, b. An empty text still splits into one empty piece.
    const QStringList zeilen = T.Anzeigetext(Z, S).split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < zeilen.size(); ++i) {
        if (i > 0)
            w.writeEmptyElement(kW, QStringLiteral("br"));
        w.writeStartElement(kW, QStringLiteral("t"));
        w.writeAttribute(QStringLiteral("xml:space"), QStringLiteral("preserve"));
        // Text with CR LF is split at the LF only, which leaves a CR at the end of the piece.
        w.writeCharacters(XmlText(zeilen[i]).remove(QLatin1Char('\r')));
        w.writeEndElement();
    }
    w.writeEndElement(); // r
    w.writeEndElement(); // p
    w.writeEndElement(); // tc
}

QByteArray dokument(const tExportTabelle& T)
{
    // Runs parallel to seite.Breiten: index i means the same visible column in both, whereas the
    // value spalten[i] is the column's number in the table.
    const QList<int> spalten = T.SichtbareSpalten();
    const tSeitenTabelle seite = LegeSeitenTabelleAus(T);
    // The table is as wide as its columns together: 1000, 2000 and 1500 give 4500.
    int gesamt = 0;
    for (const int b : seite.Breiten)
        gesamt += b;

    QByteArray xml;
    QXmlStreamWriter w(&xml);
    w.writeStartDocument(QStringLiteral("1.0"), true);
    // Called before any element is open, so the declaration lands on the root element and holds
    // for the whole document.
    w.writeNamespace(kW, QStringLiteral("w"));
    w.writeStartElement(kW, QStringLiteral("document"));
    w.writeStartElement(kW, QStringLiteral("body"));
    if (const QString titel = T.Ueberschrift(); !titel.isEmpty())
        schreibeUeberschrift(w, titel, seite);
    w.writeStartElement(kW, QStringLiteral("tbl"));
    w.writeStartElement(kW, QStringLiteral("tblPr"));
    w.writeEmptyElement(kW, QStringLiteral("tblW"));
    w.writeAttribute(kW, QStringLiteral("w"), QString::number(gesamt));
    w.writeAttribute(kW, QStringLiteral("type"), QStringLiteral("dxa"));
    w.writeStartElement(kW, QStringLiteral("tblBorders"));
    for (const char* rand : {"top", "left", "bottom", "right", "insideH", "insideV"}) {
        w.writeEmptyElement(kW, QString::fromLatin1(rand));
        w.writeAttribute(kW, QStringLiteral("val"), QStringLiteral("single"));
        // Border sizes count eighths of a point, unlike the half-points of the font's sz: 4 is a
        // line of 0.5 pt.
        w.writeAttribute(kW, QStringLiteral("sz"), QStringLiteral("4"));
        w.writeAttribute(kW, QStringLiteral("space"), QStringLiteral("0"));
        w.writeAttribute(kW, QStringLiteral("color"), QStringLiteral("auto"));
    }
    w.writeEndElement(); // tblBorders
    // The widths as given: a reader that fitted the columns itself would
    // share the page evenly again.
    w.writeEmptyElement(kW, QStringLiteral("tblLayout"));
    w.writeAttribute(kW, QStringLiteral("type"), QStringLiteral("fixed"));
    w.writeStartElement(kW, QStringLiteral("tblCellMar"));
    for (const char* rand : {"left", "right"}) {
        w.writeEmptyElement(kW, QString::fromLatin1(rand));
        w.writeAttribute(kW, QStringLiteral("w"), QString::number(seite.Zellrand));
        w.writeAttribute(kW, QStringLiteral("type"), QStringLiteral("dxa"));
    }
    w.writeEndElement(); // tblCellMar
    w.writeEndElement(); // tblPr
    w.writeStartElement(kW, QStringLiteral("tblGrid"));
    for (const int b : seite.Breiten) {
        w.writeEmptyElement(kW, QStringLiteral("gridCol"));
        w.writeAttribute(kW, QStringLiteral("w"), QString::number(b));
    }
    w.writeEndElement(); // tblGrid

    for (const int z : T.SichtbareZeilen()) {
        w.writeStartElement(kW, QStringLiteral("tr"));
        w.writeStartElement(kW, QStringLiteral("trPr"));
        // Keeps a row with several lines of text from being torn apart at a page break.
        w.writeEmptyElement(kW, QStringLiteral("cantSplit"));
        // Word repeats rows marked tblHeader on each page. The row's number in the table decides,
        // not its place among the visible ones: with two heading rows and row 0 hidden, only row 1
        // is marked.
        if (z < T.Kopfzeilen())
            w.writeEmptyElement(kW, QStringLiteral("tblHeader"));
        w.writeEndElement(); // trPr
        for (qsizetype i = 0; i < spalten.size(); ++i)
            schreibeZelle(w, T, z, spalten[i], seite.Breiten.value(i), seite);
        w.writeEndElement(); // tr
    }
    w.writeEndElement(); // tbl

    // Word wants a paragraph after a table.
    w.writeEmptyElement(kW, QStringLiteral("p"));
    // The section properties have to be the last element of the body to apply to the document's
    // final section, here its only one.
    w.writeStartElement(kW, QStringLiteral("sectPr"));
    w.writeEmptyElement(kW, QStringLiteral("pgSz"));
    w.writeAttribute(kW, QStringLiteral("w"), QString::number(seite.Papierbreite));
    w.writeAttribute(kW, QStringLiteral("h"), QString::number(seite.Papierhoehe));
    // The attribute does not swap width and height, so the layout must already deliver them for
    // the turned page.
    if (seite.Quer)
        w.writeAttribute(kW, QStringLiteral("orient"), QStringLiteral("landscape"));
    w.writeEmptyElement(kW, QStringLiteral("pgMar"));
    for (const char* rand : {"top", "right", "bottom", "left"})
        w.writeAttribute(kW, QString::fromLatin1(rand), QString::number(seite.Rand));
    // The format requires these three attributes even though the page has no header, footer or
    // gutter.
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
    // The part name carries a leading slash in the content types but none as a package entry; both
    // must name the same part. The packer's result is passed on unchanged.
    return PackeOfficePaket(
        {{QStringLiteral("[Content_Types].xml"),
          OfficeInhaltstypen({{"/word/document.xml",
                               "application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml"}})},
         {QStringLiteral("_rels/.rels"), beziehungen()},
         {QStringLiteral("docProps/core.xml"), OfficeKerneigenschaften(Eigenschaften)},
         {QStringLiteral("word/document.xml"), dokument(Tabelle)}},
        Dokument);
}
