#pragma once

#include "app/messages/Meldung.h"

#include <atomic>
#include <future>
#include <memory>
#include <thread>

class tGeordneteAusgabe;

// The host login's password test (bcrypt: tens of milliseconds) runs while
// a batch run reads and computes its classes. Until it has passed, nothing
// of the run leaves it: messages are kept back and the output list hands
// nothing on. A wrong password drops both, and classes not begun are
// skipped, so that the run shows only the failed login, as if it had waited.
class tAusstehendeAnmeldung
{
public:
    // A future that is not valid: the test is over, nothing is held.
    explicit tAusstehendeAnmeldung(std::shared_future<bool> PasswortRichtig);
    ~tAusstehendeAnmeldung();
    tAusstehendeAnmeldung(const tAusstehendeAnmeldung&) = delete;
    tAusstehendeAnmeldung& operator=(const tAusstehendeAnmeldung&) = delete;

    // Holds Liste back too, and lets it and the messages go as soon as the
    // password is known to be right, while the workers still compute.
    void HalteZurueck(tGeordneteAusgabe& Liste);
    // True once the password is known to be wrong.
    bool Abgelehnt() const { return FAbgelehnt; }
    // Waits until the held list is let go of or dropped, so that it may end.
    void LasseListeLos();
    // Waits for the outcome. True: all that was held is out and the run goes
    // on as usual; false: it is dropped.
    bool Bestaetigt();

private:
    class tMeldungsSperre;

    void Ergebnis(bool Richtig);

    std::shared_future<bool> FPasswortRichtig;
    std::unique_ptr<tMeldungsSperre> FMeldungen;
    tGeordneteAusgabe* FListe = nullptr;
    std::thread FWaechter;
    std::atomic<bool> FAbgelehnt{false};
    bool FBeendet = false;
    bool FRichtig = true;
};
