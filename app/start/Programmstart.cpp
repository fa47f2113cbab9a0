/*
 * Starts other programs, either waiting or detached, and hands files to the desktop through
 * UrlOeffner.
 */
#include "app/start/Programmstart.h"

#include "app/messages/Meldung.h"
#include "app/messages/UrlOeffner.h"

#include <QProcess>
#include <QUrl>

bool StarteProgramm(const QString& Programm, const QStringList& Argumente, bool Warten)
{
    bool gestartet = false;
    if (Warten) {
        QProcess prozess;
        prozess.setProcessChannelMode(QProcess::ForwardedChannels);
        prozess.start(Programm, Argumente);
        gestartet = prozess.waitForStarted();
        // -1 switches off the default time limit, so the calling thread blocks until the program
        // ends. Its exit code is not looked at: true only means that it started.
        if (gestartet)
            prozess.waitForFinished(-1);
    } else {
        gestartet = QProcess::startDetached(Programm, Argumente);
    }
    if (!gestartet) {
        const QString befehl = (QStringList(Programm) + Argumente).join(QLatin1Char(' '));
        ZeigeKurzMeldung(QStringLiteral("Fehler beim Starten von ") + befehl, miFehler, MeldungsButton::OK);
    }
    return gestartet;
}

bool OeffneDateien(const QString& Pfade)
{
    bool alle = true;
    for (const QString& pfad : Pfade.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        // The call stands left of "&&", so later paths are still opened after a failure. Blank
        // parts are skipped, and a text without paths gives true.
        if (!pfad.trimmed().isEmpty())
            alle = UrlOeffner()->Oeffne(QUrl::fromLocalFile(pfad.trimmed())) && alle;
    }
    return alle;
}
