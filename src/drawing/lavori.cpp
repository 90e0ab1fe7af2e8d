/*
 * Runs a list of closures once each, spread over helper threads and the caller's thread, and lets
 * the caller wait for any one of them by index. A shared atomic counter hands out the indices.
 * Whoever finishes a closure sets its flag under the mutex and wakes every waiter. Waiting first
 * runs closures nobody has taken, then sleeps, and the destructor raises a stop flag and joins the
 * helpers.
 */
#include "drawing/lavori.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

#ifdef __linux__
#include <sched.h>
#endif

namespace tavo {
namespace {

// 0 means unset, so the core count applies.
std::atomic<int> impostati{0};

int cori()
{
#ifdef __linux__
    cpu_set_t insieme;
    if (sched_getaffinity(0, sizeof insieme, &insieme) == 0) return std::max(1, CPU_COUNT(&insieme));
#endif
    // hardware_concurrency may return 0; the max keeps the count at least 1.
    return std::max(1, int(std::thread::hardware_concurrency()));
}

}  // namespace

int calcolatori()
{
    const int n = impostati.load();
    return n > 0 ? n : cori();
}

void impostacalcolatori(int quanti) { impostati.store(std::max(0, quanti)); }

struct Lavori::Stato {
    std::vector<std::function<void()>> compiti;
    std::unique_ptr<std::atomic<bool>[]> fatti;
    std::atomic<std::size_t> prossimo{0};
    std::atomic<bool> fermo{false};
    std::mutex guardia;
    std::condition_variable finito;
    std::vector<std::thread> fili;

    // Runs the next computation nobody has taken; false when none is left.
    bool eseguiuno()
    {
        const std::size_t j = prossimo.fetch_add(1);
        if (j >= compiti.size()) return false;
        compiti[j]();
        {
            // Setting the flag under the lock keeps a waiter from checking it and then missing the
            // notify.
            const std::lock_guard<std::mutex> chiave(guardia);
            fatti[j].store(true);
        }
        finito.notify_all();
        return true;
    }
};

Lavori::Lavori(std::vector<std::function<void()>> compiti) : stato_(std::make_unique<Stato>())
{
    Stato& s = *stato_;
    s.compiti = std::move(compiti);
    s.fatti = std::make_unique<std::atomic<bool>[]>(s.compiti.size());
    // The caller counts as one thread: with 8 threads and 3 closures, min(7, 3) gives 3 helpers;
    // with 1 thread there are none, and attendi runs everything.
    const int aiuti = std::min(calcolatori() - 1, int(s.compiti.size()));
    for (int i = 0; i < aiuti; ++i)
        s.fili.emplace_back([&s] {
            while (!s.fermo.load() && s.eseguiuno()) {
            }
        });
}

Lavori::~Lavori()
{
    stato_->fermo.store(true);
    for (std::thread& f : stato_->fili) f.join();
}

void Lavori::attendi(std::size_t i)
{
    Stato& s = *stato_;
    while (!s.fatti[i].load()) {
        if (s.eseguiuno()) continue;
        std::unique_lock<std::mutex> chiave(s.guardia);
        s.finito.wait(chiave, [&] { return s.fatti[i].load(); });
    }
}

}  // namespace tavo
