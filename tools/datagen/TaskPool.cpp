/*
 * Worker threads and the calling thread draw job indices from one shared atomic counter until the
 * list is used up.
 */
#include "TaskPool.h"

#include <algorithm>
#include <atomic>
#include <thread>

namespace datagen {

void TaskPool::run(unsigned threads) {
    if (threads == 0) {
        threads = std::max(1u, std::thread::hardware_concurrency());
    }
    threads = std::min<unsigned>(threads, static_cast<unsigned>(std::max<std::size_t>(1, jobs.size())));
    std::atomic<std::size_t> next{0};
    auto worker = [&]() {
        for (std::size_t i = next++; i < jobs.size(); i = next++) {
            jobs[i]();
        }
    };
    std::vector<std::thread> pool;
    // Starts at 1 because the caller runs worker() itself; with one thread, nothing is spawned.
    for (unsigned t = 1; t < threads; ++t) {
        pool.emplace_back(worker);
    }
    worker();
    for (std::thread& t : pool) {
        t.join();
    }
    jobs.clear();
}

} // namespace datagen
