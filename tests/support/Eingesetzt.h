#pragma once

#include "engine/Austauschbar.h"

// Installs a test's implementation into a replaceable global for the lifetime
// of this object and puts back what was installed before, also when a failed
// assertion leaves the test early.
template <typename tSchnittstelle> class tEingesetzt
{
public:
    tEingesetzt(tAustauschbar<tSchnittstelle>& Anbindung, tSchnittstelle& Implementierung)
        : m_anbindung(Anbindung), m_vorher(Anbindung.Setze(&Implementierung))
    {
    }
    ~tEingesetzt() { m_anbindung.Setze(m_vorher); }
    tEingesetzt(const tEingesetzt&) = delete;
    tEingesetzt& operator=(const tEingesetzt&) = delete;

private:
    tAustauschbar<tSchnittstelle>& m_anbindung;
    tSchnittstelle* m_vorher;
};
