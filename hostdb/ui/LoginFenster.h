#pragma once

#include "app/messages/Hilfe.h"
#include "hostdb/Anmeldung.h"
#include "hostdb/LoginLogik.h"

#include <QDialog>

#include <functional>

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

    // Hilfe: the help settings F1 shows the login's page with, asked at
    // each press (the settings may still be read while the window is open);
    // without it F1 does nothing.
    explicit TfLogin(tLoginLogik& Logik, QWidget* Eltern = nullptr, std::function<tHilfeEinstellungen()> Hilfe = {});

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
    explicit tDialogLoginPresenter(QWidget* Hauptfenster = nullptr, std::function<tHilfeEinstellungen()> Hilfe = {})
        : m_hauptfenster(Hauptfenster), m_hilfe(std::move(Hilfe))
    {
    }
    tLoginLogik::tErgebnis Zeige(tLoginLogik& Logik) override;

private:
    QWidget* m_hauptfenster;
    std::function<tHilfeEinstellungen()> m_hilfe;
};
