#pragma once

#include "app/messages/Hilfe.h"
#include "hostdb/SBConfigLogik.h"

#include <QDialog>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The window "Varnik-Zugriff / Benutzerdaten - konfigurieren": binds the
// decisions of tSBConfigLogik to the access group, the database user, the
// administrator password and the internal users.
class TfSBConfig : public QDialog
{
    Q_OBJECT

public:
    TfSBConfig(const tAdmindaten& Admin, bool MitAdminPW, bool MitIntBen, bool MitVarnikZugriff,
               const QString& Programmverzeichnis, tHilfeEinstellungen Hilfe, QWidget* Eltern = nullptr);

    const tSBConfigLogik& Logik() const { return m_logik; }
    // Closed by "Speichern", F11 or "Ja" to the change question.
    bool Gespeichert() const { return m_gespeichert; }

    // Opens the window modally; true when the user saved, Admin then holds
    // what was entered.
    static bool Konfiguriere(tAdmindaten& Admin, bool MitAdminPW, bool MitIntBen, bool MitVarnikZugriff,
                             const QString& Programmverzeichnis, const tHilfeEinstellungen& Hilfe,
                             QWidget* Eltern = nullptr);

public slots:
    void reject() override;

protected:
    void showEvent(QShowEvent* Ereignis) override;
    void keyPressEvent(QKeyEvent* Ereignis) override;

private:
    void artGewaehlt(int Index);
    void dateiWaehlen();
    void verbindungTesten();
    void speichern();
    void uebernimmFelder();

    tSBConfigLogik m_logik;
    tHilfeEinstellungen m_hilfe;
    bool m_gespeichert = false;
    bool m_durchAbbrechen = false;
    bool m_hinweisGezeigt = false;

    QGroupBox* m_zugriff;
    QComboBox* m_art;
    QLabel* m_dateiLabel;
    QLineEdit* m_datei;
    QPushButton* m_dateiKnopf;
    QGroupBox* m_dbBenutzer;
    QLineEdit* m_dbName;
    QLineEdit* m_dbPasswort;
    QPushButton* m_testen;
    QGroupBox* m_benutzerdaten;
    QGroupBox* m_admin;
    QLineEdit* m_adminPasswort;
    QList<QGroupBox*> m_intGruppen;
    QList<QLineEdit*> m_intNamen;
    QList<QLineEdit*> m_intPasswoerter;
    QPushButton* m_speichern;
    QPushButton* m_abbrechen;
};
