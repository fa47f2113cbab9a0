/*
 * Pins down the text format of grade files from both sides: how the writer turns a table into
 * bytes and how the reader gets a table back. The writer is tested field by field and then on
 * whole tables, and a round trip joins the two. The reader is then tested for finding the
 * separator, for encodings and odd line forms, and for errors, which must leave no partial table.
 * A generated text of 9000 records compares reading on several threads with reading on one.
 */
#include "app/files/NotendateiSchreiber.h"
#include "app/files/TrennTextLeser.h"

#include <QBuffer>
#include <gtest/gtest.h>

namespace {

// The vertical tab stands for a line break inside a written field.
const QString VT(QChar(11));

// Rows are taken as they are and may differ in length; the tests for short rows depend on that.
tTextTabelle Tabelle(std::initializer_list<QStringList> Zeilen)
{
    tTextTabelle t;
    for (const QStringList& z : Zeilen)
        t.Zeilen.append(z);
    return t;
}

} // namespace

TEST(NotendateiSchreiber, FeldregelnInIhrerReihenfolge)
{
    // clang-format off
    struct Fall { const char* name; QString text, feld; };
    // A field is quoted if it is empty or holds a semicolon, a quotation mark or a line break;
    // blanks alone do not cause it. Quotation marks inside are doubled. CRLF, LF and CR each
    // become one vertical tab, but in a text with a quotation mark the break becomes a plain LF:
    // a"b, CRLF, c is written as "a""b, LF, c".
    const Fall faelle[] = {
        {"schlicht",                   "Muster",                 "Muster"},
        {"Blanks bleiben",             " 2- ",                   " 2- "},
        {"leer",                       "",                       "\"\""},
        {"Semikolon",                  "a;b",                    "\"a;b\""},
        {"Anfuehrung ohne Semikolon",  "Er sagte \"ja\"",        "\"Er sagte \"\"ja\"\"\""},
        {"Anfuehrung und Semikolon",   "x\"y;z",                 "\"x\"\"y;z\""},
        {"zwei Zeilen",                "Zeile 1\r\nZeile 2",     "\"Zeile 1" + VT + "Zeile 2\""},
        {"zwei Zeilen und Semikolon",  "a;b\r\nc",               "\"a;b" + VT + "c\""},
        {"Zeilen mit Anfuehrung",      "a\"b\r\nc",              "\"a\"\"b\nc\""},
        {"nur LF",                     "a\nb",                   "\"a" + VT + "b\""},
        {"nur CR",                     "a\rb",                   "\"a" + VT + "b\""},
    };
    // clang-format on
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(NotendateiFeld(f.text), f.feld);
    }
}

TEST(NotendateiSchreiber, SpaltenAbIdKoepfeVorDoppelschraegstrich)
{
    const tTextTabelle raster = Tabelle({{"", "ID", "Name//Nachname", "D-Note"}, {"x", "7", "Muster"}});
    EXPECT_EQ(NotendateiInhalt(raster), QByteArray("\xEF\xBB\xBFID;Name;D-Note\r\n7;Muster;\"\"\r\n"));

    // Without an ID column nothing is cut off and the first column stays.
    const tTextTabelle ohneId = Tabelle({{"Name", "Vorname"}, {"Ölmann", "Jörg"}});
    EXPECT_EQ(NotendateiInhalt(ohneId),
              QByteArray("\xEF\xBB\xBFName;Vorname\r\n") + QString("Ölmann;Jörg\r\n").toUtf8());
}

TEST(TrennTextLeser, ZellenUeberstehenDenWegDurchDieDatei)
{
    // The breaks here are all CRLF because the reader returns that form: a lone LF would be
    // written as a vertical tab and come back as CRLF.
    const QStringList zellen = {
        "a;b",   "Er sagte \"ja\"", "",    "Zeile 1\r\nZeile 2", "x\"y;z\r\nweiter", "a\"b\r\nc", "\"",
        "ä ß €", " Rand ",          "#+-*"};
    QStringList kopf;
    for (qsizetype i = 0; i < zellen.size(); ++i)
        kopf.append(QStringLiteral("S%1").arg(i));
    // ID comes first, so the writer drops no column and the tables can be compared whole.
    const tTextTabelle tabelle = Tabelle({QStringList{"ID"} + kopf, QStringList{"1"} + zellen});

    const tTrennTextErgebnis gelesen = LiesTrennText(NotendateiInhalt(tabelle));
    ASSERT_TRUE(gelesen.Ok()) << gelesen.Fehler.toStdString();
    EXPECT_EQ(gelesen.Trennzeichen, QChar(u';'));
    EXPECT_EQ(gelesen.Tabelle, tabelle);
}

TEST(TrennTextLeser, TrennzeichenErkennung)
{
    // clang-format off
    struct Fall { const char* name; QString zeile1, zeile2; QChar erwartet; };
    // Characters inside quotation marks do not count at first, and a separator should occur
    // equally often in both lines. In the minus case the semicolon stands twice in each line, the
    // minus twice and then once, so the semicolon wins. Of several equal ones the most frequent
    // wins: two bars beat one comma. If nothing stands outside the quotation marks, all
    // occurrences count; if no counts agree, the highest in one line decides; with no candidate it
    // is the semicolon.
    const Fall faelle[] = {
        {"Komma",                          "a,b,c",             "1,2,3",               u','},
        {"Komma nur in Anfuehrung",        "ID;Name;Ort",       "1;\"Muster, Max\";X", u';'},
        {"Tabulator",                      "ID\tName",          "1\tMuster",           u'\t'},
        {"Minus zaehlt ungleich",          "ID;D-Note;E-Note",  "1;2-;3",              u';'},
        {"haeufigstes gleiches",           "a|b|c,d",           "1|2|3,4",             u'|'},
        {"alle Vorkommen als Rueckfall",   "\"a,b\"",           "\"c,d\"",             u','},
        {"hoechste Zahl in einer Zeile",   "a;b;c",             "x",                   u';'},
        {"keine Kandidaten",               "ID",                "1",                   u';'},
    };
    // clang-format on
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(ErkenneTrennzeichen(f.zeile1, f.zeile2), f.erwartet);
    }
}

TEST(TrennTextLeser, KodierungenUndZeilenformen)
{
    // clang-format off
    struct Fall { const char* name; QByteArray daten; tTextTabelle erwartet; };
    QByteArray utf16le("\xFF\xFE", 2);
    // Each character goes in low byte first, as the mark FF FE announces: ü, U+00FC, becomes FC
    // 00.
    for (const QChar c : QStringLiteral("Name,Ort\r\nMüller,Köln\r\n"))
        utf16le.append(char(c.unicode() & 0xFF)).append(char(c.unicode() >> 8));
    // The byte FC alone is not valid UTF-8, so that text must be read as Windows-1252, where 80 is
    // the euro sign. A separator at the end makes one more empty cell, while a short row stays
    // short and is not filled up.
    const Fall faelle[] = {
        {"UTF-8 ohne BOM",          "Name;Ort\nM\xC3\xBCller;K\xC3\xB6ln",   Tabelle({{"Name", "Ort"}, {"Müller", "Köln"}})},
        {"Windows-1252",            "Name;Ort\r\nM\xFCller;\x80",            Tabelle({{"Name", "Ort"}, {"Müller", "€"}})},
        {"UTF-16 LE",               utf16le,                                 Tabelle({{"Name", "Ort"}, {"Müller", "Köln"}})},
        {"Leerzeilen uebersprungen","a;b\r\n\r\n1;2\r\n\r\n",                Tabelle({{"a", "b"}, {"1", "2"}})},
        {"offene Anfuehrung verbindet", "a;b\r\n\"x\r\ny\";2\r\n",           Tabelle({{"a", "b"}, {"x\r\ny", "2"}})},
        {"Trenner am Ende",         "a;b;\r\n1;2;\r\n",                      Tabelle({{"a", "b", ""}, {"1", "2", ""}})},
        {"ungleich lange Zeilen",   "a;b;c\r\n1\r\n",                        Tabelle({{"a", "b", "c"}, {"1"}})},
    };
    // clang-format on
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const tTrennTextErgebnis ergebnis = LiesTrennText(f.daten);
        ASSERT_TRUE(ergebnis.Ok()) << ergebnis.Fehler.toStdString();
        EXPECT_EQ(ergebnis.Tabelle, f.erwartet);
    }
}

TEST(TrennTextLeser, FehlerLiefernNichtsHalbes)
{
    // clang-format off
    struct Fall { const char* name; QByteArray daten; QString fehler; };
    // The line in the message is the one where the open record begins, counted from 1 with the
    // heading line included.
    const Fall faelle[] = {
        {"leer",               "",                                "File is empty"},
        {"nur BOM",            "\xEF\xBB\xBF",                    "File is empty"},
        {"nur Zeilenenden",    "\r\n\r\n",                        "File is empty"},
        {"offene Anfuehrung",  "ID;Name\r\n1;\"Muster\r\n2;X\r\n", "Ungültiges Dateiformat: Das Anführungszeichen im "
                                                                  "Datensatz ab Zeile 2 wird nicht geschlossen."},
    };
    // clang-format on
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const tTrennTextErgebnis ergebnis = LiesTrennText(f.daten);
        EXPECT_EQ(ergebnis.Fehler, f.fehler);
        // Holds for the open quotation mark too, although the heading before it could be read.
        EXPECT_TRUE(ergebnis.Tabelle.IstLeer());
    }
}

// A large text split on several threads: the same table as on one, record
// for record, whatever the fields hold.
TEST(TrennTextLeser, AufMehrerenThreadsDieselbeTabelle)
{
    QByteArray daten("ID;Name;Bemerkung;D\r\n");
    // The remainders by 5 and 3 vary independently, so each form of the remark meets both a filled
    // and an empty last field within 15 records.
    for (int i = 1; i <= 9000; ++i) {
        daten += QByteArray::number(i) + ";Muster" + QByteArray::number(i % 7) + ";";
        switch (i % 5) {
        case 0: daten += "\"sagt \"\"ja\"\"; gern\""; break;
        // A line end that is not the end of a record: a split for threads must not cut the text
        // here.
        case 1: daten += "\"zwei\r\nZeilen\""; break;
        // Text after the closing quotation mark still belongs to the field, and the vertical tab
        // is read as CRLF.
        case 2: daten += "\"mit\x0b Umbruch\"x"; break;
        case 3: break;
        default: daten += "schlicht"; break;
        }
        daten += i % 3 == 0 ? ";\r\n" : ";4\r\n";
    }
    const tTrennTextErgebnis einer = LiesTrennText(daten, QChar(u';'), 1);
    ASSERT_TRUE(einer.Ok());
    // 1800 of the records run over two lines, so counting lines would give 10800.
    ASSERT_EQ(einer.Tabelle.AnzahlDatensaetze(), 9000);
    // Row 0 is the heading, so row 5 is the record made with i = 5, whose remark comes from case
    // 0.
    EXPECT_EQ(einer.Tabelle.Zelle(5, 2), "sagt \"ja\"; gern");
    EXPECT_EQ(einer.Tabelle.Zelle(1, 2), "zwei\r\nZeilen");
    EXPECT_EQ(einer.Tabelle.Zelle(2, 2), "mit\r\n Umbruchx");
    EXPECT_TRUE(einer.Tabelle.Zelle(3, 3).isEmpty());
    // Different thread counts move the places where the text is divided.
    for (const int Threads : {2, 3, 8}) {
        SCOPED_TRACE(Threads);
        EXPECT_EQ(LiesTrennText(daten, QChar(u';'), Threads).Tabelle, einer.Tabelle);
    }
}

TEST(TrennTextLeser, LiestVomGeraetMitVorgegebenemTrenner)
{
    QByteArray daten("a,b;c\r\n1,2;3\r\n");
    QBuffer puffer(&daten);
    ASSERT_TRUE(puffer.open(QIODevice::ReadOnly));
    // The comma occurs as often as the semicolon here; the given separator settles it, and the
    // commas stay in the cells.
    const tTrennTextErgebnis ergebnis = LiesTrennText(puffer, QChar(u';'));
    ASSERT_TRUE(ergebnis.Ok());
    EXPECT_EQ(ergebnis.Tabelle, Tabelle({{"a,b", "c"}, {"1,2", "3"}}));

    // This buffer is never opened, so reading must end in an error, not in an empty table that
    // counts as good.
    QBuffer geschlossen(&daten);
    EXPECT_FALSE(LiesTrennText(geschlossen).Ok());
}
