/*
 * Drives the saving and opening of grade files through m_befehle, with queued answers in place of
 * the file, password and message dialogs. All tests but the last loop over a table of cases; the
 * commands run on m_tabelle and m_dat, and messages, files and table state are compared
 * afterwards. Answers must be queued before the command that asks for them. The test object lives
 * through a whole loop, so whatever a case leaves in table, settings, messages or folder reaches
 * the next one unless it is reset.
 */
#include "DateiBefehleFixture.h"

#include "app/files/NotendateiDatei.h"
#include "classview/SpaltenKopf.h"

namespace {

// One record under Kopf: the fields a test looks at get values, the rest stays empty.
QByteArray DateiMitKopf(const QString& Kopf)
{
    // One value is appended per header field, so both lines have the same number of columns.
    // "Name;Vorname;ID;D-Note;Bemerkung" gives "Muster;Eva;7;2;", with an empty last field.
    QStringList werte;
    for (const QString& feld : Kopf.split(';')) {
        if (feld == "ID")
            werte << "7";
        else if (feld == "Name")
            werte << "Muster";
        else if (feld == "Vorname")
            werte << "Eva";
        else if (feld == "D-Note")
            werte << "2";
        else
            werte << "";
    }
    return ("\xEF\xBB\xBF" + Kopf + "\r\n" + werte.join(';') + "\r\n").toUtf8();
}

} // namespace

// A full round trip per format: save under a new name, clear the table, open the file, change a
// cell, save again. The password decides which save command runs and is needed again for each
// later read.
TEST_F(DateiBefehleTest, KlasseVon30HinUndZurueck)
{
    // clang-format off
    struct Fall { const char* name; QString passwort, datei, format; int status; };
    // The file name's "#" and "~" and the password's umlaut and space are there to be carried
    // through unchanged. The encrypted format's message has one more line break before
    // "Dateiformat".
    const Fall faelle[] = {
        {"unverschluesselt", "",            "klasse.qz4l", "\rDateiformat: Unverschlüsselte QZ4-Notendatei", NotendateiKrypto::KeineQz4c},
        {"verschluesselt",   "Kennwört 1!", "klasse#2~.qz4c", "\r\rDateiformat: Verschlüsselte QZ4-Notendatei", NotendateiKrypto::Verschluesselt},
    };
    // clang-format on
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        FuelleKlasse(30);
        // Both change flags are set first; otherwise the checks after saving could pass without
        // the save having cleared anything.
        m_tabelle.SetzeAenderungsvermerk("X", 2, false);
        m_tabelle.SetzeVeraendert(true);
        // The full path expected after saving. The dialog gets just the part before the first dot:
        // "klasse#2~" must come back as "klasse#2~.qz4c".
        const QString datei = Pfad(f.datei);

        // Typed without extension: the format's is added.
        m_auswahl.Antworte(Pfad(QString(f.datei).section(u'.', 0, 0)));
        if (f.passwort.isEmpty()) {
            ASSERT_TRUE(m_befehle.Action_KlasseSaveAsQZ4L());
        } else {
            m_passwort.Antworte(f.passwort);
            ASSERT_TRUE(m_befehle.Action_KlasseSaveAsQZ4C());
            EXPECT_EQ(m_passwort.Gefragt.last(), "Passwort für Verschlüsselung:");
        }
        EXPECT_EQ(m_meldungen.Letzte().Anweisung, "Datei wurde gespeichert.");
        // '#' and '~' of a file name are shown, not read as radio buttons or details.
        EXPECT_EQ(m_meldungen.Letzte().AnzeigeInhalt, "Datei: " + datei + f.format);
        EXPECT_TRUE(m_meldungen.Letzte().RadioButtons.isEmpty());
        EXPECT_EQ(NotendateiStatus(datei), f.status);
        EXPECT_EQ(m_dat.Parameter.Steuerung.DateiFN, datei);
        // Path and password are kept in the settings because the later plain "Speichern" takes its
        // target and format from them.
        EXPECT_EQ(m_dat.Parameter.Steuerung.QZ4CryptPW, f.passwort);
        EXPECT_FALSE(m_tabelle.HatAenderungen());
        EXPECT_FALSE(m_tabelle.IstVeraendert());
        // Taken after saving and before clearing, as the reference for what opening must bring
        // back.
        const tTextTabelle original = m_tabelle.AlsTextTabelle();

        // Another table in between, so that opening really loads.
        m_tabelle.KlasseLeeren();
        // Drops the path and password left by saving, so finding them again below proves that
        // opening set them. The header is replaced by the same reset and has to be put back before
        // the file is opened.
        m_dat.Parameter.Steuerung = {};
        m_dat.Parameter.Steuerung.AnalyseHeader = StandardKopf();
        m_meldungen.Leeren();
        if (!f.passwort.isEmpty())
            m_passwort.Antworte(f.passwort);
        ASSERT_TRUE(m_befehle.NotendateiOeffnen(datei));
        // A file table has no "Varnik" column, so its header is matched.
        ASSERT_EQ(m_meldungen.Meldungen().size(), 1);
        EXPECT_EQ(m_meldungen.Letzte().Anweisung, "Daten wurden gelesen !");
        EXPECT_EQ(m_meldungen.Letzte().Inhalt, "Es wurden 30 Datensätze gelesen.");
        ErwarteGleicheDaten(original, m_tabelle.AlsTextTabelle());
        // Column 0 holds the marks and row 0 the header, so (1, 1) is the first data cell.
        EXPECT_EQ(m_tabelle.Zelle(1, 1), "1001");
        EXPECT_EQ(m_tabelle.Marke(1), tMarke::Aus);
        EXPECT_EQ(m_dat.Parameter.Steuerung.AnalyseModus, amDatei);
        EXPECT_EQ(m_dat.Parameter.Steuerung.DateiFN, datei);
        EXPECT_EQ(m_dat.Parameter.Steuerung.QZ4CryptPW, f.passwort);
        EXPECT_FALSE(m_tabelle.HatAenderungen());
        EXPECT_FALSE(m_tabelle.IstVeraendert());

        // "Speichern" writes back to the same file in the same format, asking nothing.
        const qsizetype dialoge = m_auswahl.Dialoge().size();
        const qsizetype passwoerter = m_passwort.Gefragt.size();
        m_tabelle.SetzeZelle(3, m_tabelle.CbH("Name", false), "Neu");
        m_tabelle.SetzeAenderungsvermerk("X", 3, false);
        ASSERT_TRUE(m_befehle.Action_PrognosedatenSave());
        EXPECT_EQ(m_auswahl.Dialoge().size(), dialoge);
        EXPECT_EQ(m_passwort.Gefragt.size(), passwoerter);
        EXPECT_EQ(NotendateiStatus(datei), f.status);
        // Reads the file itself, not the table, so "Neu" must have reached the disk, and the
        // unchanged password must still open it.
        tTextTabelle gelesen;
        ASSERT_TRUE(LiesNotendatei(datei, f.passwort, gelesen));
        EXPECT_EQ(gelesen.Zelle(3, gelesen.SpalteZuKopf("Name")), "Neu");
        EXPECT_FALSE(m_tabelle.HatAenderungen());
    }
    // No plaintext or temporary file beside the two grade files.
    EXPECT_EQ(Dateien(), QStringList({"klasse#2~.qz4c", "klasse.qz4l"}));
    EXPECT_TRUE(Inhalt(Pfad("klasse.qz4l")).startsWith("\xEF\xBB\xBFID;Name;Vorname;D-Niv;D-Note;"));
}

// How the header of a file decides its fate: the standard header loads silently, one that lacks
// the last column loads with a message, and a foreign one is imported only after Yes.
TEST_F(DateiBefehleTest, KopfartenBeimOeffnen)
{
    QStringList ohneVarnik = StandardKopf().split(';');
    ohneVarnik.removeLast();
    // clang-format off
    struct Fall { const char* name; QString kopf; int antwort; bool geladen; QStringList anweisungen; };
    // An answer of 0 means that no question is expected. No and Abbrechen have the same outcome
    // here: nothing is loaded and no second message follows.
    const Fall faelle[] = {
        {"Standardkopf",                StandardKopf(),                       0, true,  {}},
        {"gleich bis Prognose/05",      ohneVarnik.join(';'),                 0, true,  {"Daten wurden gelesen !"}},
        {"fremder Kopf, Import",        "Name;Vorname;ID;D-Note;Bemerkung",   MeldungsErgebnis::Ja,   true,
                                        {"Falsches Dateiformat", "Daten wurden importiert !"}},
        {"fremder Kopf, kein Import",   "Name;Vorname;ID;D-Note;Bemerkung",   MeldungsErgebnis::Nein, false,
                                        {"Falsches Dateiformat"}},
        {"fremder Kopf, abgebrochen",   "Name;Vorname;ID;D-Note;Bemerkung",   MeldungsErgebnis::Abbrechen, false,
                                        {"Falsches Dateiformat"}},
    };
    // clang-format on
    const QString datei = Pfad("kopf.qz4l");
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        FuelleKlasse(3);
        // The expected lists hold no save question, so the table must count as unchanged before
        // opening; NotendateiOeffnen would ask first otherwise.
        m_tabelle.SetzeAenderungsvermerk("", -1, true);
        const tTabellenStand vorher = Stand();
        Schreibe(datei, DateiMitKopf(f.kopf));
        m_meldungen.Leeren();
        if (f.antwort)
            m_meldungen.Antworte(f.antwort);

        EXPECT_EQ(m_befehle.NotendateiOeffnen(datei), f.geladen);
        QStringList anweisungen;
        for (const tMeldung& m : m_meldungen.Meldungen())
            anweisungen << m.Anweisung;
        // Comparing the whole list also catches a message too many or in the wrong order.
        EXPECT_EQ(anweisungen, f.anweisungen);
        if (!f.geladen) {
            // Refusing the import must leave the class that was open before, not an empty or
            // half-filled table.
            EXPECT_EQ(Stand(), vorher);
            continue;
        }
        // The header row counts too: one record makes 2 rows, which also shows that the 3 rows
        // filled in before are gone.
        EXPECT_EQ(m_tabelle.Zeilenzahl(), 2);
        // In the foreign header ID stands third, yet it must end up in column 1: the import puts
        // the columns into the table's own order.
        EXPECT_EQ(m_tabelle.AnzeigeKopfDerSpalte(1), "ID");
        EXPECT_EQ(m_tabelle.Zelle(1, 1), "7");
        EXPECT_EQ(m_tabelle.Marke(1), tMarke::Aus);
        EXPECT_EQ(m_tabelle.GetCellByHeader(1, "Name", false), "Muster");
        // The file's "D-Note" column is found under the header "D".
        EXPECT_EQ(m_tabelle.GetCellByHeader(1, "D", false), "2");
        // Whichever way the columns came, the calculator finds the grade.
        m_tabelle.CopyasgKlasseToPrognoseBerechnung(1, m_dat.PrognoseBerechnung);
        EXPECT_EQ(m_dat.PrognoseBerechnung.GetFach(1).Note, "2");
        EXPECT_EQ(m_dat.PrognoseBerechnung.Nachname(), "Muster");
        EXPECT_EQ(m_dat.Parameter.Steuerung.DateiFN, datei);
        EXPECT_EQ(m_dat.Parameter.Steuerung.AnalyseModus, amDatei);
        EXPECT_FALSE(m_tabelle.HatAenderungen());
    }
}

// Saving under a chosen name: the extension is corrected, and an existing file is replaced only
// after Yes.
TEST_F(DateiBefehleTest, SpeichernUnterFragtVorDemUeberschreiben)
{
    FuelleKlasse(2);
    const QString vorhanden = Pfad("alt.qz4l");
    // clang-format off
    struct Fall { const char* name; QString gewaehlt; int antwort; bool gespeichert; QString datei; };
    // "neu.txt" becomes "neu.qz4l": a foreign extension is replaced, not extended. An empty choice
    // stands for the cancelled file dialog.
    const Fall faelle[] = {
        {"neue Datei, Endung ersetzt",   Pfad("neu.txt"), 0,                          true,  Pfad("neu.qz4l")},
        {"vorhanden, ueberschreiben",    vorhanden,       MeldungsErgebnis::Ja,        true,  vorhanden},
        {"vorhanden, nein",              vorhanden,       MeldungsErgebnis::Nein,      false, vorhanden},
        {"vorhanden, abbrechen",         vorhanden,       MeldungsErgebnis::Abbrechen, false, vorhanden},
        {"Dialog abgebrochen",           QString(),       0,                          false, QString()},
    };
    // clang-format on
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // Written anew for each case, since the overwriting case leaves a real grade file there
        // and the refusals are recognised by the content "alt".
        Schreibe(vorhanden, "alt");
        m_meldungen.Leeren();
        m_auswahl.Antworte(f.gewaehlt);
        if (f.antwort)
            m_meldungen.Antworte(f.antwort);
        // Both go in empty. The empty password selects the unencrypted format, and name comes back
        // with the path really written, extension included.
        QString name;
        QString passwort;
        EXPECT_EQ(m_befehle.NotendateiSpeichern(name, passwort), f.gespeichert);
        const tDateiDialog& dialog = m_auswahl.Dialoge().last();
        EXPECT_EQ(dialog.Pfad, m_start.DatPath);
        EXPECT_EQ(dialog.StandardEndung, "qz4l");
        EXPECT_TRUE(dialog.ErsetzenFragtAufrufer); // "Datei existiert bereits !" is the one question
        EXPECT_EQ(dialog.Filter, QStringList{"Leistungsdateien (unverschlüsselt) (*.qz4l)"});
        if (f.antwort) {
            EXPECT_EQ(m_meldungen.Letzte().Anweisung, "Datei existiert bereits !");
            EXPECT_EQ(m_meldungen.Letzte().Inhalt, "Datei " + vorhanden + " überschreiben?");
        }
        if (f.gespeichert) {
            EXPECT_EQ(name, f.datei);
            EXPECT_TRUE(Inhalt(f.datei).startsWith("\xEF\xBB\xBFID;"));
        } else if (!f.datei.isEmpty()) {
            // A refused overwrite must not touch the file, not even truncate it. The cancelled
            // dialog has no path to look at.
            EXPECT_EQ(Inhalt(f.datei), "alt");
        }
    }
}

// Opening another file while changes are pending: the save question comes first, and the other
// file is opened only if saving succeeded or the changes were given up.
TEST_F(DateiBefehleTest, SpeicherfrageVorDemOeffnen)
{
    // clang-format off
    struct Fall { const char* name; int antwort; QString gespeichertIn; bool geoeffnet; };
    // The last two columns are the expected outcome: the file that must exist afterwards, empty
    // for none, and whether the other file was opened.
    const Fall faelle[] = {
        {"ja: erst gespeichert",                 MeldungsErgebnis::Ja,        "offen.qz4l", true},
        {"nein: verworfen",                      MeldungsErgebnis::Nein,      "",           true},
        {"abbrechen",                            MeldungsErgebnis::Abbrechen, "",           false},
        {"ja, Speichern scheitert: bleibt",      MeldungsErgebnis::Ja,        "",           false},
    };
    // clang-format on
    const QString andere = Pfad("andere.qz4l");
    Schreibe(andere, DateiMitKopf(StandardKopf()));
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // The first case creates this file; left in place, it would make the existence check fail
        // for the cases that must not save.
        QFile::remove(Pfad("offen.qz4l"));
        FuelleKlasse(2);
        // Only the last case meets both conditions, Yes and no file expected. It starts without a
        // path, so Yes leads to the save dialog, and cancelling that must stop the opening as
        // well.
        m_dat.Parameter.Steuerung.DateiFN = f.gespeichertIn.isEmpty() && f.antwort == MeldungsErgebnis::Ja
                                                ? QString() // no file yet: the save dialog, cancelled
                                                : Pfad("offen.qz4l");
        m_tabelle.SetzeAenderungsvermerk("X", 1, false);
        const tTabellenStand vorher = Stand();
        m_meldungen.Leeren();
        m_meldungen.Antworte(f.antwort);

        EXPECT_EQ(m_befehle.NotendateiOeffnen(andere), f.geoeffnet);
        // The question has to be the first message; a report of the saving or opening may follow
        // it.
        EXPECT_EQ(m_meldungen.Meldungen().first().Inhalt, "Änderungen speichern?");
        EXPECT_EQ(QFile::exists(Pfad("offen.qz4l")), !f.gespeichertIn.isEmpty());
        if (!f.geoeffnet)
            EXPECT_EQ(Stand(), vorher);
        else
            EXPECT_EQ(m_dat.Parameter.Steuerung.DateiFN, andere);
    }
}

// A save that cannot write must report an error and keep the class, its changes and its flags, so
// that the user can try again elsewhere.
TEST_F(DateiBefehleTest, FehlgeschlagenesSpeichernLaesstDieAenderungenStehen)
{
    // clang-format off
    struct Fall { const char* name; QString passwort; QString titel; };
    const Fall faelle[] = {
        {"unverschluesselt", "",        "Notendatei speichern"},
        {"verschluesselt",   "geheim",  "Fehler beim Verschlüsseln der Datei"},
    };
    // clang-format on
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        FuelleKlasse(2);
        // The name ends in "qz4l" in both cases; the stored password is what leads to the
        // encrypting save and its own error title.
        m_dat.Parameter.Steuerung.DateiFN = Pfad("fehlt/klasse.qz4l");
        m_dat.Parameter.Steuerung.QZ4CryptPW = f.passwort;
        m_tabelle.SetzeAenderungsvermerk("X", 1, false);
        m_tabelle.SetzeVeraendert(true);
        // Taken after the path, password and flags are set, so the comparison covers the state
        // right before the failed save.
        const tTabellenStand vorher = Stand();
        m_meldungen.Leeren();
        // The folder is gone: the dialog asks, and the name chosen cannot be written either.
        m_auswahl.Antworte(Pfad("fehlt/neu"));
        EXPECT_FALSE(m_befehle.Action_PrognosedatenSave());
        EXPECT_EQ(m_meldungen.Letzte().Titel, f.titel);
        EXPECT_EQ(m_meldungen.Letzte().Icon, miFehler);
        EXPECT_EQ(Stand(), vorher);
        EXPECT_TRUE(m_tabelle.HatAenderungen());
    }
}

// An empty password turns the encrypted save into an unencrypted one, and the message names the
// format really written.
TEST_F(DateiBefehleTest, LeeresPasswortSpeichertUnverschluesselt)
{
    FuelleKlasse(2);
    m_passwort.Antworte(QString());
    m_auswahl.Antworte(Pfad("klasse"));
    ASSERT_TRUE(m_befehle.Action_KlasseSaveAsQZ4C());
    // The dialog already offers "qz4l", so the password has to be asked for before the file name.
    EXPECT_EQ(m_auswahl.Dialoge().last().StandardEndung, "qz4l");
    EXPECT_EQ(m_meldungen.Letzte().Inhalt,
              "Datei: " + Pfad("klasse.qz4l") + "\rDateiformat: Unverschlüsselte QZ4-Notendatei");
    EXPECT_TRUE(Inhalt(Pfad("klasse.qz4l")).startsWith("\xEF\xBB\xBFID;"));
}
