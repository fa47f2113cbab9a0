/*
 * Keeps the process-wide stop flag and the exchangeable handler that ends the program.
 * ProgrammStoppen only asks for the end and then returns, so callers have to leave their own work
 * themselves.
 */
#include "app/start/ProgrammStopp.h"

#include "app/messages/Meldung.h"
#include "app/start/LogDatei.h"

#include <QCoreApplication>
#include <QMetaObject>

namespace {

bool gGestoppt = false;

} // namespace

void ProgrammStoppen(const QString& Meldungstext)
{
    // Set first, so that code running during the message or in the handler already sees the stop.
    gGestoppt = true;
    if (!Meldungstext.isEmpty())
        ZeigeKurzMeldung(Meldungstext, miFehler, MeldungsButton::OK);
    SchreibeLog(QStringLiteral("Programm wurde gestoppt!"));
    ProgrammStoppHandler().Aktuell()();
}

bool ProgrammGestoppt()
{
    return gGestoppt;
}

tAustauschbar<const std::function<void()>>& ProgrammStoppHandler()
{
    static const std::function<void()> beendeNachrichtenschleife = [] {
        // Without an application object the default handler does nothing.
        if (QCoreApplication* app = QCoreApplication::instance())
            QMetaObject::invokeMethod(app, &QCoreApplication::quit, Qt::QueuedConnection);
    };
    static tAustauschbar<const std::function<void()>> anbindung(beendeNachrichtenschleife);
    return anbindung;
}

void SetzeProgrammStoppZurueck()
{
    gGestoppt = false;
}
