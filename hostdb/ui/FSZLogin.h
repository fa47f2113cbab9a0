#pragma once

#include "hostdb/SZLoginLogik.h"

#include <QDialog>

class QLineEdit;
class QPushButton;

// The window "Varnikzentral -  Zugangskontrolle": login name and password of
// the central server. The decisions live in tSZLoginLogik.
class TfSZLogin : public QDialog, public tSZLoginFenster
{
    Q_OBJECT

public:
    explicit TfSZLogin(QWidget* Eltern = nullptr);

    // Fills the fields, shows the window modally, centred on its parent.
    tSZLoginEingabe Zeige(const QString& BN, const QString& PW) override;
    void Fuelle(const QString& BN, const QString& PW);
    tSZLoginEingabe Eingabe() const;

    QLineEdit* aeBN() const { return m_bn; }
    QLineEdit* aePW() const { return m_pw; }

public slots:
    void reject() override;

protected:
    void showEvent(QShowEvent* Ereignis) override;
    bool eventFilter(QObject* Objekt, QEvent* Ereignis) override;

private:
    void returnImNamen();
    void returnImPasswort();
    void folge(tSZLoginLogik::tReturn Ziel);

    QLineEdit* m_bn;
    QLineEdit* m_pw;
    QPushButton* m_anmelden;
};
