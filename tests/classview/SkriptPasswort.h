#pragma once

#include "app/messages/PasswortAbfrage.h"
#include "support/Eingesetzt.h"

#include <QList>
#include <QQueue>
#include <QString>

// Answers the password questions from a queue (no answer left = cancelled)
// and records the captions asked with; installs itself for its lifetime.
class tSkriptPasswort : public tPasswortPresenter
{
public:
    bool Eingabe(QString& Passwort, const QString& Beschriftung) override
    {
        Gefragt.append(Beschriftung);
        return antworte(Passwort);
    }
    bool Aendern(QString& NeuesPasswort, const QString&, const QString& Fenstertitel, const QString&, bool) override
    {
        Gefragt.append(Fenstertitel);
        return antworte(NeuesPasswort);
    }

    void Antworte(const QString& Passwort) { m_antworten.enqueue(Passwort); }
    void Leeren()
    {
        m_antworten.clear();
        Gefragt.clear();
    }
    QStringList Gefragt;

private:
    bool antworte(QString& Passwort)
    {
        if (m_antworten.isEmpty())
            return false;
        Passwort = m_antworten.dequeue();
        return true;
    }

    QQueue<QString> m_antworten;
    tEingesetzt<tPasswortPresenter> m_eingesetzt{PasswortPresenter(), *this};
};
