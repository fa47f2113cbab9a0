#pragma once

#include "engine/Uhr.h"
#include "support/Eingesetzt.h"

// Pins "now" for as long as it lives.
class tFesteUhr : public tUhr
{
public:
    explicit tFesteUhr(const QDateTime& Zeitpunkt) : m_zeit(Zeitpunkt) {}

    QDateTime Zeit() const override { return m_zeit; }
    void Stelle(const QDateTime& Zeitpunkt) { m_zeit = Zeitpunkt; }

private:
    QDateTime m_zeit;
    tEingesetzt<tUhr> m_eingesetzt{Uhr(), *this};
};
