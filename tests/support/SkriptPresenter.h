#pragma once

#include "app/messages/Meldung.h"
#include "support/Eingesetzt.h"

#include <QList>
#include <QQueue>
#include <QStringList>

// Records every message and answers from a queue; with an empty queue it
// answers like the console (the harmless button). Installs itself for its
// lifetime.
class tSkriptPresenter : public tMeldungsPresenter
{
public:
    int Zeige(const tMeldung& Meldung) override;

    void Antworte(int Ergebnis) { m_antworten.enqueue(Ergebnis); }
    const QList<tMeldung>& Meldungen() const { return m_meldungen; }
    const tMeldung& Letzte() const { return m_meldungen.last(); }
    // Each message also notes "Meldung " + its instruction (or, without one,
    // its content) in Schritte, for tests of an order of steps.
    void Protokolliere(QStringList* Schritte) { m_protokoll = Schritte; }
    void Leeren()
    {
        m_meldungen.clear();
        m_antworten.clear();
    }

private:
    QList<tMeldung> m_meldungen;
    QQueue<int> m_antworten;
    QStringList* m_protokoll = nullptr;
    tEingesetzt<tMeldungsPresenter> m_eingesetzt{MeldungsPresenter(), *this};
};
