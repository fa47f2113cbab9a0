/*
 * Feeds the file commands with input they must refuse: wrong passwords, damaged or empty files,
 * tables without usable rows or columns, and prompts left unanswered. The main test sends a list
 * of cases through one loop that fills the class, records its state, runs the command and
 * compares; the others follow the password prompt and the file dialog. Passwords, file choices and
 * message answers are scripted, so they must be queued before the command runs, and what was asked
 * is read afterwards.
 */
#include "DateiBefehleFixture.h"

#include "app/files/NotendateiDatei.h"
#include "app/files/TextTabelle.h"
#include "support/TestPfade.h"
#include "support/TestZip.h"

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>

namespace {

// Writes a grade file with one student under Pfad and hands back its encrypted bytes. The file
// stays on disk, where the password tests open it. Empty bytes mean that writing or opening
// failed, so callers assert on them first.
QByteArray Verschluesselt(const QString& Pfad, const QString& Passwort)
{
    tTextTabelle t;
    t.Zeilen = {{"ID", "Name", "Vorname", "D-Note"}, {"1", "Muster", "Eva", "2"}};
    if (!SchreibeNotendatei(Pfad, t, Passwort))
        return {};
    QFile datei(Pfad);
    return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray();
}

// The archive and its XML are well formed and only the sheet list is empty, so the refusal comes
// from the missing sheet and not from a broken file.
bool ArbeitsmappeOhneBlatt(const QString& Pfad)
{
    return SchreibeZip(Pfad, {{"xl/workbook.xml", R"(<?xml version="1.0" encoding="UTF-8"?>
<workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheets/></workbook>)"}});
}

} // namespace

// Every bad file gets its German message, loads nothing and leaves the shown
// table, the open file and its password as they were.
TEST_F(DateiBefehleTest, SchlechteDateienLassenDieTabelleUnveraendert)
{
    const QByteArray echt = Verschluesselt(Pfad("echt.qz4c"), "richtig");
    ASSERT_FALSE(echt.isEmpty());
    QByteArray veraendert = echt;
    // XOR with a non-zero value is certain to change each of the eight bytes, and the length stays
    // the same; this keeps the case apart from the truncated one.
    for (qsizetype i = veraendert.size() / 2; i < veraendert.size() / 2 + 8; ++i)
        veraendert[i] = char(veraendert.at(i) ^ 0x5A);
    const QByteArray klartext = "\xEF\xBB\xBFID;Name;Vorname;D-Note\r\n1;Muster;Eva;2\r\n";

    // clang-format off
    enum Weg { Oeffnen, Importieren };
    // datei is a bare name that several cases share, and its ending selects the kind of file. For
    // .xlsx, inhalt is not used and a workbook is built instead. inhaltEnthaelt needs to be only a
    // part of the message text.
    struct Fall { const char* name; Weg weg; QString datei; QByteArray inhalt; QString passwort;
                  QString anweisung; QString inhaltEnthaelt; };
    const Fall faelle[] = {
        {"falsches Passwort",          Oeffnen,     "a.qz4c", echt,                     "falsch",  "Fehler beim Entschlüsseln", "Kennwort falsch"},
        {"falsches Passwort, Import",  Importieren, "a.qz4c", echt,                     "falsch",  "Fehler beim Entschlüsseln", "Kennwort falsch"},
        {"leeres Passwort",            Oeffnen,     "a.qz4c", echt,                     "",        "Fehler beim Entschlüsseln", "konnte nicht entschlüsselt werden!"},
        {"abgeschnitten",              Oeffnen,     "a.qz4c", echt.left(echt.size() / 2), "richtig", "Fehler beim Entschlüsseln", "konnte nicht entschlüsselt werden!"},
        {"verfaelscht",                Oeffnen,     "a.qz4c", veraendert,               "richtig", "Fehler beim Entschlüsseln", "konnte nicht entschlüsselt werden!"},
        {"kein OpenPGP",               Oeffnen,     "a.qz4c", "kein OpenPGP\r\n;;\r\n", "richtig", "Fehler beim Entschlüsseln", "Ungültiges Format"},
        {"qz4c im Klartext",           Oeffnen,     "a.qz4c", klartext,                 "",        "Falsches Dateiformat",      "Datei ist NICHT verschlüsselt"},
        {"offenes Anführungszeichen",  Importieren, "a.csv",  "ID;Name\r\n1;\"Muster\r\n2;Eva\r\n", "", "Datei kann nicht gelesen werden", "Fehlermeldung: "},
        {"offenes Anführungszeichen, Notendatei", Oeffnen, "a.qz4l", "ID;Name;Vorname\r\n1;\"Muster;Eva\r\n", "", "Datei kann nicht gelesen werden", "Fehlermeldung: "},
        {"leere Datei",                Importieren, "a.csv",  "",                       "",        "Datei kann nicht gelesen werden", "File is empty"},
        {"leere Notendatei",           Oeffnen,     "a.qz4l", "",                       "",        "Datei kann nicht gelesen werden", "File is empty"},
        {"nur Kopfzeile",              Importieren, "a.csv",  "ID;Name;Vorname\r\n",    "",        "Keine Datensätze gefunden", "Daten wurden NICHT importiert !"},
        {"keine passende Spalte",      Importieren, "a.csv",  "Farbe;Größe\r\nrot;3\r\n", "",      "Daten konnten nicht zugeordnet werden", "Daten wurden NICHT importiert !"},
        {"Arbeitsmappe ohne Blatt",    Importieren, "a.xlsx", QByteArray(),             "",        "Datei kann nicht gelesen werden", "kein Tabellenblatt"},
        // The helper that reads .xls crashes on this one; the program does not.
        {"xls-Leser stürzt ab",        Importieren, "a.xls",  Inhalt(DatenPfad("fuzz-regress/xls-segv.xls")), "", "Datei kann nicht gelesen werden", "Das Lesen der Datei ist abgebrochen."},
    };
    // clang-format on
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        FuelleKlasse(4);
        m_tabelle.SetzeAenderungsvermerk("", -1, true);
        // File name and password are set before Stand(), which copies Steuerung, so a command that
        // cleared or replaced either one would fail the comparison.
        m_dat.Parameter.Steuerung.DateiFN = Pfad("bisher.qz4c");
        m_dat.Parameter.Steuerung.QZ4CryptPW = "bisher";
        const tTabellenStand vorher = Stand();
        const QString datei = Pfad(f.datei);
        // An earlier case may have left a file of the same name.
        QFile::remove(datei);
        if (f.datei.endsWith(".xlsx"))
            ASSERT_TRUE(ArbeitsmappeOhneBlatt(datei));
        else
            Schreibe(datei, f.inhalt);
        // Read back from disk and not taken from f.inhalt, which is empty for the workbook.
        const QByteArray dateiVorher = Inhalt(datei);
        m_meldungen.Leeren();
        m_passwort.Leeren();
        // Only one answer is queued. A second prompt finds none, and that ends the command without
        // a further message, so a wrong password still gives exactly one.
        m_passwort.Antworte(f.passwort);

        const bool ok =
            f.weg == Oeffnen ? m_befehle.NotendateiOeffnen(datei) : m_befehle.LeistungsdatenImportieren(-2, datei);
        EXPECT_FALSE(ok);
        // An ASSERT, because the checks on Letzte() below need a message to look at.
        ASSERT_EQ(m_meldungen.Meldungen().size(), 1);
        EXPECT_EQ(m_meldungen.Letzte().Icon, miFehler);
        EXPECT_EQ(m_meldungen.Letzte().Anweisung, f.anweisung);
        EXPECT_TRUE(m_meldungen.Letzte().Inhalt.contains(f.inhaltEnthaelt))
            << m_meldungen.Letzte().Inhalt.toStdString();
        EXPECT_EQ(Stand(), vorher);
        // The file itself stays as it was, and nothing lands beside it.
        EXPECT_EQ(Inhalt(datei), dateiVorher);
        EXPECT_FALSE(QFile::exists(datei + "_tmp"));
    }
}

TEST_F(DateiBefehleTest, AbgebrochenesPasswortLaedtNichts)
{
    const QString datei = Pfad("a.qz4c");
    ASSERT_FALSE(Verschluesselt(datei, "richtig").isEmpty());
    FuelleKlasse(2);
    const tTabellenStand vorher = Stand();
    // No password is queued, which counts as a cancelled prompt.
    EXPECT_FALSE(m_befehle.NotendateiOeffnen(datei));
    EXPECT_FALSE(m_befehle.LeistungsdatenImportieren(-2, datei));
    // One prompt from each of the two commands: after a cancel there is no second question.
    EXPECT_EQ(m_passwort.Gefragt, QStringList(2, "Passwort für verschlüsselte QZ4-Notendatei eingeben:"));
    EXPECT_TRUE(m_meldungen.Meldungen().isEmpty());
    EXPECT_EQ(Stand(), vorher);
}

TEST_F(DateiBefehleTest, OeffnenOhneNamenZeigtDenDialog)
{
    // This name points to a file that was never written, so the command has nothing to open and
    // turns to the dialog. With no choice queued, the dialog ends without a file and the command
    // returns false.
    m_dat.Parameter.Steuerung.DateiFN = Pfad("weg.qz4l");
    const tTabellenStand vorher = Stand();
    EXPECT_FALSE(m_befehle.Action_Analyse_Notendatei());
    ASSERT_EQ(m_auswahl.Dialoge().size(), 1);
    const tDateiDialog& dialog = m_auswahl.Dialoge().first();
    // The last file is gone: the dialog starts in the data folder.
    EXPECT_EQ(dialog.Pfad, m_start.DatPath);
    EXPECT_EQ(dialog.StandardEndung, "qz4l");
    EXPECT_EQ(dialog.Filter,
              QStringList({"Alle QZ4-Notendateien (*.qz4l *.qz4c)", "QZ4-Notendateien (unverschlüsselt) (*.qz4l)",
                           "QZ4-Notendateien (verschlüsselt) (*.qz4c)"}));
    // The stale file name is kept as well, since it is part of Steuerung.
    EXPECT_EQ(Stand(), vorher);
}

// A mistyped password of an encrypted grade file is said and asked again;
// the right one then opens the file. Three wrong ones end the command.
TEST_F(DateiBefehleTest, FalschesPasswortDarfNochEinmal)
{
    const QString datei = Pfad("zweiter-versuch.qz4c");
    ASSERT_FALSE(Verschluesselt(datei, "richtig").isEmpty());
    m_passwort.Antworte("falsch");
    m_passwort.Antworte("richtig");
    m_meldungen.Antworte(MeldungsErgebnis::OK);
    EXPECT_TRUE(m_befehle.NotendateiOeffnen(datei));
    EXPECT_EQ(m_passwort.Gefragt.size(), 2);
    // An ASSERT, because the two messages are read by index below.
    ASSERT_GE(m_meldungen.Meldungen().size(), 2);
    EXPECT_TRUE(m_meldungen.Meldungen()[0].Inhalt.contains("Kennwort falsch"));
    // Its few columns all name fields: they are imported without the format question.
    EXPECT_EQ(m_meldungen.Meldungen()[1].Anweisung, "Daten wurden importiert !");
    EXPECT_EQ(m_tabelle.GetCellByHeader(1, "Name", false), "Muster");
    EXPECT_EQ(m_dat.Parameter.Steuerung.QZ4CryptPW, "richtig");

    m_passwort.Leeren();
    m_meldungen.Leeren();
    // Four answers for three permitted tries: without the limit the fourth would be used too, and
    // the counts below would exceed 3.
    for (int i = 0; i < 4; ++i)
        m_passwort.Antworte("falsch");
    EXPECT_FALSE(m_befehle.NotendateiOeffnen(datei));
    EXPECT_EQ(m_passwort.Gefragt.size(), 3);
    EXPECT_EQ(m_meldungen.Meldungen().size(), 3);
}
