/*
 * Exports a small table through ExportiereGrid in the file and clipboard formats and judges the
 * result from outside: files are read back as bytes or through Python, pdftotext, pdfinfo and
 * RTFAlsText, and user messages are taken from a scripted presenter. The fixture gives each test
 * its own temporary folder and presenter and resets LetztesExportFormat, which outlives a single
 * test. Answers to questions and to the format chooser have to be set up before the export call
 * that needs them. Failure tests also check that an existing file keeps its content and that the
 * table's Beginne and Ende counters stay equal.
 */
#include "export/GridExport.h"
#include "app/files/DateiSperre.h"
#include "app/files/RtfText.h"
#include "support/FehlerGeraet.h"
#include "support/SkriptDateiAuswahl.h"
#include "support/SkriptFormatWaehler.h"
#include "support/SkriptPresenter.h"
#include "support/TestDatei.h"
#include "support/TestTabelle.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMimeData>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Runs a reader program on an exported file; its standard output. Python is
// the system one, which has the Debian packages (openpyxl).
QString lauf(const QString& Programm, const QStringList& Argumente, QString* Meldungen = nullptr)
{
    QProcess prozess;
    prozess.start(Programm, Argumente);
    // A program that cannot be started also ends here, because waitForFinished then returns false.
    // ADD_FAILURE does not stop the test, so callers go on with an empty string and their own
    // checks fail as well.
    if (!prozess.waitForFinished(60000) || prozess.exitCode() != 0) {
        ADD_FAILURE() << Programm.toStdString() << ": " << prozess.readAllStandardError().toStdString();
        return {};
    }
    // Filled only on success; after a failure the caller's string stays as it was. Reading
    // standard error empties its buffer, so it can be handed out once, either here or in the
    // failure text above.
    if (Meldungen)
        *Meldungen = QString::fromUtf8(prozess.readAllStandardError());
    return QString::fromUtf8(prozess.readAllStandardOutput());
}

// Runs Skript with the file's path as sys.argv[1] and parses the one JSON object it prints. If the
// script fails or prints anything else, the object is empty and each value() looked up in it is
// undefined, which the comparisons then report.
QJsonObject python(const char* Skript, const QString& Pfad)
{
    return QJsonDocument::fromJson(
               lauf(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QString::fromUtf8(Skript), Pfad})
                   .toUtf8())
        .object();
}

// Googletest builds a new fixture object for each test, so the folder, the recorded messages and
// the queued answers start fresh every time.
class GridExport : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // LetztesExportFormat hands out a reference to state shared by the whole process, and a
        // successful export changes it. It is reset before and after each test so that neither the
        // order of the tests nor other suites in the same program matter.
        LetztesExportFormat() = tExportFormat{};
        ASSERT_TRUE(m_ordner.isValid());
    }
    void TearDown() override { LetztesExportFormat() = tExportFormat{}; }

    // Only builds the path; nothing is created, so a name such as "fehlt/klasse.csv" points into a
    // folder that does not exist.
    QString pfad(const QString& Name) const { return m_ordner.filePath(Name); }
    // Checks the last message only, so a question asked before the save does no harm. The ASSERT
    // protects Letzte() from an empty list, but it leaves just this helper; the calling test
    // continues.
    void erwarteGespeichert(const QString& Pfad) const
    {
        ASSERT_FALSE(m_skript.Meldungen().isEmpty());
        const tMeldung& m = m_skript.Letzte();
        EXPECT_EQ(m.Titel, QStringLiteral("Datenexport"));
        EXPECT_EQ(m.Anweisung, QStringLiteral("Daten wurden gespeichert"));
        EXPECT_EQ(m.Inhalt, Pfad);
        EXPECT_EQ(m.Icon, miInformation);
        EXPECT_EQ(m.Buttons, MeldungsButton::OK);
    }

    QTemporaryDir m_ordner;
    tSkriptPresenter m_skript;
    // The name must reappear as the author or creator in the Excel, Word and PDF files that are
    // exported with these settings.
    tExportEinstellungen m_einstellungen{QStringLiteral("Gesamtschule Am Lindenhof")};
};

} // namespace

TEST_F(GridExport, CsvMitEndungLeerenZellenInAnfuehrungszeichen)
{
    tTestTabelle t = Klassentabelle();
    // The path has no extension, so the export has to add ".csv" itself; the message and the
    // remembered file name below must both carry the completed path.
    ASSERT_TRUE(ExportiereGrid(t, u'C', pfad("klasse")));
    const QString datei = pfad("klasse.csv");
    const QByteArray csv = Inhalt(datei);
    EXPECT_TRUE(csv.startsWith("\xEF\xBB\xBF")); // spreadsheets detect UTF-8 by it
    // The three bytes of the byte order mark are skipped. An empty cell is written as "", a cell
    // with a semicolon, quote or line break is quoted, and inner quotes are doubled. Rows end with
    // CR LF, while the break inside a cell stays a single LF.
    EXPECT_EQ(QString::fromUtf8(csv.mid(3)), QStringLiteral("Name;Vorname;D;Bemerkung\r\n"
                                                            "Müller;Lena;2;\"<b>&\"\"Förderung\"\"\"\r\n"
                                                            "Özdemir;Ali;\"\";\"a;b\"\r\n"
                                                            "Weiß;Jörg;10;\"Zeile 1\nZeile 2\"\r\n"));
    erwarteGespeichert(datei);
    EXPECT_EQ(LetztesExportFormat().Format, u'C');
    EXPECT_EQ(LetztesExportFormat().FileName, datei);
    // One export begins and ends its use of the table exactly once. The failure tests compare the
    // two counters with each other, since the pair has to balance there too.
    EXPECT_EQ(t.Beginne, 1);
    EXPECT_EQ(t.Ende, 1);
}

TEST_F(GridExport, ExcelMappeLiestSichMitOpenpyxl)
{
    tTestTabelle t = Klassentabelle();
    ASSERT_TRUE(ExportiereGrid(t, u'E', pfad("klasse"), m_einstellungen));
    const QString datei = pfad("klasse.xlsx");
    erwarteGespeichert(datei);

    const QJsonObject mappe = python(R"(
import json, sys, openpyxl
wb = openpyxl.load_workbook(sys.argv[1])
ws = wb.worksheets[0]
print(json.dumps({
    "zellen": [[c.value for c in row] for row in ws.iter_rows()],
    "fuellung": ws["C2"].fill.fgColor.rgb, "schrift": ws["C2"].font.color.rgb,
    "fett": ws["A1"].font.b, "umbruch": ws["D4"].alignment.wrap_text,
    "fixiert": ws.freeze_panes, "autor": wb.properties.creator}))
)",
                                     datei);
    // The comparison is typed: grades must arrive as the numbers 2 and 10, not as text, and the
    // empty cell as null rather than an empty string.
    const QJsonDocument erwartet = QJsonDocument::fromJson(R"([
        ["Name", "Vorname", "D", "Bemerkung"],
        ["Müller", "Lena", 2, "<b>&\"Förderung\""],
        ["Özdemir", "Ali", null, "a;b"],
        ["Weiß", "Jörg", 10, "Zeile 1\nZeile 2"]])");
    EXPECT_EQ(QJsonDocument(mappe.value("zellen").toArray()), erwartet);
    // C2 is the grade in the first data row. The value is ARGB, so the leading FF is the opaque
    // alpha and FAFEAB is the colour the HTML test finds as #fafeab.
    EXPECT_EQ(mappe.value("fuellung").toString(), QStringLiteral("FFFAFEAB"));
    EXPECT_EQ(mappe.value("schrift").toString(), QStringLiteral("FFFF0000"));
    EXPECT_TRUE(mappe.value("fett").toBool());
    EXPECT_TRUE(mappe.value("umbruch").toBool());
    // Freezing at A2 keeps everything above that cell in place, which is the header row alone.
    EXPECT_EQ(mappe.value("fixiert").toString(), QStringLiteral("A2"));
    EXPECT_EQ(mappe.value("autor").toString(), m_einstellungen.Institution);
}

TEST_F(GridExport, PdfIstGueltigUndTraegtTitelUndAutor)
{
    tTestTabelle t = Klassentabelle();
    ASSERT_TRUE(ExportiereGrid(t, u'P', pfad("klasse"), m_einstellungen));
    const QString datei = pfad("klasse.pdf");
    erwarteGespeichert(datei);
    EXPECT_TRUE(Inhalt(datei).startsWith("%PDF-"));

    // The "-" makes pdftotext write to standard output, where lauf collects it.
    const QString text = lauf(QStringLiteral("pdftotext"), {datei, QStringLiteral("-")});
    for (const char* erwartet : {"Name", "Müller", "Özdemir", "Weiß", "Jörg", "Förderung", "Zeile 2"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(erwartet))) << erwartet;
    // Neither text occurs in the rows and columns the CSV and Excel tests expect, so neither may
    // reach the PDF.
    EXPECT_FALSE(text.contains(QStringLiteral("Versteckt")));
    EXPECT_FALSE(text.contains(QStringLiteral("17")));

    QString meldungen;
    // The reader can repair a damaged file and still exit with 0, so the exit code alone proves
    // little; its messages are checked as well.
    const QString info = lauf(QStringLiteral("pdfinfo"), {datei}, &meldungen);
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.toStdString(); // no repaired cross-references
    // The title contains the full path, which is escaped because its dots would otherwise match
    // any character. The " +" allows for the padding pdfinfo puts after each label.
    EXPECT_TRUE(info.contains(
        QRegularExpression(QStringLiteral("Title: +Standard PDF-Export: ") + QRegularExpression::escape(datei))))
        << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Author: +Gesamtschule Am Lindenhof"))));
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Creator: +Gesamtschule Am Lindenhof"))));
}

TEST_F(GridExport, HtmlMaskiertUndBehaeltFarben)
{
    tTestTabelle t = Klassentabelle();
    // This name already has its extension, and the file is read back under exactly that name, so
    // none may be appended a second time.
    ASSERT_TRUE(ExportiereGrid(t, u'H', pfad("klasse.htm")));
    const QString html = QString::fromUtf8(Inhalt(pfad("klasse.htm")));
    EXPECT_TRUE(html.contains(QStringLiteral("&lt;b&gt;&amp;&quot;Förderung&quot;")));
    EXPECT_TRUE(html.contains(QStringLiteral("<td bgcolor=\"#fafeab\"><font color=\"#ff0000\">2</font></td>")));
    EXPECT_TRUE(html.contains(QStringLiteral("Zeile 1<br>Zeile 2")));
    EXPECT_TRUE(html.contains(QStringLiteral("<meta charset=\"utf-8\">")));
    EXPECT_FALSE(html.contains(QStringLiteral("Versteckt")));
    // The brackets tie the search to a whole cell; a bare 17 could also turn up inside an
    // attribute or a colour.
    EXPECT_FALSE(html.contains(QStringLiteral(">17<")));
}

TEST_F(GridExport, RtfUndWordEnthaltenDieZellen)
{
    tTestTabelle t = Klassentabelle();
    ASSERT_TRUE(ExportiereGrid(t, u'R', pfad("klasse")));
    const QByteArray rtf = Inhalt(pfad("klasse.rtf"));
    EXPECT_TRUE(rtf.startsWith("{\\rtf1"));
    EXPECT_TRUE(rtf.contains("\\clcbpat"));
    // Latin-1 turns each byte into one character, so the RTF reader sees the file's bytes
    // unchanged and has to decode the umlauts itself.
    const QString text = RTFAlsText(QString::fromLatin1(rtf));
    for (const char* erwartet : {"Müller", "Özdemir", "Weiß", "<b>&\"Förderung\"", "Zeile 2"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(erwartet))) << erwartet;

    // The base name is the one used for RTF, but the file becomes klasse.docx, so nothing is
    // replaced and no question is asked.
    ASSERT_TRUE(ExportiereGrid(t, u'W', pfad("klasse"), m_einstellungen));
    const QString datei = pfad("klasse.docx");
    erwarteGespeichert(datei);
    // testzip checks the checksums of all parts. The texts of a cell are joined with a newline, so
    // "Zeile 1\nZeile 2" only comes out if the two lines are stored as separate text elements.
    const QJsonObject docx = python(R"(
import json, sys, zipfile, xml.etree.ElementTree as ET
W = "{http://schemas.openxmlformats.org/wordprocessingml/2006/main}"
z = zipfile.ZipFile(sys.argv[1])
assert z.testzip() is None
doc = ET.fromstring(z.read("word/document.xml"))
zeilen = [["\n".join(t.text or "" for t in tc.iter(W + "t")) for tc in tr.iter(W + "tc")] for tr in doc.iter(W + "tr")]
fuellung = [s.get(W + "fill") for s in doc.iter(W + "shd")]
core = ET.fromstring(z.read("docProps/core.xml"))
autor = core.find("{http://purl.org/dc/elements/1.1/}creator").text
print(json.dumps({"zeilen": zeilen, "fuellung": fuellung, "autor": autor}))
)",
                                    datei);
    // Unlike in the Excel test, grades are strings here and the empty cell is an empty string,
    // because the script reads plain text from the document.
    const QJsonDocument erwartet = QJsonDocument::fromJson(R"([
        ["Name", "Vorname", "D", "Bemerkung"],
        ["Müller", "Lena", "2", "<b>&\"Förderung\""],
        ["Özdemir", "Ali", "", "a;b"],
        ["Weiß", "Jörg", "10", "Zeile 1\nZeile 2"]])");
    EXPECT_EQ(QJsonDocument(docx.value("zeilen").toArray()), erwartet);
    // The first shading in document order has to be that of the coloured grade, so shading the
    // header row would break this check. The value has six digits, without the alpha part Excel
    // adds.
    EXPECT_EQ(docx.value("fuellung").toArray().first().toString(), QStringLiteral("FAFEAB"));
    EXPECT_EQ(docx.value("autor").toString(), m_einstellungen.Institution);
}

// Every file format asks before it replaces a file (CSV and PDF once did not).
TEST_F(GridExport, JedesFormatFragtVorDemUeberschreiben)
{
    tTestTabelle t = Klassentabelle();
    for (const QChar format : {u'E', u'R', u'C', u'P', u'H', u'W'}) {
        SCOPED_TRACE(QString(format).toStdString());
        // The extension is completed beforehand so that the file prepared here is the very one the
        // export will want to replace.
        const QString datei = MitStandardEndung(pfad("vorhanden"), format);
        Schreibe(datei, "alt");
        // Drops what the previous format left behind; otherwise the count of exactly one message
        // below would not hold.
        m_skript.Leeren();
        m_skript.Antworte(MeldungsErgebnis::Nein);
        EXPECT_FALSE(ExportiereGrid(t, format, datei));
        EXPECT_EQ(Inhalt(datei), QByteArray("alt"));
        ASSERT_EQ(m_skript.Meldungen().size(), 1);
        EXPECT_EQ(m_skript.Letzte().Anweisung,
                  QStringLiteral("Exportdatei '%1' bereits vorhanden - Überschreiben?").arg(datei));
        EXPECT_EQ(m_skript.Letzte().Buttons, MeldungsButton::Ja | MeldungsButton::Nein);

        // The list is not cleared in between: it now gains a second question and then the success
        // message, which is the last one and the only one erwarteGespeichert looks at.
        m_skript.Antworte(MeldungsErgebnis::Ja);
        EXPECT_TRUE(ExportiereGrid(t, format, datei));
        EXPECT_NE(Inhalt(datei), QByteArray("alt"));
        erwarteGespeichert(datei);
    }
}

TEST_F(GridExport, NichtsGeschriebenBeiBelegterDateiFehlendemOrdnerOderFehler)
{
    tTestTabelle t = Klassentabelle();
    const QString belegt = pfad("belegt.csv");
    Schreibe(belegt, "alt");
    {
        // The lock lives only in this block, so it is gone before the content is read back below.
        tDateiSperre sperre(belegt);
        EXPECT_FALSE(ExportiereGrid(t, u'C', belegt));
    }
    EXPECT_EQ(Inhalt(belegt), QByteArray("alt"));
    // Exactly one message: although the file exists, the lock is reported without a question about
    // replacing it.
    ASSERT_EQ(m_skript.Meldungen().size(), 1);
    EXPECT_EQ(m_skript.Letzte().Anweisung, QStringLiteral("Fehler: Gemeinsamer Dateizugriff!"));

    // A missing folder or an invalid name writes nothing, and says so.
    m_skript.Leeren();
    EXPECT_FALSE(ExportiereGrid(t, u'C', pfad("fehlt/klasse.csv")));
    EXPECT_FALSE(ExportiereGrid(t, u'C', pfad("kla?sse.csv")));
    // Each refused export adds one message, in the order of the calls, so index 0 is the missing
    // folder and index 1 the name with the question mark.
    ASSERT_EQ(m_skript.Meldungen().size(), 2);
    EXPECT_EQ(m_skript.Meldungen()[0].Anweisung, QStringLiteral("Daten konnten nicht gespeichert werden"));
    EXPECT_TRUE(m_skript.Meldungen()[0].Inhalt.contains(QStringLiteral("Der Ordner existiert nicht.")));
    EXPECT_TRUE(m_skript.Meldungen()[1].Inhalt.contains(QStringLiteral("Der Dateiname ist ungültig.")));
    EXPECT_EQ(m_skript.Letzte().Icon, miFehler);
    EXPECT_FALSE(QFileInfo::exists(pfad("fehlt/klasse.csv")));
    m_skript.Leeren();

    // A folder where the file should go: the save fails and says so.
    ASSERT_TRUE(QDir(m_ordner.path()).mkdir(QStringLiteral("ordner.csv")));
    EXPECT_FALSE(ExportiereGrid(t, u'C', pfad("ordner.csv")));
    // The single message also shows that a folder of that name does not trigger the question about
    // overwriting.
    ASSERT_EQ(m_skript.Meldungen().size(), 1);
    EXPECT_EQ(m_skript.Letzte().Titel, QStringLiteral("Datenexport"));
    EXPECT_EQ(m_skript.Letzte().Anweisung, QStringLiteral("Daten konnten nicht gespeichert werden"));
    EXPECT_EQ(m_skript.Letzte().Icon, miFehler);
    EXPECT_EQ(t.Beginne, t.Ende);
}

TEST_F(GridExport, FehlschlagBeimSchreibenBehaeltDieAlteDatei)
{
    tTestTabelle t = Klassentabelle();
    // clang-format off
    struct Stelle { const char* name; qint64 nachBytes; };
    // nachBytes sets where the save breaks. The sign decides which checks follow: above 0 the
    // number of bytes written is compared, and from 0 upwards the message must end with the text
    // for a full disk.
    const Stelle stellen[] = {
        {"vor dem ersten Byte", 0},
        {"mitten im Schreiben", 10},
        {"beim Uebernehmen",    tSpeicherFehler::BeimUebernehmen},
    };
    // clang-format on
    for (const QChar format : {ExportFormat::Csv, ExportFormat::Html, ExportFormat::Rtf, ExportFormat::Excel,
                               ExportFormat::Word, ExportFormat::Pdf}) {
        // Six formats with three breaking points each give 18 failed exports, all from the same
        // table object.
        for (const Stelle& s : stellen) {
            SCOPED_TRACE(QString(format).toStdString() + ", " + s.name);
            const QString datei = MitStandardEndung(pfad("alt"), format);
            Schreibe(datei, "alt");
            // Taken after the old file is in place and with hidden files included, so a temporary
            // file left behind by the failed save shows up as a difference. Files of earlier
            // formats are in both lists.
            const QStringList dateien = QDir(m_ordner.path()).entryList(QDir::Files | QDir::Hidden);
            m_skript.Leeren();
            m_skript.Antworte(MeldungsErgebnis::Ja); // replacing is what fails here
            {
                // The fault is active only inside this block; the checks after it read the folder
                // normally.
                tSpeicherFehler fehler(s.nachBytes);
                EXPECT_FALSE(ExportiereGrid(t, format, datei));
                // A format made of several parts, such as the zipped Excel and Word files, must
                // still go to disk in one single save, or part of it could replace the old file.
                EXPECT_EQ(fehler.Speicherungen(), 1);
                if (s.nachBytes > 0) {
                    EXPECT_EQ(fehler.Geschrieben(), s.nachBytes);
                }
            }
            EXPECT_EQ(Inhalt(datei), QByteArray("alt"));
            EXPECT_EQ(QDir(m_ordner.path()).entryList(QDir::Files | QDir::Hidden), dateien);
            ASSERT_FALSE(m_skript.Meldungen().isEmpty());
            // The question about replacing came first, so the failure is the last message. Its
            // content is the file's path, a carriage return and then the reason.
            const tMeldung& m = m_skript.Letzte();
            EXPECT_EQ(m.Titel, QStringLiteral("Datenexport"));
            EXPECT_EQ(m.Anweisung, QStringLiteral("Daten konnten nicht gespeichert werden"));
            EXPECT_TRUE(m.Inhalt.startsWith(datei + QLatin1Char('\r'))) << m.Inhalt.toStdString();
            if (s.nachBytes >= 0) {
                EXPECT_TRUE(m.Inhalt.endsWith(QStringLiteral("Auf dem Gerät ist kein Speicherplatz mehr verfügbar")));
            }
            EXPECT_EQ(m.Icon, miFehler);
        }
    }
    EXPECT_EQ(t.Beginne, t.Ende);
}

TEST_F(GridExport, ZwischenablageAlsTextUndHtml)
{
    tTestTabelle t = Klassentabelle();
    // This chooser would answer with "~", the cancelled choice. It is there to record whether it
    // gets shown, which the last check rules out.
    tSkriptFormatWaehler waehler({u'~', {}});
    ASSERT_TRUE(ExportiereGrid(t, u'Z', {}));
    // Tab-separated text has no quoting here: the quotes stay single, the empty cell leaves two
    // tabs side by side, and the line break becomes a space so that each record stays on one line.
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              QStringLiteral("Name\tVorname\tD\tBemerkung\r\nMüller\tLena\t2\t<b>&\"Förderung\"\r\n"
                             "Özdemir\tAli\t\ta;b\r\nWeiß\tJörg\t10\tZeile 1 Zeile 2\r\n"));
    EXPECT_EQ(m_skript.Letzte().Anweisung, QStringLiteral("Daten wurden in die Zwischenablage kopiert"));
    EXPECT_TRUE(m_skript.Letzte().Titel.isEmpty());
    EXPECT_EQ(m_skript.Letzte().Icon, miInformation);

    ASSERT_TRUE(ExportiereGrid(t, u'X', {}));
    // The clipboard owns this object, so the pointer is to be used before the clipboard changes
    // again and must not be deleted.
    const QMimeData* daten = QGuiApplication::clipboard()->mimeData();
    ASSERT_TRUE(daten && daten->hasHtml());
    EXPECT_TRUE(daten->html().contains(QStringLiteral("&lt;b&gt;&amp;&quot;Förderung&quot;")));
    EXPECT_TRUE(waehler.Gezeigt.isEmpty()); // asked for the clipboard: no chooser
}

TEST_F(GridExport, OhneDateinamenEntscheidetDieFormatwahl)
{
    tTestTabelle t = Klassentabelle();
    LetztesExportFormat() = {u'Z', {}};
    {
        // The remembered clipboard format still lets the user choose a file.
        tSkriptFormatWaehler waehler({u'C', pfad("gewaehlt.csv")});
        // A blank format together with an empty file name brings up the chooser, which must start
        // from the remembered format 'Z' and whose answer decides format and file.
        ASSERT_TRUE(ExportiereGrid(t, u' ', {}));
        ASSERT_EQ(waehler.Gezeigt.size(), 1);
        EXPECT_EQ(waehler.Gezeigt.first().Format, u'Z');
        erwarteGespeichert(pfad("gewaehlt.csv"));
        EXPECT_EQ(LetztesExportFormat().Format, u'C');
    }
    {
        tSkriptFormatWaehler waehler({u'~', {}});
        // Removes the success message of the first block, so that the empty list here and at the
        // end means that nothing at all was shown.
        m_skript.Leeren();
        EXPECT_FALSE(ExportiereGrid(t, u' ', {}));
        // The file of the previous export is offered again as the starting name.
        EXPECT_EQ(waehler.Gezeigt.first().FileName, pfad("gewaehlt.csv"));
        EXPECT_TRUE(m_skript.Meldungen().isEmpty());
        EXPECT_EQ(LetztesExportFormat().Format, u'C'); // cancelling keeps the last format
    }
    // Without a desktop there is nobody to choose: nothing happens.
    EXPECT_FALSE(ExportiereGrid(t, u'H', {}));
    EXPECT_TRUE(m_skript.Meldungen().isEmpty());
}

namespace {

// A table of the class overview's shape: long names beside many one-digit
// grades, with a heading, in the grid's generic font at the zoomed size.
class tBreiteTabelle : public tTestTabelle
{
public:
    // zeilen() runs before the base class exists, which works because it is static and touches no
    // member.
    tBreiteTabelle() : tTestTabelle(zeilen()) {}
    QString Ueberschrift() const override { return QStringLiteral("Leistungsübersicht: 10a - KLW-SI 20"); }
    QString Schriftart() const override { return QStringLiteral("Sans Serif"); }
    int Schriftgroesse() const override { return 12; }

private:
    // Builds a header and three students with 2 + 30 = 32 columns each; the tests below count on
    // that number.
    static QList<QStringList> zeilen()
    {
        QList<QStringList> z{{"Name", "Vorname"}};
        for (int i = 0; i < 30; ++i)
            z.first() << QStringLiteral("F%1").arg(i);
        for (const char* name : {"Friedrichsen-Albrecht", "Pfeiffer", "Zofia"}) {
            QStringList zeile{QString::fromUtf8(name), QStringLiteral("Johanna")};
            for (int i = 0; i < 30; ++i)
                zeile << QStringLiteral("3");
            z << zeile;
        }
        return z;
    }
};

} // namespace

TEST_F(GridExport, WordUndRtfNachInhaltBreitMitUeberschrift)
{
    tBreiteTabelle t;
    for (const QChar f : {u'W', u'R', u'H', u'C', u'E'})
        ASSERT_TRUE(ExportiereGrid(t, f, pfad("breit")));

    const QJsonObject docx = python(R"(
import json, sys, zipfile, xml.etree.ElementTree as ET
W = "{http://schemas.openxmlformats.org/wordprocessingml/2006/main}"
z = zipfile.ZipFile(sys.argv[1])
doc = ET.fromstring(z.read("word/document.xml"))
spalten = [int(g.get(W + "w")) for g in doc.iter(W + "gridCol")]
groessen = sorted({int(s.get(W + "val")) for s in doc.iter(W + "sz")})
seite = doc.find(".//" + W + "pgSz")
erster = doc.find(W + "body")[0]
print(json.dumps({"spalten": spalten, "groessen": groessen, "quer": seite.get(W + "orient"),
    "breite": int(seite.get(W + "w")), "rechte": sorted({i.external_attr >> 16 for i in z.infolist()}),
    "ueberschrift": "".join(t.text for t in erster.iter(W + "t")) if erster.tag == W + "p" else ""}))
)",
                                    pfad("breit.docx"));
    // These are column widths in twips, twentieths of a point. Index 0 is the name and index 5 the
    // grade column F3, after two name columns and F0 to F2.
    const QJsonArray spalten = docx.value("spalten").toArray();
    ASSERT_EQ(spalten.size(), 32);
    // The name is wider than a grade; together they fit the landscape page.
    EXPECT_GT(spalten.at(0).toInt(), 2 * spalten.at(5).toInt());
    int summe = 0;
    for (const QJsonValue& s : spalten)
        summe += s.toInt();
    // The 32 widths together must stay within the page width less 2 * 567 = 1134 twips.
    EXPECT_LE(summe, docx.value("breite").toInt() - 2 * 567);
    EXPECT_EQ(docx.value("quer").toString(), QStringLiteral("landscape"));
    // The table's 12 points did not fit: the cells take a smaller size, the heading a little more.
    const QJsonArray groessen = docx.value("groessen").toArray();
    // The script returns the distinct sizes sorted, in half points: 12 points are 24, and the 4
    // added for the heading are 2 points.
    ASSERT_EQ(groessen.size(), 2);
    EXPECT_LT(groessen.at(0).toInt(), 24);
    EXPECT_EQ(groessen.at(1).toInt(), groessen.at(0).toInt() + 4);
    EXPECT_EQ(docx.value("ueberschrift").toString(), t.Ueberschrift());
    // Unzipped, every part is readable (0644), not 000.
    EXPECT_EQ(docx.value("rechte").toArray(), QJsonArray({0100644}));
    const QJsonObject xlsx = python(R"(
import json, sys, zipfile
print(json.dumps({"rechte": sorted({i.external_attr >> 16 for i in zipfile.ZipFile(sys.argv[1]).infolist()})}))
)",
                                    pfad("breit.xlsx"));
    // The sorted set must hold a single mode for all parts: octal 0100000 marks a regular file,
    // and 0644 lets everyone read it.
    EXPECT_EQ(xlsx.value("rechte").toArray(), QJsonArray({0100644}));

    const QByteArray rtf = Inhalt(pfad("breit.rtf"));
    const QRegularExpression cellx(QStringLiteral("\\\\cellx(\\d+)"));
    QList<int> grenzen;
    // Every row repeats its cell definitions, so only the first 32 matches, those of the first
    // row, are taken.
    for (auto it = cellx.globalMatch(QString::fromLatin1(rtf)); it.hasNext() && grenzen.size() < 32;)
        grenzen << it.next().captured(1).toInt();
    ASSERT_EQ(grenzen.size(), 32);
    // \cellx gives a cell's right edge, not its width. The first edge is therefore the width of
    // the name column, while a grade's width is the difference of two neighbouring edges.
    EXPECT_GT(grenzen[0], 2 * (grenzen[5] - grenzen[4]));
    // The last edge is the width of the whole table; it may reach 16838 - 1134 = 15704 twips.
    EXPECT_LE(grenzen.last(), 16838 - 2 * 567);
    EXPECT_TRUE(rtf.contains("\\landscape"));
    // The generic "Sans Serif" of the table must not reach the font table; a concrete font takes
    // its place.
    EXPECT_TRUE(rtf.contains("{\\f0\\fswiss Arial;}"));
    EXPECT_TRUE(RTFAlsText(QString::fromLatin1(rtf)).startsWith(t.Ueberschrift()));

    // HTML names the generic family; the heading stands above the table.
    const QString html = QString::fromUtf8(Inhalt(pfad("breit.htm")));
    EXPECT_TRUE(html.contains(QStringLiteral("font-family:sans-serif;"))) << html.left(300).toStdString();
    EXPECT_TRUE(html.contains(QStringLiteral(">Leistungsübersicht: 10a - KLW-SI 20</p>\n<table")));
    // The header row of CSV and Excel stays the first row: they are read back.
    EXPECT_TRUE(Inhalt(pfad("breit.csv")).startsWith("\xEF\xBB\xBFName;Vorname;F0"));
}
