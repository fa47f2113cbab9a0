#pragma once

#include "app/messages/DateiAuswahl.h"
#include "support/Eingesetzt.h"

#include <QList>
#include <QQueue>

// Answers file dialogs from a queue (empty answer = cancelled) and records
// what each dialog was asked; installs itself for its lifetime.
class tSkriptDateiAuswahl : public tDateiAuswahl
{
public:
    QString Speichern(const tDateiDialog& Dialog) override { return antworte(Dialog); }
    QString Oeffnen(const tDateiDialog& Dialog) override { return antworte(Dialog); }

    void Antworte(const QString& Pfad) { m_antworten.enqueue(Pfad); }
    const QList<tDateiDialog>& Dialoge() const { return m_dialoge; }

private:
    QString antworte(const tDateiDialog& Dialog)
    {
        m_dialoge.append(Dialog);
        return m_antworten.isEmpty() ? QString() : m_antworten.dequeue();
    }

    QQueue<QString> m_antworten;
    QList<tDateiDialog> m_dialoge;
    tEingesetzt<tDateiAuswahl> m_eingesetzt{DateiAuswahl(), *this};
};
