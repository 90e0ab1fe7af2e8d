#pragma once
// Independent computations spread over the cores this process may use, while
// the caller takes their results in their own order: a pass computes its
// curves ahead on every core and draws each one as it comes, in the order of
// a single-threaded pass.

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

namespace tavo {

// Threads the computations use, the caller's included: the cores this
// process may run on (so `taskset -c 0` gives one), unless set otherwise.
int calcolatori();
// 0 restores the count of the cores; 1 computes everything on the caller's thread.
void impostacalcolatori(int quanti);

class Lavori {
public:
    // Starts the computations at once on `calcolatori() - 1` threads of
    // their own; each computation writes its result where its caller reads it.
    explicit Lavori(std::vector<std::function<void()>> compiti);
    // Starts no further computation and waits for those under way.
    ~Lavori();
    Lavori(const Lavori&) = delete;
    Lavori& operator=(const Lavori&) = delete;

    // Returns once computation i has finished; meanwhile the caller's thread
    // runs the computations no thread has taken yet.
    void attendi(std::size_t i);

private:
    struct Stato;
    std::unique_ptr<Stato> stato_;
};

}  // namespace tavo
