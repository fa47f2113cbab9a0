/*
 * Builds a workbook with one sheet by writing each XML part into memory and zipping the parts
 * together. The sheet comes first: while blatt walks the cells it registers their looks in tStile
 * and counts the visible header rows, and both results feed the other parts. Cells refer to styles
 * by position, and parts refer to each other by relationship id and path, so these numbers and
 * names must agree across the functions. The order of the XML elements is fixed by the file
 * format; Excel reports a workbook as damaged when they are rearranged.
 */
#include "export/XlsxExport.h"

#include "app/files/ExcelSpalte.h"
#include "export/ExportTabelle.h"
#include "export/OfficePaket.h"

#include <QHash>
#include <QRegularExpression>
#include <QXmlStreamWriter>

#include <algorithm>

// Written by hand rather than through libxlsxwriter: that library zips with
// the system's minizip, whose symbols QuaZip exports as well, and in one
// process QuaZip's versions win, so the library crashes on closing a book.

namespace {

const QString kS = QStringLiteral("http://schemas.openxmlformats.org/spreadsheetml/2006/main");
const QString kBlatt = QStringLiteral("Tabelle1");

constexpr int kMaxZellText = 32767; // Excel's limit per cell
// Column widths are in characters of the default font.
constexpr double kMinBreite = 4.0;
constexpr double kMaxBreite = 60.0;
constexpr int kHochformatBisSpalten = 8;

QString argb(const QColor& Farbe)
{
    // Excel puts alpha first, here fully opaque: "#ffcc00" becomes "FFFFCC00".
    return QStringLiteral("FF") + Farbe.name().mid(1).toUpper();
}

// Accepts up to nine digits without leading zeros. "120" and "-5" become numbers, while "007"
// stays text and keeps its zeros, as does a number of ten digits.
bool istGanzzahl(const QString& Text)
{
    static const QRegularExpression zahl(QStringLiteral("^-?(0|[1-9][0-9]{0,8})$"));
    return zahl.match(Text).hasMatch();
}

// The longest line counts, plus 2 for padding: "Klasse\n10a" gives 6 + 2 = 8. An empty text gives
// 2 and is raised to the minimum of 4.
double breiteFuer(const QString& Text)
{
    qsizetype laengste = 0;
    for (const QStringView zeile : QStringView(Text).split(QLatin1Char('\n')))
        laengste = std::max(laengste, zeile.size());
    return std::clamp(double(laengste) + 2.0, kMinBreite, kMaxBreite);
}

// Fonts, fills and cell formats as the cells need them; index 0 of each is
// the plain default, fill 1 the pattern Excel reserves.
class tStile
{
public:
    tStile(QString Schriftart, int Groesse)
        : m_schriftart(Schriftart.isEmpty() ? QStringLiteral("Calibri") : std::move(Schriftart)),
          m_groesse(Groesse > 0 ? Groesse : 11)
    {
        // The entries made here have fixed positions that the file format expects. Format 0 stays
        // for cells outside the table and has neither border nor wrapping.
        m_schriften.append({QColor(), false});
        m_fuellungen.append(QColor()); // none
        m_fuellungen.append(QColor()); // gray125
        m_formate.append({0, 0, false});
    }

    // Returns the number a cell writes as its style, adding font, fill and format when they are
    // new. Zelle is always true here, so format 0 is never returned: the first plain cell gets 1,
    // and a bold one after it gets font 1 and format 2.
    int Format(const QColor& Hintergrund, const QColor& Schrift, bool Fett)
    {
        const int schrift = index(m_schriften, tSchrift{Schrift, Fett});
        int fuellung = 0;
        if (Hintergrund.isValid()) {
            // The search starts at 2, behind the two reserved fills. Without a valid background
            // the cell uses fill 0.
            const qsizetype i = m_fuellungen.indexOf(Hintergrund, 2);
            fuellung = int(i >= 0 ? i : (m_fuellungen.append(Hintergrund), m_fuellungen.size() - 1));
        }
        return index(m_formate, tFormat{schrift, fuellung, true});
    }

    // Call this after the last Format call, since the lists are written as they stand. An
    // attribute written after writeEmptyElement still belongs to that empty element.
    QByteArray Xml() const
    {
        QByteArray xml;
        QXmlStreamWriter w(&xml);
        w.writeStartDocument(QStringLiteral("1.0"), true);
        w.writeDefaultNamespace(kS);
        w.writeStartElement(kS, QStringLiteral("styleSheet"));

        w.writeStartElement(kS, QStringLiteral("fonts"));
        w.writeAttribute(QStringLiteral("count"), QString::number(m_schriften.size()));
        for (const tSchrift& s : m_schriften) {
            w.writeStartElement(kS, QStringLiteral("font"));
            // The order inside a font is fixed as well: bold, size, colour, name.
            if (s.Fett)
                w.writeEmptyElement(kS, QStringLiteral("b"));
            w.writeEmptyElement(kS, QStringLiteral("sz"));
            w.writeAttribute(QStringLiteral("val"), QString::number(m_groesse));
            if (s.Farbe.isValid()) {
                w.writeEmptyElement(kS, QStringLiteral("color"));
                w.writeAttribute(QStringLiteral("rgb"), argb(s.Farbe));
            }
            w.writeEmptyElement(kS, QStringLiteral("name"));
            w.writeAttribute(QStringLiteral("val"), XmlText(m_schriftart));
            w.writeEndElement();
        }
        w.writeEndElement();

        w.writeStartElement(kS, QStringLiteral("fills"));
        w.writeAttribute(QStringLiteral("count"), QString::number(m_fuellungen.size()));
        for (qsizetype i = 0; i < m_fuellungen.size(); ++i) {
            w.writeStartElement(kS, QStringLiteral("fill"));
            w.writeStartElement(kS, QStringLiteral("patternFill"));
            if (i < 2) {
                w.writeAttribute(QStringLiteral("patternType"),
                                 i == 0 ? QStringLiteral("none") : QStringLiteral("gray125"));
            } else {
                w.writeAttribute(QStringLiteral("patternType"), QStringLiteral("solid"));
                // In a solid pattern the foreground colour is the one that fills the cell.
                w.writeEmptyElement(kS, QStringLiteral("fgColor"));
                w.writeAttribute(QStringLiteral("rgb"), argb(m_fuellungen[i]));
                w.writeEmptyElement(kS, QStringLiteral("bgColor"));
                w.writeAttribute(QStringLiteral("indexed"), QStringLiteral("64"));
            }
            w.writeEndElement();
            w.writeEndElement();
        }
        w.writeEndElement();

        w.writeStartElement(kS, QStringLiteral("borders"));
        w.writeAttribute(QStringLiteral("count"), QStringLiteral("2"));
        // Writes border 0 without lines and border 1 with thin ones, the two numbers used as
        // borderId below.
        for (const bool duenn : {false, true}) {
            w.writeStartElement(kS, QStringLiteral("border"));
            for (const char* seite : {"left", "right", "top", "bottom"}) {
                w.writeStartElement(kS, QString::fromLatin1(seite));
                if (duenn) {
                    w.writeAttribute(QStringLiteral("style"), QStringLiteral("thin"));
                    w.writeEmptyElement(kS, QStringLiteral("color"));
                    w.writeAttribute(QStringLiteral("auto"), QStringLiteral("1"));
                }
                w.writeEndElement();
            }
            w.writeEmptyElement(kS, QStringLiteral("diagonal"));
            w.writeEndElement();
        }
        w.writeEndElement();

        // The base format that each cell format names through xfId 0; the style "Normal" below
        // rests on it too.
        w.writeStartElement(kS, QStringLiteral("cellStyleXfs"));
        w.writeAttribute(QStringLiteral("count"), QStringLiteral("1"));
        w.writeEmptyElement(kS, QStringLiteral("xf"));
        for (const char* a : {"numFmtId", "fontId", "fillId", "borderId"})
            w.writeAttribute(QString::fromLatin1(a), QStringLiteral("0"));
        w.writeEndElement();

        w.writeStartElement(kS, QStringLiteral("cellXfs"));
        w.writeAttribute(QStringLiteral("count"), QString::number(m_formate.size()));
        // The position in this list is the number that Format has returned, so it must be written
        // in list order.
        for (const tFormat& f : m_formate) {
            w.writeStartElement(kS, QStringLiteral("xf"));
            w.writeAttribute(QStringLiteral("numFmtId"), QStringLiteral("0"));
            w.writeAttribute(QStringLiteral("fontId"), QString::number(f.Schrift));
            w.writeAttribute(QStringLiteral("fillId"), QString::number(f.Fuellung));
            w.writeAttribute(QStringLiteral("borderId"), f.Zelle ? QStringLiteral("1") : QStringLiteral("0"));
            w.writeAttribute(QStringLiteral("xfId"), QStringLiteral("0"));
            if (f.Zelle) {
                // The apply flags tell Excel to use the values of this format instead of those of
                // the base style.
                for (const char* a : {"applyFont", "applyFill", "applyBorder", "applyAlignment"})
                    w.writeAttribute(QString::fromLatin1(a), QStringLiteral("1"));
                w.writeEmptyElement(kS, QStringLiteral("alignment"));
                w.writeAttribute(QStringLiteral("vertical"), QStringLiteral("top"));
                w.writeAttribute(QStringLiteral("wrapText"), QStringLiteral("1"));
            }
            w.writeEndElement();
        }
        w.writeEndElement();

        w.writeStartElement(kS, QStringLiteral("cellStyles"));
        w.writeAttribute(QStringLiteral("count"), QStringLiteral("1"));
        w.writeEmptyElement(kS, QStringLiteral("cellStyle"));
        w.writeAttribute(QStringLiteral("name"), QStringLiteral("Normal"));
        w.writeAttribute(QStringLiteral("xfId"), QStringLiteral("0"));
        w.writeAttribute(QStringLiteral("builtinId"), QStringLiteral("0"));
        w.writeEndElement();

        w.writeEndElement(); // styleSheet
        w.writeEndDocument();
        return xml;
    }

private:
    struct tSchrift
    {
        QColor Farbe;
        bool Fett;
        // Two invalid colours compare equal, so fonts without a colour share one entry.
        bool operator==(const tSchrift&) const = default;
    };
    struct tFormat
    {
        int Schrift;
        int Fuellung;
        bool Zelle; // with border and wrapping
        bool operator==(const tFormat&) const = default;
    };

    // Looks the value up and appends it only when it is missing. Entries are never removed or
    // moved, so a number once handed out stays valid.
    template <typename T> static int index(QList<T>& Liste, const T& Wert)
    {
        qsizetype i = Liste.indexOf(Wert);
        if (i < 0) {
            Liste.append(Wert);
            i = Liste.size() - 1;
        }
        return int(i);
    }

    QString m_schriftart;
    int m_groesse;
    QList<tSchrift> m_schriften;
    QList<QColor> m_fuellungen;
    QList<tFormat> m_formate;
};

// Needs two walks over the cells. The first settles styles and widths, the second writes the
// values. Rows and columns are renumbered without gaps, so hidden ones leave no trace in the
// sheet.
QByteArray blatt(const tExportTabelle& T, tStile& Stile, int& Kopf)
{
    const QList<int> zeilen = T.SichtbareZeilen();
    const QList<int> spalten = T.SichtbareSpalten();
    // Counts only the visible header rows. With two header rows of which one is hidden, Kopf is 1.
    Kopf = int(std::count_if(zeilen.begin(), zeilen.end(), [&T](int z) { return z < T.Kopfzeilen(); }));

    // Widths and styles follow from the cells, but precede them in the sheet.
    QList<double> breiten(spalten.size(), kMinBreite);
    // One style number per cell, row by row. The writing loop reads them back with a running
    // counter, so both loops must visit the cells in the same order.
    QList<int> formate;
    formate.reserve(zeilen.size() * spalten.size());
    for (const int z : zeilen) {
        for (qsizetype si = 0; si < spalten.size(); ++si) {
            const int s = spalten[si];
            formate.append(Stile.Format(T.Hintergrundfarbe(z, s), T.Schriftfarbe(z, s), T.Fett(z, s)));
            breiten[si] = std::max(breiten[si], breiteFuer(T.Anzeigetext(z, s)));
        }
    }

    QByteArray xml;
    QXmlStreamWriter w(&xml);
    w.writeStartDocument(QStringLiteral("1.0"), true);
    w.writeDefaultNamespace(kS);
    w.writeNamespace(kDokumentBeziehungen, QStringLiteral("r"));
    w.writeStartElement(kS, QStringLiteral("worksheet"));
    w.writeStartElement(kS, QStringLiteral("sheetPr"));
    w.writeEmptyElement(kS, QStringLiteral("pageSetUpPr"));
    // Without this switch Excel ignores the fit settings in pageSetup.
    w.writeAttribute(QStringLiteral("fitToPage"), QStringLiteral("1"));
    w.writeEndElement();
    if (!zeilen.isEmpty() && !spalten.isEmpty()) {
        w.writeEmptyElement(kS, QStringLiteral("dimension"));
        // ExcelSpaltenname counts from 0, rows in the sheet from 1: three columns and five rows
        // give "A1:C5".
        w.writeAttribute(QStringLiteral("ref"), QStringLiteral("A1:") + ExcelSpaltenname(int(spalten.size()) - 1) +
                                                    QString::number(zeilen.size()));
    }
    w.writeStartElement(kS, QStringLiteral("sheetViews"));
    w.writeStartElement(kS, QStringLiteral("sheetView"));
    w.writeAttribute(QStringLiteral("workbookViewId"), QStringLiteral("0"));
    // Freezes the header rows. With Kopf 1 one row stays fixed and the scrolling part starts at
    // A2.
    if (Kopf > 0) {
        w.writeEmptyElement(kS, QStringLiteral("pane"));
        w.writeAttribute(QStringLiteral("ySplit"), QString::number(Kopf));
        w.writeAttribute(QStringLiteral("topLeftCell"), QStringLiteral("A") + QString::number(Kopf + 1));
        w.writeAttribute(QStringLiteral("activePane"), QStringLiteral("bottomLeft"));
        w.writeAttribute(QStringLiteral("state"), QStringLiteral("frozen"));
    }
    w.writeEndElement();
    w.writeEndElement();
    // The format does not allow an empty column list, so the element is left out when no column is
    // visible.
    if (!spalten.isEmpty()) {
        w.writeStartElement(kS, QStringLiteral("cols"));
        for (qsizetype si = 0; si < spalten.size(); ++si) {
            w.writeEmptyElement(kS, QStringLiteral("col"));
            w.writeAttribute(QStringLiteral("min"), QString::number(si + 1));
            w.writeAttribute(QStringLiteral("max"), QString::number(si + 1));
            // The format 'f' writes a decimal point whatever the language setting, as XML needs
            // it.
            w.writeAttribute(QStringLiteral("width"), QString::number(breiten[si], 'f', 1));
            w.writeAttribute(QStringLiteral("customWidth"), QStringLiteral("1"));
        }
        w.writeEndElement();
    }

    w.writeStartElement(kS, QStringLiteral("sheetData"));
    qsizetype zelle = 0;
    for (qsizetype zi = 0; zi < zeilen.size(); ++zi) {
        const int z = zeilen[zi];
        w.writeStartElement(kS, QStringLiteral("row"));
        w.writeAttribute(QStringLiteral("r"), QString::number(zi + 1));
        for (qsizetype si = 0; si < spalten.size(); ++si) {
            // Cuts to the limit first; the filters can only shorten the text further. Dropping
            // "\r" leaves "\n", which Excel shows as a line break within the cell.
            const QString text = XmlText(T.Anzeigetext(z, spalten[si]).left(kMaxZellText)).remove(QLatin1Char('\r'));
            w.writeStartElement(kS, QStringLiteral("c"));
            w.writeAttribute(QStringLiteral("r"), ExcelSpaltenname(int(si)) + QString::number(zi + 1));
            // Must be written for empty cells too, so that they keep border and fill, and the
            // counter moves on.
            w.writeAttribute(QStringLiteral("s"), QString::number(formate[zelle++]));
            // Only body cells become numbers; a heading such as "5" stays text. A cell without
            // type attribute is read as a number.
            if (!text.isEmpty() && z >= T.Kopfzeilen() && istGanzzahl(text)) {
                w.writeTextElement(kS, QStringLiteral("v"), text);
            } else if (!text.isEmpty()) {
                // The text stands in the cell itself, so the package needs no shared string table.
                // The attribute has to come before the child element opens.
                w.writeAttribute(QStringLiteral("t"), QStringLiteral("inlineStr"));
                w.writeStartElement(kS, QStringLiteral("is"));
                w.writeStartElement(kS, QStringLiteral("t"));
                // Keeps leading and trailing blanks, which readers may otherwise drop.
                w.writeAttribute(QStringLiteral("xml:space"), QStringLiteral("preserve"));
                w.writeCharacters(text);
                w.writeEndElement();
                w.writeEndElement();
            }
            w.writeEndElement(); // c
        }
        w.writeEndElement(); // row
    }
    w.writeEndElement(); // sheetData

    w.writeEmptyElement(kS, QStringLiteral("printOptions"));
    w.writeAttribute(QStringLiteral("gridLines"), QStringLiteral("1"));
    w.writeEmptyElement(kS, QStringLiteral("pageMargins"));
    // Margins are in inches.
    for (const auto& [seite, wert] : {std::pair{"left", "0.4"},
                                      {"right", "0.4"},
                                      {"top", "0.5"},
                                      {"bottom", "0.5"},
                                      {"header", "0.3"},
                                      {"footer", "0.3"}})
        w.writeAttribute(QString::fromLatin1(seite), QString::fromLatin1(wert));
    w.writeEmptyElement(kS, QStringLiteral("pageSetup"));
    w.writeAttribute(QStringLiteral("paperSize"), QStringLiteral("9")); // A4
    w.writeAttribute(QStringLiteral("orientation"),
                     spalten.size() > kHochformatBisSpalten ? QStringLiteral("landscape") : QStringLiteral("portrait"));
    w.writeAttribute(QStringLiteral("fitToWidth"), QStringLiteral("1"));
    // One page wide, and 0 leaves the number of pages in height open, so long tables are not
    // shrunk onto a single page.
    w.writeAttribute(QStringLiteral("fitToHeight"), QStringLiteral("0"));
    w.writeEndElement(); // worksheet
    w.writeEndDocument();
    return xml;
}

// Kopf must be the count that blatt has returned, since the print titles refer to rows of the
// sheet as written.
QByteArray mappe(int Kopf)
{
    QByteArray xml;
    QXmlStreamWriter w(&xml);
    w.writeStartDocument(QStringLiteral("1.0"), true);
    w.writeDefaultNamespace(kS);
    w.writeNamespace(kDokumentBeziehungen, QStringLiteral("r"));
    w.writeStartElement(kS, QStringLiteral("workbook"));
    w.writeStartElement(kS, QStringLiteral("sheets"));
    w.writeEmptyElement(kS, QStringLiteral("sheet"));
    w.writeAttribute(QStringLiteral("name"), kBlatt);
    w.writeAttribute(QStringLiteral("sheetId"), QStringLiteral("1"));
    // Points to the first entry of the workbook's relationship list, which has to be the
    // worksheet.
    w.writeAttribute(kDokumentBeziehungen, QStringLiteral("id"), QStringLiteral("rId1"));
    w.writeEndElement();
    if (Kopf > 0) {
        // The header rows repeat on every printed page.
        w.writeStartElement(kS, QStringLiteral("definedNames"));
        w.writeStartElement(kS, QStringLiteral("definedName"));
        w.writeAttribute(QStringLiteral("name"), QStringLiteral("_xlnm.Print_Titles"));
        // Counts sheets by position from 0 and is independent of the sheetId above.
        w.writeAttribute(QStringLiteral("localSheetId"), QStringLiteral("0"));
        // With two header rows this gives "Tabelle1!$1:$2".
        w.writeCharacters(QStringLiteral("%1!$1:$%2").arg(kBlatt).arg(Kopf));
        w.writeEndElement();
        w.writeEndElement();
    }
    w.writeEndElement();
    w.writeEndDocument();
    return xml;
}

// Each list numbers its entries from rId1 in the order given. Putting another target ahead of the
// worksheet would break the reference from the workbook.
QByteArray beziehungen(const QList<std::pair<QString, QString>>& Ziele)
{
    QByteArray xml;
    QXmlStreamWriter w(&xml);
    w.writeStartDocument(QStringLiteral("1.0"), true);
    w.writeDefaultNamespace(kPaketBeziehungen);
    w.writeStartElement(kPaketBeziehungen, QStringLiteral("Relationships"));
    int id = 0;
    for (const auto& [typ, ziel] : Ziele) {
        w.writeEmptyElement(kPaketBeziehungen, QStringLiteral("Relationship"));
        w.writeAttribute(QStringLiteral("Id"), QStringLiteral("rId%1").arg(++id));
        w.writeAttribute(QStringLiteral("Type"), typ);
        w.writeAttribute(QStringLiteral("Target"), ziel);
    }
    w.writeEndElement();
    w.writeEndDocument();
    return xml;
}

} // namespace

bool ErzeugeXlsx(const tExportTabelle& Tabelle, const tDokumentEigenschaften& Eigenschaften, QByteArray& Mappe)
{
    tStile stile(Tabelle.Schriftart(), Tabelle.Schriftgroesse());
    int kopf = 0;
    // Has to run before mappe and stile.Xml() are called below, because it fills kopf and the
    // style lists. Built inside the list at its own place, it would come too late for mappe.
    const QByteArray blattXml = blatt(Tabelle, stile, kopf);
    const QString dok = kDokumentBeziehungen + QStringLiteral("/");
    // Each part name appears as a zip entry, as a content type with a leading "/" and as a
    // relationship target. Targets are relative to the folder of their source part, so
    // "worksheets/sheet1.xml" means "xl/worksheets/sheet1.xml". Renaming a part means changing all
    // three.
    return PackeOfficePaket(
        {{QStringLiteral("[Content_Types].xml"),
          OfficeInhaltstypen({
              {"/xl/workbook.xml", "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml"},
              {"/xl/worksheets/sheet1.xml",
               "application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml"},
              {"/xl/styles.xml", "application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml"},
          })},
         {QStringLiteral("_rels/.rels"),
          beziehungen({{dok + QStringLiteral("officeDocument"), QStringLiteral("xl/workbook.xml")},
                       {QStringLiteral("http://schemas.openxmlformats.org/package/2006/relationships/metadata/"
                                       "core-properties"),
                        QStringLiteral("docProps/core.xml")}})},
         {QStringLiteral("docProps/core.xml"), OfficeKerneigenschaften(Eigenschaften)},
         {QStringLiteral("xl/workbook.xml"), mappe(kopf)},
         {QStringLiteral("xl/_rels/workbook.xml.rels"),
          beziehungen({{dok + QStringLiteral("worksheet"), QStringLiteral("worksheets/sheet1.xml")},
                       {dok + QStringLiteral("styles"), QStringLiteral("styles.xml")}})},
         {QStringLiteral("xl/worksheets/sheet1.xml"), blattXml},
         {QStringLiteral("xl/styles.xml"), stile.Xml()}},
        Mappe);
}
