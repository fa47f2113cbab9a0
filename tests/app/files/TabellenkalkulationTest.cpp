/*
 * Checks how spreadsheet cells become text and how the first worksheet of an .xlsx or .xls file
 * becomes a table. Real workbooks are produced by a Python script run as a separate process, which
 * gives the reader files from an independent writer. Special and damaged workbooks are put
 * together from XML strings with SchreibeZip, because a regular library would hardly write them.
 * Both routes put the file in a temporary folder and then compare the returned table or error
 * text. The tests with Python need openpyxl and xlwt on the machine.
 */
#include "app/files/ExcelZahlenformat.h"
#include "app/files/TabellenkalkulationLeser.h"
#include "support/TestZip.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <quazip/quazip.h>
#include <quazip/quazipfile.h>

#include <cmath>

namespace {

// The system's python, which carries the spreadsheet modules of the
// distribution (a python earlier on the PATH may lack them).
QString Python()
{
    return QFileInfo::exists(QStringLiteral("/usr/bin/python3")) ? QStringLiteral("/usr/bin/python3")
                                                                 : QStringLiteral("python3");
}

// Runs Skript with the target path as its argument; returns its messages on failure.
std::string LaufPython(const QString& Skript, const QString& Ziel)
{
    // The argument after the script text reaches it as sys.argv[1]. A start failure, a run of more
    // than 60 seconds, a crash and a non-zero exit code all end in the same branch, and its
    // "python: " prefix guarantees a non-empty result. An empty string therefore means success.
    QProcess python;
    python.start(Python(), {QStringLiteral("-c"), Skript, Ziel});
    if (!python.waitForFinished(60000) || python.exitStatus() != QProcess::NormalExit || python.exitCode() != 0)
        return "python: " + python.readAllStandardError().toStdString() + python.errorString().toStdString();
    return {};
}

// rId1 leads to a chart sheet, rId2 to a worksheet, and the type at the end of the URI tells them
// apart. The first target is relative to the xl folder, the second starts with a slash and counts
// from the root of the package, so the reader must resolve that form too.
const QByteArray Beziehungen = R"(<?xml version="1.0" encoding="UTF-8"?>
<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">
<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/chartsheet" Target="chartsheets/sheet1.xml"/>
<Relationship Id="rId2" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="/xl/worksheets/daten.xml"/>
</Relationships>)";

// Blaetter holds the sheet elements in workbook order. Their r:id must match an Id in Beziehungen,
// otherwise the sheet leads nowhere.
QByteArray Mappe(const QByteArray& Blaetter)
{
    return R"(<?xml version="1.0" encoding="UTF-8"?>
<workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships">
<sheets>)" +
           Blaetter + "</sheets></workbook>";
}

} // namespace

TEST(ExcelZahlenformat, ZahlenWieAngezeigt)
{
    // clang-format off
    struct Fall { const char* name; double wert; QString format; bool datum1904; QString text; };
    // The output is German whatever order the format has: "m/d/yy h:mm" turns 45000.5 into
    // 15.03.2023 12:00, the half day being noon. 0.125 as "0.0%" is 12,5%, and 0.75 of a day is
    // 18:00. Day numbers before 29.2.1900 need a correction of one day, because the 1900 system
    // counts that date although it never existed. The 1904 system starts 1462 days later, so its
    // last day is 2958465 - 1462 = 2957003. Colours and literal text in a format are left out.
    const Fall faelle[] = {
        {"ganze Zahl",             2,          "General",           false, "2"},
        {"Dezimalkomma",           2.5,        "General",           false, "2,5"},
        {"Rundungsrauschen",       0.1 + 0.2,  "",                  false, "0,3"},
        {"Festkomma gerundet",     2.6,        "0",                 false, "3"},
        {"Tausender",              1234.5,     "#,##0.00",          false, "1.234,50"},
        {"Prozent",                0.125,      "0.0%",              false, "12,5%"},
        {"wissenschaftlich",       1234.5,     "0.00E+00",          false, "1,23E+03"},
        {"Datum",                  45000,      "dd.mm.yyyy",        false, "15.03.2023"},
        {"Datum und Zeit",         45000.5,    "m/d/yy h:mm",       false, "15.03.2023 12:00"},
        {"Zeit",                   0.75,       "h:mm",              false, "18:00"},
        {"vor dem 29.2.1900",      1,          "dd.mm.yyyy",        false, "01.01.1900"},
        {"System 1904",            0,          "dd.mm.yyyy",        true,  "01.01.1904"},
        {"Farbe und Text",         3,          "[Blue]0\" Pkt\"",   false, "3"},
        {"negativer Abschnitt",    -5,         "0;(0)",             false, "-5"},
        // Outside 1.1.1900 to 31.12.9999 the spreadsheet shows no date: the stored number.
        {"letzter Tag",            2958465,    "dd.mm.yyyy",        false, "31.12.9999"},
        {"Tag danach",             2958466,    "dd.mm.yyyy",        false, "2958466"},
        {"letzter Tag 1904",       2957003,    "dd.mm.yyyy",        true,  "31.12.9999"},
        {"Tag danach 1904",        2957004,    "dd.mm.yyyy",        true,  "2957004"},
        {"negatives Datum",        -1,         "dd.mm.yyyy",        false, "-1"},
        {"riesige Zeit",           1e300,      "h:mm",              false, "1e+300"},
        {"unendlich",              HUGE_VAL,   "dd.mm.yyyy",        false, "inf"},
    };
    // clang-format on
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(ExcelZahlAlsText(f.wert, f.format, f.datum1904), f.text);
    }
    // A workbook can refer to a built-in format by its number alone, so the format text has to
    // come from the program; number 14 gets the German date form.
    EXPECT_EQ(EingebautesExcelFormat(14), "dd.mm.yyyy");
}

TEST(Tabellenkalkulation, OpenpyxlArbeitsmappe)
{
    QTemporaryDir ordner;
    const QString ziel = ordner.filePath("noten.xlsx");
    // The script lines start at the left margin because Python reads indentation. The empty append
    // still uses up row 3, so the second record is in row 4 and its date format goes to G4. H4 and
    // I4 keep the general format. The second sheet is made the active one to show that the reader
    // goes by position and not by the active sheet.
    const QString skript = QStringLiteral(R"(
import sys, datetime, openpyxl
wb = openpyxl.Workbook()
ws = wb.active
ws.title = 'Noten'
ws.append(['ID', 'Name', 'Vorname', 'D', 'E', 'M', 'Geburtstag', 'Schnitt', 'Anteil', 'Bemerkung'])
ws.append([1, 'Müller', 'Jörg', 2, '3-', 1, datetime.date(2010, 5, 17), 2.5, 0.25, 'Zeile 1\nZeile 2'])
ws.append([])
ws.append([2, 'Öztürk', 'Ayşe', 4, 3, None, datetime.date(2011, 1, 2), 3.25, 1, 'a;b "c"'])
ws['G2'].number_format = 'DD.MM.YYYY'
ws['G4'].number_format = 'DD.MM.YYYY'
ws['H2'].number_format = '0.00'
ws['I2'].number_format = '0%'
zweites = wb.create_sheet('Anderes')
zweites.append(['nicht', 'dieses'])
wb.active = 1
wb.save(sys.argv[1])
)");
    const std::string fehler = LaufPython(skript, ziel);
    ASSERT_TRUE(fehler.empty()) << fehler;

    const tTabellenkalkulationErgebnis ergebnis = LiesTabellenkalkulation(ziel);
    ASSERT_TRUE(ergebnis.Ok()) << ergebnis.Fehler.toStdString();
    tTextTabelle erwartet;
    // The cell format shows in the text: 2.5 with "0.00" gives 2,50 and 0.25 with "0%" gives 25%,
    // while 3.25 and 1 without a format give 3,25 and 1. The blank row is gone, but the blank cell
    // under M remains as an empty text, so the later columns keep their place.
    erwartet.Zeilen = {
        {"ID", "Name", "Vorname", "D", "E", "M", "Geburtstag", "Schnitt", "Anteil", "Bemerkung"},
        {"1", "Müller", "Jörg", "2", "3-", "1", "17.05.2010", "2,50", "25%", "Zeile 1\nZeile 2"},
        {"2", "Öztürk", "Ayşe", "4", "3", "", "02.01.2011", "3,25", "1", "a;b \"c\""},
    };
    EXPECT_EQ(ergebnis.Tabelle, erwartet);
}

// Reading the old format depends on FreeXL, so the test has two valid outcomes. The workbook is
// written in either case, which means xlwt is needed even where the format cannot be read.
TEST(Tabellenkalkulation, XlwtArbeitsmappeImAltenFormat)
{
    QTemporaryDir ordner;
    const QString ziel = ordner.filePath("noten.xls");
    const QString skript = QStringLiteral(R"(
import sys, datetime, xlwt
wb = xlwt.Workbook(encoding='utf-8')
ws = wb.add_sheet('Noten')
for s, kopf in enumerate(['ID', 'Name', 'D', 'Schnitt', 'Geburtstag']):
    ws.write(0, s, kopf)
ws.write(1, 0, 7)
ws.write(1, 1, 'Weiß')
ws.write(1, 2, '2+')
ws.write(1, 3, 2.5)
ws.write(1, 4, datetime.date(2010, 5, 17), xlwt.easyxf(num_format_str='DD.MM.YYYY'))
wb.add_sheet('Zweites').write(0, 0, 'nicht dieses')
wb.save(sys.argv[1])
)");
    const std::string fehler = LaufPython(skript, ziel);
    ASSERT_TRUE(fehler.empty()) << fehler;

    const tTabellenkalkulationErgebnis ergebnis = LiesTabellenkalkulation(ziel);
    // Without support for .xls the user must at least learn the reason, so the error has to name
    // FreeXL; there is no table to compare then.
    if (!XlsLesbar()) {
        EXPECT_TRUE(ergebnis.Fehler.contains("FreeXL")) << ergebnis.Fehler.toStdString();
        return;
    }
    ASSERT_TRUE(ergebnis.Ok()) << ergebnis.Fehler.toStdString();
    tTextTabelle erwartet;
    // 2.5 has no format here and stays 2,5; the date is a plain number in the file and becomes a
    // date only through its cell format.
    erwartet.Zeilen = {{"ID", "Name", "D", "Schnitt", "Geburtstag"}, {"7", "Weiß", "2+", "2,5", "17.05.2010"}};
    EXPECT_EQ(ergebnis.Tabelle, erwartet);
}

TEST(Tabellenkalkulation, InlineTexteUndErstesEchtesTabellenblatt)
{
    QTemporaryDir ordner;
    const QString ziel = ordner.filePath("inline.xlsx");
    // The data begins at B2. C2 consists of two formatted runs that must be joined to "Name", C3
    // carries a formula next to its stored result, and D3 is a truth value in a column without a
    // header.
    const QByteArray blatt = R"(<?xml version="1.0" encoding="UTF-8"?>
<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData>
<row r="2"><c r="B2" t="inlineStr"><is><t>ID</t></is></c><c r="C2" t="inlineStr"><is><r><t>Na</t></r><r><t>me</t></r></is></c></row>
<row r="3"><c r="B3"><v>12</v></c><c r="C3" t="str"><f>"Mus"&amp;"ter"</f><v>Muster</v></c><c r="D3" t="b"><v>1</v></c></row>
</sheetData></worksheet>)";
    ASSERT_TRUE(SchreibeZip(
        ziel,
        {{"xl/workbook.xml",
          Mappe(R"(<sheet name="Diagramm" sheetId="1" r:id="rId1"/><sheet name="Daten" sheetId="2" r:id="rId2"/>)")},
         {"xl/_rels/workbook.xml.rels", Beziehungen},
         {"xl/worksheets/daten.xml", blatt}}));
    const tTabellenkalkulationErgebnis ergebnis = LiesXlsx(ziel);
    ASSERT_TRUE(ergebnis.Ok()) << ergebnis.Fehler.toStdString();
    tTextTabelle erwartet;
    // The missing row 1 is dropped, but column A stays as an empty cell, so positions follow the
    // cell references. The formula cell gives its stored value "Muster", the truth value 1 gives
    // "WAHR", and the second record may be longer than the header.
    erwartet.Zeilen = {{"", "ID", "Name"}, {"", "12", "Muster", "WAHR"}};
    EXPECT_EQ(ergebnis.Tabelle, erwartet);
}

// Each file fails at a later stage than the one before where possible: no sheet, no worksheet
// among the sheets, no cells, broken XML. The rest are no workbooks at all or do not exist.
TEST(Tabellenkalkulation, SchlechteArbeitsmappen)
{
    QTemporaryDir ordner;
    const QString ohneBlatt = ordner.filePath("ohne.xlsx");
    ASSERT_TRUE(SchreibeZip(ohneBlatt, {{"xl/workbook.xml", Mappe("")}}));
    const QString nurDiagramm = ordner.filePath("diagramm.xlsx");
    ASSERT_TRUE(SchreibeZip(nurDiagramm, {{"xl/workbook.xml", Mappe(R"(<sheet name="D" sheetId="1" r:id="rId1"/>)")},
                                          {"xl/_rels/workbook.xml.rels", Beziehungen}}));
    const QString leer = ordner.filePath("leer.xlsx");
    ASSERT_TRUE(SchreibeZip(leer, {{"xl/workbook.xml", Mappe(R"(<sheet name="D" sheetId="2" r:id="rId2"/>)")},
                                   {"xl/_rels/workbook.xml.rels", Beziehungen},
                                   {"xl/worksheets/daten.xml", "<worksheet><sheetData/></worksheet>"}}));
    // The XML stops after the first cell with row, sheetData and worksheet still open.
    const QString kaputt = ordner.filePath("kaputt.xlsx");
    ASSERT_TRUE(SchreibeZip(kaputt, {{"xl/workbook.xml", Mappe(R"(<sheet name="D" sheetId="2" r:id="rId2"/>)")},
                                     {"xl/_rels/workbook.xml.rels", Beziehungen},
                                     {"xl/worksheets/daten.xml", "<worksheet><sheetData><row><c><v>1</c>"}}));
    const QString keinZip = ordner.filePath("text.xlsx");
    const QString keinXls = ordner.filePath("text.xls");
    // The same text is stored under both extensions, so each of the two readers gets a file that
    // is not its own. The QFile closes at the end of each round, which puts the bytes on disk
    // before the file is read.
    for (const QString& pfad : {keinZip, keinXls}) {
        QFile datei(pfad);
        ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
        datei.write("ID;Name\r\n");
    }
    // clang-format off
    struct Fall { const char* name; QString pfad, fehlerBeginn; };
    // The broken XML is reported with part and line. The text expected for the .xls file depends
    // on whether this build can read that format. For the missing file only the first words are
    // compared, as the path follows.
    const Fall faelle[] = {
        {"ohne Tabellenblatt",      ohneBlatt,   "Die Arbeitsmappe enthält kein Tabellenblatt."},
        {"nur ein Diagrammblatt",   nurDiagramm, "Die Arbeitsmappe enthält kein Tabellenblatt."},
        {"leeres Tabellenblatt",    leer,        "Das erste Tabellenblatt der Arbeitsmappe ist leer."},
        {"abgebrochenes XML",       kaputt,      "Die Arbeitsmappe ist beschädigt: Tabellenblatt, Zeile 1"},
        {"Text statt Arbeitsmappe", keinZip,     "Die Datei ist keine gültige Excel-Arbeitsmappe (*.xlsx)."},
        {"Text statt xls",          keinXls,     XlsLesbar() ? "Die Datei ist keine gültige MS-Excel-Datei (*.xls)." : "MS-Excel-Dateien im alten Format"},
        {"fehlende Datei",          ordner.filePath("fehlt.xlsx"), "Die Datei\r"},
    };
    // clang-format on
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const tTabellenkalkulationErgebnis ergebnis = LiesTabellenkalkulation(f.pfad);
        EXPECT_TRUE(ergebnis.Fehler.startsWith(f.fehlerBeginn)) << ergebnis.Fehler.toStdString();
        // An error never comes with a partly filled table; the cell read before the XML broke off
        // is discarded.
        EXPECT_TRUE(ergebnis.Tabelle.IstLeer());
    }
}
