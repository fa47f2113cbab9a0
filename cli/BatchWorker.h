#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <functional>
#include <mutex>
#include <vector>

// The number of workers for Aufgaben tasks: Gewuenscht, or one per core when
// it is 0, never more than there are tasks and at least one.
int BatchWorkerZahl(int Gewuenscht, int Aufgaben);

// Runs Aufgabe(Worker, i) for every i in 0..Aufgaben-1 on Worker threads,
// each taking the next task not yet taken; Worker is the thread's number
// (0..Worker-1), so that each can keep a calculator of its own. WorkerEnde,
// if given, runs on each worker's thread after its last task (what a thread
// opened, such as a database connection, must be closed on it). One worker
// runs the tasks in order on the calling thread. What a task throws is thrown
// again here once every worker has ended.
void VerteileAufWorker(int Aufgaben, int Worker, const std::function<void(int Worker, int Aufgabe)>& Aufgabe,
                       const std::function<void(int Worker)>& WorkerEnde = {});

// As VerteileAufWorker, for tasks the calling thread must prepare one after
// the other (what only it may do, such as reading its database connection):
// it prepares task after task while the workers compute those prepared, each
// task once prepared. Vorbereiten returning false stops the run: no further
// task is started, and false is returned once the workers have ended. One
// worker prepares every task first and then runs them in order on the calling
// thread, as a run without workers would.
bool VerteileVorbereiteteAufWorker(int Aufgaben, int Worker, const std::function<bool(int Aufgabe)>& Vorbereiten,
                                   const std::function<void(int Worker, int Aufgabe)>& Aufgabe);

// How a list output is put together from its items: each item stands after
// Trenner, except the list's first, which stands after ErsterTrenner.
struct tListenform
{
    QByteArray Anfang;
    QByteArray Trenner;
    QByteArray ErsterTrenner;
    QByteArray Ende;
};

// Where an output goes on while it is being made (a file being written).
using tAusgabeWeiter = std::function<void(QByteArrayView Teil)>;

// The parts of a list output as workers finish them, in any order, appended
// to the output in their own order as soon as every earlier part is there:
// the output grows while the workers run and holds no part twice. A part
// holds its items each after the form's Trenner, and may be empty. With
// Weiter, the output is handed on whenever a megabyte of it is together and
// holds only what is not handed on yet.
class tGeordneteAusgabe
{
public:
    // Clears the output and writes the list's start.
    tGeordneteAusgabe(QByteArray& Ausgabe, int Teile, const tListenform& Form, tAusgabeWeiter Weiter = {});

    // Thread-safe; each part once.
    void Fertig(int Teil, QByteArray Inhalt);
    // The list's end, once every part is there.
    void Abschliessen();
    // Until Freigeben, nothing is handed on to Weiter (the output only grows):
    // for a run whose user is not confirmed yet.
    void Zurueckhalten();
    void Freigeben();

private:
    QByteArray& FAusgabe;
    const tListenform& FForm;
    tAusgabeWeiter FWeiter;
    std::vector<QByteArray> FWartend;
    std::vector<bool> FDa;
    int FNaechster = 0;
    bool FLeer = true;
    bool FZurueckgehalten = false;
    std::mutex FSperre;
};
