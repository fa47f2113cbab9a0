/*
 * Records each message before choosing its answer, so the lists hold it whether the answer comes
 * from the queue or the default.
 */
#include "support/SkriptPresenter.h"

#include "app/messages/KonsolenPresenter.h"

int tSkriptPresenter::Zeige(const tMeldung& Meldung)
{
    m_meldungen.append(Meldung);
    if (m_protokoll)
        *m_protokoll << QStringLiteral("Meldung ") + (Meldung.Anweisung.isEmpty() ? Meldung.Inhalt : Meldung.Anweisung);
    if (!m_antworten.isEmpty())
        return m_antworten.dequeue();
    return tKonsolenPresenter::StandardAntwort(Meldung);
}
