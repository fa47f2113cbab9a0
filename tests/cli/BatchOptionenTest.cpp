/*
 * Hands argument lists to LiesBatchOptionen and checks the tBatchAufruf that comes back, without
 * starting a process. An accepted list must fill the optional Optionen, a rejected one must leave
 * it empty and put a German message in Fehler. Each test runs a table of cases through one loop,
 * so a new case is usually just a new row. The second test ends with accepted calls for options
 * that the first table does not cover.
 */
#include "cli/BatchOptionen.h"

#include <gtest/gtest.h>

TEST(BatchOptionen, GueltigeAufrufe)
{
    using F = tBatchOptionen::tFormat;
    // clang-format off
    struct Fall { const char* name; QStringList args; int pruefOrd; int schuljahr; int halbjahr; QString jg; bool beratung; int reihenfolge; bool lb; F format; QString ausgabe; };
    // The columns hold what the parser must make of the text, not the text itself: "05" becomes
    // PruefOrdID 0 and "20" becomes 1, so a call without the option needs -1 to stay distinct from
    // "05". Likewise "ab" becomes Reihenfolge 1, and year and half-year are 0 when not given.
    const Fall faelle[] = {
        {"Vorgaben",          {"k.qz4l"},                                              -1, 0,    0, "",   false, 0, false, F::Tabelle,    ""},
        {"alles gesetzt",     {"--pruefordnung", "20", "--schuljahr", "2024", "--halbjahr", "2", "--jahrgang", "09",
                               "--beratung", "--reihenfolge", "ab", "--lb-noten", "--format", "json", "-o", "a.json", "k.csv"},
                                                                                         1, 2024, 2, "09", true,  1, true,  F::Json,       "a.json"},
        {"mit Gleichheit",    {"--pruefordnung=05", "--format=notendatei", "--ausgabe=x.qz4c", "k.qz4l"},
                                                                                         0, 0,    0, "",   false, 0, false, F::Notendatei, "x.qz4c"},
        {"Datei nach --",     {"--format", "text", "--", "-seltsam.csv"},                -1, 0,    0, "",   false, 0, false, F::Text,       ""},
    };
    // clang-format on
    for (const Fall& f : faelle) {
        // The checks below are the same for each row; the trace adds the row's name to a failure
        // message.
        SCOPED_TRACE(f.name);
        const tBatchAufruf a = LiesBatchOptionen(f.args);
        // This has to be an ASSERT, since the next line dereferences the optional. A failure
        // leaves the whole test, so later rows are not run.
        ASSERT_TRUE(a.Optionen.has_value()) << a.Fehler.toStdString();
        const tBatchOptionen& o = *a.Optionen;
        EXPECT_EQ(o.PruefOrdID, f.pruefOrd);
        EXPECT_EQ(o.Schuljahr, f.schuljahr);
        EXPECT_EQ(o.Halbjahr, f.halbjahr);
        EXPECT_EQ(o.Jahrgang, f.jg);
        EXPECT_EQ(o.Beratung, f.beratung);
        EXPECT_EQ(o.Reihenfolge, f.reihenfolge);
        EXPECT_EQ(o.LBNoten, f.lb);
        EXPECT_EQ(o.Format, f.format);
        EXPECT_EQ(o.Ausgabe, f.ausgabe);
        // The rows carry no expected file name, so only its presence is checked. In the last row
        // "-seltsam.csv" must count as the file because "--" ends the options; read as an option
        // it would have no file left.
        EXPECT_FALSE(o.Datei.isEmpty());
    }
}

TEST(BatchOptionen, AufruffehlerAufDeutsch)
{
    // clang-format off
    struct Fall { const char* name; QStringList args; QString fehler; };
    // The messages are compared as a whole, so a change of wording or punctuation in the parser
    // has to be made here too. The rows also mark the edges of the accepted values: "05" and "20"
    // are regulations but "2005" is not, and a year group needs both digits, "09" instead of "9".
    const Fall faelle[] = {
        {"keine Datei",         {"--beratung"},                          "Keine Notentabelle angegeben"},
        {"zwei Dateien",        {"a.qz4l", "b.qz4l"},                    "Nur eine Notentabelle erlaubt, angegeben: a.qz4l, b.qz4l"},
        {"unbekannte Option",   {"--schnell", "a.qz4l"},                 "Unbekannte Option: --schnell"},
        {"Wert fehlt",          {"a.qz4l", "--format"},                  "Für --format fehlt der Wert"},
        {"falsches Format",     {"--format", "xml", "a.qz4l"},           "Ungültiger Wert für --format: 'xml'"},
        {"falsche Ordnung",     {"--pruefordnung", "2005", "a.qz4l"},    "Ungültiger Wert für --pruefordnung: '2005'"},
        {"Jahrgang einstellig", {"--jahrgang", "9", "a.qz4l"},           "Ungültiger Wert für --jahrgang: '9'"},
        {"Halbjahr 3",          {"--halbjahr", "3", "a.qz4l"},           "Ungültiger Wert für --halbjahr: '3'"},
        {"Schuljahr kurz",      {"--schuljahr", "24", "a.qz4l"},         "Ungültiger Wert für --schuljahr: '24'"},
        {"Vorlage ohne Ziel",   {"--vorlage", "b.odt", "a.qz4l"},        "Mit --vorlage genau eines von --pdf oder --dokumente angeben"},
        {"Ziel ohne Vorlage",   {"--pdf", "b.pdf", "a.qz4l"},            "--pdf und --dokumente gelten nur mit --vorlage"},
        {"Dokumente ohne Host", {"--vorlage", "b.odt", "--dokumente", "a.qz4l"}, "--dokumente gilt nur mit --datenbank oder --zentral"},
        {"beide Ziele",         {"--vorlage", "b.odt", "--dokumente", "--pdf", "b.pdf", "--datenbank", "d.udl", "--benutzer", "x", "--klasse", "10a"},
                                                                         "Mit --vorlage genau eines von --pdf oder --dokumente angeben"},
        {"mit Zurückschreiben", {"--vorlage", "b.odt", "--pdf", "b.pdf", "--datenbank", "d.udl", "--benutzer", "x", "--klasse", "10a", "--zurueckschreiben"},
                                                                         "--vorlage und --zurueckschreiben gehören in getrennte Aufrufe"},
        {"überschreiben?",      {"--ueberschreiben", "vielleicht", "a.qz4l"}, "Ungültiger Wert für --ueberschreiben: 'vielleicht'"},
    };
    // clang-format on
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const tBatchAufruf a = LiesBatchOptionen(f.args);
        // EXPECT is enough here because the optional is not dereferenced; one wrong row does not
        // keep the others from being checked.
        EXPECT_FALSE(a.Optionen.has_value());
        EXPECT_EQ(a.Fehler, f.fehler);
    }
    // Checking a template is a complete call of its own: no grade file is given, although the
    // first row above fails for exactly that.
    const tBatchAufruf pruefen = LiesBatchOptionen({"--pruefe-vorlage", "b.odt"});
    ASSERT_TRUE(pruefen.Optionen.has_value()) << pruefen.Fehler.toStdString();
    EXPECT_EQ(pruefen.Optionen->PruefeVorlage, "b.odt");
    // The counterpart of the row "Dokumente ohne Host": with a database named, --dokumente is
    // accepted, and no grade file is needed.
    const tBatchAufruf briefe =
        LiesBatchOptionen({"--datenbank", "d.udl", "--benutzer", "x", "--alle-klassen", "--vorlage", "b.odt",
                           "--dokumente", "--ueberschreiben=ja", "--dokumente-zuordnung", "S:\\=/srv"});
    ASSERT_TRUE(briefe.Optionen.has_value()) << briefe.Fehler.toStdString();
    EXPECT_TRUE(briefe.Optionen->Dokumente && briefe.Optionen->Ueberschreiben);
    // The literal stands for S:\=/srv. The parser must hand on the mapping whole, with its own "="
    // still in it.
    EXPECT_EQ(briefe.Optionen->DokumentenZuordnung, "S:\\=/srv");
    const tBatchAufruf hilfe = LiesBatchOptionen({"--hilfe"});
    ASSERT_TRUE(hilfe.Optionen.has_value());
    EXPECT_TRUE(hilfe.Optionen->Hilfe);
}
