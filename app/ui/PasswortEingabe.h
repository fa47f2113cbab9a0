#pragma once

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

// Prompt for the password of an existing file ("Passworteingabe").
class TfPasswortEingabe : public QDialog
{
    Q_OBJECT

public:
    // An empty Beschriftung shows "Passwort eingeben:".
    explicit TfPasswortEingabe(const QString& Beschriftung, QWidget* Eltern = nullptr);

    QString Passwort() const;

private:
    QLabel* m_beschriftung;
    QLineEdit* m_passwort;
    QCheckBox* m_zeige;
    QPushButton* m_weiter;
    QPushButton* m_abbrechen;
};
