#pragma once

#include "app/messages/Hilfe.h"

#include <QDialog>
#include <QStringList>

#include <functional>

class QPlainTextEdit;
class QPushButton;

// "Informationen": the module's version, folders and state, line by line
// (AboutZeilen), and "Update?" when the online check is possible here.
// F1 shows the help topic "Programm-Update", Esc closes.
class TAbout : public QDialog
{
    Q_OBJECT

public:
    static inline const QString kHilfeThema = QStringLiteral("Programm-Update");

    // Without UpdatePruefen the button "Update?" is not shown.
    TAbout(const QStringList& Zeilen, tHilfeEinstellungen Hilfe, std::function<void()> UpdatePruefen,
           QWidget* Parent = nullptr);

    QPlainTextEdit* Infos() const { return m_infos; }
    QPushButton* UpdateButton() const { return m_update; }

protected:
    void keyPressEvent(QKeyEvent* Ereignis) override;

private:
    tHilfeEinstellungen m_hilfe;
    QPlainTextEdit* m_infos;
    QPushButton* m_update;
};
