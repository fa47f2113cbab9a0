#pragma once

#include "engine/Austauschbar.h"

#include <QString>

// Where a long group command reports how far it is. The desktop shows it in
// the progress window; the batch tool and the tests run with the default,
// which shows nothing, or a recording stand-in.
class tFortschritt
{
public:
    virtual ~tFortschritt() = default;
    // A new progress replaces a running one.
    virtual void Start(int Max, const QString& Hinweis) = 0;
    // One step done; Detail names what is being worked on.
    virtual void Weiter(const QString& Detail) = 0;
    virtual void Stopp() = 0;
};

tAustauschbar<tFortschritt>& Fortschritt();

// One progress for the lifetime of this object: started here and stopped on
// every way out of the command, on the implementation that was in force at
// the start.
class tFortschrittsAnzeige
{
public:
    tFortschrittsAnzeige(int Max, const QString& Hinweis);
    ~tFortschrittsAnzeige();
    tFortschrittsAnzeige(const tFortschrittsAnzeige&) = delete;
    tFortschrittsAnzeige& operator=(const tFortschrittsAnzeige&) = delete;

    void Weiter(const QString& Detail) { FFortschritt.Weiter(Detail); }

private:
    tFortschritt& FFortschritt;
};
