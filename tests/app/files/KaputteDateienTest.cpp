/*
 * Feeds damaged and oversized files to the import, the workbook reader and the decryption, and
 * expects an exact result or an exact error. The first test reads stored files through the general
 * import and also watches time, memory and the table passed in. The second builds small workbooks
 * in memory, writes them as zip archives and tests both sides of each limit. The last does the
 * same for the size of a decrypted text.
 */
#include "app/files/NotendateiDatei.h"
#include "app/files/OpenPgpSymmetrisch.h"
#include "app/files/TabellenkalkulationLeser.h"
#include "support/TestPfade.h"
#include "support/TestZip.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <quazip/quazip.h>
#include <quazip/quazipfile.h>

#include <sys/resource.h>

// Files that once crashed a reader, overflowed a number or filled the memory
// (tests/data/fuzz-regress), and workbooks of our own at the limits they
// crossed. Each gets a result or a German message, quickly and within modest
// memory, and a failed import leaves the table it was to fill alone.

namespace {

// The most memory the whole test program may have held so far: the files
// here once took gigabytes.
constexpr long GroessterSpeicherKiB = 1024L * 1024L;

// On Linux ru_maxrss counts in KiB. It is the peak of the whole process and never falls, so memory
// used by earlier tests counts too.
long SpeicherspitzeKiB()
{
    rusage nutzung{};
    getrusage(RUSAGE_SELF, &nutzung);
    return nutzung.ru_maxrss;
}

// Unlike any table expected below, so a failed import that touched its target is noticed.
const tTextTabelle Vorher{{{"bleibt"}, {"wie es war"}}};

} // namespace

TEST(KaputteDateien, GefundeneEingaben)
{
    // clang-format off
    struct Fall { const char* datei; QString passwort, fehler; tTextTabelle tabelle; };
    // An empty fehler means that the import must succeed and give tabelle. Otherwise the text is
    // the exact reason expected, and tabelle is not used.
    const Fall faelle[] = {
        {"xlsx-ziel-ausserhalb.xlsx", {},
         "Die Arbeitsmappe ist beschädigt: Der Verweis auf ../../a.xml führt aus der Arbeitsmappe hinaus.", {}},
        {"xlsx-zeile-zu-gross.xlsx", {}, TabellenkalkulationFehler::ZuVieleZeilen, {}},
        // A date a spreadsheet cannot show stays the number it stores.
        {"xlsx-grosses-datum.xlsx", {}, {}, {{{"ID"}, {"1e+300"}}}},
        {"xlsx-2000-zeilen-bis-XFD.xlsx", {},
         "Die Arbeitsmappe ist zu groß: Das erste Tabellenblatt hat mehr als 2.000.000 Zellen (123 Zeilen bis Spalte XFD).", {}},
        {"qz4c-entpackt-2GB-kennwort-geheim.qz4c", "geheim",
         "Der entschlüsselte Inhalt wäre größer als 64 MB; das ist keine Notendatei", {}},
    };
    // clang-format on
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.datei);
        // A fresh copy for each case, because a successful import replaces the content.
        tTextTabelle tabelle = Vorher;
        QElapsedTimer uhr;
        uhr.start();
        const tDateiErgebnis ergebnis =
            LiesImportdatei(DatenPfad(QStringLiteral("fuzz-regress/") + QLatin1String(f.datei)), f.passwort, tabelle);
        EXPECT_LT(uhr.elapsed(), 20000);
        EXPECT_LT(SpeicherspitzeKiB(), GroessterSpeicherKiB);
        if (f.fehler.isEmpty()) {
            ASSERT_TRUE(ergebnis) << ergebnis.Inhalt.toStdString();
            EXPECT_EQ(tabelle, f.tabelle);
        } else {
            EXPECT_FALSE(ergebnis);
            // Grund holds the bare reason and must match exactly. Inhalt may put more text around
            // it and only has to contain it.
            EXPECT_EQ(ergebnis.Grund, f.fehler);
            EXPECT_TRUE(ergebnis.Inhalt.contains(f.fehler)) << ergebnis.Inhalt.toStdString();
            EXPECT_EQ(tabelle, Vorher);
        }
    }
}

namespace {

// Adds only the frame of a sheet, so the rows can be malformed on purpose.
QByteArray Blatt(const QByteArray& Zeilen)
{
    return R"(<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData>)" + Zeilen +
           "</sheetData></worksheet>";
}

// Writes one cell per row. The rows carry no number of their own, so only the cell reference, such
// as XFD3, gives the position. A single cell in a far column makes the whole table that wide,
// which reaches the cell limit with a tiny file.
QByteArray Zeilen(int Anzahl, const QByteArray& Spalte)
{
    QByteArray xml;
    for (int i = 1; i <= Anzahl; ++i)
        xml += "<row><c r=\"" + Spalte + QByteArray::number(i) + "\" t=\"inlineStr\"><is><t>x</t></is></c></row>";
    return xml;
}

// A workbook of one sheet; Beziehungen adds the relationships of the workbook.
bool SchreibeMappe(const QString& Pfad, const QByteArray& Blatt, const QByteArray& Beziehungen = {})
{
    // The sheet is named by the id rId1. Without Beziehungen the archive has no relationship part,
    // and the reader must find the sheet all the same.
    QList<QPair<QString, QByteArray>> teile{
        {"xl/workbook.xml",
         R"(<workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"><sheets><sheet name="a" sheetId="1" r:id="rId1"/></sheets></workbook>)"},
        {"xl/worksheets/sheet1.xml", Blatt}};
    if (!Beziehungen.isEmpty())
        teile.append({"xl/_rels/workbook.xml.rels",
                      R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)" +
                          Beziehungen + "</Relationships>"});
    return SchreibeZip(Pfad, teile);
}

} // namespace

TEST(KaputteDateien, GrenzenDerArbeitsmappe)
{
    // As soon as a case gives any relationship, the one for the sheet has to be there too, so a
    // case about styles adds this line.
    const QByteArray blattNachXl =
        R"(<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="worksheets/sheet1.xml"/>)";
    // Has no reference, so its place follows from the cell before it: after XFD1 it would stand in
    // column 16,385.
    const QByteArray zelleX = R"(<c t="inlineStr"><is><t>x</t></is></c>)";
    // clang-format off
    struct Fall { const char* name; QByteArray blatt, beziehungen; QString fehler; int zeilen, spalten; };
    // XFD is column 24*676 + 6*26 + 4 = 16,384, the last one allowed. The cell limit counts the
    // full rectangle: 122 rows give 1,998,848 cells, 123 give 2,015,232. Empty rows before the
    // first filled one are dropped, so a cell in row 1,048,576 yields one row. Targets start from
    // the folder xl: one ".." reaches the root of the archive, a second one leaves it. A path with
    // a leading slash starts at the root, where a single ".." already leads out.
    const Fall faelle[] = {
        {"letzte Zeile",           Blatt("<row r=\"1048576\">" + zelleX + "</row>"), {}, {}, 1, 1},
        {"Zeile danach",           Blatt("<row r=\"1048577\">" + zelleX + "</row>"), {}, TabellenkalkulationFehler::ZuVieleZeilen, 0, 0},
        {"Zeile ohne Nummer danach", Blatt("<row r=\"1048576\"/><row>" + zelleX + "</row>"), {}, TabellenkalkulationFehler::ZuVieleZeilen, 0, 0},
        {"letzte Spalte",          Blatt(Zeilen(1, "XFD")), {}, {}, 1, 16384},
        {"Spalte danach",          Blatt(Zeilen(1, "XFE")), {}, TabellenkalkulationFehler::ZuVieleSpalten, 0, 0},
        {"Zelle ohne Bezug danach", Blatt("<row><c r=\"XFD1\"/>" + zelleX + "</row>"), {}, TabellenkalkulationFehler::ZuVieleSpalten, 0, 0},
        {"weite Spalte, kleine Buchstaben", Blatt(Zeilen(1, "xfd")), {}, {}, 1, 16384},
        // 122 rows of 16,384 cells stay below two million, 123 do not.
        {"knapp unter der Zellgrenze", Blatt(Zeilen(122, "XFD")), {}, {}, 122, 16384},
        {"knapp über der Zellgrenze",  Blatt(Zeilen(123, "XFD")), {},
         "Die Arbeitsmappe ist zu groß: Das erste Tabellenblatt hat mehr als 2.000.000 Zellen (123 Zeilen bis Spalte XFD).", 0, 0},
        {"Stile außerhalb",        Blatt(Zeilen(1, "A")), blattNachXl +
         R"(<Relationship Id="rId2" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles" Target="../../styles.xml"/>)",
         "Die Arbeitsmappe ist beschädigt: Der Verweis auf ../../styles.xml führt aus der Arbeitsmappe hinaus.", 0, 0},
        {"absoluter Pfad mit ..",  Blatt(Zeilen(1, "A")),
         R"(<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="/../xl/worksheets/sheet1.xml"/>)",
         "Die Arbeitsmappe ist beschädigt: Der Verweis auf /../xl/worksheets/sheet1.xml führt aus der Arbeitsmappe hinaus.", 0, 0},
        {".. innerhalb bleibt erlaubt", Blatt(Zeilen(1, "B")),
         R"(<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="../xl/./worksheets/sheet1.xml"/>)",
         {}, 1, 2},
    };
    // clang-format on
    QTemporaryDir ordner;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const QString pfad = ordner.filePath(QStringLiteral("mappe.xlsx"));
        // All cases share one file name, so the old archive goes first and cannot mix with the new
        // one. In the first round there is nothing to remove.
        QFile::remove(pfad);
        ASSERT_TRUE(SchreibeMappe(pfad, f.blatt, f.beziehungen));
        const tTabellenkalkulationErgebnis ergebnis = LiesXlsx(pfad);
        EXPECT_EQ(ergebnis.Fehler, f.fehler);
        // AnzahlDatensaetze leaves out the header row, so 1 is added unless the table is empty:
        // 122 rows are 121 records and a header.
        EXPECT_EQ(ergebnis.Tabelle.AnzahlDatensaetze() + (ergebnis.Tabelle.IstLeer() ? 0 : 1), f.zeilen);
        EXPECT_EQ(ergebnis.Tabelle.AnzahlSpalten(), f.spalten);
        // After an error the table is empty, and the index of its last cell would be -1.
        if (f.zeilen > 0) {
            // The filled cell is the bottom right one, so finding it there proves that neither
            // rows nor columns have shifted.
            EXPECT_EQ(ergebnis.Tabelle.Zelle(f.zeilen - 1, f.spalten - 1), "x");
        }
    }
}

TEST(KaputteDateien, KlartextGrenzeDerEntschluesselung)
{
    // A plaintext of exactly the limit still opens; one byte more does not.
    const QByteArray grenze(GroessterKlartext, 'a');
    const tOpenPgpErgebnis genau = VerschluesseleMitKennwort(grenze, QStringLiteral("geheim"), {});
    ASSERT_TRUE(genau.Ok()) << genau.Fehlertext.toStdString();
    // A failed decryption would not return the full size, so the length alone is enough here.
    EXPECT_EQ(EntschluesseleMitKennwort(genau.Daten, QStringLiteral("geheim")).Daten.size(), GroessterKlartext);
    const tOpenPgpErgebnis mehr = VerschluesseleMitKennwort(grenze + 'a', QStringLiteral("geheim"), {});
    // Encryption accepts the additional byte. The limit applies only to decryption, where a small
    // file can unpack to a huge text.
    ASSERT_TRUE(mehr.Ok()) << mehr.Fehlertext.toStdString();
    EXPECT_EQ(EntschluesseleMitKennwort(mehr.Daten, QStringLiteral("geheim")).Fehler, tOpenPgpFehler::ZuGross);
}
