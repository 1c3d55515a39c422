#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace com::velk::platform {

// A few threads that run self-contained jobs (bytes in, decoded result out) off the frame thread.
// A job must own everything it touches; results go back through state the job shares with its asker.
class WorkerPool {
public:
    // One thread a core, leaving one for the frame loop, at least one and at most MAX_THREADS.
    static unsigned defaultThreads();
    static constexpr unsigned MAX_THREADS = 4;

    explicit WorkerPool(unsigned threads);
    // Finishes the job each thread is running; jobs not started yet are dropped.
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    void post(std::function<void()> job);
    unsigned size() const { return static_cast<unsigned>(threads.size()); }

private:
    void work();

    std::mutex mutex;
    std::condition_variable wake;
    std::deque<std::function<void()>> jobs;
    bool stopping = false;
    std::vector<std::thread> threads;
};

} // namespace com::velk::platform
