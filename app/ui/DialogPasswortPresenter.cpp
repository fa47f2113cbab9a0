/*
 * Runs the two password dialogs modally and hands the entry back through the reference parameter.
 * It is written only when the dialog is accepted; on cancel the caller's string stays untouched
 * and the result is false.
 */
#include "app/ui/DialogPasswortPresenter.h"

#include "app/ui/PasswortEdit.h"
#include "app/ui/PasswortEingabe.h"

#include <QApplication>

QWidget* tDialogPasswortPresenter::Eltern() const
{
    // With neither a main window nor an active window this is null, and the dialog opens without a
    // parent.
    return m_hauptfenster ? m_hauptfenster : QApplication::activeWindow();
}

bool tDialogPasswortPresenter::Eingabe(QString& Passwort, const QString& Beschriftung)
{
    TfPasswortEingabe dialog(Beschriftung, Eltern());
    if (dialog.exec() != QDialog::Accepted)
        return false;
    Passwort = dialog.Passwort();
    return true;
}

bool tDialogPasswortPresenter::Aendern(QString& NeuesPasswort, const QString& AltesPasswort,
                                       const QString& Fenstertitel, const QString& BeschriftungAlt, bool MitPruefung)
{
    TfPasswortEdit dialog(AltesPasswort, Fenstertitel, BeschriftungAlt, MitPruefung, Eltern());
    if (dialog.exec() != QDialog::Accepted)
        return false;
    NeuesPasswort = dialog.NeuesPasswort();
    return true;
}
