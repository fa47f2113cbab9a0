#include "cli/BatchWorker.h"

#include <QThread>

#include <algorithm>
#include <atomic>
#include <exception>
#include <thread>

int BatchWorkerZahl(int Gewuenscht, int Aufgaben)
{
    return std::clamp(Gewuenscht > 0 ? Gewuenscht : QThread::idealThreadCount(), 1, std::max(Aufgaben, 1));
}

void VerteileAufWorker(int Aufgaben, int Worker, const std::function<void(int Worker, int Aufgabe)>& Aufgabe)
{
    if (Worker <= 1) {
        for (int i = 0; i < Aufgaben; ++i)
            Aufgabe(0, i);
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

tGeordneteAusgabe::tGeordneteAusgabe(QByteArray& Ausgabe, int Teile, const tListenform& Form)
    : FAusgabe(Ausgabe), FForm(Form), FWartend(size_t(Teile)), FDa(size_t(Teile), false)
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
}

void tGeordneteAusgabe::Abschliessen()
{
    const std::lock_guard<std::mutex> Sperre(FSperre);
    Q_ASSERT(FNaechster == int(FDa.size()));
    FAusgabe += FForm.Ende;
}
