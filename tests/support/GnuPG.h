#pragma once

#include <QByteArray>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

// GnuPG as the other end of an encrypted grade file: its own home folder for
// the test's lifetime, the passphrase given on the command line.
class tGnuPG
{
public:
    tGnuPG();
    ~tGnuPG();

    bool Bereit() const { return m_home.isValid(); }

    // Runs gpg with Argumente; Eingabe goes to its standard input. Returns the
    // exit code; standard output and error land in Ausgabe and Meldungen.
    int Lauf(const QStringList& Argumente, const QByteArray& Eingabe = {});

    QByteArray Ausgabe;
    QByteArray Meldungen;

    static QStringList Stapel(const QString& Passwort);

private:
    QTemporaryDir m_home;
};
