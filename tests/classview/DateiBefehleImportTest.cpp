#include "DateiBefehleFixture.h"

#include "app/files/NotendateiDatei.h"
#include "classview/SpaltenKopf.h"

#include <QFileInfo>
#include <QProcess>
#include <functional>

namespace {

// The system's python, which carries the distribution's spreadsheet modules.
QString Python()
{
    // Without the fixed path the bare name is left to the search path, and that interpreter needs
    // openpyxl as well.
    return QFileInfo::exists("/usr/bin/python3") ? QStringLiteral("/usr/bin/python3") : QStringLiteral("python3");
}

} // namespace

class DateiBefehleImport : public DateiBefehleTest
{
protected:
    // The cell of the field named without its "//" suffix.
    QString Feld(int Zeile, const QString& Kopf) const { return m_tabelle.Zelle(Zeile, SpalteZu(m_tabelle, Kopf)); }
};

TEST_F(DateiBefehleTest, FachkuerzelFuellenDieNotenspalten)
{
    const QString datei = Pfad("noten.csv");
    Schreibe(datei, "ID;Name;Vorname;D;E;M\r\n11;Muster;Eva;2;3-;1\r\n12;Beispiel;Tom;4;;5\r\n");
    ASSERT_TRUE(m_befehle.LeistungsdatenImportieren(-2, datei));

    EXPECT_EQ(m_tabelle.Zeilenzahl(), 3);
    EXPECT_EQ(m_tabelle.Zelle(1, 1), "11");
    EXPECT_EQ(m_tabelle.GetCellByHeader(1, "Name", false), "Muster");
    EXPECT_EQ(m_tabelle.GetCellByHeader(1, "D", false), "2");
    EXPECT_EQ(m_tabelle.GetCellByHeader(1, "E", false), "3-");
    EXPECT_EQ(m_tabelle.GetCellByHeader(1, "M", false), "1");
    EXPECT_EQ(m_tabelle.GetCellByHeader(2, "M", false), "5");
    EXPECT_EQ(m_tabelle.RohKopf(m_tabelle.CbH("D", false)), "D-Note//FI=1;");

    const tMeldung& m = m_meldungen.Letzte();
    EXPECT_EQ(m.Titel, "Datenimport");
    EXPECT_EQ(m.Anweisung, "Daten wurden importiert !");
    // Counted are the columns that take data (all fields but the change
    // marker), so that the list names every one not counted.
    EXPECT_TRUE(m.Inhalt.startsWith(QStringLiteral("6 von 53 Spalten konnten zugeordnet werden.\r"
                                                   "Nicht zugeordnete Spalten: D-Niv, E-Niv, M-Niv, WPU-Fach, WPU, ")))
        << m.Inhalt.toStdString();
    const QString liste = m.Inhalt.section(u'\r', 1, 1).section(QStringLiteral(": "), 1);
    EXPECT_EQ(liste.split(QStringLiteral(", ")).size(), 53 - 6);
    EXPECT_FALSE(m.Inhalt.contains("Spalten der Datei ohne Zuordnung")) << m.Inhalt.toStdString();
    EXPECT_TRUE(m.Inhalt.endsWith("\rEs wurden 2 Datensätze importiert.")) << m.Inhalt.toStdString();
    EXPECT_FALSE(m.Inhalt.contains("Ä"));

    // An import makes a file table that still has to be saved somewhere.
    EXPECT_EQ(m_dat.Parameter.Steuerung.AnalyseModus, amDatei);
    EXPECT_TRUE(m_dat.Parameter.Steuerung.DateiFN.isEmpty());
    EXPECT_EQ(m_tabelle.Marke(1), tMarke::Aus);
    EXPECT_TRUE(m_tabelle.HatAenderungsvermerk(1));
    EXPECT_TRUE(m_tabelle.HatAenderungsvermerk(2));
}

// A file without IDs gets them from the row order, 1 for Eva and 2 for Tom. It is also separated
// by commas instead of semicolons, so the separator has to be recognised from the content.
TEST_F(DateiBefehleTest, OhneIDSpalteWirdNummeriert)
{
    const QString datei = Pfad("ohne.csv");
    Schreibe(datei, "Vorname,Name,D\r\nEva,Muster,2\r\nTom,Beispiel,3\r\n");
    ASSERT_TRUE(m_befehle.LeistungsdatenImportieren(-2, datei));
    EXPECT_EQ(m_tabelle.Zelle(1, 1), "1");
    EXPECT_EQ(m_tabelle.Zelle(2, 1), "2");
    EXPECT_EQ(m_tabelle.GetCellByHeader(2, "Vorname", false), "Tom");
}

// With unsaved changes the question comes before the dialog: "Nein" discards them and imports,
// "Abbrechen" stops before a file is even asked for.
TEST_F(DateiBefehleTest, ImportErsetztDieGezeigtenDatensaetze)
{
    const QString datei = Pfad("noten.csv");
    Schreibe(datei, "ID;Name;Vorname;D\r\n1;Neu;Eva;2\r\n2;Neuer;Tom;3\r\n");
    // clang-format off
    struct Fall { const char* name; int antwort; bool importiert; };
    const Fall faelle[] = {
        {"Änderungen verworfen", MeldungsErgebnis::Nein,      true},
        {"abgebrochen",          MeldungsErgebnis::Abbrechen, false},
    };
    // clang-format on
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        FuelleKlasse(5);
        // One change mark, here on row 4, is enough to trigger the question.
        m_tabelle.SetzeAenderungsvermerk("X", 4, false);
        const tTabellenStand vorher = Stand();
        // The dialog record keeps growing over both cases, so the cancelled case compares with the
        // count taken here and not with zero.
        const qsizetype dialoge = m_auswahl.Dialoge().size();
        m_meldungen.Leeren();
        m_meldungen.Antworte(f.antwort);
        m_auswahl.Antworte(datei);

        EXPECT_EQ(m_befehle.Action_ImportLeistungsdaten(), f.importiert);
        // The first message is checked because a successful import adds its own report after the
        // question.
        EXPECT_EQ(m_meldungen.Meldungen().first().Anweisung, "Daten wurden verändert");
        if (!f.importiert) {
            EXPECT_EQ(m_auswahl.Dialoge().size(), dialoge);
            EXPECT_EQ(Stand(), vorher);
            continue;
        }
        // Five records were shown and two are imported: three rows with the header means replaced,
        // while appending would give eight.
        EXPECT_EQ(m_tabelle.Zeilenzahl(), 3);
        EXPECT_EQ(m_tabelle.GetCellByHeader(1, "Name", false), "Neu");
        EXPECT_EQ(m_tabelle.GetCellByHeader(2, "Name", false), "Neuer");
        // Nothing of the former class remains.
        EXPECT_TRUE(m_tabelle.GetCellByHeader(1, "Prognose/05", true).isEmpty());
    }
}

TEST_F(DateiBefehleTest, ImportFiltertDenDialog)
{
    // No file choice is queued, which the scripted dialog treats as cancelled; only the filters it
    // was offered matter here.
    EXPECT_FALSE(m_befehle.Action_ImportLeistungsdaten());
    ASSERT_EQ(m_auswahl.Dialoge().size(), 1);
    EXPECT_EQ(m_auswahl.Dialoge().first().Filter,
              QStringList({"CSV-Dateien (*.csv)", "MS-Excel-Dateien (*.xls)", "MS-Excel-Dateien (*.xlsx)",
                           "Alle CSV-Notendateien (*.csv *.xls *.xlsx)", "Alle QZ4-Notendateien (*.qz4l *.qz4c)"}));
    // Unknown extensions and missing files are left alone without a word.
    Schreibe(Pfad("noten.txt"), "ID;Name\r\n1;Muster\r\n");
    EXPECT_FALSE(m_befehle.LeistungsdatenImportieren(-2, Pfad("noten.txt")));
    EXPECT_FALSE(m_befehle.LeistungsdatenImportieren(-2, Pfad("fehlt.csv")));
    EXPECT_TRUE(m_meldungen.Meldungen().isEmpty());
}

// A table in amVarnik mode takes no import at all.
TEST_F(DateiBefehleTest, ImportInEineHostklasseWirdAbgelehnt)
{
    FuelleKlasse(2);
    // Set before the snapshot, so that the comparison at the end also proves the mode was kept.
    m_dat.Parameter.Steuerung.AnalyseModus = amVarnik;
    const tTabellenStand vorher = Stand();
    EXPECT_FALSE(m_befehle.Action_ImportLeistungsdaten());
    EXPECT_TRUE(m_meldungen.Letzte().Anweisung.startsWith(
        "In einer Varnik-Klassenansicht können keine weiteren Daten zusätzlich importiert werden."));
    // The refusal has to come before the dialog, or the user would pick a file for nothing.
    EXPECT_TRUE(m_auswahl.Dialoge().isEmpty());
    EXPECT_EQ(Stand(), vorher);
}

TEST_F(DateiBefehleTest, VerschluesselteNotendateiImportieren)
{
    const QString datei = Pfad("fremd.qz4c");
    tTextTabelle t;
    // The columns stand in another order than in the table, there is no ID, and "Bemerkung" is an
    // additional one. Matching must therefore go by header and not by position.
    t.Zeilen = {{"Name", "Vorname", "D-Note", "Bemerkung"}, {"Muster", "Eva", "2", "x"}};
    ASSERT_TRUE(SchreibeNotendatei(datei, t, "geheim"));
    m_passwort.Antworte("geheim");
    ASSERT_TRUE(m_befehle.LeistungsdatenImportieren(-2, datei));
    EXPECT_EQ(m_tabelle.GetCellByHeader(1, "D", false), "2");
    // Saved later with the same password, but under a name still to choose.
    EXPECT_EQ(m_dat.Parameter.Steuerung.QZ4CryptPW, "geheim");
    EXPECT_TRUE(m_dat.Parameter.Steuerung.DateiFN.isEmpty());
    // A single prompt: the password is asked for once and then used for the whole import.
    EXPECT_EQ(m_passwort.Gefragt, QStringList{"Passwort für verschlüsselte QZ4-Notendatei eingeben:"});
    EXPECT_EQ(m_meldungen.Letzte().Anweisung, "Daten wurden importiert !");
}

// Reads a workbook written by openpyxl, so the reader is tested against a file that the program's
// own code did not produce.
TEST_F(DateiBefehleTest, ArbeitsmappeEinesEchtenProgramms)
{
    const QString datei = Pfad("noten.xlsx");
    QProcess python;
    // The script mixes number cells (2), text cells ('3-') and an empty one (None), and takes the
    // target path as its first argument.
    python.start(Python(), {"-c", R"(
import sys, openpyxl
wb = openpyxl.Workbook()
ws = wb.active
ws.append(['ID', 'Name', 'Vorname', 'D', 'E', 'M', 'D-Niv'])
ws.append([1, 'Müller', 'Jörg', 2, '3-', 1, 'E'])
ws.append([2, 'Öztürk', 'Ayşe', 4, 3, None, 'G'])
wb.save(sys.argv[1])
)",
                            datei});
    // Waits up to 60 seconds; a missing interpreter or module ends the test here with Python's
    // error output instead of a confusing import failure.
    ASSERT_TRUE(python.waitForFinished(60000) && python.exitCode() == 0) << python.readAllStandardError().toStdString();

    ASSERT_TRUE(m_befehle.LeistungsdatenImportieren(-2, datei));
    EXPECT_EQ(m_tabelle.Zeilenzahl(), 3);
    EXPECT_EQ(m_tabelle.GetCellByHeader(1, "Name", false), "Müller");
    EXPECT_EQ(m_tabelle.GetCellByHeader(1, "E", false), "3-");
    // A numeric cell must arrive as "4", without decimals, and the None cell below as an empty
    // text.
    EXPECT_EQ(m_tabelle.GetCellByHeader(2, "D", false), "4");
    EXPECT_EQ(m_tabelle.GetCellByHeader(2, "M", false), "");
    EXPECT_EQ(m_tabelle.Zelle(2, m_tabelle.CbH("D-Niv//FI=1;", true)), "G");
    // One more than in the CSV test, because D-Niv is matched besides ID, Name, Vorname, D, E and
    // M.
    EXPECT_TRUE(m_meldungen.Letzte().Inhalt.startsWith("7 von "));
}

// The save question comes whenever something is not saved yet, whatever the
// version in force: the class must not be lost by closing or opening another.
TEST_F(DateiBefehleTest, SpeicherfrageNachJederAenderung)
{
    const QString datei = Pfad("noten.csv");
    Schreibe(datei, "ID;Name;Vorname;D\r\n1;Neu;Eva;2\r\n");
    // clang-format off
    struct Fall { const char* name; std::function<void()> aendere; bool fragt; };
    const Fall faelle[] = {
        {"nichts geändert",             [] {},                                           false},
        {"Vermerk der anderen Version", [this] { m_tabelle.SetzeAktPruefOrdID(1);
                                                                  m_tabelle.SetzeAenderungsvermerk("X", 2, false);
                                                                  m_tabelle.SetzeAktPruefOrdID(0); },      true},
        {"Note eingegeben",             [this] { m_dat.Parameter.KlassenAnalyse.EditMode = true;
                                                           ASSERT_TRUE(m_tabelle.ZelleEingeben(1, SpalteZu(m_tabelle, "D-Note"), "3")); }, true},
        {"Zeile gelöscht",              [this] { m_tabelle.ZeileLoeschen(2); },           true},
        {"importiert",                  [this, &datei] { m_auswahl.Antworte(datei);
                                                                        m_befehle.Action_ImportLeistungsdaten(); }, true},
    };
    // clang-format on
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        FuelleKlasse(3);
        m_dat.Parameter.Allgemein.LoeschenBestaetigen = false;
        f.aendere();
        EXPECT_EQ(m_tabelle.HatUngesicherteAenderungen(), f.fragt);
        m_meldungen.Leeren();
        m_meldungen.Antworte(MeldungsErgebnis::Abbrechen);
        EXPECT_EQ(m_befehle.AenderungenSpeichernAbfrage(), !f.fragt);
        EXPECT_EQ(!m_meldungen.Meldungen().isEmpty(), f.fragt);
    }
}

TEST_F(DateiBefehleImport, NiveauspalteGehoertZuIhremFach)
{
    // How the grid's caption "Niv." finds its subject: the grade column after
    // it (the program's own exports), else the one before it.
    // clang-format off
    struct Fall { const char* name; QByteArray kopf; QByteArray zeile; const char* d; const char* e; };
    const Fall faelle[] = {
        {"wie der Export",      "ID;Name;Niv.;D;Niv.;E",  "1;Muster;G;3;E;2",  "G", "E"},
        {"hinter dem Fach",     "ID;Name;D;Niv.;GL;E;Niv.", "1;Muster;3;G;2;2;E", "G", "E"},
        {"Feldnamen gewinnen",  "ID;Name;D-Niv;Niv.;D",   "1;Muster;E;G;3",    "E", ""},
    };
    // clang-format on
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const QString datei = Pfad("niveau.csv");
        Schreibe(datei, f.kopf + "\r\n" + f.zeile + "\r\n");
        ASSERT_TRUE(m_befehle.LeistungsdatenImportieren(-2, datei));
        EXPECT_EQ(Feld(1, "D-Niv"), f.d);
        EXPECT_EQ(Feld(1, "E-Niv"), f.e);
        EXPECT_EQ(Feld(1, "D-Note"), "3");
    }
    // The third file's second level has no subject left: the note says so.
    EXPECT_TRUE(m_meldungen.Letzte().Inhalt.contains(
        "\rSpalten der Datei ohne Zuordnung: Niv. (Niveaus ohne passendes Fach)\r"))
        << m_meldungen.Letzte().Inhalt.toStdString();
}

TEST_F(DateiBefehleImport, ImporthinweisNenntGenauDieFremdenSpalten)
{
    // A grade file as an office program saves it again, with two columns a
    // teacher added: every field is there, "Varnik" included, and exactly the
    // two foreign columns are named; one of them holds grades and says so.
    QByteArray inhalt = Inhalt(QStringLiteral(QZ4_SOURCE_DIR "/demo/klasse-10a.qz4l"));
    ASSERT_TRUE(inhalt.startsWith("\xEF\xBB\xBF"));
    QList<QByteArray> zeilen = inhalt.mid(3).split('\n');
    for (qsizetype i = 0; i < zeilen.size(); ++i) {
        if (zeilen[i].trimmed().isEmpty())
            continue;
        zeilen[i] = zeilen[i].trimmed() + (i == 0 ? ";Bemerkung;Deutsch" : ";fleißig;2-");
    }
    const QString datei = Pfad("klasse-10a-kopie.csv");
    Schreibe(datei, zeilen.join("\r\n"));
    m_dat.Parameter.Steuerung.AnalyseModus = amDatei; // a file is open already
    ASSERT_TRUE(m_befehle.LeistungsdatenImportieren(-2, datei));

    const tMeldung& m = m_meldungen.Letzte();
    EXPECT_EQ(m.Anweisung, "Daten wurden importiert !");
    EXPECT_EQ(m.Inhalt, "53 von 53 Spalten konnten zugeordnet werden.\r"
                        "Nicht zugeordnete Spalten: keine\r"
                        "Spalten der Datei ohne Zuordnung: Bemerkung, Deutsch (Noten ohne passendes Fach)\r"
                        "Es wurden 26 Datensätze importiert.");
    EXPECT_GE(m_tabelle.CbH("Varnik", true), 0);
    EXPECT_EQ(Feld(1, "D-Niv"), "G");
}

TEST_F(DateiBefehleImport, DateiMitLauterBekanntenSpaltenOeffnetOhneFrage)
{
    // The program's own CSV export saved under a grade file's name: its
    // captions all name fields, so it opens without "Falsches Dateiformat".
    const QString datei = Pfad("export.qz4l");
    Schreibe(datei, "\xEF\xBB\xBFID;Name;Vorname;Niv.;D;Niv.;E;Niv.;M;JG\r\n1;Muster;Eva;G;3;E;2;E;4;10\r\n");
    ASSERT_TRUE(m_befehle.NotendateiOeffnen(datei));
    for (const tMeldung& m : m_meldungen.Meldungen())
        EXPECT_NE(m.Anweisung, "Falsches Dateiformat");
    EXPECT_EQ(Feld(1, "M-Niv"), "E");
    EXPECT_EQ(m_dat.Parameter.Steuerung.DateiFN, datei);

    // One foreign column, and the question comes as before.
    Schreibe(datei, "ID;Name;Vorname;D;Bemerkung\r\n1;Muster;Eva;3;x\r\n");
    m_meldungen.Antworte(MeldungsErgebnis::Nein);
    EXPECT_FALSE(m_befehle.NotendateiOeffnen(datei));
    EXPECT_EQ(m_meldungen.Letzte().Inhalt, "Soll ein Import dieser Datei versucht werden?");
}

TEST_F(DateiBefehleImport, DoppelteUndLeereSpaltenWerdenGenannt)
{
    // A field named exactly wins over a caption for it; the caption and a
    // column without a header are named, and nothing of theirs is taken.
    const QString datei = Pfad("doppelt.csv");
    Schreibe(datei, "ID;Name;D;d-note;;Varnik\r\n1;Muster;3;5;x;MSA\r\n");
    ASSERT_TRUE(m_befehle.LeistungsdatenImportieren(-2, datei));
    EXPECT_EQ(Feld(1, "D-Note"), "5");
    EXPECT_EQ(Feld(1, "Varnik"), "MSA");
    EXPECT_TRUE(m_meldungen.Letzte().Inhalt.contains("\rSpalten der Datei ohne Zuordnung: D (doppelt), Spalte 5\r"))
        << m_meldungen.Letzte().Inhalt.toStdString();
}
