/*
 * Holds back a batch run's messages and its output list until the password test has an outcome. An
 * inner presenter takes the place of the current one and queues what arrives. A watcher thread
 * waits for the test and, if it passes, releases the list and then the messages while the run goes
 * on. Bestaetigt joins that thread, drops the queue after a failure and puts the old presenter
 * back.
 */
#include "cli/BatchAnmeldung.h"

#include "app/messages/KonsolenPresenter.h"
#include "cli/BatchWorker.h"
#include "hostdb/PasswortPruefung.h"

#include <mutex>
#include <vector>

// Keeps messages back for as long as the user is not confirmed and answers
// them as the console would; then passes them on in their order, or drops them.
class tAusstehendeAnmeldung::tMeldungsSperre : public tMeldungsPresenter
{
public:
    // FZiel is declared before FVorher and so initialised first: it must refer to the old
    // presenter before Setze(this) replaces it, or messages would be forwarded back here.
    tMeldungsSperre() : FZiel(MeldungsPresenter().Aktuell()), FVorher(MeldungsPresenter().Setze(this)) {}
    ~tMeldungsSperre() override { MeldungsPresenter().Setze(FVorher); }

    int Zeige(const tMeldung& Meldung) override
    {
        const std::lock_guard<std::mutex> Sperre(FSperre);
        if (FHalten) {
            FWartend.push_back(Meldung);
            return tKonsolenPresenter::StandardAntwort(Meldung);
        }
        return FZiel.Zeige(Meldung);
    }

    void Freigeben()
    {
        // The lock stays held while the queue drains, so a message arriving meanwhile from another
        // thread comes after the queued ones.
        const std::lock_guard<std::mutex> Sperre(FSperre);
        FHalten = false;
        for (const tMeldung& M : FWartend)
            FZiel.Zeige(M);
        FWartend.clear();
    }

    void Verwerfen()
    {
        const std::lock_guard<std::mutex> Sperre(FSperre);
        FHalten = false;
        FWartend.clear();
    }

private:
    tMeldungsPresenter& FZiel;
    tMeldungsPresenter* FVorher;
    std::mutex FSperre;
    bool FHalten = true;
    std::vector<tMeldung> FWartend;
};

tAusstehendeAnmeldung::tAusstehendeAnmeldung(std::shared_future<bool> PasswortRichtig)
    : FPasswortRichtig(std::move(PasswortRichtig))
{
    if (FPasswortRichtig.valid())
        FMeldungen = std::make_unique<tMeldungsSperre>();
    else
        FBeendet = true;
}

tAusstehendeAnmeldung::~tAusstehendeAnmeldung()
{
    if (FWaechter.joinable())
        FWaechter.join();
}

void tAusstehendeAnmeldung::HalteZurueck(tGeordneteAusgabe& Liste)
{
    if (FBeendet || FWaechter.joinable())
        return;
    FListe = &Liste;
    Liste.Zurueckhalten();
    FWaechter = std::thread([this] { Ergebnis(PruefungBestanden(FPasswortRichtig)); });
}

void tAusstehendeAnmeldung::LasseListeLos()
{
    // Joined first, because the watcher reads FListe without a lock.
    if (FWaechter.joinable())
        FWaechter.join();
    FListe = nullptr;
}

void tAusstehendeAnmeldung::Ergebnis(bool Richtig)
{
    if (!Richtig) {
        // The queue stays as it is here; Bestaetigt drops it after joining the watcher.
        FAbgelehnt = true;
        return;
    }
    if (FListe)
        FListe->Freigeben();
    FMeldungen->Freigeben();
}

bool tAusstehendeAnmeldung::Bestaetigt()
{
    if (FBeendet)
        return FRichtig;
    if (FWaechter.joinable())
        FWaechter.join();
    else
        Ergebnis(PruefungBestanden(FPasswortRichtig));
    FRichtig = !FAbgelehnt;
    if (!FRichtig)
        FMeldungen->Verwerfen();
    // Destroying the holder reinstalls the previous presenter, so later messages go straight to
    // it.
    FMeldungen.reset();
    FBeendet = true;
    return FRichtig;
}
