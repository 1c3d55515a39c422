/*
 * Threads started by the constructor take jobs from one mutex-guarded queue in posting order and
 * sleep while it is empty.
 */
#include "platform/WorkerPool.h"

#include <algorithm>

namespace com::velk::platform {

unsigned WorkerPool::defaultThreads() {
    const unsigned cores = std::thread::hardware_concurrency();
    // An unknown core count (0) gives one thread; 8 cores give 7, clamped to 4.
    return std::clamp(cores > 1 ? cores - 1 : 1u, 1u, MAX_THREADS);
}

WorkerPool::WorkerPool(unsigned count) {
    threads.reserve(count);
    for (unsigned i = 0; i < count; ++i) {
        threads.emplace_back([this] { work(); });
    }
}

WorkerPool::~WorkerPool() {
    {
        std::lock_guard lock(mutex);
        stopping = true;
        jobs.clear();
    }
    // Every sleeping thread must wake and see the flag, or its join would never return.
    wake.notify_all();
    for (auto& t : threads) {
        t.join();
    }
}

void WorkerPool::post(std::function<void()> job) {
    {
        std::lock_guard lock(mutex);
        jobs.push_back(std::move(job));
    }
    wake.notify_one();
}

void WorkerPool::work() {
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock lock(mutex);
            wake.wait(lock, [this] { return stopping || !jobs.empty(); });
            if (stopping) {
                return;
            }
            job = std::move(jobs.front());
            jobs.pop_front();
        }
        // Outside the lock, so jobs can run side by side.
        job();
    }
}

} // namespace com::velk::platform
