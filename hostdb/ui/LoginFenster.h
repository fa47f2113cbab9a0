#pragma once

#include "hostdb/Anmeldung.h"
#include "hostdb/LoginLogik.h"

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;

// The login window "QZ4 -  Zugangskontrolle": a small tool window on top of
// its owner; what it offers and does comes from tLoginLogik.
class TfLogin : public QDialog
{
    Q_OBJECT

public:
    // Result codes beside Accepted (Anmelden) and Rejected (Abbrechen).
    static constexpr int kOhneVarnik = 2;

    explicit TfLogin(tLoginLogik& Logik, QWidget* Eltern = nullptr);

    tLoginLogik::tErgebnis Ergebnis() const;
    void reject() override; // Escape asks like "Abbrechen"

protected:
    bool eventFilter(QObject* Objekt, QEvent* Ereignis) override;
    void showEvent(QShowEvent* Ereignis) override;

private:
    void abbrechen();

    tLoginLogik& m_logik;
    QLineEdit* m_aeBN;
    QLineEdit* m_aePW;
    QCheckBox* m_zeige;
    QPushButton* m_anmelden;
    QPushButton* m_abbrechen;
    QPushButton* m_ohneVarnik;
};

// The desktop's login window, modal, centred on the main window given or
// else on the active window.
class tDialogLoginPresenter : public tLoginPresenter
{
public:
    explicit tDialogLoginPresenter(QWidget* Hauptfenster = nullptr) : m_hauptfenster(Hauptfenster) {}
    tLoginLogik::tErgebnis Zeige(tLoginLogik& Logik) override;

private:
    QWidget* m_hauptfenster;
};
