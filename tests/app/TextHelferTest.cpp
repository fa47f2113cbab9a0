/*
 * Checks small conversions: RTF to plain text, colours to HTML and to stored numbers, a date to
 * its school year, and a line of text to its separator. Most tests run a table of cases and name
 * the current one in a trace, so a failure shows its row. Only the school year depends on shared
 * state, the program's clock, which is set and released for each case.
 */
#include "app/Farbe.h"
#include "app/RtfText.h"
#include "engine/FachListe.h"
#include "engine/Schuljahr.h"
#include "engine/Uhr.h"

#include <QGuiApplication>
#include <QPalette>

#include <gtest/gtest.h>

TEST(RTFAlsText, FelderDerHostDatenbank)
{
    // clang-format off
    struct Fall { const char* name; QString rtf; QString text; };
    const Fall faelle[] = {
        {"RichEdit mit Tabellen",
         "{\\rtf1\\ansi\\ansicpg1252\\deff0\\nouicompat{\\fonttbl{\\f0\\fnil\\fcharset0 Arial;}}\r\n"
         "{\\colortbl ;\\red255\\green0\\blue0;}\r\n{\\*\\generator Riched20 10.0.19041}\\viewkind4\\uc1 \r\n"
         "\\pard\\f0\\fs20\\lang1031 Versetzung gef\\'e4hrdet\\par\r\n}\r\n",
         "Versetzung gefährdet"},
        {"alle Umlaut-Escapes", "{\\rtf1 \\'f6\\'d6\\'e4\\'c4\\'fc\\'dc\\'df}", "öÖäÄüÜß"},
        {"Steuerwort endet am Umlaut", "{\\rtf1\\b\\'dcbung\\b0 }", "Übung"},
        {"weitere Zeichen der Codepage", "Preis 5\\'80", "Preis 5€"},
        {"Unicode mit Ersatzzeichen", "{\\rtf1 Stra\\u223?e \\u8364\\'80}", "Straße €"},
        {"zwei Absätze", "{\\rtf1 Zeile eins\\par\r\nZeile zwei\\par\r\n}", "Zeile eins Zeile zwei"},
        {"Formatgruppe behält Text", "{\\rtf1 {\\fs28 Titel} Text}", "Titel Text"},
        {"Semikolon wird Leerzeichen", "a;b", "a b"},
        {"Klartext wird nur getrimmt", "  schon Text  ", "schon Text"},
        {"leer wird ein Leerzeichen", "", " "},
        {"nur Markup", "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\pard\\par}", " "},
        {"maskierte Zeichen", "{\\rtf1 a\\\\b \\{c\\}}", "a\\b {c}"},
    };
    // clang-format on
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(RTFAlsText(f.rtf), f.text);
    }
}

TEST(FarbeAlsHTML, KleineHexziffernUndPlattformwerte)
{
    EXPECT_EQ(FarbeAlsHTML(QColor(255, 0, 0)), QStringLiteral("#ff0000"));
    EXPECT_EQ(FarbeAlsHTML(QColor(0x0a, 0xbc, 0xde)), QStringLiteral("#0abcde"));
    // Stored values hold red in the low byte.
    EXPECT_EQ(FarbeAlsHTML(quint32(11271930)), QStringLiteral("#fafeab"));
    // Read as ordinary RGB this value would be blue, so the case pins the byte order.
    EXPECT_EQ(FarbeAlsHTML(quint32(0x000000FF)), QStringLiteral("#ff0000"));
    // The way back: 13499130 is 0xCDFAFA, with blue CD on top and red FA in the low byte.
    EXPECT_EQ(FarbwertAusFarbe(QColor(0xfa, 0xfa, 0xcd)), quint32(13499130));
    // System colours come from the palette.
    EXPECT_EQ(FarbeAusFarbwert(0xFF00000Du), QGuiApplication::palette().color(QPalette::Highlight));
    // With FF in the top byte, the low byte selects a palette role and is no red value.
    EXPECT_EQ(FarbeAusFarbwert(0xFF000005u), QGuiApplication::palette().color(QPalette::Base));
}

TEST(Schuljahr, WechselImAugust)
{
    // clang-format off
    struct Fall { const char* name; QDate datum; int jahr; const char* text; };
    // The year turns between 31 July and 1 August: 2024-07-31 still belongs to 2023, the next day
    // to 2024.
    const Fall faelle[] = {
        {"Januar",      QDate(2025, 1, 15), 2024, "2024/25"},
        {"Ende Juli",   QDate(2024, 7, 31), 2023, "2023/24"},
        {"Anfang August", QDate(2024, 8, 1), 2024, "2024/25"},
        {"Dezember",    QDate(2009, 12, 31), 2009, "2009/10"},
    };
    // clang-format on
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // AktuellesSchuljahr takes no date and reads the clock, so the clock must be set first.
        tUhr::Setze(QDateTime(f.datum, QTime(12, 0)));
        EXPECT_EQ(AktuellesSchuljahr(), f.jahr);
        EXPECT_EQ(SchuljahrText(AktuellesSchuljahr()), QString::fromUtf8(f.text));
        // Without the release, later tests in this process would run on the fixed time.
        tUhr::Freigeben();
    }
}

TEST(TrennzeichenErmitteln, HaeufigstesInFesterReihenfolge)
{
    // clang-format off
    struct Fall { const char* name; QString zeile; QChar erwartet; };
    // The highest count wins: "a,b,c;d" has two commas against one semicolon. At equal counts a
    // fixed order decides, and a line without a separator gives the semicolon.
    const Fall faelle[] = {
        {"Semikolon",          "a;b;c",         ';'},
        {"Komma",              "a,b,c;d",       ','},
        {"Tabulator",          "a\tb\tc|d",     '\t'},
        {"Gleichstand: Semikolon vor Komma", "a;b,c", ';'},
        {"Gleichstand: Pipe vor Tab", "a\tb|c", '|'},
        {"keines",             "abc",           ';'},
    };
    // clang-format on
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(TrennzeichenErmitteln(f.zeile), f.erwartet);
    }
}
