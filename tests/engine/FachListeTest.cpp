/*
 * Covers the small text and number helpers of the engine: finding the separator of a list,
 * searching and removing subject codes, joining texts, reading and improving grades, and the
 * bounds of the set type. The functions keep no state between calls, so the tests are mostly
 * tables of input and expected output. Several rows fix behaviour that is easy to break by tidying
 * up, such as the different treatment of upper and lower case in search and removal.
 */
#include "engine/FachListe.h"
#include "engine/Menge.h"
#include "engine/Note.h"
#include "engine/TextAnhaengen.h"

#include "QStringDruck.h"

#include <gtest/gtest.h>

namespace {

// The most frequent separator wins. With equal counts the order is semicolon, comma, pipe, tab,
// and a text without any of them gives a semicolon.
TEST(FachListe, TrennzeichenErmitteln)
{
    struct tFall
    {
        const char* Name;
        const char* Liste;
        char16_t Erwartet;
    };
    // clang-format off
    const tFall Faelle[] = {
        {"Gleichstand, ; zuerst",  "A;B,C",   u';'},
        {"Pipe am haeufigsten",    "A|B|C,D", u'|'},
        {"Tabulator",              "A\tB\tC", u'\t'},
        {"keines",                 "ABC",     u';'},
        {"leer",                   "",        u';'},
        {"Komma vor Pipe",         "A,B|C",   u','},
    };
    // clang-format on
    for (const tFall& F : Faelle) {
        SCOPED_TRACE(F.Name);
        EXPECT_EQ(TrennzeichenErmitteln(QString::fromUtf8(F.Liste)), QChar(F.Erwartet));
    }
}

// The two functions compare differently: the search ignores case, the removal does not. So "wpu"
// is found in "D,WPU,M", yet removing it leaves the list unchanged.
TEST(FachListe, EnthaltenUndLoeschen)
{
    struct tFall
    {
        const char* Name;
        const char* FK;
        const char* Liste;
        bool Enthalten;
        const char* NachLoeschen;
    };
    // clang-format off
    const tFall Faelle[] = {
        {"Gross-/Kleinschreibung egal",  "wpu", "D,WPU,M", true,  "D,WPU,M"},
        {"exakt geloescht",              "WPU", "D,WPU,M", true,  "D,M"},
        {"Teilwort zaehlt nicht",        "WP",  "D,WPU,M", false, "D,WPU,M"},
        {"erstes Element",               "D",   "D;E;M",   true,  "E;M"},
        {"letztes Element",              "M",   "D|E|M",   true,  "D|E"},
        {"mehrfach vorhanden",           "E",   "E,D,E",   true,  "D"},
        {"einziges Element",             "F6",  "F6",      true,  ""},
        {"leere Liste",                  "F6",  "",        false, ""},
        {"Teilwort vor Treffer",         "L6",  "L60,L6",  true,  "L60"},
    };
    // clang-format on
    for (const tFall& F : Faelle) {
        SCOPED_TRACE(F.Name);
        const QString FK = QString::fromUtf8(F.FK);
        const QString Liste = QString::fromUtf8(F.Liste);
        EXPECT_EQ(IsFKInFachListe(FK, Liste), F.Enthalten);
        // The separator is taken from the list itself, so "D;E;M" without D stays "E;M". Whole
        // elements are compared and every match goes: "E,D,E" becomes "D", and "L60" survives the
        // removal of "L6".
        EXPECT_EQ(LoescheFKAusFachListe(FK, Liste), QString::fromUtf8(F.NachLoeschen));
    }
}

// The check for duplicates looks for a substring, not a list element: "WP" counts as present in
// "E,WPU" and is not added. Trimming comes before the test for emptiness, so a blank second text
// adds no separator.
TEST(TextAnhaengen, Regeln)
{
    struct tFall
    {
        const char* Name;
        const char* A;
        const char* B;
        bool OhneDoppelte;
        bool Trimmen;
        const char* Erwartet;
    };
    // clang-format off
    const tFall Faelle[] = {
        {"normal",                          "D",     "M",   false, false, "D,M"},
        {"A leer",                          "",      "M",   true,  false, "M"},
        {"B leer",                          "D",     "",    true,  false, "D"},
        {"Teilwort gilt als vorhanden",     "E,WPU", "WP",  true,  false, "E,WPU"},
        {"Duplikat erlaubt",                "E,WPU", "WP",  false, false, "E,WPU,WP"},
        {"getrimmt",                        " D ",   " M ", false, true,  "D,M"},
        {"getrimmt leer ohne Trenner",      " D ",   "  ",  false, true,  "D"},
        {"ungetrimmt",                      "D ",    " M",  false, false, "D , M"},
    };
    // clang-format on
    for (const tFall& F : Faelle) {
        SCOPED_TRACE(F.Name);
        EXPECT_EQ(TextAnhaengen(QString::fromUtf8(F.A), QString::fromUtf8(F.B), QStringLiteral(","), F.OhneDoppelte,
                                F.Trimmen),
                  QString::fromUtf8(F.Erwartet));
    }
}

TEST(Note, GradwertUndVerbesserung)
{
    struct tFall
    {
        const char* Note;
        int Wert;
    };
    // The first character alone decides: "2-" is 2 and "1+" is 1. Anything outside 1 to 6 there
    // gives -1, including a leading blank, which is not skipped.
    const tFall Faelle[] = {{"2-", 2}, {"6", 6}, {"1+", 1}, {"0", -1}, {"", -1}, {"E", -1}, {"7", -1}, {" 3", -1}};
    for (const tFall& F : Faelle) {
        SCOPED_TRACE(F.Note);
        EXPECT_EQ(NoteToFGNote(QString::fromUtf8(F.Note)), F.Wert);
    }

    // Improving a grade lowers the number by one. It stops at 1, and -1, the mark for no grade,
    // must not be turned into a value.
    int Wert = 5;
    VerbessereNote(Wert);
    EXPECT_EQ(Wert, 4);
    Wert = 1;
    VerbessereNote(Wert);
    EXPECT_EQ(Wert, 1);
    Wert = -1;
    VerbessereNote(Wert);
    EXPECT_EQ(Wert, -1);
}

// The set holds the numbers 0 to 255. Asking for -1 or 256 is allowed and answers false.
TEST(Menge, Grenzen)
{
    tNoten Noten{5, 6};
    EXPECT_TRUE(Noten.Enthaelt(5));
    EXPECT_FALSE(Noten.Enthaelt(4));
    EXPECT_FALSE(Noten.Enthaelt(-1));
    EXPECT_FALSE(Noten.Enthaelt(256));
    tFachMenge Zeilen;
    EXPECT_TRUE(Zeilen.IstLeer());
    Zeilen.Hinzufuegen(27);
    Zeilen.Hinzufuegen(255);
    Zeilen.Hinzufuegen(300);
    // Three insertions but two members: 300 lies outside the range and is ignored without an
    // error.
    EXPECT_EQ(Zeilen.Anzahl(), 2);
    Zeilen.Entfernen(27);
    EXPECT_FALSE(Zeilen.Enthaelt(27));
    EXPECT_TRUE(Zeilen.Enthaelt(255));
}

} // namespace

// A higher count beats the fixed order: in "a,b,c;d" two commas win over one semicolon, although
// the semicolon would win a tie.
TEST(TrennzeichenErmitteln, HaeufigstesInFesterReihenfolge)
{
    // clang-format off
    struct Fall { const char* name; QString zeile; QChar erwartet; };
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
