/*
 * Shows a message in a modal dialog and returns the dialog's result code.
 */
#include "app/ui/DialogPresenter.h"

#include "app/ui/MeldungsDialog.h"

#include <QApplication>

tDialogPresenter::~tDialogPresenter()
{
    // The identity check leaves another presenter in place if one was installed later.
    if (&MeldungsPresenter().Aktuell() == this)
        MeldungsPresenter().Setze(nullptr);
}

int tDialogPresenter::Zeige(const tMeldung& Meldung)
{
    QWidget* owner = Meldung.HatOwnerFenster ? QApplication::activeWindow() : nullptr;
    TMeldungsDialog dialog(Meldung, owner);
    return dialog.exec();
}
