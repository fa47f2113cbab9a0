#pragma once

#include "app/passwords/PasswortEditLogik.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

// Choosing a new password, optionally after the old one and under the
// password rules with a quality bar. The decisions live in tPasswortEditLogik.
class TfPasswortEdit : public QDialog
{
    Q_OBJECT

public:
    TfPasswortEdit(const QString& AltesPasswort, const QString& Fenstertitel, const QString& BeschriftungAlt,
                   bool MitPruefung, QWidget* Eltern = nullptr);

    QString NeuesPasswort() const;

protected:
    void showEvent(QShowEvent* Ereignis) override;

private:
    void NeuesPasswortGeaendert(const QString& Text);
    void Pruefen();
    void Speichern();

    tPasswortEditLogik m_logik;
    QLineEdit* m_alt;
    QLineEdit* m_neu;
    QLineEdit* m_bestaetigung;
    QCheckBox* m_zeige;
    QProgressBar* m_qualitaet;
    QPushButton* m_pruefen;
    QPushButton* m_speichern;
    QPushButton* m_abbrechen;
};
