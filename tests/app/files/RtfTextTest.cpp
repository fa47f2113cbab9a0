/*
 * Checks the conversion of RTF fields to one line of plain text. Markup, font tables and generator
 * groups vanish, while text in formatting groups stays. Paragraph ends and semicolons become
 * blanks, and the result is trimmed; if nothing is left, it is a single blank.
 */
#include "app/files/RtfText.h"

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
