/*
 * Checks how a single analysis is written to a .pea file and read back, how a start file is
 * opened, and how results are exported as JSON. Saving asks for a path first and then for a name,
 * so both answers are queued before the action is called. Reading takes its path from the argument
 * or, without one, from the file dialog. The failure tests compare the bytes on disk afterwards,
 * because a save that fails must leave the old file as it was.
 */
#include "EinzelAnalyseFixture.h"

#include "app/files/DateiSperre.h"
#include "single/EinzelAnalyseDatei.h"
#include "support/FehlerGeraet.h"
#include "support/SkriptDateiAuswahl.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

// The single-analysis file and the start file.

namespace {

QByteArray Inhalt(const QString& Pfad)
{
    QFile f(Pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Replaces any former content. A failed assertion here leaves only this helper, not the calling
// test.
void Schreibe(const QString& Pfad, const QByteArray& Daten)
{
    QFile f(Pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(Daten);
}

} // namespace

using tEinzelAnalyseDateiTest = tEinzelAnalyseFixture;

TEST_F(tEinzelAnalyseDateiTest, HinUndZurueckBehaeltDenNamen)
{
    tSkriptDateiAuswahl dateien;
    OeffneZeile(1);
    A->ManuellZuordnen(pMSA);
    A->SetzeKommentar("Zeile eins\n\nZeile zwei");
    // A copy, not a reference: opening another student below replaces the results held by the
    // analysis.
    const TPrognoseErgebnisse vorher = A->Ergebnisse();
    const QString pfad = Ordner.filePath("hannah.pea");
    dateien.Antworte(pfad);
    // The blank before the comma must not end up in the file, which is why the surname is expected
    // without it.
    Eingaben.Antworten = {"Petrović , Hannah"};
    ASSERT_TRUE(A->Action_EinzelAnalyseSpeichern());
    // The suggested file name is built from the opened student, since the new name is only asked
    // for after the path.
    EXPECT_EQ(dateien.Dialoge().first().Pfad, Ordner.filePath("Einzelanalyse_Albrecht_Amelie.pea"));
    EXPECT_EQ(dateien.Dialoge().first().Filter, QStringList({"Einzelanalyse-Dateien (*.pea)"}));
    EXPECT_EQ(Eingaben.Fragen, QStringList({"Einzelanalyse speichern | Nachname, Vorname: | Albrecht, Amelie"}));
    const QByteArray bytes = Inhalt(pfad);
    // The name contains a letter outside Latin-1, so the file starts with the UTF-8 byte order
    // mark.
    ASSERT_TRUE(bytes.startsWith("\xEF\xBB\xBF~Nachname:Petrovi\xC4\x87\r\n~Vorname:Hannah\r\n~KLWID:0\r\n"));

    // Read back into a fresh analysis of another student.
    OeffneZeile(5);
    dateien.Antworte(pfad);
    ASSERT_TRUE(A->Action_EinzelAnalyseEinlesen());
    const TPrognoseErgebnisse& nachher = A->Ergebnisse();
    EXPECT_EQ(nachher.Nachname, "Petrović");
    EXPECT_EQ(nachher.Vorname, "Hannah");
    EXPECT_EQ(nachher.sFaecherLeistung, vorher.sFaecherLeistung);
    EXPECT_EQ(nachher.KLWErgebnisse[0].Prognose, pMSA);
    EXPECT_EQ(A->Kommentar(), "Zeile eins\rZeile zwei"); // empty lines are dropped
    // The grade comes from the file and not from row 5, which was open just before.
    EXPECT_EQ(A->Zelle(GitterZeile("M"), esNo), "2");
    // A result in the file: no question to calculate.
    EXPECT_TRUE(Meldungen.Meldungen().isEmpty());
}

TEST_F(tEinzelAnalyseDateiTest, KodierungNachInhalt)
{
    tEinzelAnalyseDatei d;
    d.Nachname = "Müller";
    d.Vorname = "Jörg";
    // Every character fits Latin-1, so ü is the single byte FC and there is no byte order mark.
    EXPECT_TRUE(EinzelAnalyseDateiInhalt(d).startsWith("~Nachname:M\xFCller\r\n~Vorname:J\xF6rg\r\n"));
    // One letter beyond Latin-1 turns the whole file into UTF-8: ć becomes the two bytes C4 87.
    d.Nachname = "Petrović";
    EXPECT_TRUE(EinzelAnalyseDateiInhalt(d).startsWith("\xEF\xBB\xBF~Nachname:Petrovi\xC4\x87"));
}

TEST_F(tEinzelAnalyseDateiTest, KopfUndVersion)
{
    // clang-format off
    struct Fall { const char* name; QStringList Zeilen; int Angezeigt; int KLWID; tPrognose Prognose; const char* Doku; };
    // An unknown number such as 7 falls back to the version shown, 1 here, while text that is no
    // number gives 0. In the last case the lines after ~Prognoseergebnis: are documentation, even
    // one that looks like a header; the blank line is dropped, the indentation kept. ~Kommentar:
    // ends the documentation, and the ~KLWID:1 behind it no longer sets the version, which stays
    // 0.
    const Fall faelle[] = {
        {"Zahl 7: gezeigte Version", {"~KLWID:7", "~Prognose:MSA"},   1, 1, pMSA, ""},
        {"keine Zahl: Version 0",    {"~KLWID:abc", "~Prognose:ESA"}, 1, 0, pESA, ""},
        {"Version 1",                {"~KLWID:1"},                    0, 1, pND,  ""},
        {"Kopf nur vor der Doku",    {"~Prognose:EESA", "~Prognoseergebnis:", "~Prognose:MSAQ", "", "  zwei  ", "~Kommentar:", "~KLWID:1"},
                                                                      0, 0, pEESA, "~Prognose:MSAQ\r  zwei  "},
    };
    // clang-format on
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const tEinzelAnalyseDatei d = LiesEinzelAnalyseZeilen(f.Zeilen, f.Angezeigt);
        EXPECT_EQ(d.KLWID, f.KLWID);
        EXPECT_EQ(d.Prognose, f.Prognose);
        EXPECT_EQ(d.Doku, f.Doku);
    }
}

TEST_F(tEinzelAnalyseDateiTest, OhneErgebnisDieFrageNachDerBerechnung)
{
    // A folder with "~" and "#" in its name: shown as it is, no details, no radio buttons.
    ASSERT_TRUE(QDir(Ordner.path()).mkdir("Kurs~9#b"));
    const QString pfad = Ordner.filePath("Kurs~9#b/ohne.pea");
    // Grades are present but the forecast is n.d., and that is what makes the import ask whether
    // to calculate.
    Schreibe(pfad, "~Nachname:Meier\r\n~Vorname:Lea\r\n~KLWID:1\r\n~Leistungsdaten:D|G|3|~E|E|4|~M|E|3|~\r\n"
                   "~Prognose:n.d.\r\n~Prognoseergebnis:\r\n~Kommentar:\r\n");
    OeffneLeer();
    Meldungen.Antworte(MeldungsErgebnis::Ja);
    ASSERT_TRUE(A->Action_EinzelAnalyseEinlesen(pfad));
    ASSERT_EQ(Meldungen.Meldungen().size(), 1);
    const tMeldung& m = Meldungen.Letzte();
    EXPECT_EQ(m.Titel, "Einzelanalyse Import");
    EXPECT_EQ(m.Anweisung, "Prognose berechnen?");
    EXPECT_EQ(m.AnzeigeInhalt, "Das Notenbild aus " + pfad +
                                   " wurde eingelesen. Soll die Prognose für dieses Notenbild berechnet werden?");
    EXPECT_TRUE(m.Details.isEmpty());
    EXPECT_TRUE(m.RadioButtons.isEmpty());
    EXPECT_EQ(m.Icon, miFrage);
    // Calculated under the file's version, in the single mode's caption.
    EXPECT_EQ(A->AngezeigteVersion(), 1);
    EXPECT_EQ(A->Rechner().PruefOrdID(), 1);
    // Index 1 belongs to the version with ~KLWID:1; the result is stored there.
    EXPECT_NE(A->Ergebnisse().KLWErgebnisse[1].Prognose, pND);
    EXPECT_EQ(A->Fenstertitel(), "Prognose: Meier, Lea");
    EXPECT_EQ(A->NamensZeile(), "Meier, Lea");
    EXPECT_EQ(A->Zelle(GitterZeile("E"), esNo), "4");
}

TEST_F(tEinzelAnalyseDateiTest, StartdateiUndFalscheDateien)
{
    tSkriptDateiAuswahl dateien;
    OeffneLeer();
    // The upper-case extension is accepted as well: the start file is reported as missing, not
    // ignored for its ending.
    ModulStartParameter().StartDatei = Ordner.filePath("fehlt~1.PEA");
    A->StartdateiLesen();
    ASSERT_EQ(Meldungen.Meldungen().size(), 1);
    EXPECT_EQ(Meldungen.Letzte().Titel, "Notendatei öffnen");
    EXPECT_EQ(Meldungen.Letzte().Anweisung, "QZ4-Notendatei (Einzelanalyse) nicht gefunden!");
    EXPECT_EQ(Meldungen.Letzte().AnzeigeInhalt, Ordner.filePath("fehlt~1.PEA") + " nicht gefunden");
    EXPECT_EQ(Meldungen.Letzte().Icon, miInformation);

    // Another extension, or a chosen file that is not there: nothing.
    Meldungen.Leeren();
    // The file exists and begins with a proper header line, so its extension alone leads to the
    // refusal.
    Schreibe(Ordner.filePath("x.txt"), "~Nachname:X\r\n");
    EXPECT_FALSE(A->Action_EinzelAnalyseEinlesen(Ordner.filePath("x.txt")));
    dateien.Antworte(Ordner.filePath("nichtda.pea"));
    EXPECT_FALSE(A->Action_EinzelAnalyseEinlesen());
    EXPECT_TRUE(Meldungen.Meldungen().isEmpty());
    // None of the failed attempts has changed the empty analysis.
    EXPECT_EQ(A->NamensZeile(), "Einzelanalyse");
}

TEST_F(tEinzelAnalyseDateiTest, DateiInBenutzungBleibtUnveraendert)
{
    tSkriptDateiAuswahl dateien;
    const QString pfad = Ordner.filePath("belegt.pea");
    Schreibe(pfad, "alt");
    // Holds the file for the first attempt, which must then fail with the sharing message.
    tDateiSperre sperre(pfad);
    OeffneZeile(1);
    dateien.Antworte(pfad);
    Eingaben.Antworten = {"Albrecht, Amelie"};
    EXPECT_FALSE(A->Action_EinzelAnalyseSpeichern());
    EXPECT_EQ(Texte(), QStringList({"Datei öffnen | Fehler: Gemeinsamer Dateizugriff! | Die Datei '" + pfad +
                                    "' wird bereits verwendet!"}));
    EXPECT_EQ(Inhalt(pfad), "alt");

    // A disk that fills up midway keeps the old file and says so.
    sperre.Freigeben();
    // The write fails once after 20 bytes and once only when the finished file is to take the
    // place of the old one.
    for (const qint64 nach : {qint64(20), tSpeicherFehler::BeimUebernehmen}) {
        SCOPED_TRACE(nach);
        Meldungen.Leeren();
        const tSpeicherFehler voll(nach);
        dateien.Antworte(pfad);
        // Queued anew in each round, because every attempt uses up its answer.
        Eingaben.Antworten = {"Albrecht, Amelie"};
        EXPECT_FALSE(A->Action_EinzelAnalyseSpeichern());
        EXPECT_EQ(Texte(), QStringList({" | Die Datei\r" + pfad + "\rkann nicht geöffnet werden! | "}));
        EXPECT_EQ(Inhalt(pfad), "alt");
    }

    // Cancelling the name question writes nothing either.
    dateien.Antworte(pfad);
    Eingaben.Antworten = {QString()};
    EXPECT_FALSE(A->Action_EinzelAnalyseSpeichern());
    EXPECT_EQ(Inhalt(pfad), "alt");
}

TEST_F(tEinzelAnalyseDateiTest, JSONExportMitSicheremDateinamen)
{
    // An ID with path separators: each slash becomes an underscore and the dots stay, so
    // "../../etc/x" ends up as ".._.._etc_x" within a plain file name in the folder.
    Setze(1, "ID", "../../etc/x");
    OeffneZeile(1);
    ASSERT_TRUE(A->Action_JSONExport());
    const QString datei = Ordner.filePath("Test.._.._etc_x.json");
    EXPECT_TRUE(QFile::exists(datei)) << qPrintable(Meldungen.Letzte().Anweisung);
    EXPECT_EQ(Meldungen.Letzte().Anweisung,
              "Prognosedaten wurden in die Datei '" + datei + "' und in die Zwischenablage gespeichert.");
}
