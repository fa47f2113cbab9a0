/*
 * Runs the settings store against real encrypted files in a temporary installation and checks the
 * values read back, the files left on disk and the messages raised. Speicher() builds a new store
 * from m_pfade as it stands, so a test that needs other paths changes them first. SchreibeIni and
 * LiesWert go past the store and open the same files with the installation's key, which lets a
 * test prepare or inspect a file independently of the code it checks. The messages end up in
 * m_meldungen although it is never handed to the store. Missing, unreadable and skipped files are
 * kept apart, because each has its own rule for the record, the return value and the message.
 */
#include "app/settings/EinstellungsSpeicher.h"
#include "app/settings/EinstellungsSchluessel.h"
#include "app/settings/VerschluesselteIni.h"
#include "support/SkriptPresenter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// One installation in a temporary folder: school folder with ini/ and dat/,
// working folder, temp folder for the hand-over file; a 1920 x 1080 desktop.
class EinstellungsSpeicher : public ::testing::Test
{
protected:
    // A failed assertion here keeps the test body from running, so no test works on half a folder
    // tree.
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        // mkpath makes "schule" on the way. "exe" has no entry in m_pfade; tests use it for files
        // outside the school folder.
        for (const char* ordner : {"schule/ini", "schule/dat", "exe", "tmp"})
            ASSERT_TRUE(QDir(m_dir.path()).mkpath(ordner));
        // The paths keep their closing slash, and the expected file names in the tests are built
        // on that, such as "schule/ini/" plus "G_QZ4.INI".
        m_pfade.Schulpath = Pfad("schule/");
        m_pfade.IniPath = Pfad("schule/ini/");
        m_pfade.DatPath = Pfad("schule/dat/");
        m_pfade.UebergabePath = Pfad("tmp/");
    }

    // Joins the names without looking at the disk, so it also serves for files that do not exist
    // yet or must not exist.
    QString Pfad(const QString& relativ) const { return m_dir.filePath(relativ); }

    // Belegt receives a file path and answers true when that file counts as in use. Left empty, as
    // in most tests, no file is reported as busy.
    tEinstellungsSpeicher Speicher(tEinstellungsZugriff::tBelegtPruefung Belegt = {}) const
    {
        tEinstellungsSpeicher s(m_pfade, std::move(Belegt));
        // A fixed desktop keeps the window checks independent of the screen the tests run on.
        s.SetzeDesktop(QRect(0, 0, 1920, 1080));
        return s;
    }

    // Asks for the key on each call instead of keeping it. This relies on Hole giving the same key
    // for the same ini folder, otherwise the helpers and the store could not read each other's
    // files. After the key file has been damaged, a later call works with whatever key is valid
    // then.
    QByteArray Schluessel() const
    {
        QByteArray s;
        tEinstellungsSchluessel::Hole(m_pfade.IniPath, s);
        return s;
    }

    // Writes a settings file under this installation's key.
    void SchreibeIni(const QString& datei, const QList<std::array<QString, 3>>& werte) const
    {
        // Opening also succeeds for a file that is not there yet. Values already in the file stay
        // unless they are overwritten, so a test that needs a clean file removes it first. A
        // failed assertion leaves only this helper; the calling test runs on.
        tVerschluesselteIni ini(datei, Schluessel());
        ASSERT_TRUE(ini.Oeffne());
        for (const auto& w : werte)
            ini.SchreibeString(w[0], w[1], w[2]);
        // The values reach the disk here, and the store under test opens the file by itself
        // afterwards.
        ASSERT_TRUE(ini.Speichere());
    }

    // The fallback "<fehlt>" separates a key that is absent from one stored with an empty value.
    QString LiesWert(const QString& datei, const QString& sektion, const QString& schluessel) const
    {
        tVerschluesselteIni ini(datei, Schluessel());
        // EXPECT instead of ASSERT, since a fatal assertion cannot be used in a function that
        // returns a value.
        EXPECT_TRUE(ini.Oeffne());
        return ini.LiesString(sektion, schluessel, QStringLiteral("<fehlt>"));
    }

    // A file of another installation (another key).
    void SchreibeFremdeDatei(const QString& datei) const
    {
        // This folder serves only to obtain a different key and is deleted on return, while the
        // written file stays under a key the installation does not have.
        QTemporaryDir andere;
        QByteArray fremd;
        tEinstellungsSchluessel::Hole(andere.path(), fremd);
        tVerschluesselteIni ini(datei, fremd);
        ASSERT_TRUE(ini.Oeffne());
        // 30 is neither the default 12 nor the 20 the test holds in memory, so a value read in
        // spite of the wrong key would be noticed.
        ini.SchreibeString("Allgemein", "FontSizeBF", "30");
        ASSERT_TRUE(ini.Speichere());
    }

    // GoogleTest makes a new fixture for each test, so every test starts with an empty
    // installation, and the folder is deleted with the fixture.
    QTemporaryDir m_dir;
    // The changeable description of the installation. Changes take effect for stores made
    // afterwards with Speicher().
    tEinstellungsPfade m_pfade;
    // Starts empty for each test, so the message counts are those of the test itself.
    tSkriptPresenter m_meldungen;
};

// A record with changed values in many groups. It shows both that a read brings stored values back
// and that a missing file replaces them. The login name is left alone, which is why such a record
// is written to Default_QZ4.INI.
tQZ4Dat Geaendert()
{
    tQZ4Dat d;
    d.Parameter.Allgemein.BildschirmFont = "DejaVu Sans";
    d.Parameter.Allgemein.FontSizeEF = 9;
    d.Parameter.Allgemein.ZeigeSchuelerFoto = false;
    d.Parameter.Allgemein.MarkierungsbalkenFarbe = 255;
    d.Parameter.FarbWerte.ColorMode = true;
    d.Parameter.FarbWerte.P20Farbe = 123456;
    d.Parameter.Analyse.FullDokuMode = false;
    d.Parameter.Analyse.PrognoseReihenfolge = 1;
    d.Parameter.Analyse.StartModus = 2;
    d.Parameter.KlassenAnalyse.AutoFilterZeigen = true;
    d.Parameter.KlassenAnalyse.EingabeReihenfolge = 1;
    d.Parameter.EinzelAnalyse.NotenSchnellEingabe = false;
    d.Parameter.EinzelAnalyse.PruefOrdID = 1;
    d.Parameter.ZusaetzlicheFS = "L,F,";
    // The window covers 10 to 1010 across and 20 to 720 down, well inside the desktop, so the
    // visibility correction leaves it as it is. The entry with an equals sign and the empty entry
    // between two filled ones are the awkward cases for a text file of keys and values.
    d.Formularfenster = {10, 20, 1000, 700, false, 2, 3, {400, 1, 2, 3, 4}, 5, {"a=1", "b", "c"}, {"s1", "", "s3"}};
    d.AuswahlFenster.L = 150;
    d.AuswahlFenster.W = 420;
    d.AuswahlFenster.H = 310;
    d.Reportdatei = "/vorlagen/Zeugnis.rtm";
    d.ReportParameter.NurFaecherMitNoten = false;
    return d;
}

} // namespace

// A missing file is not an error. Reading then resets the record to the defaults and raises no
// message.
TEST_F(EinstellungsSpeicher, FehlendeDateienSetzenDieVorgaben)
{
    // Starting from changed values proves that the read sets the defaults; a new record would hold
    // them anyway.
    tQZ4Dat d = Geaendert();
    d.Parameter.IgnoALs = "3;";
    d.AdminDaten.AdminPasswort = "anders";
    auto s = Speicher();
    // The answer false tells the caller that there was no administrator file, yet the defaults are
    // set all the same.
    EXPECT_FALSE(s.LiesAdminDaten(d)); // first start
    s.LiesBenutzerParameter(d);

    // An untouched record is the reference, so a changed default in these groups needs no change
    // here. The literal numbers further down do.
    const tQZ4Dat vorgabe;
    EXPECT_EQ(d.AdminDaten.AdminPasswort, "tumbra");
    // The array counts from 0 and the names from 1, so index 2 carries "BN3".
    EXPECT_EQ(d.AdminDaten.IntBenutzer[2].BN, "BN3");
    EXPECT_EQ(d.AdminDaten.IntBenutzer[2].PW, "tumbra");
    EXPECT_TRUE(d.Parameter.IgnoALs.isEmpty());
    EXPECT_TRUE(d.Parameter.Allgemein == vorgabe.Parameter.Allgemein);
    EXPECT_TRUE(d.Parameter.FarbWerte == vorgabe.Parameter.FarbWerte);
    EXPECT_TRUE(d.Parameter.Analyse == vorgabe.Parameter.Analyse);
    EXPECT_EQ(d.Formularfenster.W, 800);
    EXPECT_EQ(d.Formularfenster.H, 600);
    EXPECT_EQ(d.AuswahlFenster.L, 100);
    EXPECT_EQ(d.AuswahlFenster.W, 400);
    EXPECT_EQ(d.AuswahlFenster.H, 300);
    EXPECT_EQ(d.Formularfenster.SB1, -1);
    EXPECT_TRUE(d.ReportParameter.NurFaecherMitNoten);
    EXPECT_TRUE(m_meldungen.Meldungen().isEmpty());
}

// The login name selects the file, and each user reads back only what was written under that name.
TEST_F(EinstellungsSpeicher, BenutzerdateiNachAnmeldung)
{
    auto s = Speicher();
    tQZ4Dat d = Geaendert();
    // Without a login name the store uses the prefix "Default". FontSizeBF is still 12 at this
    // point, because Geaendert() does not touch it.
    ASSERT_TRUE(s.SchreibeBenutzerParameter(d));
    EXPECT_TRUE(QFileInfo::exists(Pfad("schule/ini/Default_QZ4.INI")));

    d.BenutzerDaten.B_LoginName = "mueller";
    d.Parameter.Allgemein.FontSizeBF = 16;
    // The same record now goes to a second file, and Default_QZ4.INI keeps its 12.
    ASSERT_TRUE(s.SchreibeBenutzerParameter(d));
    EXPECT_TRUE(QFileInfo::exists(Pfad("schule/ini/mueller_QZ4.INI")));
    EXPECT_FALSE(QFileInfo::exists(Pfad("schule/QZ4.INI"))); // mueller is no administrator

    // No login name, so this reads Default_QZ4.INI and must get 12; the 16 belongs to the other
    // user.
    tQZ4Dat niemand;
    s.LiesBenutzerParameter(niemand);
    EXPECT_EQ(niemand.Parameter.Allgemein.FontSizeBF, 12);
    tQZ4Dat mueller;
    mueller.BenutzerDaten.B_LoginName = "mueller";
    s.LiesBenutzerParameter(mueller);
    EXPECT_EQ(mueller.Parameter.Allgemein.FontSizeBF, 16);
}

// A full round trip through the user's file, compared group by group.
TEST_F(EinstellungsSpeicher, BenutzerdateiHaeltAllesFest)
{
    auto s = Speicher();
    const tQZ4Dat geschrieben = Geaendert();
    ASSERT_TRUE(s.SchreibeBenutzerParameter(geschrieben));
    tQZ4Dat gelesen;
    // Set before reading, because the point is that the read leaves it alone.
    gelesen.Parameter.Steuerung.DateiFN = "bleibt"; // run-time data are never stored
    s.LiesBenutzerParameter(gelesen);

    // The expected result is the written record with two exceptions, the run-time data and
    // PruefOrdID.
    tProgParameter erwartet = geschrieben.Parameter;
    erwartet.Steuerung.DateiFN = "bleibt";
    erwartet.EinzelAnalyse.PruefOrdID = 0; // written for the record, not read back
    EXPECT_TRUE(gelesen.Parameter == erwartet);
    EXPECT_TRUE(gelesen.Formularfenster == geschrieben.Formularfenster);
    EXPECT_TRUE(gelesen.AuswahlFenster == geschrieben.AuswahlFenster);
    EXPECT_EQ(gelesen.Reportdatei, geschrieben.Reportdatei);
    EXPECT_FALSE(gelesen.ReportParameter.NurFaecherMitNoten);
    // Looks into the file past the store. PruefOrdID is there as "1" although the read returned 0,
    // and false is stored as "0".
    const QString datei = Pfad("schule/ini/Default_QZ4.INI");
    EXPECT_EQ(LiesWert(datei, "EinzelAnalyse", "PruefOrdID"), "1");
    EXPECT_EQ(LiesWert(datei, "Formularfenster", "Höhe"), "700");
    EXPECT_EQ(LiesWert(datei, "Allgemein", "ZeigeSchuelerfoto"), "0");
}

// Writing merges into the existing file. Building it anew from the known settings would lose what
// another program version has stored there.
TEST_F(EinstellungsSpeicher, SchreibenBehaeltFremdeSchluessel)
{
    const QString datei = Pfad("schule/ini/G_QZ4.INI");
    // One unknown key in a section the store uses, and one section it does not know at all.
    SchreibeIni(datei, {{"Sonstiges", "Kuenftig", "x"}, {"Neu", "Wert", "y"}});
    tQZ4Dat d;
    d.Parameter.FachErsetzungen = ";WPU=IF;";
    ASSERT_TRUE(Speicher().SchreibeGlobaleParameter(d));
    EXPECT_EQ(LiesWert(datei, "Sonstiges", "Kuenftig"), "x");
    // Written as "Neu" and "Wert" and found in lower case, so section and key names are compared
    // without regard to case.
    EXPECT_EQ(LiesWert(datei, "neu", "wert"), "y");
    EXPECT_EQ(LiesWert(datei, "Sonstiges", "Fachersetzungen"), ";WPU=IF;");
}

// On reading, the replacement list is trimmed and gets a leading semicolon if it has none, so that
// every entry stands between two semicolons.
TEST_F(EinstellungsSpeicher, Fachersetzungen)
{
    // clang-format off
    struct Fall { const char* name; QString gespeichert; QString gelesen; };
    // "  WPU=IF; " is trimmed to "WPU=IF;" and becomes ";WPU=IF;". Three blanks trim to nothing,
    // and an empty list stays empty instead of turning into a lone semicolon.
    const Fall faelle[] = {
        {"mit Semikolon", ";WPU=IF;",   ";WPU=IF;"},
        {"ohne Semikolon", "WPU=IF;",   ";WPU=IF;"},
        {"mit Blanks",    "  WPU=IF; ", ";WPU=IF;"},
        {"leer",          "",           ""},
        {"nur Blanks",    "   ",        ""},
    };
    // clang-format on
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // The second entry names its section and key in other capitals and must still be found.
        // Each round overwrites the same two keys, so the file need not be removed between cases.
        SchreibeIni(Pfad("schule/ini/G_QZ4.INI"),
                    {{"Sonstiges", "Fachersetzungen", f.gespeichert}, {"SONSTIGES", "zusaetzlichefs", "L,"}});
        tQZ4Dat d;
        Speicher().LiesGlobaleParameter(d);
        EXPECT_EQ(d.Parameter.FachErsetzungen, f.gelesen);
        // This list gets no leading semicolon; the completion applies to the replacements only.
        EXPECT_EQ(d.Parameter.ZusaetzlicheFS, "L,");
    }
}

// For the two bar colours a stored 0 means that no colour was chosen, so the default replaces it.
// The subject colours do not follow this rule.
TEST_F(EinstellungsSpeicher, GespeicherteFarbeNullGiltAlsVorgabe)
{
    SchreibeIni(Pfad("schule/ini/Default_QZ4.INI"), {{"Allgemein", "MarkierungsbalkenFarbe", "0"},
                                                     {"Allgemein", "ZeilenwechselFarbe", "0"},
                                                     {"Farbwerte", "HFFarbe", "0"}});
    tQZ4Dat d;
    Speicher().LiesBenutzerParameter(d);
    EXPECT_EQ(d.Parameter.Allgemein.MarkierungsbalkenFarbe, 11271930);
    EXPECT_EQ(d.Parameter.Allgemein.ZeilenwechselFarbe, 16448250);
    EXPECT_EQ(d.Parameter.FarbWerte.HFFarbe, 0); // black is a valid subject colour
}

// A stored window position may come from another monitor setup. The read corrects it so that the
// window can be reached, and treats left and top separately.
TEST_F(EinstellungsSpeicher, FensterWerdenSichtbar)
{
    const QString datei = Pfad("schule/ini/Default_QZ4.INI");
    // clang-format off
    struct Fall { const char* name; QString sektion; QList<std::array<QString, 3>> werte; QRect desktop; int l, t, w, h; };
    // The cases fit a limit of 80 per cent. On 1920 x 1080 a window may start left of 1536 and
    // above 864, so 1535 stays and 864 goes back to 0. With 800 x 600 it may stick out by less
    // than 640 to the left and 480 at the top, so -639 stays and -640 does not. With two monitors
    // the limit is -1920 + 0.8 * 3840 = 1152, so 1600 goes back to the left edge, -1920. A width
    // or height of 0 or less gives the default size.
    const QRect hd(0, 0, 1920, 1080);
    const Fall faelle[] = {
        {"links 5000",          "Formularfenster", {{"", "links", "5000"}, {"", "oben", "50"}},  hd, 0, 50, 800, 600},
        {"knapp im Bild",       "Formularfenster", {{"", "links", "1535"}},                      hd, 1535, 0, 800, 600},
        {"oben zu tief",        "Formularfenster", {{"", "oben", "864"}},                        hd, 0, 0, 800, 600},
        {"links hinaus",        "Formularfenster", {{"", "links", "-640"}, {"", "Breite", "800"}}, hd, 0, 0, 800, 600},
        {"links halb sichtbar", "Formularfenster", {{"", "links", "-639"}},                      hd, -639, 0, 800, 600},
        {"oben hinaus",         "Formularfenster", {{"", "oben", "-480"}},                       hd, 0, 0, 800, 600},
        {"Breite 0",            "Formularfenster", {{"", "Breite", "0"}, {"", "Höhe", "-5"}},    hd, 0, 0, 800, 600},
        {"Auswahl Breite 0",    "AuswahlFenster",  {{"", "Breite", "0"}},                        hd, 100, 100, 400, 300},
        {"Auswahl ohne Werte",  "AuswahlFenster",  {},                                           hd, 100, 100, 400, 300},
        {"zweiter Monitor links", "Formularfenster", {{"", "links", "-1800"}},  QRect(-1920, 0, 3840, 1080), -1800, 0, 800, 600},
        {"hinter zwei Monitoren", "Formularfenster", {{"", "links", "1600"}},   QRect(-1920, 0, 3840, 1080), -1920, 0, 800, 600},
    };
    // clang-format on
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // SchreibeIni keeps existing keys, so without this the position of one case would still
        // apply in the next.
        QFile::remove(datei);
        QList<std::array<QString, 3>> werte;
        // Taken by value because the table leaves the section empty, and it is filled in here from
        // the case.
        for (auto w : f.werte) {
            w[0] = f.sektion;
            werte.append(w);
        }
        SchreibeIni(datei, werte);
        auto s = Speicher();
        // Replaces the desktop set by Speicher(). It has to come before the read, since the
        // correction is made there.
        s.SetzeDesktop(f.desktop);
        tQZ4Dat d;
        s.LiesBenutzerParameter(d);
        const tFormular& fo = f.sektion == "AuswahlFenster" ? d.AuswahlFenster : d.Formularfenster;
        EXPECT_EQ(fo.L, f.l);
        EXPECT_EQ(fo.T, f.t);
        EXPECT_EQ(fo.W, f.w);
        EXPECT_EQ(fo.H, f.h);
    }
}

// A file that cannot be decrypted is handled differently from a missing one. It is reported and
// deleted, and the record keeps its values instead of falling back to the defaults. The next write
// creates the file under the right key.
TEST_F(EinstellungsSpeicher, FremderSchluesselWirdEinmalGemeldetUndNeuGeschrieben)
{
    const QString datei = Pfad("schule/ini/Default_QZ4.INI");
    SchreibeFremdeDatei(datei);
    auto s = Speicher();
    tQZ4Dat d;
    d.Parameter.Allgemein.FontSizeBF = 20;
    s.LiesBenutzerParameter(d);
    // Fatal, because the following lines look at the last message and need one to exist.
    ASSERT_EQ(m_meldungen.Meldungen().size(), 1);
    EXPECT_EQ(m_meldungen.Letzte().Anweisung, "Fehler beim Zugriff auf " + datei);
    EXPECT_EQ(m_meldungen.Letzte().Icon, miFehler);
    EXPECT_EQ(m_meldungen.Letzte().Buttons, MeldungsButton::OK);
    EXPECT_FALSE(QFileInfo::exists(datei));
    EXPECT_EQ(d.Parameter.Allgemein.FontSizeBF, 20); // values kept, not 30, not the default

    ASSERT_TRUE(s.SchreibeBenutzerParameter(d));
    tQZ4Dat wieder;
    // The rewritten file is readable again, so the message count must stay at 1.
    s.LiesBenutzerParameter(wieder);
    EXPECT_EQ(wieder.Parameter.Allgemein.FontSizeBF, 20);
    EXPECT_EQ(m_meldungen.Meldungen().size(), 1);
}

// Writing opens the existing file first in order to keep foreign keys, so damage shows up here
// too. It is reported, but the write goes through and returns true.
TEST_F(EinstellungsSpeicher, BeschaedigteDateiBeimSchreiben)
{
    const QString datei = Pfad("schule/ini/G_QZ4.INI");
    {
        // The block closes the file, so its content is on disk before the store opens it.
        QFile f(datei);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("abgeschnitten");
    }
    tQZ4Dat d;
    d.Parameter.ZusaetzlicheFS = "L,";
    EXPECT_TRUE(Speicher().SchreibeGlobaleParameter(d));
    ASSERT_EQ(m_meldungen.Meldungen().size(), 1);
    EXPECT_EQ(m_meldungen.Letzte().Anweisung, "Fehler beim Zugriff auf " + datei);
    EXPECT_EQ(LiesWert(datei, "Sonstiges", "ZusaetzlicheFS"), "L,");
}

// The hand-over file is used once. A successful read deletes it, so the next start cannot pick up
// the same settings again.
TEST_F(EinstellungsSpeicher, UebergabedateiWirdGelesenUndGeloescht)
{
    const QString datei = Pfad("tmp/QZ4Init.tmp");
    auto s = Speicher();
    EXPECT_EQ(s.UebergabeDatei(), datei);
    tQZ4Dat d;
    // A missing hand-over file is the normal case and gives false without a message.
    EXPECT_FALSE(s.LiesUebergabeParameter(d));
    EXPECT_TRUE(d.Parameter.Analyse.FullDokuMode);

    // Written under the installation's key, since the store reads the hand-over file like its
    // other files.
    SchreibeIni(datei, {{"Analyse", "FullDokuMode", "0"}, {"Formularfenster", "Breite", "1200"}});
    // Only in memory and not in the file, so it must not survive the read.
    d.Parameter.Allgemein.FontSizeBF = 20;
    EXPECT_TRUE(s.LiesUebergabeParameter(d));
    EXPECT_FALSE(d.Parameter.Analyse.FullDokuMode);
    EXPECT_EQ(d.Formularfenster.W, 1200);
    EXPECT_EQ(d.Parameter.Allgemein.FontSizeBF, 12); // every view setting from the file or its default
    EXPECT_FALSE(QFileInfo::exists(datei));
    EXPECT_TRUE(m_meldungen.Meldungen().isEmpty());
}

// The fixture points the hand-over folder to its own "tmp". This test looks at the default, which
// would otherwise go unchecked.
TEST_F(EinstellungsSpeicher, StandardOrdnerDerUebergabedatei)
{
    EXPECT_EQ(tEinstellungsPfade{}.UebergabePath, QDir::tempPath());
}

// A full round trip through the administrator file, with one changed user between unchanged ones.
TEST_F(EinstellungsSpeicher, AdministratorDatei)
{
    auto s = Speicher();
    tQZ4Dat d;
    d.AdminDaten.AdminPasswort = "Neu#2024x";
    d.AdminDaten.SchulNummerChecked = "123456";
    // The equals sign and the semicolon have a meaning in INI files and must come back unchanged.
    // Slot 0 stays as it is, so "BN1" is expected there later.
    d.AdminDaten.IntBenutzer[1] = {"Pruefer", "P=w;1", false};
    d.AdminDaten.VarnikZugriff.ZugriffTyp = ztMDB;
    d.AdminDaten.VarnikZugriff.DBDateiname = Pfad("schule/dat/daten.mdb");
    // Opening creates an empty file. It has to exist, because the read checks the database path
    // and returns an empty one if the file is nowhere to be found.
    QFile(d.AdminDaten.VarnikZugriff.DBDateiname).open(QIODevice::WriteOnly);
    d.AdminDaten.VarnikZugriff.DBUser = {"sa", "geheim"};
    d.AdminDaten.JetDatenbankPasswort = "anders";
    d.AdminDaten.VarnikPasswortMaske = 9;
    // These two lists belong to the parameter group of the record but are stored with the
    // administrator data.
    d.Parameter.IgnoALs = "3;4;";
    d.Parameter.PMALs = "3=meier;";
    ASSERT_TRUE(s.SchreibeAdminDaten(d));

    tQZ4Dat gelesen;
    EXPECT_TRUE(s.LiesAdminDaten(gelesen));
    EXPECT_EQ(gelesen.AdminDaten.AdminPasswort, "Neu#2024x");
    EXPECT_EQ(gelesen.AdminDaten.SchulNummerChecked, "123456");
    EXPECT_EQ(gelesen.AdminDaten.IntBenutzer[0].BN, "BN1");
    EXPECT_EQ(gelesen.AdminDaten.IntBenutzer[1].BN, "Pruefer");
    EXPECT_EQ(gelesen.AdminDaten.IntBenutzer[1].PW, "P=w;1");
    EXPECT_EQ(gelesen.AdminDaten.VarnikZugriff.ZugriffTyp, ztMDB);
    EXPECT_EQ(gelesen.AdminDaten.VarnikZugriff.DBDateiname, d.AdminDaten.VarnikZugriff.DBDateiname);
    EXPECT_EQ(gelesen.AdminDaten.VarnikZugriff.DBUser.B_LoginName, "sa");
    EXPECT_EQ(gelesen.AdminDaten.VarnikZugriff.DBUser.B_PW, "geheim");
    EXPECT_EQ(gelesen.AdminDaten.JetDatenbankPasswort, "anders");
    // Shows that the value read above differs from the default and therefore came from the file.
    EXPECT_EQ(tQZ4Dat().AdminDaten.JetDatenbankPasswort, "pelzon");
    EXPECT_EQ(gelesen.AdminDaten.VarnikPasswortMaske, 9);
    EXPECT_EQ(tQZ4Dat().AdminDaten.VarnikPasswortMaske, kKeineVarnikPasswortMaske);
    EXPECT_EQ(gelesen.Parameter.IgnoALs, "3;4;");
    EXPECT_EQ(gelesen.Parameter.PMALs, "3=meier;");
}

TEST_F(EinstellungsSpeicher, FehlgeschlagenesSchreibenWirdGemeldet)
{
    // The ini folder stays valid, so the key is still available and only the write itself fails.
    m_pfade.Schulpath = Pfad("fehlt/"); // the administrator file's folder is not guarded
    tQZ4Dat d;
    // Unlike the skipped cases in WachenUeberspringenStill, a write that was tried and failed is
    // both returned as false and reported.
    EXPECT_FALSE(Speicher().SchreibeAdminDaten(d));
    ASSERT_EQ(m_meldungen.Meldungen().size(), 1);
    EXPECT_EQ(m_meldungen.Letzte().Anweisung, "Fehler beim Zugriff auf " + Pfad("fehlt/QZ4.INI"));
}

// Saving the user's settings also writes the administrator file if either administrator flag is
// set, but not in central mode.
TEST_F(EinstellungsSpeicher, AdministratorDateiNurVonAdministratorenUndNieZentral)
{
    // clang-format off
    struct Fall { const char* name; bool qz4Admin, varnikAdmin, zentral, geschrieben; };
    // The last case sets both flags as well, to show that the central mode outweighs them.
    const Fall faelle[] = {
        {"Lehrer",               false, false, false, false},
        {"QZ4Admin",             true,  false, false, true },
        {"Varnik-Administrator", false, true,  false, true },
        {"zentral",              true,  true,  true,  false},
    };
    // clang-format on
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // The file of the previous case would otherwise make the "zentral" case look as if it had
        // been written.
        QFile::remove(Pfad("schule/QZ4.INI"));
        m_pfade.VarnikzentralModus = f.zentral;
        tQZ4Dat d;
        d.BenutzerDaten.B_LoginName = "x";
        d.BenutzerDaten.B_InternAdmin = f.qz4Admin;
        d.BenutzerDaten.B_VarnikAdmin = f.varnikAdmin;
        // Leaving out the administrator file is not a failure; the result concerns the user's own
        // file, which is written in every case.
        EXPECT_TRUE(Speicher().SchreibeBenutzerParameter(d));
        EXPECT_EQ(QFileInfo::exists(Pfad("schule/QZ4.INI")), f.geschrieben);
        EXPECT_TRUE(QFileInfo::exists(Pfad("schule/ini/x_QZ4.INI")));
    }
}

// If the stored database file no longer exists, its bare name is looked for in the data folder. If
// it is not there either, the path becomes empty.
TEST_F(EinstellungsSpeicher, VerschobeneAccessDatei)
{
    QFile(Pfad("schule/dat/daten.mdb")).open(QIODevice::WriteOnly);
    QFile(Pfad("exe/da.mdb")).open(QIODevice::WriteOnly);
    // The expected path of a database found in the data folder.
    const QString dat = QDir(Pfad("schule/dat/")).filePath("daten.mdb");
    // clang-format off
    struct Fall { const char* name; QString gespeichert; QString gelesen; };
    // "X:\\alt\\daten.mdb" is cut down to daten.mdb, also where the backslash is no path
    // separator, and is found in schule/dat. The capitals in "daten.MDB" already keep it from
    // matching. A link file stays as stored although nothing exists at that path.
    const Fall faelle[] = {
        {"Windows-Pfad, im Datenordner", "X:\\alt\\daten.mdb",     dat},
        {"Grossschreibung der Endung",   "/weg/daten.MDB",         ""},
        {"nirgends",                     "X:\\alt\\fehlt.mdb",     ""},
        {"vorhanden",                    Pfad("exe/da.mdb"),       Pfad("exe/da.mdb")},
        {"Link-Datei bleibt",            "X:\\alt\\varnik.udl",    "X:\\alt\\varnik.udl"},
        {"leer",                         "",                       ""},
    };
    // clang-format on
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        SchreibeIni(Pfad("schule/QZ4.INI"), {{"Varnik", "Varnik-Datei", f.gespeichert}});
        tQZ4Dat d;
        Speicher().LiesAdminDaten(d);
        EXPECT_EQ(d.AdminDaten.VarnikZugriff.DBDateiname, f.gelesen);
    }
}

// Three reasons to leave a file alone without a message: it is in use, the login name does not fit
// into the ini folder, or the ini folder is missing.
TEST_F(EinstellungsSpeicher, WachenUeberspringenStill)
{
    const QString datei = Pfad("schule/ini/Default_QZ4.INI");
    SchreibeIni(datei, {{"Allgemein", "FontSizeBF", "14"}});
    // The raw bytes are kept, so the later comparison does not depend on the store or the key.
    const QByteArray vorher = [&] {
        QFile f(datei);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();

    // Only this one file counts as busy. The function refers to the local path, so the store must
    // not outlive the test body.
    auto belegt = Speicher([&](const QString& f) { return f == datei; });
    tQZ4Dat d;
    // 20 differs from the 14 in the file and from the default 12, so the check shows that the busy
    // file was neither read nor treated as missing.
    d.Parameter.Allgemein.FontSizeBF = 20;
    belegt.LiesBenutzerParameter(d);
    EXPECT_EQ(d.Parameter.Allgemein.FontSizeBF, 20);
    EXPECT_FALSE(belegt.SchreibeBenutzerParameter(d));
    QFile f(datei);
    f.open(QIODevice::ReadOnly);
    EXPECT_EQ(f.readAll(), vorher);

    // A login name that would lead out of the ini folder.
    tQZ4Dat fremd;
    fremd.BenutzerDaten.B_LoginName = "../../x";
    EXPECT_FALSE(Speicher().SchreibeBenutzerParameter(fremd));
    // "schule/ini/../../x_QZ4.INI" resolves to the top of the temporary folder, so this is where
    // the file would appear.
    EXPECT_FALSE(QFileInfo::exists(Pfad("x_QZ4.INI")));

    // Offline before the folders exist: no ini folder, no key, nothing happens.
    m_pfade.IniPath = Pfad("fehlt/ini/");
    tQZ4Dat ohne;
    EXPECT_FALSE(Speicher().SchreibeGlobaleParameter(ohne));
    // The missing folder must not be created on the way, neither for the key nor for the file.
    EXPECT_FALSE(QFileInfo::exists(Pfad("fehlt")));
    EXPECT_TRUE(m_meldungen.Meldungen().isEmpty());
}

// A profile file carries the view settings and nothing tied to the user, the school or the running
// program.
TEST_F(EinstellungsSpeicher, ProfileTragenNurDieParametergruppen)
{
    const QString datei = Pfad("exe/meins.qzp");
    tProgParameter p = Geaendert().Parameter;
    p.FachErsetzungen = ";WPU=IF;";
    p.Steuerung.DateiFN = "x.qz4l";
    ASSERT_TRUE(Speicher().SchreibeParameterDatei(datei, p));
    // "<fehlt>" shows that these keys were not written at all, which is more than being ignored on
    // reading. The profile is readable with the installation's key although it lies outside the
    // ini folder.
    EXPECT_EQ(LiesWert(datei, "Analyse", "ZusaetzlicheFS"), "<fehlt>");
    EXPECT_EQ(LiesWert(datei, "EinzelAnalyse", "PruefOrdID"), "<fehlt>");

    tProgParameter gelesen;
    // Not part of the profile, so the value set here has to be the same after loading.
    gelesen.ZusaetzlicheFS = "F,";
    Speicher().LiesParameterDatei(datei, gelesen);
    EXPECT_TRUE(gelesen.Allgemein == p.Allgemein);
    EXPECT_TRUE(gelesen.FarbWerte == p.FarbWerte);
    EXPECT_TRUE(gelesen.Analyse == p.Analyse);
    EXPECT_TRUE(gelesen.KlassenAnalyse == p.KlassenAnalyse);
    EXPECT_EQ(gelesen.EinzelAnalyse.NotenSchnellEingabe, false);
    EXPECT_EQ(gelesen.ZusaetzlicheFS, "F,");
    EXPECT_TRUE(gelesen.FachErsetzungen.isEmpty());
    EXPECT_TRUE(gelesen.Steuerung.DateiFN.isEmpty());
}

// Losing the key makes the existing files unreadable. The store reports it, goes on with a new
// key, and later writes work again.
TEST_F(EinstellungsSpeicher, BeschaedigteSchluesseldatei)
{
    tQZ4Dat d;
    d.Parameter.ZusaetzlicheFS = "L,";
    // Creates both the key file and a settings file encrypted with that key.
    ASSERT_TRUE(Speicher().SchreibeGlobaleParameter(d));
    {
        // Closed at the end of the block, so the next store finds the damaged content.
        QFile f(tEinstellungsSchluessel::Datei(m_pfade.IniPath));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("kaputt");
    }
    auto s = Speicher();
    tQZ4Dat gelesen;
    s.LiesGlobaleParameter(gelesen);
    ASSERT_EQ(m_meldungen.Meldungen().size(), 2); // the key, then the file under the old key
    EXPECT_EQ(m_meldungen.Meldungen()[0].Anweisung,
              "Fehler beim Zugriff auf " + tEinstellungsSchluessel::Datei(m_pfade.IniPath));
    EXPECT_EQ(m_meldungen.Meldungen()[1].Anweisung, "Fehler beim Zugriff auf " + s.GlobaleDatei());
    // The same store writes with its new key.
    ASSERT_TRUE(s.SchreibeGlobaleParameter(d));
    // A new store has to fetch the key again, so this read succeeds only if the new key was saved.
    Speicher().LiesGlobaleParameter(gelesen);
    EXPECT_EQ(gelesen.Parameter.ZusaetzlicheFS, "L,");
    EXPECT_EQ(m_meldungen.Meldungen().size(), 2);
}
