/*
 * Checks how proxy settings are read from an encrypted Proxy.ini in the program folder, with the
 * key taken from the ini folder. The fixture writes such a file, lets LiesProxyDaten fill a record
 * and collects its log lines. The three outcomes are kept apart by record, messages and log: no
 * file gives silent defaults, a good file gives values and one log line, and a file under another
 * key gives defaults, a message and the deletion of the file.
 */
#include "app/settings/ProxyVD.h"
#include "app/settings/EinstellungsSchluessel.h"
#include "app/settings/EinstellungsZugriff.h"
#include "app/settings/VerschluesselteIni.h"
#include "support/SkriptPresenter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class ProxyDaten : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QDir(m_dir.path()).mkpath("ini"));
        ASSERT_TRUE(QDir(m_dir.path()).mkpath("exe"));
    }

    QString ExePath() const { return m_dir.filePath("exe/"); }
    QString IniPath() const { return m_dir.filePath("ini/"); }
    QString Datei() const { return m_dir.filePath("exe/Proxy.ini"); }

    // The file goes to the program folder in any case; iniPath only selects the key. Passing
    // another folder therefore produces a file that this installation cannot read.
    void Schreibe(const QString& port, const QString& iniPath)
    {
        QByteArray s;
        tEinstellungsSchluessel::Hole(iniPath, s);
        tVerschluesselteIni ini(Datei(), s);
        ASSERT_TRUE(ini.Oeffne());
        ini.SchreibeString("Proxy", "Host", "proxy.schule.de");
        ini.SchreibeString("Proxy", "Port", port);
        ini.SchreibeString("Proxy", "UserId", "lehrer");
        ini.SchreibeString("Proxy", "UserPW", "Geheim!");
        ASSERT_TRUE(ini.Speichere());
    }

    QTemporaryDir m_dir;
    tSkriptPresenter m_meldungen;
    QStringList m_log;
    std::function<void(const QString&)> Log()
    {
        // The lambda holds a pointer to the fixture, so it may be used only while the test object
        // exists.
        return [this](const QString& zeile) { m_log.append(zeile); };
    }
};

} // namespace

TEST_F(ProxyDaten, OhneDateiDieVorgaben)
{
    tProxyVD p;
    // Values that differ from the defaults show that a missing file resets the record and does not
    // just leave it alone.
    p.UseProxy = true;
    p.ProxyPort = 80;
    tEinstellungsZugriff zugriff(IniPath());
    LiesProxyDaten(p, zugriff, ExePath(), Log());
    EXPECT_TRUE(p == tProxyVD{});
    EXPECT_TRUE(m_log.isEmpty());
}

TEST_F(ProxyDaten, DateiWirdGelesen)
{
    // clang-format off
    struct Fall { const char* name; QString port; int erwartet; };
    // Surrounding blanks are accepted. Text that is not a number gives port 0, and so does
    // 99999999999, which does not fit into a 32-bit int.
    const Fall faelle[] = {
        {"Zahl",       "3128",        3128},
        {"mit Blanks", " 8080 ",      8080},
        {"keine Zahl", "http",        0},
        {"zu gross",   "99999999999", 0},
    };
    // clang-format on
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // The log belongs to the fixture and would otherwise grow from row to row, while exactly
        // one line per read is expected.
        m_log.clear();
        Schreibe(f.port, IniPath());
        tProxyVD p;
        tEinstellungsZugriff zugriff(IniPath());
        LiesProxyDaten(p, zugriff, ExePath(), Log());
        // Schreibe stores no switch for this; the proxy counts as used because the file with its
        // host was read.
        EXPECT_TRUE(p.UseProxy);
        EXPECT_EQ(p.ProxyHost, "proxy.schule.de");
        EXPECT_EQ(p.ProxyPort, f.erwartet);
        EXPECT_EQ(p.ProxyUserID, "lehrer");
        EXPECT_EQ(p.ProxyUserPW, "Geheim!");
        EXPECT_EQ(p.ProxyType, -1);
        ASSERT_EQ(m_log.size(), 1);
        // The line shows the port after conversion, so an unusable entry appears as 0. The
        // password must not get into the log.
        EXPECT_EQ(m_log[0], "Die Anwendung berücksichtigt einen Proxy: \r  - URL: proxy.schule.de:" +
                                QString::number(f.erwartet));
        EXPECT_FALSE(m_log[0].contains("Geheim"));
        EXPECT_TRUE(QFileInfo::exists(Datei())); // never deleted or written after a good read
    }
    EXPECT_TRUE(m_meldungen.Meldungen().isEmpty());
}

TEST_F(ProxyDaten, FremdeDateiWirdGemeldetUndGeloescht)
{
    QTemporaryDir andere;
    // The content is valid, but the key belongs to the other folder, so decryption fails here.
    Schreibe("3128", andere.path());
    tProxyVD p;
    tEinstellungsZugriff zugriff(IniPath());
    LiesProxyDaten(p, zugriff, ExePath(), Log());
    EXPECT_TRUE(p == tProxyVD{});
    ASSERT_EQ(m_meldungen.Meldungen().size(), 1);
    EXPECT_EQ(m_meldungen.Letzte().Anweisung, "Fehler beim Zugriff auf die Datei: " + Datei());
    EXPECT_EQ(m_meldungen.Letzte().Icon, miFehler);
    EXPECT_FALSE(QFileInfo::exists(Datei()));
    EXPECT_TRUE(m_log.isEmpty());
}
