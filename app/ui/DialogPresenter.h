#pragma once

#include "app/messages/Meldung.h"

// Presenter of the desktop program: every message becomes a modal dialog in
// front of the window that has the focus.
class tDialogPresenter : public tMeldungsPresenter
{
public:
    // Uninstalls itself if it is still the installed presenter.
    ~tDialogPresenter() override;

    int Zeige(const tMeldung& Meldung) override;
};
