#pragma once

#include "app/messages/PasswortAbfrage.h"

class QWidget;

// The desktop answer to password questions: the two dialogs, modal, centred
// on the window given (the main window) or else on the active window.
class tDialogPasswortPresenter : public tPasswortPresenter
{
public:
    explicit tDialogPasswortPresenter(QWidget* Hauptfenster = nullptr) : m_hauptfenster(Hauptfenster) {}

    bool Eingabe(QString& Passwort, const QString& Beschriftung) override;
    bool Aendern(QString& NeuesPasswort, const QString& AltesPasswort, const QString& Fenstertitel,
                 const QString& BeschriftungAlt, bool MitPruefung) override;

private:
    QWidget* Eltern() const;

    QWidget* m_hauptfenster;
};
