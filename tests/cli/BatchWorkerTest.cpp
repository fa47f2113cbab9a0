/*
 * Runs numbered tasks through the two distributing functions with different worker counts and
 * checks what must not depend on the number of threads. The callbacks may run on several threads
 * at once, so what they share is atomic or locked. The results are read after the distributing
 * call has returned.
 */
#include "cli/BatchWorker.h"

#include <QByteArray>

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>
#include <vector>

// The spreading of the batch tool's tasks over workers and the output in
// order, whatever order the workers finish in.
namespace {

const tListenform kForm{"[", ",", "", "]"};

} // namespace

TEST(BatchWorker, JedeAufgabeEinmalUndDieAusgabeInIhrerOrdnung)
{
    for (const int Worker : {1, 2, 3, 8}) {
        for (const int Aufgaben : {0, 1, 7, 100}) {
            // Atomics can be neither copied nor moved, so the vector gets its final size here and
            // cannot grow later.
            std::vector<std::atomic<int>> Laeufe(static_cast<size_t>(Aufgaben));
            QByteArray Ausgabe;
            tGeordneteAusgabe Liste(Ausgabe, Aufgaben, kForm);
            std::mutex Sperre;
            std::set<std::thread::id> Enden;
            VerteileAufWorker(
                Aufgaben, Worker,
                [&](int, int i) {
                    ++Laeufe[size_t(i)];
                    // Every third part is empty, as a class without rows leaves it.
                    Liste.Fertig(i, i % 3 == 2 ? QByteArray() : "," + QByteArray::number(i));
                },
                [&](int) {
                    // The set is not atomic, and several workers may end at the same time. An
                    // insert that finds the id already present means that one thread ended twice.
                    const std::lock_guard<std::mutex> S(Sperre);
                    EXPECT_TRUE(Enden.insert(std::this_thread::get_id()).second) << "one end per worker thread";
                });
            // Closing the list comes after the distribution has returned, when each task has
            // delivered its part.
            Liste.Abschliessen();
            // With 7 tasks the parts are ",0" ",1" "" ",3" ",4" "" ",6" and the result must be
            // "[0,1,3,4,6]": the first part loses its comma and an empty part leaves no trace.
            // With no tasks it is "[]".
            QByteArray Erwartet = "[";
            for (int i = 0; i < Aufgaben; ++i)
                if (i % 3 != 2)
                    Erwartet += (Erwartet.size() > 1 ? "," : "") + QByteArray::number(i);
            Erwartet += "]";
            EXPECT_EQ(Ausgabe, Erwartet) << Worker << " workers, " << Aufgaben << " tasks";
            for (const std::atomic<int>& L : Laeufe)
                EXPECT_EQ(L.load(), 1);
            // The number of ends follows the workers, not the tasks: 8 workers end 8 times even
            // with 0 or 1 task.
            EXPECT_EQ(int(Enden.size()), Worker <= 1 ? 1 : Worker);
        }
    }
}

TEST(BatchWorker, EineScheiterndeAufgabeLaesstDenLaufScheitern)
{
    for (const int Worker : {1, 4}) {
        std::atomic<int> Gelaufen(0);
        EXPECT_THROW(VerteileAufWorker(50, Worker,
                                       [&](int, int i) {
                                           ++Gelaufen;
                                           if (i == 10)
                                               throw std::runtime_error("Zeile 10");
                                       }),
                     std::runtime_error);
        // Task 10 counts itself before it throws, and tasks 0 to 9 are expected to be handed out
        // before it, which makes at least 11. Other workers may have started more by then.
        EXPECT_GE(Gelaufen.load(), 11);
    }
}

TEST(BatchWorker, VorbereitetWirdInOrdnungUndEinAbbruchEndetDenLauf)
{
    for (const int Worker : {1, 2, 8}) {
        for (const int Abbruch : {-1, 0, 5}) {
            const int Aufgaben = 20;
            std::vector<int> Vorbereitet;
            std::vector<std::atomic<bool>> Bereit(static_cast<size_t>(Aufgaben));
            std::atomic<bool> ZuFrueh(false);
            const bool Vollstaendig = VerteileVorbereiteteAufWorker(
                Aufgaben, Worker,
                [&](int i) {
                    // The vector has no lock: preparing must never run on two threads at once.
                    Vorbereitet.push_back(i);
                    if (i == Abbruch)
                        return false;
                    Bereit[size_t(i)] = true;
                    return true;
                },
                [&](int, int i) {
                    if (!Bereit[size_t(i)])
                        ZuFrueh = true;
                });
            EXPECT_EQ(Vollstaendig, Abbruch < 0);
            EXPECT_FALSE(ZuFrueh) << "a task ran before it was prepared";
            // The index that stops the run is recorded before false is returned, so stopping at 5
            // leaves 0 to 5, six entries, and stopping at 0 leaves one. -1 matches no index and
            // all 20 are prepared.
            const int Erwartet = Abbruch < 0 ? Aufgaben : Abbruch + 1;
            ASSERT_EQ(int(Vorbereitet.size()), Erwartet);
            for (int i = 0; i < Erwartet; ++i)
                EXPECT_EQ(Vorbereitet[size_t(i)], i);
        }
    }
}
