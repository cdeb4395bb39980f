#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace ember::sdl {

/// Work that is done once, by whichever thread gets to it first.
class Job {
public:
    explicit Job(std::function<void()> work) : task_(std::move(work)) {}

    /// Does the work, unless some thread has begun it.
    void attempt() {
        if (!begun_.exchange(true)) task_();
    }
    /// Does the work or waits for it, and throws what it threw.
    void finish() {
        attempt();
        outcome_.get();
    }
    bool isBegun() const { return begun_; }
    bool isDone() const { return outcome_.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }

private:
    std::packaged_task<void()> task_;
    std::shared_future<void> outcome_ = task_.get_future();
    std::atomic<bool> begun_ = false;
};

/// A job that makes something.
template <class T>
class Order : public Job {
public:
    explicit Order(std::function<T()> make) : Job([this, make = std::move(make)] { product_ = make(); }) {}

    /// Finishes the job first.
    T& product() {
        finish();
        return product_;
    }

private:
    T product_;
};

/// Threads that work through a queue. They pass over a job that its owner has dropped in the meantime.
class Workers {
public:
    explicit Workers(unsigned count);

    void doLast(const std::shared_ptr<Job>& job);
    void doNext(const std::shared_ptr<Job>& job);

private:
    void work(const std::stop_token& stop);

    std::mutex mutex_;
    std::condition_variable_any queued_;
    std::deque<std::weak_ptr<Job>> queue_;
    std::vector<std::jthread> threads_;
};

} // namespace ember::sdl
