/*
 * Tests the start of the module: deriving its folders from the start parameters, writing the log,
 * and running or stopping the start sequence. PfadTest supplies a temporary folder tree, settings
 * and a recorder for messages, so paths and dialogs can be checked without touching a real
 * installation. ModulStartTest adds the start environment and a counting stop handler, and resets
 * the global state around each test. Paths are derived by SetzeProgrammPfade first;
 * ErzeugeProgrammOrdner then creates the folders from the result.
 */
#include "app/start/ProgrammPfade.h"
#include "ParameterTestKodierer.h"
#include "app/start/LogDatei.h"
#include "app/start/ModulStart.h"
#include "app/start/ModulStartParameter.h"
#include "app/start/ParameterPassphrase.h"
#include "app/start/ProgrammStopp.h"
#include "support/Eingesetzt.h"
#include "support/SkriptPresenter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

#include "engine/Uhr.h"
#include "support/FesteUhr.h"

#include <gtest/gtest.h>

namespace {

// Base for tests that work on folders. Everything lies below m_ordner, which removes itself with
// its contents at the end of the test.
class PfadTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_ordner.isValid()); }

    // Folder inside the test folder, with trailing delimiter.
    QString Ordner(const QString& Relativ) const { return QDir::toNativeSeparators(m_ordner.filePath(Relativ)) + "/"; }

    // Creates a file below the test folder together with its missing parent folders. The content
    // matters just where a test reads it back.
    void LegeDateiAn(const QString& Relativ, const QByteArray& Inhalt = "x")
    {
        const QString pfad = m_ordner.filePath(Relativ);
        QDir().mkpath(QFileInfo(pfad).absolutePath());
        QFile f(pfad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(Inhalt);
    }

    // A central start: the host's program folder comes from the encoded parameter.
    tModulStartParameter Zentral()
    {
        tModulStartParameter sp;
        // ExePath ends with a delimiter while the other folders do not, so the derivation has to
        // add the missing ones.
        sp.ExePath = Ordner("arbeit");
        sp.Schulpath = m_ordner.filePath("schule");
        sp.SN = "123456";
        sp.VarnikzentralModus = true;
        sp.VarnikPath = sp.VarnikzentralPath = m_ordner.filePath("varnik");
        return sp;
    }

    // Has to stay the first member: m_einstellungen takes its file name from it on construction
    // and must be destroyed before the folder is removed.
    QTemporaryDir m_ordner;
    QSettings m_einstellungen{m_ordner.filePath("einstellungen.ini"), QSettings::IniFormat};
    // Records the messages shown during a test. It is not handed to the functions under test, yet
    // their messages arrive here.
    tSkriptPresenter m_meldungen;
};

} // namespace

TEST_F(PfadTest, OrdnerDerSchule)
{
    tModulStartParameter sp;
    sp.ExePath = Ordner("arbeit");
    sp.Schulpath = m_ordner.filePath("schule");
    SetzeProgrammPfade(sp, m_einstellungen);
    const QString s = Ordner("schule");
    EXPECT_EQ(sp.Schulpath, s);
    EXPECT_EQ(sp.HelpPath, s + "hilfe/");
    EXPECT_EQ(sp.IniPath, s + "ini/");
    EXPECT_EQ(sp.ArchivPath, s + "archiv/");
    EXPECT_EQ(sp.TempPath, s + "temp/");
    EXPECT_EQ(sp.DatPath, s + "dat/");
    EXPECT_EQ(sp.ReportsPath, s + "reports/");
    EXPECT_EQ(sp.VorlagenPath, s + "Vorlagen/");
    EXPECT_TRUE(m_meldungen.Meldungen().isEmpty());

    EXPECT_TRUE(ErzeugeProgrammOrdner(sp));
    for (const QString& o : {sp.Schulpath, sp.HelpPath, sp.IniPath, sp.ArchivPath, sp.TempPath, sp.DatPath,
                             sp.ReportsPath, sp.VorlagenPath})
        EXPECT_TRUE(QFileInfo(o).isDir()) << o.toStdString();

    // Without a school folder the working folder is the data root.
    tModulStartParameter ohne;
    ohne.ExePath = Ordner("arbeit");
    SetzeProgrammPfade(ohne, m_einstellungen);
    EXPECT_EQ(ohne.Schulpath, Ordner("arbeit"));
    EXPECT_EQ(ohne.DatPath, Ordner("arbeit") + "dat/");
}

TEST_F(PfadTest, StartdateiImSchulordner)
{
    // clang-format off
    struct Fall { const char* name; QString datei; QString schule; QString ergebnis; };
    // The marker counts only at the very start and in capitals, and one separator after it is
    // dropped because the school folder brings its own. With two backslashes after the marker, one
    // is dropped and the other stays, which leaves two in the result.
    const Fall faelle[] = {
        {"Backslash",          "{DV}\\klasse.qz4l", "D:\\Schule\\", "D:\\Schule\\klasse.qz4l"},
        {"ohne Trenner",       "{DV}klasse.qz4l",   "D:\\Schule\\", "D:\\Schule\\klasse.qz4l"},
        {"Schraegstrich",      "{DV}/a/k.qz4l",     "/srv/schule/", "/srv/schule/a/k.qz4l"},
        {"nur ein Trenner weg","{DV}\\\\k.qz4l",    "D:\\S\\",      "D:\\S\\\\k.qz4l"},
        {"ohne Marke",         "a.qz4l",            "D:\\Schule\\", "a.qz4l"},
        {"Marke nicht vorn",   "x{DV}a.qz4l",       "D:\\Schule\\", "x{DV}a.qz4l"},
        {"Kleinschreibung",    "{dv}a.qz4l",        "D:\\Schule\\", "{dv}a.qz4l"},
    };
    // clang-format on
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(LoeseDVMarkeAuf(f.datei, f.schule), f.ergebnis);
    }

    // The host's school folder as handed over, through the whole derivation.
    tModulStartParameter sp;
    sp.Schulpath = "D:\\Schule\\";
    sp.StartDatei = "{DV}\\klasse.qz4l";
    SetzeProgrammPfade(sp, m_einstellungen);
    EXPECT_EQ(sp.StartDatei, "D:\\Schule\\klasse.qz4l");
}

TEST_F(PfadTest, ZentralMitVorlagenUndHilfe)
{
    // Everything the central mode looks for is in place, so no message is expected. The school
    // already has an older Zeugnis.html but no Brief.html, which covers both replacing and adding
    // a report.
    LegeDateiAn("varnik/vorlagen/QZ4_Rpt.Vorlage");
    LegeDateiAn("varnik/vorlagen/reports/QZ4/Zeugnis.html", "neu");
    LegeDateiAn("varnik/vorlagen/reports/QZ4/Brief.html", "brief");
    LegeDateiAn("varnik/Hilfe/Module/QZ4.chm");
    LegeDateiAn("schule/QZ4/reports/Zeugnis.html", "alt");

    tModulStartParameter sp = Zentral();
    SetzeProgrammPfade(sp, m_einstellungen);
    EXPECT_TRUE(m_meldungen.Meldungen().isEmpty());
    // In central mode the module's data moves into a QZ4 folder below the school folder, while
    // templates and help stay with the host.
    EXPECT_EQ(sp.Schulpath, Ordner("schule/QZ4"));
    EXPECT_EQ(sp.ReportsPath, Ordner("schule/QZ4/reports"));
    EXPECT_EQ(sp.VorlagenPath, Ordner("varnik/vorlagen"));
    EXPECT_EQ(sp.HelpPath, Ordner("varnik/Hilfe/Module"));

    // The central report templates replace the school's copies.
    QFile zeugnis(sp.ReportsPath + "Zeugnis.html");
    ASSERT_TRUE(zeugnis.open(QIODevice::ReadOnly));
    EXPECT_EQ(zeugnis.readAll(), "neu");
    EXPECT_TRUE(QFileInfo::exists(sp.ReportsPath + "Brief.html"));
    // No intermediate copy may remain once the new template has taken the old one's place.
    EXPECT_FALSE(QFileInfo::exists(sp.ReportsPath + "Zeugnis.html.neu"));

    // The host's template folder is not the module's to create.
    QDir(sp.VorlagenPath).removeRecursively();
    // Succeeds although the template folder is missing, because in central mode that folder is
    // left out of the creation.
    EXPECT_TRUE(ErzeugeProgrammOrdner(sp));
    EXPECT_FALSE(QFileInfo::exists(sp.VorlagenPath));
    EXPECT_TRUE(QFileInfo(sp.DatPath).isDir());
}

TEST_F(PfadTest, ZentralMeldetFehlendeVorlagenUndHilfe)
{
    tModulStartParameter sp = Zentral();
    SetzeProgrammPfade(sp, m_einstellungen);
    // With the whole template folder missing, the template file inside it is not reported as well.
    // One message is about the folder, the other about the help file.
    ASSERT_EQ(m_meldungen.Meldungen().size(), 2);
    const tMeldung& ordner = m_meldungen.Meldungen()[0];
    EXPECT_EQ(ordner.Titel, "QZ4");
    EXPECT_EQ(ordner.Anweisung, "Varnikzentral - Vorlagenordner nicht vorhanden");
    EXPECT_EQ(ordner.Inhalt,
              "Der Varnikzentral - Vorlagenordner '" + Ordner("varnik/vorlagen") + "' wurde nicht gefunden!");
    const tMeldung& hilfe = m_meldungen.Meldungen()[1];
    EXPECT_EQ(hilfe.Titel, "QZ4 - Varnikzentral");
    EXPECT_EQ(hilfe.Anweisung, "Hilfedatei nicht gefunden");
    EXPECT_EQ(hilfe.Inhalt, "Kopieren Sie die Datei 'QZ4.chm' nach '" + Ordner("varnik/Hilfe/Module") + "'");
    for (const tMeldung& m : m_meldungen.Meldungen()) {
        EXPECT_EQ(m.Icon, miFehler);
        EXPECT_EQ(m.Buttons, MeldungsButton::OK);
    }

    m_meldungen.Leeren();
    // Now the folder exists but is empty, so the message changes from the missing folder to the
    // missing file. The help file is present and stays unmentioned.
    QDir().mkpath(m_ordner.filePath("varnik/vorlagen"));
    LegeDateiAn("varnik/Hilfe/Module/QZ4.chm");
    // Starts from fresh parameters, since SetzeProgrammPfade changes the paths in place and the
    // school folder already ends in QZ4.
    sp = Zentral();
    SetzeProgrammPfade(sp, m_einstellungen);
    ASSERT_EQ(m_meldungen.Meldungen().size(), 1);
    EXPECT_EQ(m_meldungen.Letzte().Anweisung, "Report-Vorlage nicht gefunden");
    EXPECT_EQ(m_meldungen.Letzte().Inhalt,
              "Kopieren Sie die Datei 'QZ4_Rpt.Vorlage' nach '" + Ordner("varnik/vorlagen") + "'");
}

TEST_F(PfadTest, ProgrammordnerDesHosts)
{
    tModulStartParameter sp;
    sp.Schulpath = Ordner("schule");
    // Outside central mode and without the setting there is no host folder, so the database name
    // falls back to the school folder.
    EXPECT_TRUE(VarnikProgrammordner(sp, m_einstellungen).isEmpty());
    EXPECT_EQ(VarnikInternDateiname(sp, m_einstellungen), Ordner("schule") + "KeyTabs/varnikintern.mdb");

    m_einstellungen.setValue(VarnikProgrammverzeichnisSchluessel, m_ordner.filePath("varnik"));
    EXPECT_EQ(VarnikProgrammordner(sp, m_einstellungen), Ordner("varnik"));
    // A configured host folder alone is not enough. The name switches to it once the database
    // exists there, as the next lines show.
    EXPECT_EQ(VarnikInternDateiname(sp, m_einstellungen), Ordner("schule") + "KeyTabs/varnikintern.mdb");
    LegeDateiAn("varnik/KeyTabs/varnikintern.mdb");
    EXPECT_EQ(VarnikInternDateiname(sp, m_einstellungen), Ordner("varnik") + "KeyTabs/varnikintern.mdb");

    // In central mode the host's folder is the one it handed over.
    const tModulStartParameter zentral = Zentral();
    EXPECT_EQ(VarnikProgrammordner(zentral, m_einstellungen), Ordner("varnik"));
}

TEST_F(PfadTest, LogZeilen)
{
    const QString log = m_ordner.filePath("a.log");
    {
        // Holds the clock still for the first entry. The second one is written at the real time,
        // so only its end can be compared.
        const tFesteUhr uhr(QDateTime(QDate(2024, 3, 5), QTime(7, 4, 9)));
        SchreibeLog(log, "eins");
    }
    SchreibeLog(log, "zwei ä");
    QFile f(log);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QList<QByteArray> zeilen = f.readAll().split('\n');
    // Both entries end in CR and LF, so splitting at LF gives two lines and an empty rest. It also
    // shows that the second call appends.
    ASSERT_EQ(zeilen.size(), 3);
    EXPECT_EQ(zeilen[0], "05.03.2024 07:04:09: eins\r");
    EXPECT_TRUE(zeilen[1].endsWith(QStringLiteral(": zwei ä\r").toUtf8()));

    // Unusable logs are dropped without a trace.
    QDir().mkpath(m_ordner.filePath("ordner.log"));
    // Covers a missing folder, a folder in place of the file, a control character in the name, and
    // an empty name.
    for (const QString& unbrauchbar : {m_ordner.filePath("fehlt/a.log"), m_ordner.filePath("ordner.log"),
                                       m_ordner.filePath("b\x01.log"), QString()}) {
        SCOPED_TRACE(unbrauchbar.toStdString());
        SchreibeLog(unbrauchbar, "weg");
        EXPECT_FALSE(IstLogDateiBrauchbar(unbrauchbar));
    }
    EXPECT_FALSE(QFileInfo::exists(m_ordner.filePath("fehlt")));
    EXPECT_TRUE(m_meldungen.Meldungen().isEmpty());
}

namespace {

// The run's start parameters and stop flag are global: every test starts afresh.
class ModulStartTest : public PfadTest
{
protected:
    // Puts the global parameters and the stop flag back to their initial state, then describes an
    // environment inside the test folder. The working folder has to exist before StarteModul is
    // called.
    void SetUp() override
    {
        PfadTest::SetUp();
        InitStartParameter(ModulStartParameter());
        SetzeProgrammStoppZurueck();
        QDir().mkpath(m_ordner.filePath("arbeit"));
        m_umgebung.Arbeitsordner = m_ordner.filePath("arbeit");
        m_umgebung.Programmdatei = "/opt/qz4/qz4";
        m_umgebung.Temporaerordner = m_ordner.filePath("arbeit");
    }
    // Clears the same global state again, so a test that stopped the program does not affect tests
    // outside this fixture.
    void TearDown() override
    {
        SetzeProgrammStoppZurueck();
        InitStartParameter(ModulStartParameter());
    }

    tStartUmgebung m_umgebung;
    // Stands in for the real stop action and counts the calls. It must be declared before m_stopp,
    // because members are initialised in order of declaration and m_stopp takes it as an argument.
    const std::function<void()> m_zaehleStopp = [this] { ++m_gestoppt; };
    tEingesetzt<const std::function<void()>> m_stopp{ProgrammStoppHandler(), m_zaehleStopp};
    int m_gestoppt = 0;
};

} // namespace

TEST_F(ModulStartTest, ErsteSchritteLegenDieOrdnerAn)
{
    // DV names the school folder without a delimiter at the end; the derived Schulpath has one.
    m_umgebung.Argumente = {"DV=" + m_ordner.filePath("schule"), "LOG=" + m_ordner.filePath("start.log")};
    EXPECT_TRUE(StarteModul(m_umgebung, m_einstellungen));
    EXPECT_EQ(ModulStartParameter().Schulpath, Ordner("schule"));
    EXPECT_TRUE(QFileInfo(ModulStartParameter().ReportsPath).isDir());
    EXPECT_TRUE(QFileInfo(ModulStartParameter().VorlagenPath).isDir());
    EXPECT_TRUE(QFileInfo::exists(m_ordner.filePath("start.log")));
    EXPECT_EQ(m_gestoppt, 0);
}

TEST_F(ModulStartTest, ParameterfehlerStopptOhneWeitereMeldung)
{
    // P= whose school folder is the host's unreplaced placeholder.
    m_umgebung.Argumente = {"LOG=" + m_ordner.filePath("start.log"),
                            "P=" + KodiereParameterFuerTest("DV=$Schulverzeichnis$\\;", StandardParameterPassphrase())};
    EXPECT_FALSE(StarteModul(m_umgebung, m_einstellungen));
    EXPECT_TRUE(ProgrammGestoppt());
    EXPECT_EQ(m_gestoppt, 1);
    // The parameter check has already told the user what is wrong, so stopping adds no second
    // message.
    ASSERT_EQ(m_meldungen.Meldungen().size(), 1);
    EXPECT_EQ(m_meldungen.Letzte().Anweisung, "Konfigurationsfehler!");
    // The start ends before any folders are created.
    EXPECT_FALSE(QFileInfo::exists(ModulStartParameter().ExePath + "dat"));
    QFile log(m_ordner.filePath("start.log"));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_TRUE(log.readAll().endsWith(": Programm wurde gestoppt!\r\n"));

    // Once stopped, nothing further runs.
    EXPECT_FALSE(StarteModul(m_umgebung, m_einstellungen));
    // The second start returns at once and does not call the stop handler again.
    EXPECT_EQ(m_gestoppt, 1);
}

TEST_F(ModulStartTest, ProgrammStoppenMitMeldung)
{
    // With a text given, stopping also shows it as an error. Title and button are checked because
    // the text goes into the instruction field and the title stays empty.
    ProgrammStoppen("Das Programm kann aus einer Varnikzentral-Umgebung nicht direkt gestartet werden!");
    EXPECT_TRUE(ProgrammGestoppt());
    EXPECT_EQ(m_gestoppt, 1);
    ASSERT_EQ(m_meldungen.Meldungen().size(), 1);
    const tMeldung& m = m_meldungen.Letzte();
    EXPECT_TRUE(m.Titel.isEmpty());
    EXPECT_EQ(m.Anweisung, "Das Programm kann aus einer Varnikzentral-Umgebung nicht direkt gestartet werden!");
    EXPECT_EQ(m.Icon, miFehler);
    EXPECT_EQ(m.Buttons, MeldungsButton::OK);
}
