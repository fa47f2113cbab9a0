#include "export/ExportFormatWahl.h"
#include "support/SkriptDateiAuswahl.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(ExportFormatWahl, StartUndEndungImGleichschritt)
{
    tExportFormatWahl wahl({u'E', QStringLiteral("/daten/klasse.xlsx")});
    EXPECT_EQ(wahl.Format(), u'E');
    EXPECT_TRUE(wahl.DateinameSichtbar());

    // The extension is swapped, not added: klasse.xlsx becomes klasse.csv.
    wahl.WaehleFormat(u'C');
    EXPECT_EQ(wahl.Dateiname(), QStringLiteral("/daten/klasse.csv"));
    wahl.WaehleFormat(u'Z'); // the clipboard leaves the name alone
    EXPECT_FALSE(wahl.DateinameSichtbar());
    EXPECT_EQ(wahl.Dateiname(), QStringLiteral("/daten/klasse.csv"));
    wahl.WaehleFormat(u'P');
    EXPECT_EQ(wahl.Dateiname(), QStringLiteral("/daten/klasse.pdf"));

    // A name without an extension gets one as soon as a format is picked.
    wahl.SetzeDateiname(QStringLiteral("/daten/ohne"));
    wahl.WaehleFormat(u'H');
    EXPECT_EQ(wahl.Dateiname(), QStringLiteral("/daten/ohne.htm"));
    // Names that are no file stay as typed.
    for (const char* name : {"", "~", "/daten/fra?ge"}) {
        wahl.SetzeDateiname(QString::fromUtf8(name));
        wahl.WaehleFormat(u'R');
        EXPECT_EQ(wahl.Dateiname(), QString::fromUtf8(name));
    }
    // Without a known format the chooser starts with the first one.
    EXPECT_EQ(tExportFormatWahl({u' ', {}}).Format(), u'H');
    EXPECT_EQ(tExportFormatWahl({u'~', {}}).Format(), u'H');
}

TEST(ExportFormatWahl, ExportSchliesstNurMitBrauchbaremZiel)
{
    QTemporaryDir ordner;
    tSkriptDateiAuswahl auswahl;
    {
        tExportFormatWahl wahl({u'C', ordner.filePath("klasse.csv")});
        EXPECT_TRUE(wahl.Exportieren());
        EXPECT_EQ(wahl.Ergebnis().Format, u'C');
        EXPECT_EQ(wahl.Ergebnis().FileName, ordner.filePath("klasse.csv"));
        EXPECT_TRUE(auswahl.Dialoge().isEmpty());
    }
    {
        // "~" is the test file in the temporary folder.
        tExportFormatWahl wahl({u'C', QStringLiteral("~")});
        EXPECT_TRUE(wahl.Exportieren());
        EXPECT_EQ(wahl.Ergebnis().FileName, QDir(QDir::tempPath()).filePath("test"));
    }
    {
        // Missing folder: the save dialog asks; cancelled, the window stays.
        tExportFormatWahl wahl({u'E', ordner.filePath("fehlt/klasse")});
        EXPECT_FALSE(wahl.Exportieren());
        EXPECT_EQ(wahl.Ergebnis().Format, u'~');
        ASSERT_EQ(auswahl.Dialoge().size(), 1);
        const tDateiDialog& dialog = auswahl.Dialoge().first();
        EXPECT_EQ(dialog.Pfad, ordner.filePath("fehlt/klasse"));
        EXPECT_EQ(dialog.Filter, QStringList{QStringLiteral("Dateien im MS-Excel-Format (*.xlsx)")});
        EXPECT_EQ(dialog.StandardEndung, QStringLiteral("xlsx"));
        EXPECT_TRUE(dialog.ErsetzenFragtAufrufer); // the export's own question is the only one

        // Picked: the window closes with the picked file.
        auswahl.Antworte(ordner.filePath("gewaehlt.xlsx"));
        EXPECT_TRUE(wahl.Exportieren());
        EXPECT_EQ(wahl.Ergebnis().Format, u'E');
        EXPECT_EQ(wahl.Ergebnis().FileName, ordner.filePath("gewaehlt.xlsx"));
    }
    {
        // A name typed without a folder goes beside the last export, without the dialog.
        tExportFormatWahl wahl({u'R', ordner.filePath("vorher.rtf")});
        wahl.SetzeDateiname(QStringLiteral("klasse.rtf"));
        EXPECT_TRUE(wahl.Exportieren());
        EXPECT_EQ(wahl.Ergebnis().FileName, ordner.filePath("klasse.rtf"));
        // Before the first export: the working folder, where the save dialog would start.
        tExportFormatWahl erste({u'R', QStringLiteral("klasse.rtf")});
        EXPECT_TRUE(erste.Exportieren());
        EXPECT_EQ(erste.Ergebnis().FileName, QDir::current().absoluteFilePath("klasse.rtf"));
        EXPECT_EQ(auswahl.Dialoge().size(), 2); // only those of the missing folder above
    }
    {
        tExportFormatWahl wahl({u'X', {}});
        EXPECT_TRUE(wahl.Exportieren());
        EXPECT_EQ(wahl.Ergebnis().Format, u'X');
        wahl.Schliessen();
        EXPECT_EQ(wahl.Ergebnis().Format, u'~');
    }
}

TEST(ExportFormat, FilterUndEndungenDerFormate)
{
    // clang-format off
    struct Fall { QChar format; const char* bezeichnung; const char* filter; };
    // Compared by position, so the order of ExportFormate() is pinned along with its content. The
    // clipboard formats have no filter because they write no file.
    const Fall faelle[] = {
        {u'H', "Html",           "Dateien im Html-Format (*.htm)"},
        {u'W', "MS-Word",        "Dateien im MS-Word-Format (*.docx)"},
        {u'E', "MS-Excel",       "Dateien im MS-Excel-Format (*.xlsx)"},
        {u'C', "CSV",            "Dateien im CSV-Format (*.csv)"},
        {u'R', "RTF",            "Dateien im RTF-Format (*.rtf)"},
        {u'P', "PDF",            "Dateien im PDF-Format (*.pdf)"},
        {u'Z', "Zwischenablage", ""},
        {u'X', "Zwischenablage (Html-Format)", ""},
    };
    // clang-format on
    ASSERT_EQ(ExportFormate().size(), 8);
    // The size assertion above keeps the index within the table of expected cases.
    for (qsizetype i = 0; i < ExportFormate().size(); ++i) {
        const tExportFormatInfo& info = ExportFormate()[i];
        EXPECT_EQ(info.Zeichen, faelle[i].format);
        EXPECT_EQ(info.Bezeichnung, QString::fromUtf8(faelle[i].bezeichnung));
        EXPECT_EQ(info.Filter, QString::fromUtf8(faelle[i].filter));
    }
    // MitStandardEndung adds an extension only where the name has none, so b.txt stays although
    // CSV is asked for. The dot in the folder a.b does not count as one.
    EXPECT_EQ(MitStandardEndung(QStringLiteral("/a/b"), u'E'), QStringLiteral("/a/b.xlsx"));
    EXPECT_EQ(MitStandardEndung(QStringLiteral("/a/b.txt"), u'C'), QStringLiteral("/a/b.txt"));
    EXPECT_EQ(MitStandardEndung(QStringLiteral("/a.b/c"), u'W'), QStringLiteral("/a.b/c.docx"));
    // MitFormatEndung always puts in the extension of the format, replacing only the last part:
    // c.tar.gz becomes c.tar.pdf.
    EXPECT_EQ(MitFormatEndung(QStringLiteral("/a.b/c.tar.gz"), u'P'), QStringLiteral("/a.b/c.tar.pdf"));
}
