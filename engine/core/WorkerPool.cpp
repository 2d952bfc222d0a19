/*
 * Threads share one queue under a mutex: add puts a job at the back and wakes a thread, which
 * takes the oldest job and runs it.
 */
#include "engine/core/WorkerPool.h"

namespace engine {

WorkerPool::WorkerPool(unsigned threadCount) {
    while (threads.size() < threadCount) {
        threads.emplace_back([this](const std::stop_token& stop) { work(stop); });
    }
}

void WorkerPool::add(std::function<void()> job) {
    {
        const std::scoped_lock lock(mutex);
        jobs.push_back(std::move(job));
    }
    jobAdded.notify_one();
}

void WorkerPool::work(const std::stop_token& stop) {
    while (true) {
        std::unique_lock lock(mutex);
        jobAdded.wait(lock, stop, [this] { return !jobs.empty(); });
        // A stop ends the wait even while jobs are left, so it is checked before one is taken.
        if (stop.stop_requested()) return;
        const std::function<void()> job = std::move(jobs.front());
        jobs.pop_front();
        // Unlocked first, so that other threads can take jobs meanwhile and the job itself may
        // call add.
        lock.unlock();
        job();
    }
}

}  // namespace engine
