#pragma once

#include <utility>

// A replaceable global: where the program meets something outside it (the
// clock, the user's answers, the clipboard, the desktop), it asks one of
// these for the implementation in force. The desktop program installs its
// own at start-up, tests install scripted ones; with nothing installed the
// default answers, which does what a program without a desktop can.
//
// Installing is not scoped here on purpose: the programs install for their
// whole run, and the tests' scoped installers live with the tests.
template <typename tSchnittstelle> class tAustauschbar
{
public:
    explicit tAustauschbar(tSchnittstelle& Standard) : FStandard(Standard) {}
    tAustauschbar(const tAustauschbar&) = delete;
    tAustauschbar& operator=(const tAustauschbar&) = delete;

    tSchnittstelle& Aktuell() const { return FInstalliert ? *FInstalliert : FStandard; }
    tSchnittstelle* operator->() const { return &Aktuell(); }
    bool IstInstalliert() const { return FInstalliert != nullptr; }

    // Installs Neu for everything that follows (nullptr: the default again)
    // and returns what was installed before. The caller keeps ownership.
    tSchnittstelle* Setze(tSchnittstelle* Neu) { return std::exchange(FInstalliert, Neu); }

private:
    tSchnittstelle& FStandard;
    tSchnittstelle* FInstalliert = nullptr;
};
