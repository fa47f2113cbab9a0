#pragma once

#include "app/messages/TextEingabe.h"

class QWidget;

// The desktop answer to a text question: a modal input dialog over the
// window given, or else over the active window.
class tDialogTextEingabe : public tTextEingabePresenter
{
public:
    explicit tDialogTextEingabe(QWidget* Hauptfenster = nullptr) : m_hauptfenster(Hauptfenster) {}

    bool Eingabe(QString& Text, const QString& Titel, const QString& Aufforderung) override;

private:
    QWidget* m_hauptfenster;
};
