#include "cli/BatchWorker.h"

#include <QThread>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <thread>

int BatchWorkerZahl(int Gewuenscht, int Aufgaben)
{
    return std::clamp(Gewuenscht > 0 ? Gewuenscht : QThread::idealThreadCount(), 1, std::max(Aufgaben, 1));
}

void VerteileAufWorker(int Aufgaben, int Worker, const std::function<void(int Worker, int Aufgabe)>& Aufgabe,
                       const std::function<void(int Worker)>& WorkerEnde)
{
    if (Worker <= 1) {
        for (int i = 0; i < Aufgaben; ++i)
            Aufgabe(0, i);
        if (WorkerEnde)
            WorkerEnde(0);
        return;
    }
    std::atomic<int> Naechste(0);
    std::exception_ptr Fehler;
    std::mutex FehlerSperre;
    std::vector<std::thread> Threads;
    Threads.reserve(size_t(Worker));
    for (int w = 0; w < Worker; ++w)
        Threads.emplace_back([&, w] {
            try {
                for (int i = Naechste.fetch_add(1); i < Aufgaben; i = Naechste.fetch_add(1))
                    Aufgabe(w, i);
                if (WorkerEnde)
                    WorkerEnde(w);
            } catch (...) {
                // The others stop taking tasks; the first failure is the one reported.
                Naechste.store(Aufgaben);
                const std::lock_guard<std::mutex> Sperre(FehlerSperre);
                if (!Fehler)
                    Fehler = std::current_exception();
            }
        });
    for (std::thread& t : Threads)
        t.join();
    if (Fehler)
        std::rethrow_exception(Fehler);
}

bool VerteileVorbereiteteAufWorker(int Aufgaben, int Worker, const std::function<bool(int Aufgabe)>& Vorbereiten,
                                   const std::function<void(int Worker, int Aufgabe)>& Aufgabe)
{
    if (Worker <= 1) {
        for (int i = 0; i < Aufgaben; ++i)
            if (!Vorbereiten(i))
                return false;
        VerteileAufWorker(Aufgaben, 1, Aufgabe);
        return true;
    }
    std::mutex Sperre;
    std::condition_variable Bereit;
    int Vorbereitet = 0;
    bool Abgebrochen = false;
    const auto Beenden = [&] {
        const std::lock_guard<std::mutex> S(Sperre);
        Abgebrochen = true;
        Bereit.notify_all();
    };
    std::exception_ptr Fehler;
    std::thread Verteiler([&] {
        try {
            VerteileAufWorker(Aufgaben, Worker, [&](int w, int i) {
                {
                    std::unique_lock<std::mutex> S(Sperre);
                    Bereit.wait(S, [&] { return Abgebrochen || Vorbereitet > i; });
                    if (Vorbereitet <= i)
                        return;
                }
                Aufgabe(w, i);
            });
        } catch (...) {
            Fehler = std::current_exception();
        }
    });
    bool Vollstaendig = true;
    try {
        for (int i = 0; i < Aufgaben && Vollstaendig; ++i) {
            Vollstaendig = Vorbereiten(i);
            if (Vollstaendig) {
                const std::lock_guard<std::mutex> S(Sperre);
                Vorbereitet = i + 1;
                Bereit.notify_all();
            }
        }
    } catch (...) {
        Beenden();
        Verteiler.join();
        throw;
    }
    if (!Vollstaendig)
        Beenden();
    Verteiler.join();
    if (Fehler)
        std::rethrow_exception(Fehler);
    return Vollstaendig;
}

tGeordneteAusgabe::tGeordneteAusgabe(QByteArray& Ausgabe, int Teile, const tListenform& Form, tAusgabeWeiter Weiter)
    : FAusgabe(Ausgabe), FForm(Form), FWeiter(std::move(Weiter)), FWartend(size_t(Teile)), FDa(size_t(Teile), false)
{
    FAusgabe = Form.Anfang;
}

void tGeordneteAusgabe::Fertig(int Teil, QByteArray Inhalt)
{
    const std::lock_guard<std::mutex> Sperre(FSperre);
    FWartend[size_t(Teil)] = std::move(Inhalt);
    FDa[size_t(Teil)] = true;
    for (; FNaechster < int(FDa.size()) && FDa[size_t(FNaechster)]; ++FNaechster) {
        QByteArray& T = FWartend[size_t(FNaechster)];
        if (T.isEmpty())
            continue;
        if (FLeer) {
            FAusgabe += FForm.ErsterTrenner;
            FAusgabe += QByteArrayView(T).sliced(FForm.Trenner.size());
            FLeer = false;
        } else {
            FAusgabe += T;
        }
        T = QByteArray();
    }
    if (FWeiter && !FZurueckgehalten && FAusgabe.size() >= 1024 * 1024) {
        FWeiter(FAusgabe);
        FAusgabe.truncate(0);
    }
}

void tGeordneteAusgabe::Zurueckhalten()
{
    const std::lock_guard<std::mutex> Sperre(FSperre);
    FZurueckgehalten = true;
}

void tGeordneteAusgabe::Freigeben()
{
    const std::lock_guard<std::mutex> Sperre(FSperre);
    FZurueckgehalten = false;
    if (FWeiter && FAusgabe.size() >= 1024 * 1024) {
        FWeiter(FAusgabe);
        FAusgabe.truncate(0);
    }
}

void tGeordneteAusgabe::Abschliessen()
{
    const std::lock_guard<std::mutex> Sperre(FSperre);
    Q_ASSERT(FNaechster == int(FDa.size()));
    FAusgabe += FForm.Ende;
}
