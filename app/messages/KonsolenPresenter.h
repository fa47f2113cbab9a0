#pragma once

#include "app/messages/Meldung.h"

// Presenter of the batch tool: writes every message to standard error and
// answers without asking, choosing the answer that changes nothing.
class tKonsolenPresenter : public tMeldungsPresenter
{
public:
    int Zeige(const tMeldung& Meldung) override;

    // The answer given to a message, without printing it.
    static int StandardAntwort(const tMeldung& Meldung);
};
