#pragma once

#include <functional>
#include <vector>

namespace datagen {

// Runs independent jobs on a few threads and waits for all of them. Jobs write different files, so their
// order does not change the pack.
class TaskPool {
public:
    using Job = std::function<void()>;

    void add(Job job) { jobs.push_back(std::move(job)); }
    // threads 0: one per hardware thread.
    void run(unsigned threads = 0);

private:
    std::vector<Job> jobs;
};

} // namespace datagen
