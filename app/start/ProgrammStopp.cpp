#include "app/start/ProgrammStopp.h"

#include "app/messages/Meldung.h"
#include "app/start/LogDatei.h"

#include <QCoreApplication>
#include <QMetaObject>

namespace {

bool gGestoppt = false;
std::function<void()> gHandler;

void standardHandler()
{
    if (QCoreApplication* app = QCoreApplication::instance())
        QMetaObject::invokeMethod(app, &QCoreApplication::quit, Qt::QueuedConnection);
}

} // namespace

void ProgrammStoppen(const QString& Meldungstext)
{
    gGestoppt = true;
    if (!Meldungstext.isEmpty())
        ZeigeKurzMeldung(Meldungstext, miFehler, MeldungsButton::OK);
    SchreibeLog(QStringLiteral("Programm wurde gestoppt!"));
    if (gHandler)
        gHandler();
    else
        standardHandler();
}

bool ProgrammGestoppt()
{
    return gGestoppt;
}

void SetzeProgrammStoppHandler(std::function<void()> Handler)
{
    gHandler = std::move(Handler);
}

void SetzeProgrammStoppZurueck()
{
    gGestoppt = false;
}
