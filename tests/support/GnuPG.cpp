/*
 * Runs gpg and gpgconf as child processes whose GNUPGHOME points at the temporary folder, keeping
 * the user's own keyring out of it.
 */
#include "support/GnuPG.h"

#include <QProcessEnvironment>

tGnuPG::tGnuPG() = default;

tGnuPG::~tGnuPG()
{
    // The agent that gpg started for this home folder ends with it.
    QProcess gpgconf;
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.insert(QStringLiteral("GNUPGHOME"), m_home.path());
    gpgconf.setProcessEnvironment(umgebung);
    gpgconf.start(QStringLiteral("gpgconf"), {QStringLiteral("--kill"), QStringLiteral("gpg-agent")});
    // m_home is removed only after this body, so gpgconf still finds the folder.
    gpgconf.waitForFinished(10000);
}

QStringList tGnuPG::Stapel(const QString& Passwort)
{
    // Without the symkey cache, a wrong passphrase cannot succeed through one the agent remembers.
    return {QStringLiteral("--batch"),
            QStringLiteral("--yes"),
            QStringLiteral("--pinentry-mode"),
            QStringLiteral("loopback"),
            QStringLiteral("--no-symkey-cache"),
            QStringLiteral("--passphrase"),
            Passwort};
}

int tGnuPG::Lauf(const QStringList& Argumente, const QByteArray& Eingabe)
{
    QProcess gpg;
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.insert(QStringLiteral("GNUPGHOME"), m_home.path());
    gpg.setProcessEnvironment(umgebung);
    gpg.start(QStringLiteral("gpg"), Argumente);
    if (!gpg.waitForStarted(10000))
        return -1;
    gpg.write(Eingabe);
    // Signals end of input; a gpg reading it would otherwise wait for more.
    gpg.closeWriteChannel();
    if (!gpg.waitForFinished(60000))
        return -1;
    // The early -1 returns skip this and leave the previous run's output in place.
    Ausgabe = gpg.readAllStandardOutput();
    Meldungen = gpg.readAllStandardError();
    return gpg.exitStatus() == QProcess::NormalExit ? gpg.exitCode() : -1;
}
