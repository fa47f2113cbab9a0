#pragma once

#include "hostdb/Anmeldung.h"
#include "support/Eingesetzt.h"

#include <QQueue>
#include <QStringList>

// The login window of the tests: records what each opening showed and
// answers from a queue; with an empty queue it is cancelled. Installs itself
// for its lifetime.
class tSkriptLogin : public tLoginPresenter
{
public:
    struct tGezeigt
    {
        QString Titel;
        QString Name;
        QString Passwort;
        bool NameNurLesen = false;
        bool OhneVarnik = false;
    };

    tLoginLogik::tErgebnis Zeige(tLoginLogik& Logik) override
    {
        m_gezeigt.append(
            {Logik.Fenstertitel(), Logik.Name(), Logik.Passwort(), Logik.NameNurLesen(), Logik.ZeigtOhneVarnik()});
        if (m_protokoll)
            *m_protokoll << QStringLiteral("Login ") + Logik.Fenstertitel();
        if (m_eingaben.isEmpty())
            return tLoginLogik::tErgebnis::Abbrechen;
        const tEingabe e = m_eingaben.dequeue();
        Logik.SetzeName(e.Name);
        Logik.SetzePasswort(e.Passwort);
        return e.Ergebnis;
    }

    void Anmelden(const QString& Name, const QString& Passwort)
    {
        m_eingaben.enqueue({tLoginLogik::tErgebnis::Anmelden, Name, Passwort});
    }
    void Schliesse(tLoginLogik::tErgebnis Ergebnis) { m_eingaben.enqueue({Ergebnis, {}, {}}); }
    const QList<tGezeigt>& Gezeigt() const { return m_gezeigt; }
    // Each opening also notes "Login " + its title in Schritte.
    void Protokolliere(QStringList* Schritte) { m_protokoll = Schritte; }

private:
    struct tEingabe
    {
        tLoginLogik::tErgebnis Ergebnis;
        QString Name;
        QString Passwort;
    };
    QQueue<tEingabe> m_eingaben;
    QList<tGezeigt> m_gezeigt;
    QStringList* m_protokoll = nullptr;
    tEingesetzt<tLoginPresenter> m_eingesetzt{LoginPresenter(), *this};
};
