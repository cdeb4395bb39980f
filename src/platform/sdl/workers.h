#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <semaphore>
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
    /// Does the work, or waits for it for no longer than `patience`; answers whether it is done.
    bool finishesWithin(std::chrono::microseconds patience) {
        attempt();
        return outcome_.wait_for(patience) == std::future_status::ready;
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
    explicit Order(std::function<T()> make) : Job([this] { product_ = make_(); }), make_(std::move(make)) {}

    /// Finishes the job first.
    T& product() {
        finish();
        return product_;
    }
    /// Makes one more on this thread, done or not: for a thread that may not wait for the one at the job.
    T makeAnother() const { return make_(); }

private:
    std::function<T()> make_;
    T product_;
};

/// Threads that work through a queue. They pass over a job that its owner has dropped in the meantime.
class Workers {
public:
    /// How soon their work is needed.
    enum class Urgency : std::uint8_t { Now, Later };

    explicit Workers(unsigned count, Urgency urgency = Urgency::Later);
    /// Lets each thread finish the job it is at, and drops the rest.
    ~Workers();

    void doLast(const std::shared_ptr<Job>& job);
    void doNext(const std::shared_ptr<Job>& job);

    /// Queues `jobs` after the others, unless a worker holds the queue just now; answers whether it did, and then
    /// empties `jobs`. Workers give way to every other thread, so on a busy machine one may be kept from letting go of
    /// the queue for milliseconds: a thread that must keep time hands its jobs over when it can, and never waits.
    bool tryToDoLast(std::vector<std::weak_ptr<Job>>& jobs);
    /// Likewise, but before the others, so that the last of `jobs` is done first.
    bool tryToDoNext(std::vector<std::weak_ptr<Job>>& jobs);

private:
    enum class End { back, front };

    bool tryToQueue(std::vector<std::weak_ptr<Job>>& jobs, End end);
    void work(Urgency urgency);

    std::mutex mutex_; ///< held by the thread that keeps time only if it is free at once
    std::deque<std::weak_ptr<Job>> queue_;
    bool stopping_ = false;
    /// A condition variable's signal may wait for the workers that it wakes, but a semaphore's release never does.
    std::counting_semaphore<> queued_{0};
    std::vector<std::jthread> threads_;
};

} // namespace ember::sdl
