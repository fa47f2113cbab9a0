/*
 * Writes a class table to a grade file in a temporary folder and reads it back, both as plain text
 * and encrypted, and compares the result with the extract that NotendateiAuszug takes from the
 * same table. Further tests check how the crypto status is derived from a file's name and first
 * bytes, and what the import and save functions return when they fail. Results are judged by the
 * returned tDateiErgebnis and by the files left on disk. The presenter serves as a witness that
 * these functions report through their return value and show no message themselves.
 */
#include "app/files/NotendateiDatei.h"
#include "app/files/NotendateiSchreiber.h"
#include "support/SkriptPresenter.h"
#include "support/TestDatei.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A class of 30 as the class table holds it: the mark column in front, raw
// headers with "//" parts, and the cells that are hard to write.
tTextTabelle Klasse30()
{
    tTextTabelle raster;
    // The empty first header is the mark column left of ID, and "D-Note//Deutsch" is a header that
    // the writer shortens to "D-Note".
    raster.Zeilen.append({"", "ID", "Name", "Vorname", "D-Niv", "D-Note//Deutsch", "E-Niv", "E-Note", "M-Niv", "M-Note",
                          "Prognose/05", "PE", "Bemerkung", "Varnik"});
    // The index runs modulo 10, and the factors 3 and 7 share no divisor with 10, so the three
    // mark columns walk through all ten values in different orders. Row i = 7 gets "3+" (7), "2"
    // (21 % 10 = 1) and "E" (49 % 10 = 9). The empty mark is part of the list on purpose, because
    // an empty cell has its own form in the file.
    const QStringList noten = {"1", "2", "3", "4", "5", "6", "2-", "3+", "", "E"};
    for (int i = 1; i <= 30; ++i) {
        // Every seventh first name contains quotes, PE has a semicolon and a line break, and every
        // fifth remark combines semicolon, line break and quotes. Each row fills all 14 columns of
        // the header.
        raster.Zeilen.append({i % 3 == 0 ? "X" : "", QString::number(1000 + i), QStringLiteral("Müller-%1").arg(i),
                              i % 7 == 0 ? QStringLiteral("Anna \"Ann\" Marie") : QStringLiteral("Jörg"),
                              i % 2 ? "G" : "E", noten.at(i % 10), i % 2 ? "E" : "G", noten.at((i * 3) % 10), "G",
                              noten.at((i * 7) % 10), i % 4 ? "MSA" : "ESA",
                              QStringLiteral("Defizit in D;E\r\nAusgleich über M"),
                              i % 5 ? QString() : QStringLiteral("a;b\r\n\"zitiert\""), "+"});
    }
    return raster;
}

// GoogleTest builds a new fixture for each test, so every test starts with its own folder and its
// own presenter.
class Notendatei : public tTestOrdner
{
protected:
    tSkriptPresenter m_skript;
};

} // namespace

TEST_F(Notendatei, KlasseVon30HinUndZurueck)
{
    const tTextTabelle raster = Klasse30();
    // The extract is what a file can hold: the columns from ID on, with shortened headers. The raw
    // table would not equal what is read back.
    const tTextTabelle erwartet = NotendateiAuszug(raster);
    ASSERT_EQ(erwartet.AnzahlDatensaetze(), 30);
    ASSERT_EQ(erwartet.Kopf().first(), "ID");

    // clang-format off
    struct Fall { const char* name; QString datei, passwort; int status; };
    // The unencrypted case passes an empty password for both writing and reading; the encrypted
    // case needs the same password both times.
    const Fall faelle[] = {
        {"unverschluesselt",                "klasse.qz4l", "",              NotendateiKrypto::KeineQz4c},
        {"verschluesselt",                  "klasse.qz4c", "Kennwört 1!",  NotendateiKrypto::Verschluesselt},
    };
    // clang-format on
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        ASSERT_TRUE(SchreibeNotendatei(Pfad(f.datei), raster, f.passwort));
        EXPECT_EQ(NotendateiStatus(Pfad(f.datei)), f.status);
        tTextTabelle gelesen;
        ASSERT_TRUE(LiesNotendatei(Pfad(f.datei), f.passwort, gelesen));
        EXPECT_EQ(gelesen, erwartet);
        // Opening twice works: the file on disk is never replaced by its plaintext.
        ASSERT_TRUE(LiesNotendatei(Pfad(f.datei), f.passwort, gelesen));
    }
    // The byte order mark comes first, the mark column is gone and "D-Note//Deutsch" has lost its
    // second part. The last record also ends with a line break.
    EXPECT_TRUE(Inhalt(Pfad("klasse.qz4l")).startsWith("\xEF\xBB\xBFID;Name;Vorname;D-Niv;D-Note;"));
    EXPECT_TRUE(Inhalt(Pfad("klasse.qz4l")).endsWith("+\r\n"));
    // The exact listing also proves that neither writing nor reading left a helper file in the
    // folder.
    EXPECT_EQ(Dateien(), (QStringList{"klasse.qz4c", "klasse.qz4l"}));
    EXPECT_TRUE(m_skript.Meldungen().isEmpty());
}

TEST_F(Notendatei, Kryptostatus)
{
    Schreibe(Pfad("klar.qz4c"), "\xEF\xBB\xBFID;Name;Vorname;D-Note\r\n");
    // The length is given because the text contains zero bytes, at which a plain literal would
    // end: 2 bytes of byte order mark plus 16 characters of 2 bytes each make 34.
    Schreibe(Pfad("klar16.QZ4C"), QByteArray("\xFF\xFEI\0D\0;\0N\0a\0m\0e\0;\0V\0o\0r\0n\0a\0m\0e\0;\0", 34));
    Schreibe(Pfad("ohneBom.qz4c"), "ID;Name;Vorname;\r\n");
    // Name and Vorname are swapped here. A readable text that does not begin with the expected
    // header therefore counts as encrypted.
    Schreibe(Pfad("andererKopf.qz4c"), "\xEF\xBB\xBFID;Vorname;Name;\r\n");
    Schreibe(Pfad("binaer.qz4c"), QByteArray("\x8c\x0d\x04\x09\x03\x08", 6));
    Schreibe(Pfad("klasse.qz4l"), "ID;Name;Vorname;\r\n");
    // clang-format off
    struct Fall { const char* name; QString datei; int status; };
    // A missing file and a different extension are reported as such. For a .qz4c file, in either
    // letter case, the start decides: "ID;Name;Vorname;" in UTF-8 with or without byte order mark,
    // or in UTF-16, means not encrypted, and other content means encrypted. klasse.qz4l has the
    // plain header too, yet its extension settles the answer.
    const Fall faelle[] = {
        {"fehlt",                 "fehlt.qz4c",       NotendateiKrypto::FehltDatei},
        {"andere Endung",         "klasse.qz4l",      NotendateiKrypto::KeineQz4c},
        {"Klartext mit BOM",      "klar.qz4c",        NotendateiKrypto::NichtVerschluesselt},
        {"UTF-16, Endung gross",  "klar16.QZ4C",      NotendateiKrypto::NichtVerschluesselt},
        {"ohne BOM",              "ohneBom.qz4c",     NotendateiKrypto::NichtVerschluesselt},
        {"anderer Kopf",          "andererKopf.qz4c", NotendateiKrypto::Verschluesselt},
        {"OpenPGP",               "binaer.qz4c",      NotendateiKrypto::Verschluesselt},
    };
    // clang-format on
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(NotendateiStatus(Pfad(f.datei)), f.status);
    }
}

TEST_F(Notendatei, FehlerLassenTabelleUndDateiInRuhe)
{
    const tTextTabelle vorher = Klasse30();
    // The quote before Muster is never closed, so the record runs to the end of the file.
    Schreibe(Pfad("offen.csv"), "ID;Name\r\n1;\"Muster\r\n");
    Schreibe(Pfad("leer.csv"), "");
    Schreibe(Pfad("text.xlsx"), "ID;Name\r\n");
    ASSERT_TRUE(SchreibeNotendatei(Pfad("klasse.qz4c"), vorher, "richtig"));

    // clang-format off
    struct Fall { const char* name; QString datei, passwort, titel, inhaltBeginn; };
    // inhaltBeginn holds only the start of the message. For the missing file the text after
    // "Fehlermeldung: " is left open. The \r separates the lines within a message.
    const Fall faelle[] = {
        {"offene Anfuehrung",  "offen.csv",    "",       "Datenimport",   "Datei: " + Pfad("offen.csv") + "\rFehlermeldung: Ungültiges Dateiformat"},
        {"leere Datei",        "leer.csv",     "",       "Datenimport",   "Datei: " + Pfad("leer.csv") + "\rFehlermeldung: File is empty"},
        {"fehlende Datei",     "fehlt.csv",    "",       "Datenimport",   "Datei: " + Pfad("fehlt.csv") + "\rFehlermeldung: "},
        {"keine Arbeitsmappe", "text.xlsx",    "",       "Datenimport",   "Datei: " + Pfad("text.xlsx") + "\rFehlermeldung: Die Datei ist keine gültige Excel-Arbeitsmappe (*.xlsx)."},
        {"falsches Kennwort",  "klasse.qz4c",  "falsch", "Entschlüsseln", "'" + Pfad("klasse.qz4c") + "' konnte nicht entschlüsselt werden!\rFehlermeldung: Kennwort falsch"},
    };
    // clang-format on
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        m_skript.Leeren();
        // The target starts out filled, so the comparison below would notice a table that was
        // emptied or partly overwritten before the error was found.
        tTextTabelle tabelle = vorher;
        const tDateiErgebnis e = LiesImportdatei(Pfad(f.datei), f.passwort, tabelle);
        EXPECT_FALSE(e);
        EXPECT_EQ(tabelle, vorher);
        // The row with the wrong password shows that a title set in the result wins over the
        // default passed here.
        EXPECT_EQ(e.TitelOder("Datenimport"), f.titel);
        EXPECT_TRUE(e.Inhalt.startsWith(f.inhaltBeginn)) << e.Inhalt.toStdString();
    }

    // A save that cannot complete says so.
    QDir(m_ordner.path()).mkdir("ordner.qz4l");
    // A directory already bears the target's name, so the file cannot be put in its place.
    const tDateiErgebnis e = SchreibeNotendatei(Pfad("ordner.qz4l"), vorher, "");
    EXPECT_FALSE(e);
    EXPECT_EQ(e.Titel, "Notendatei speichern");
    EXPECT_EQ(e.Anweisung, "Fehler beim Speichern");
    EXPECT_TRUE(m_skript.Meldungen().isEmpty());
}
