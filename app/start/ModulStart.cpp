/*
 * Runs the first start-up steps in a fixed order, since each needs the one before: read the
 * parameters, derive the folders, create them. A stop ends the sequence early.
 */
#include "app/start/ModulStart.h"

#include "app/start/ModulStartParameter.h"
#include "app/start/ProgrammPfade.h"
#include "app/start/ProgrammStopp.h"
#include "app/start/StartParameterLesen.h"

#include <QSettings>

bool StarteModul(const tStartUmgebung& Umgebung, const QSettings& Einstellungen)
{
    if (ProgrammGestoppt())
        return false;
    tModulStartParameter& sp = ModulStartParameter();
    LiesStartParameter(sp, Umgebung, Einstellungen);
    if (sp.ProgrammStopp) {
        // The reason has already been shown.
        ProgrammStoppen(QString());
        return false;
    }
    SetzeProgrammPfade(sp, Einstellungen);
    ErzeugeProgrammOrdner(sp);
    // The result of ErzeugeProgrammOrdner is not used here, so only the stop flag decides.
    return !ProgrammGestoppt();
}

bool StarteModul()
{
    const QSettings einstellungen;
    return StarteModul(tStartUmgebung::AusProzess(), einstellungen);
}
