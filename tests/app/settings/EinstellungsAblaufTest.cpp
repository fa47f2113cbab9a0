/*
 * Runs the start-up read and the save after the settings dialog against real settings files in a
 * temporary school folder. For each table row a new store and a new data record are built, one
 * flow is run, and the result is judged by the changed fields and by which files exist afterwards.
 * The rows share the fixture's folder, so files whose existence is checked are removed between
 * rows where a leftover would blur the result.
 */
#include "app/settings/EinstellungsAblauf.h"
#include "app/settings/EinstellungsSchluessel.h"
#include "app/settings/VerschluesselteIni.h"
#include "support/SkriptPresenter.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The key for the helper's files and the folder given to the store under test both come from
// m_pfade.IniPath, so the store can read what the helper has written.
class EinstellungsAblauf : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (const char* ordner : {"schule/ini", "tmp"})
            ASSERT_TRUE(QDir(m_dir.path()).mkpath(ordner));
        m_pfade.Schulpath = m_dir.filePath("schule/");
        m_pfade.IniPath = m_dir.filePath("schule/ini/");
        m_pfade.UebergabePath = m_dir.filePath("tmp/");
    }

    void SchreibeIni(const QString& datei, const QString& sektion, const QString& schluessel, const QString& wert)
    {
        QByteArray s;
        tEinstellungsSchluessel::Hole(m_pfade.IniPath, s);
        tVerschluesselteIni ini(datei, s);
        ASSERT_TRUE(ini.Oeffne());
        ini.SchreibeString(sektion, schluessel, wert);
        ASSERT_TRUE(ini.Speichere());
    }

    QTemporaryDir m_dir;
    tEinstellungsPfade m_pfade;
    tSkriptPresenter m_meldungen;
};

} // namespace

TEST_F(EinstellungsAblauf, StartLiestNachStartArt)
{
    // clang-format off
    struct Fall { const char* name; tStartArt art; bool admin; bool ersterStart; bool adminGelesen; bool uebergabeGelesen; };
    const Fall faelle[] = {
        {"normal, erster Start", tStartArt::Normal,  false, true,  false, true },
        {"normal",               tStartArt::Normal,  true,  false, true,  true },
        {"zentral",              tStartArt::Zentral, true,  false, false, true },
        {"offline",              tStartArt::Offline, true,  false, false, false},
    };
    // clang-format on
    const QString uebergabe = m_dir.filePath("tmp/QZ4Init.tmp");
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // The administrator file decides whether this row counts as a first start, so a copy from
        // an earlier row must not survive.
        QFile::remove(m_dir.filePath("schule/QZ4.INI"));
        if (f.admin)
            SchreibeIni(m_dir.filePath("schule/QZ4.INI"), "Admin", "Admin-Passwort", "Anders#1x");
        // FullDokuMode is true by default; the stored "0" makes it visible whether the hand-over
        // file was read.
        SchreibeIni(uebergabe, "Analyse", "FullDokuMode", "0");

        tEinstellungsSpeicher speicher(m_pfade);
        tQZ4Dat d;
        d.Parameter.Steuerung.AnalyseModus = amDatei;
        // True is expected for a normal start without QZ4.INI. In the central and offline rows the
        // file exists but its password is not taken over, and the result is still false.
        EXPECT_EQ(LiesStartEinstellungen(speicher, d, f.art), f.ersterStart);
        EXPECT_EQ(d.Parameter.Steuerung.AnalyseModus, amND);
        EXPECT_EQ(d.AdminDaten.AdminPasswort == "Anders#1x", f.adminGelesen);
        EXPECT_EQ(d.Parameter.Analyse.FullDokuMode, !f.uebergabeGelesen);
        // Reading and deleting go together: a start that reads the hand-over file also removes it,
        // while the offline start leaves both the file and the default value alone.
        EXPECT_EQ(QFileInfo::exists(uebergabe), !f.uebergabeGelesen);
        QFile::remove(uebergabe);
    }
}

TEST_F(EinstellungsAblauf, SpeichernNachDemEinstellungsDialog)
{
    // clang-format off
    struct Fall { const char* name; bool abteilung, fachersetzung, fremdsprache, admin; bool qz4Ini, gQz4Ini; };
    const Fall faelle[] = {
        {"nichts geaendert",        false, false, false, false, false, false},
        {"Abteilungen",             true,  false, false, false, true,  false},
        {"Fachersetzungen",         false, true,  false, false, false, true },
        {"Fremdsprachen",           false, false, true,  false, false, true },
        {"Administrator, sonst nichts", false, false, false, true, true, false},
    };
    // clang-format on
    const QString qz4Ini = m_dir.filePath("schule/QZ4.INI");
    const QString gQz4Ini = m_dir.filePath("schule/ini/G_QZ4.INI");
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        QFile::remove(qz4Ini);
        QFile::remove(gQz4Ini);
        tEinstellungsSpeicher speicher(m_pfade);
        tQZ4Dat d;
        d.BenutzerDaten.B_LoginName = "mueller";
        d.BenutzerDaten.B_VarnikAdmin = f.admin;
        // The state before the dialog has to be copied before the changes below, because the save
        // decides by comparison which shared files are written.
        const tProgParameter vorher = d.Parameter;
        if (f.abteilung)
            d.Parameter.IgnoALs = "2;";
        if (f.fachersetzung)
            d.Parameter.FachErsetzungen = ";WPU=IF;";
        if (f.fremdsprache)
            d.Parameter.ZusaetzlicheFS = "L,";
        const tGeaenderteFachregeln g = SpeichereNachEinstellungsDialog(speicher, d, vorher);
        EXPECT_EQ(g.FachErsetzungen, f.fachersetzung);
        EXPECT_EQ(g.ZusaetzlicheFS, f.fremdsprache);
        // The user's own file is expected even when nothing was changed; the two shared files
        // depend on the kind of change or on administrator rights.
        EXPECT_TRUE(QFileInfo::exists(m_dir.filePath("schule/ini/mueller_QZ4.INI")));
        EXPECT_EQ(QFileInfo::exists(qz4Ini), f.qz4Ini);
        EXPECT_EQ(QFileInfo::exists(gQz4Ini), f.gQz4Ini);
    }
}
