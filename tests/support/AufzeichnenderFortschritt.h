#pragma once

#include "app/messages/Fortschritt.h"
#include "support/Eingesetzt.h"

#include <QString>
#include <QStringList>

// Records every progress call as a line ("Start 3 Hinweis", "Weiter Detail",
// "Stopp"). Installs itself for its lifetime.
class tAufzeichnenderFortschritt : public tFortschritt
{
public:
    void Start(int Max, const QString& Hinweis) override
    {
        m_aufrufe << QStringLiteral("Start %1 %2").arg(Max).arg(Hinweis);
    }
    void Weiter(const QString& Detail) override { m_aufrufe << QStringLiteral("Weiter ") + Detail; }
    void Stopp() override { m_aufrufe << QStringLiteral("Stopp"); }

    const QStringList& Aufrufe() const { return m_aufrufe; }
    void Leeren() { m_aufrufe.clear(); }

private:
    QStringList m_aufrufe;
    tEingesetzt<tFortschritt> m_eingesetzt{Fortschritt(), *this};
};
