#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

/// Runs jobs off the frame thread, oldest first. Those not yet begun are dropped with the pool.
class WorkerPool {
public:
    explicit WorkerPool(unsigned threadCount);

    void add(std::function<void()> job);

private:
    void work(const std::stop_token& stop);

    std::mutex mutex;
    std::condition_variable_any jobAdded;
    std::deque<std::function<void()>> jobs;
    std::vector<std::jthread> threads;
};

}  // namespace engine
