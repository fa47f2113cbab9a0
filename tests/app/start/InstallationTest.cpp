/*
 * Checks which folders the program uses, depending on where it lies and how it is started.
 * Starte() runs the real start sequence with invented paths and arguments, and the tests compare
 * the resulting paths as plain strings. Most of the program and help files are empty, because only
 * their existence and place matter. The environment variables belong to the whole process, so the
 * fixture redirects them before each test and puts them back afterwards.
 */
#include "app/start/Installation.h"
#include "app/start/ModulStartParameter.h"
#include "app/start/ProgrammPfade.h"
#include "app/start/StartParameterLesen.h"
#include "app/start/StartUmgebung.h"
#include "support/SkriptPresenter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class InstallationTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_ordner.isValid());
        // The user's XDG folders of this test, so nothing reaches the real home.
        for (const auto& [variable, ordner] :
             {std::pair{"XDG_CONFIG_HOME", "home/.config"}, std::pair{"XDG_DATA_HOME", "home/.local/share"},
              std::pair{"XDG_CACHE_HOME", "home/.cache"}}) {
            // Saved before it is overwritten. qgetenv gives a null array for a variable that is
            // not set, which TearDown needs to know.
            m_vorher.append({variable, qgetenv(variable)});
            qputenv(variable, Pfad(ordner).toLocal8Bit());
        }
    }
    void TearDown() override
    {
        for (const auto& [variable, wert] : std::as_const(m_vorher)) {
            // A variable that did not exist before is removed; setting it to an empty value would
            // not be the same state.
            if (wert.isNull())
                qunsetenv(variable);
            else
                qputenv(variable, wert);
        }
    }

    QString Pfad(const QString& Relativ) const { return m_ordner.filePath(Relativ); }
    // The folder paths of the program end in a slash, and the comparisons are exact.
    QString Ordner(const QString& Relativ) const { return Pfad(Relativ) + u'/'; }
    // Creates an empty file together with its folders, since opening a file does not create them.
    void LegeAn(const QString& Relativ)
    {
        QDir().mkpath(QFileInfo(Pfad(Relativ)).absolutePath());
        QFile f(Pfad(Relativ));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }

    // The start as the program makes it: parameters, then the folders.
    tModulStartParameter Starte(const QString& Programm, const QStringList& Argumente)
    {
        // The working folder is always "arbeit"; only the program file and the arguments vary
        // between cases.
        tStartUmgebung umgebung;
        umgebung.Arbeitsordner = Pfad("arbeit");
        umgebung.Programmdatei = Pfad(Programm);
        umgebung.Argumente = Argumente;
        umgebung.Temporaerordner = Pfad("tmp");
        tModulStartParameter sp;
        // The order matters, because the folders are derived from the parameters read here.
        LiesStartParameter(sp, umgebung, m_einstellungen);
        SetzeProgrammPfade(sp, m_einstellungen);
        return sp;
    }

    QTemporaryDir m_ordner;
    // The settings live in a file of the temporary folder, away from the user's own. The member
    // has to stand after m_ordner, whose path it needs when it is constructed.
    QSettings m_einstellungen{m_ordner.filePath("einstellungen.ini"), QSettings::IniFormat};
    // The old values in the order they were saved. The names are string literals, so keeping the
    // bare pointers is fine.
    QList<std::pair<const char*, QByteArray>> m_vorher;
    tSkriptPresenter m_meldungen;
};

} // namespace

// The program data are searched for relative to the executable, and finding them in a "bin" folder
// makes the program count as installed.
TEST_F(InstallationTest, ProgrammdatenNebenDemProgramm)
{
    LegeAn("usr/bin/qz4");
    LegeAn("usr/share/qz4/hilfe/index.html");
    LegeAn("build/classview/qz4");
    LegeAn("build/share/qz4/hilfe/index.html");
    LegeAn("opt/bin/qz4");
    // clang-format off
    struct Fall { const char* name; const char* programm; QString daten; bool installiert; };
    // For usr/bin/qz4 the data lie one folder up in usr/share/qz4. The build tree has the same
    // layout under build, but "classview" is not "bin", so it gives a data folder without counting
    // as installed. A "bin" folder alone is not enough either.
    const Fall faelle[] = {
        {"aus dem Paket",        "usr/bin/qz4",          Ordner("usr/share/qz4"),   true},
        {"aus dem Build-Ordner", "build/classview/qz4",  Ordner("build/share/qz4"), false},
        {"bin ohne Daten",       "opt/bin/qz4",          QString(),                 false},
        {"kein Programm",        "",                     QString(),                 false},
    };
    // clang-format on
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // Pfad("") would name the temporary folder itself, so the case without a program passes an
        // empty string.
        const QString programm = *f.programm ? Pfad(f.programm) : QString();
        EXPECT_EQ(ProgrammDatenOrdner(programm), f.daten);
        EXPECT_EQ(IstInstalliert(programm), f.installiert);
    }
}

// Started from the menu, the installed program keeps everything in the user's
// folders; a folder of its own, a school folder, the central mode or the build
// tree keep the folders of the working or school folder.
TEST_F(InstallationTest, OrdnerJeNachStart)
{
    LegeAn("usr/bin/qz4");
    LegeAn("usr/share/qz4/hilfe/index.html");
    LegeAn("build/classview/qz4");
    LegeAn("build/share/qz4/hilfe/index.html");
    // Needed before the loop, since the two marker files are written there.
    QDir().mkpath(Pfad("arbeit"));
    const QString cfg = Pfad("arbeit/QZ4.cfg");
    const QString ini = Pfad("arbeit/QZ4.INI");

    // clang-format off
    struct Fall { const char* name; const char* programm; QStringList argumente; QString datei;
                  bool benutzerOrdner; QString schule; QString hilfe; };
    // Only the first case has none of the four things that tie a start to a folder. QZ4.cfg,
    // QZ4.INI and DV= each decide it for an installed program, and the last case fails because it
    // is not installed. The help comes from the program data every time, as no school folder here
    // has pages of its own.
    const Fall faelle[] = {
        {"aus dem Menü",          "usr/bin/qz4", {"OFFLINE"}, {},  true,  Ordner("home/.config/QZ4"),
                                                                          Ordner("usr/share/qz4/hilfe")},
        {"mit QZ4.cfg",           "usr/bin/qz4", {},          cfg, false, Ordner("arbeit"),
                                                                          Ordner("usr/share/qz4/hilfe")},
        {"Ordner mit QZ4.INI",    "usr/bin/qz4", {"OFFLINE"}, ini, false, Ordner("arbeit"),
                                                                          Ordner("usr/share/qz4/hilfe")},
        {"mit DV=",               "usr/bin/qz4", {"OFFLINE", "DV=" + Pfad("schule")}, {}, false, Ordner("schule"),
                                                                          Ordner("usr/share/qz4/hilfe")},
        {"aus dem Build-Ordner",  "build/classview/qz4", {"OFFLINE"}, {}, false, Ordner("arbeit"),
                                                                          Ordner("build/share/qz4/hilfe")},
    };
    // clang-format on
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // Markers left from an earlier case would send the following ones to the working folder.
        // Removing a file that is not there does no harm.
        QFile::remove(cfg);
        QFile::remove(ini);
        if (!f.datei.isEmpty()) {
            QFile datei(f.datei);
            ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
            // The QZ4.cfg case has no arguments, so offline mode must come from this line; the
            // other cases pass it as an argument.
            datei.write("OFFLINE\n");
        }
        const tModulStartParameter sp = Starte(f.programm, f.argumente);
        EXPECT_EQ(sp.InBenutzerOrdnern, f.benutzerOrdner);
        EXPECT_EQ(sp.Schulpath, f.schule);
        EXPECT_EQ(sp.HelpPath, f.hilfe);
        EXPECT_TRUE(sp.OhneVarnikZugriff);
        // In the user's folders the paths spread over configuration, data and cache.
        if (f.benutzerOrdner) {
            EXPECT_EQ(sp.IniPath, Ordner("home/.config/QZ4/ini"));
            EXPECT_EQ(sp.ArchivPath, Ordner("home/.local/share/QZ4/archiv"));
            EXPECT_EQ(sp.DatPath, Ordner("home/.local/share/QZ4/dat"));
            EXPECT_EQ(sp.ReportsPath, Ordner("home/.local/share/QZ4/reports"));
            EXPECT_EQ(sp.VorlagenPath, Ordner("home/.local/share/QZ4/Vorlagen"));
            EXPECT_EQ(sp.TempPath, Ordner("home/.cache/QZ4/temp"));
            EXPECT_EQ(sp.ProgrammDatenPath, Ordner("usr/share/qz4"));
            // The folders it makes are the user's; the shipped help is there already.
            EXPECT_TRUE(ErzeugeProgrammOrdner(sp));
            // The folders are created in the user's home only, and the working folder stays
            // untouched.
            EXPECT_FALSE(QFileInfo::exists(Pfad("arbeit/ini")));
            EXPECT_TRUE(QFileInfo(sp.TempPath).isDir());
        } else {
            // In all other cases the folders lie directly below the school folder.
            EXPECT_EQ(sp.IniPath, f.schule + "ini/");
            EXPECT_EQ(sp.TempPath, f.schule + "temp/");
        }
    }
    EXPECT_TRUE(m_meldungen.Meldungen().isEmpty());
}

// The school's own help wins if it has pages, then the shipped help. If neither has any, the
// school's folder is returned all the same, so the result is never empty here.
TEST_F(InstallationTest, HilfeDesSchulordnersVorDerMitgelieferten)
{
    LegeAn("daten/hilfe/index.html");
    LegeAn("schule/hilfe/index.html");
    // This folder exists but holds no index.html, so existence alone must not count as help.
    QDir().mkpath(Pfad("leer/hilfe"));
    EXPECT_EQ(HilfeOrdnerMitSeiten(Ordner("schule/hilfe"), Ordner("daten")), Ordner("schule/hilfe"));
    EXPECT_EQ(HilfeOrdnerMitSeiten(Ordner("leer/hilfe"), Ordner("daten")), Ordner("daten/hilfe"));
    EXPECT_EQ(HilfeOrdnerMitSeiten(Ordner("leer/hilfe"), QString()), Ordner("leer/hilfe"));
    // Here the shipped folder exists too but is just as empty, so it is not preferred.
    EXPECT_EQ(HilfeOrdnerMitSeiten(Ordner("leer/hilfe"), Ordner("leer")), Ordner("leer/hilfe"));
}
