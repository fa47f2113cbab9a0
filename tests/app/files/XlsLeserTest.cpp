/*
 * Tests the .xls import at three depths: the reply parser on hand-written protocol text, the
 * import with shell scripts in place of the helper, and the import with the configured helper on
 * stored malformed workbooks. The protocol tests need neither file nor process. The import tests
 * are skipped when XlsLesbar() is false. They pass in a copy of Vorher and require a failed
 * result, an expected message and an unchanged table.
 */
#include "app/files/NotendateiDatei.h"
#include "app/files/TabellenkalkulationLeser.h"
#include "app/files/XlsLeser.h"
#include "app/files/XlsProtokoll.h"
#include "support/Eingesetzt.h"
#include "support/TestDatei.h"
#include "support/TestPfade.h"

#include <QDir>
#include <QElapsedTimer>
#include <gtest/gtest.h>

// The old .xls format is read by a helper process because the library behind
// it crashes on malformed files. Whatever the helper does, the program gets
// a table or a German message, and a failed import leaves the table alone.

using namespace XlsProtokoll;

TEST(XlsProtokoll, NurVollstaendigeWohlgeformteAntworten)
{
    // The header comes from the protocol code itself, so a rejected case fails because of the line
    // under test and not because of a mistyped header. Only "ohne Kopf" leaves it out.
    const QByteArray kopf = KopfZeile();
    // clang-format off
    struct Fall { const char* name; QByteArray ausgabe; bool vollstaendig; tFehler fehler; qsizetype zellen; };
    // A reply counts only as a whole: header, cells in rising order without duplicates, then ENDE
    // with the right count or a known FEHLER word. A rejected reply gives no cells at all: one
    // good cell without ENDE yields 0, not 1. Column 255 is accepted and 256 is not; row 65536 is
    // refused too. The final line needs its line break, because "ENDE 1" without one could be a
    // cut-off "ENDE 12".
    const Fall faelle[] = {
        {"leeres Blatt",             kopf + "ENDE 0\n",                                  true,  tFehler::Keiner, 0},
        {"zwei Zellen",              kopf + "Z 0 0 T a\nZ 3 255 N 2.5\nENDE 2\n",         true,  tFehler::Keiner, 2},
        {"gemeldeter Fehler",        kopf + "FEHLER KENNWORT\n",                         true,  tFehler::Kennwort, 0},
        {"unbekannter Fehler",       kopf + "FEHLER IRGENDWAS\n",                        false, tFehler::Keiner, 0},
        {"ohne Kopf",                "Z 0 0 T a\nENDE 1\n",                              false, tFehler::Keiner, 0},
        {"abgebrochen",              kopf + "Z 0 0 T a\n",                               false, tFehler::Keiner, 0},
        {"letzte Zeile unvollendet", kopf + "Z 0 0 T a\nENDE 1",                         false, tFehler::Keiner, 0},
        {"Anzahl stimmt nicht",      kopf + "Z 0 0 T a\nENDE 2\n",                       false, tFehler::Keiner, 0},
        {"Zellen rückwärts",         kopf + "Z 1 0 T a\nZ 0 0 T b\nENDE 2\n",            false, tFehler::Keiner, 0},
        {"Zelle doppelt",            kopf + "Z 0 0 T a\nZ 0 0 T b\nENDE 2\n",            false, tFehler::Keiner, 0},
        {"Spalte 256",               kopf + "Z 0 256 T a\nENDE 1\n",                     false, tFehler::Keiner, 0},
        {"Zeile 65536",              kopf + "Z 65536 0 T a\nENDE 1\n",                   false, tFehler::Keiner, 0},
        {"negative Zeile",           kopf + "Z -1 0 T a\nENDE 1\n",                      false, tFehler::Keiner, 0},
        {"unbekannte Art",           kopf + "Z 0 0 X a\nENDE 1\n",                       false, tFehler::Keiner, 0},
        {"kaputte Maskierung",       kopf + "Z 0 0 T a\\x\nENDE 1\n",                    false, tFehler::Keiner, 0},
        {"Fehler nach Zellen",       kopf + "Z 0 0 T a\nFEHLER KENNWORT\n",              false, tFehler::Keiner, 0},
    };
    // clang-format on
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const tAntwort antwort = LiesAntwort(f.ausgabe);
        // Both fields matter. A reported KENNWORT is a complete reply that carries an error, while
        // a broken reply is incomplete with Fehler still at Keiner, so Fehler alone does not show
        // that a reply can be used.
        EXPECT_EQ(antwort.Vollstaendig, f.vollstaendig);
        EXPECT_EQ(antwort.Fehler, f.fehler);
        EXPECT_EQ(antwort.Zellen.size(), f.zellen);
    }
}

TEST(XlsProtokoll, TexteKommenUnveraendertZurueck)
{
    // The value holds what a line-based, blank-separated format loses first: a line break, a
    // backslash, two blanks in a row and a blank at the end. ZellZeile has to mask them so that
    // LiesAntwort gives back the identical text.
    const tZelle zelle{7, 3, tArt::Text, QStringLiteral("Zeile 1\r\nZeile 2 mit \\ und  zwei Blanks ")};
    const tAntwort antwort = LiesAntwort(KopfZeile() + ZellZeile(zelle) + EndZeile(1));
    // These two must be ASSERT, since the lines below index Zellen[0], which does not exist after
    // a rejected reply.
    ASSERT_TRUE(antwort.Vollstaendig);
    ASSERT_EQ(antwort.Zellen.size(), 1);
    EXPECT_EQ(antwort.Zellen[0].Zeile, 7u);
    EXPECT_EQ(antwort.Zellen[0].Spalte, 3u);
    EXPECT_EQ(antwort.Zellen[0].Wert, zelle.Wert);
}

namespace {

// Has content on purpose: an import that merely empties the table on failure would go unnoticed
// with an empty one.
const tTextTabelle Vorher{{{"bleibt"}, {"wie es war"}}};

class XlsLeser : public tTestOrdner
{
protected:
    // An executable shell script standing in for the helper.
    QString Skript(const QString& Name, const QByteArray& Befehle)
    {
        const QString pfad = Pfad(Name);
        Schreibe(pfad, "#!/bin/sh\n" + Befehle + "\n");
        // This replaces the whole permission set. The execute bit lets the script be started
        // directly and the read bit lets the shell load it. Without a write bit the file cannot
        // normally be written again, so each script needs its own name.
        QFile(pfad).setPermissions(QFile::ReadOwner | QFile::ExeOwner);
        return pfad;
    }
};

} // namespace

TEST_F(XlsLeser, VersagtDasHilfsprogrammBleibtDieTabelle)
{
    if (!XlsLesbar())
        GTEST_SKIP() << "ohne FreeXL gebaut";
    const QString mappe = Pfad("noten.xls");
    // The scripts ignore their arguments, so the content of the workbook does not influence the
    // outcome.
    Schreibe(mappe, "egal");
    // clang-format off
    struct Fall { const char* name; QString programm; int zeitgrenzeMs; QString fehler; };
    // Each script fails in its own way. "getoetet" delivers a valid header and a cell before it
    // dies, and that partial output must not count. "unsinn" exits with 0, so only the protocol
    // check can catch it. "haengt" has a limit of 300 ms, which the message gives as one second;
    // the others get 15 s so that the time limit does not hide their real error. exec replaces the
    // shell, so ending the process ends sleep or yes itself and leaves no child behind.
    const Fall faelle[] = {
        {"stürzt ab",          Skript("absturz", "kill -SEGV $$"), 15000,
         "Die MS-Excel-Datei (*.xls) ist beschädigt: Das Lesen der Datei ist abgebrochen."},
        {"wird getötet",       Skript("getoetet", "printf 'QZ4XLS 1\\nZ 0 0 T a\\n'; kill -KILL $$"), 15000,
         "Die MS-Excel-Datei (*.xls) ist beschädigt: Das Lesen der Datei ist abgebrochen."},
        {"endet mit Fehler",   Skript("status", "exit 1"), 15000,
         "Die MS-Excel-Datei (*.xls) ist beschädigt: Das Lesen der Datei ist abgebrochen."},
        {"liefert Unsinn",     Skript("unsinn", "echo 'ID;Name'"), 15000,
         "Die MS-Excel-Datei (*.xls) ist beschädigt: Das Lesen der Datei lieferte keine gültigen Zellen."},
        {"hängt",              Skript("haengt", "exec sleep 30"), 300,
         "Die MS-Excel-Datei (*.xls) ist zu groß oder beschädigt: Sie ließ sich nicht in einer Sekunde lesen."},
        {"schreibt ohne Ende", Skript("endlos", "exec yes 'Z 0 0 T aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa'"), 15000,
         "Die MS-Excel-Datei (*.xls) ist zu groß: Ihr erstes Tabellenblatt enthält mehr als 128 MB Text."},
        {"fehlt",              Pfad("gibtsnicht"), 15000,
         "Das Hilfsprogramm zum Lesen von MS-Excel-Dateien (*.xls) lässt sich nicht starten:\r" + Pfad("gibtsnicht")},
    };
    // clang-format on
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const tXlsHilfsprogramm hilfsprogramm{f.programm, f.zeitgrenzeMs};
        // hilfsprogramm is declared first and therefore outlives the object that puts it in place
        // for this pass.
        tEingesetzt<const tXlsHilfsprogramm> eingesetzt(XlsHilfsprogramm(), hilfsprogramm);
        // A fresh copy for each case, so damage done by one case cannot spill over into the next.
        tTextTabelle tabelle = Vorher;
        const tDateiErgebnis ergebnis = LiesImportdatei(mappe, {}, tabelle);
        EXPECT_FALSE(ergebnis);
        EXPECT_EQ(ergebnis.Grund, f.fehler);
        EXPECT_EQ(tabelle, Vorher);
    }
}

TEST_F(XlsLeser, GefundeneEingaben)
{
    if (!XlsLesbar())
        GTEST_SKIP() << "ohne FreeXL gebaut";
    // What a malformed file gives depends on how far the library gets before
    // it stumbles; with the sanitizers it stops at the first bad access.
    const QStringList erlaubt{TabellenkalkulationFehler::KeinTabellenblatt,
                              "Die Datei ist keine gültige MS-Excel-Datei (*.xls).",
                              "Die MS-Excel-Datei (*.xls) ist beschädigt: Das Lesen der Datei ist abgebrochen."};
    // Every workbook that ever broke the library, as fuzzing adds them.
    const QDir funde(DatenPfad(QStringLiteral("fuzz-regress")));
    const QStringList dateien = funde.entryList({QStringLiteral("*.xls")}, QDir::Files);
    // Guards against a missing or empty folder, with which the loop below would pass without
    // having tested anything.
    ASSERT_GE(dateien.size(), 5);
    for (const QString& datei : dateien) {
        SCOPED_TRACE(datei.toStdString());
        tTextTabelle tabelle = Vorher;
        QElapsedTimer uhr;
        uhr.start();
        const tDateiErgebnis ergebnis = LiesImportdatei(funde.filePath(datei), {}, tabelle);
        // Measured after the call has returned, so this reports an import that took too long but
        // cannot break off one that hangs.
        EXPECT_LT(uhr.elapsed(), 20000);
        EXPECT_FALSE(ergebnis);
        EXPECT_TRUE(erlaubt.contains(ergebnis.Grund)) << ergebnis.Grund.toStdString();
        EXPECT_EQ(tabelle, Vorher);
    }
    // The loop accepts any of three messages. For this workbook only the crash message will do,
    // which ties the crash path to a real file and not just to a script that kills itself.
    const tTabellenkalkulationErgebnis absturz = LiesXls(DatenPfad(QStringLiteral("fuzz-regress/xls-segv.xls")));
    EXPECT_EQ(absturz.Fehler, "Die MS-Excel-Datei (*.xls) ist beschädigt: Das Lesen der Datei ist abgebrochen.");
}
