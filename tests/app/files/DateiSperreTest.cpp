/*
 * Checks how a file in use is recognised, whether the lock is held by this program or by another
 * one. Foreign locks come from a small Python process that holds the file until its input closes,
 * so these tests need Python and a Unix system. Each lock lives in an inner scope, and after it
 * the file must be free again.
 */
#include "app/files/DateiSperre.h"
#include "support/SkriptPresenter.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The QFile closes on return, which writes out the content and leaves no open handle to disturb
// the lock tests.
QString legeDateiAn(const QTemporaryDir& Ordner, const QString& Name)
{
    const QString pfad = Ordner.filePath(Name);
    QFile datei(pfad);
    datei.open(QIODevice::WriteOnly);
    datei.write("Inhalt");
    return pfad;
}

// Another program that locks the file the way it likes and keeps it open
// until its standard input closes.
class tFremderSperrer
{
public:
    // Aufruf is the part after "fcntl." in the script and chooses the kind of lock. The file is
    // opened with r+ because an exclusive lockf needs write access.
    tFremderSperrer(const QString& Pfad, const char* Aufruf)
    {
        const QString skript = QStringLiteral("import fcntl, sys\n"
                                              "f = open(sys.argv[1], 'r+')\n"
                                              "fcntl.%1\n"
                                              "print('gesperrt', flush=True)\n"
                                              "sys.stdin.read()\n")
                                   .arg(QLatin1String(Aufruf));
        m_prozess.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), skript, Pfad});
        // The script prints its word only once it holds the lock, and flushes because output to a
        // pipe is buffered. Waiting for it keeps the test from checking too early.
        m_prozess.waitForReadyRead(10000);
        m_bereit = m_prozess.readAllStandardOutput().startsWith("gesperrt");
    }
    ~tFremderSperrer()
    {
        // The end of input lets the script finish, and the system then drops its lock. Waiting for
        // the exit makes sure that the lock is gone when the destructor returns.
        m_prozess.closeWriteChannel();
        m_prozess.waitForFinished(10000);
    }
    // False if Python did not start, the lock failed or nothing came within ten seconds.
    bool Bereit() const { return m_bereit; }

private:
    QProcess m_prozess;
    bool m_bereit = false;
};

} // namespace

TEST(DateiInBenutzung, FreieUndFehlendeDateienSindNichtInBenutzung)
{
    QTemporaryDir ordner;
    tSkriptPresenter skript;
    EXPECT_FALSE(IstDateiInBenutzung(ordner.filePath("fehlt.qz4l")));
    EXPECT_FALSE(IstDateiInBenutzung(legeDateiAn(ordner, "frei.qz4l")));
    EXPECT_FALSE(IstDateiInBenutzung(ordner.path())); // a folder is no file
    EXPECT_TRUE(skript.Meldungen().isEmpty());
}

TEST(DateiInBenutzung, EigeneSperreWirdErkanntUndGemeldet)
{
    QTemporaryDir ordner;
    const QString pfad = legeDateiAn(ordner, "klasse.qz4l");
    tSkriptPresenter skript;
    EXPECT_TRUE(PruefeDateiFrei(pfad));
    {
        tDateiSperre sperre(pfad);
        ASSERT_TRUE(sperre.IstGesetzt());
        EXPECT_FALSE(tDateiSperre().Setze(pfad)); // a second holder is refused

        // Asked after the refused second attempt, so it also shows that this attempt did not
        // release the first lock.
        EXPECT_TRUE(IstDateiInBenutzung(pfad));
        const tDateiErgebnis m = PruefeDateiFrei(pfad);
        EXPECT_FALSE(m);
        EXPECT_EQ(m.Titel, QStringLiteral("Konflikt"));
        EXPECT_EQ(m.Anweisung, QStringLiteral("Fehler: Gemeinsamer Dateizugriff!"));
        EXPECT_EQ(m.Inhalt, QStringLiteral("Die Datei '%1' wird bereits verwendet!").arg(pfad));
        EXPECT_TRUE(skript.Meldungen().isEmpty()); // the caller shows it

        tDateiSperre uebernommen = std::move(sperre); // the lock moves with its holder
        // The emptied holder must not count as locked, or two objects would claim the same lock.
        EXPECT_FALSE(sperre.IstGesetzt());
        EXPECT_TRUE(IstDateiInBenutzung(pfad));
    }
    EXPECT_FALSE(IstDateiInBenutzung(pfad));
}

TEST(DateiInBenutzung, SperrenAndererProgrammeWerdenErkannt)
{
    // clang-format off
    struct Fall { const char* name; const char* aufruf; };
    // On Linux, lockf and flock are separate mechanisms that do not see each other, so a check has
    // to ask for both. A shared lock counts as well: a file that is only being read is in use.
    const Fall faelle[] = {
        {"POSIX-Satzsperre", "lockf(f, fcntl.LOCK_EX)"},
        {"flock",            "flock(f, fcntl.LOCK_EX)"},
        {"geteilte Sperre",  "flock(f, fcntl.LOCK_SH)"},
    };
    // clang-format on
    QTemporaryDir ordner;
    const QString pfad = legeDateiAn(ordner, "geteilt.qz4l");
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        {
            tFremderSperrer fremd(pfad, f.aufruf);
            ASSERT_TRUE(fremd.Bereit());
            EXPECT_TRUE(IstDateiInBenutzung(pfad));
            EXPECT_FALSE(tDateiSperre().Setze(pfad));
        }
        // All cases use the same file, so a lock left over here would spoil the next one.
        EXPECT_FALSE(IstDateiInBenutzung(pfad));
    }
}
