#pragma once

#include "app/messages/Meldung.h"

#include <QDialog>
#include <QList>
#include <utility>

class QAbstractButton;
class QHBoxLayout;
class QLabel;
class QToolButton;
class QVBoxLayout;

// The desktop form of a message: instruction, content, an expander for the
// detail text, radio buttons, captioned buttons (optionally as command links)
// and the common buttons. exec() returns the message's result code.
class TMeldungsDialog : public QDialog
{
    Q_OBJECT

public:
    // Owner is the window the dialog stays in front of; nullptr for none.
    TMeldungsDialog(const tMeldung& Meldung, QWidget* Owner);

public slots:
    // Esc and the window's close button answer like the dialog's cancel
    // button; without one they do nothing, the user has to choose.
    void reject() override;

private:
    void baueTexte(const tMeldung& Meldung, QVBoxLayout* Spalte);
    void baueButtons(const tMeldung& Meldung, QVBoxLayout* Spalte, QHBoxLayout* Leiste);
    QAbstractButton* neuerButton(QAbstractButton* Button, int Ergebnis);
    void setzeStandardButton(const tMeldung& Meldung);
    void setzeAbbruchErgebnis(const tMeldung& Meldung);
    void klappeDetails(bool Offen);
    void positioniere(bool AufBildschirm);

    QList<std::pair<QAbstractButton*, int>> m_buttons; // with their result, in the order shown
    int m_abbruchErgebnis = 0;                         // 0: the dialog cannot be dismissed
    QLabel* m_details = nullptr;
    QToolButton* m_expander = nullptr;
};
