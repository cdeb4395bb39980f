#include "platform/sdl/workers.h"

namespace ember::sdl {

Workers::Workers(unsigned count) {
    while (threads_.size() < count) threads_.emplace_back([this](const std::stop_token& stop) { work(stop); });
}

void Workers::doLast(const std::shared_ptr<Job>& job) {
    const std::scoped_lock lock(mutex_);
    queue_.emplace_back(job);
    queued_.notify_one();
}

void Workers::doNext(const std::shared_ptr<Job>& job) {
    const std::scoped_lock lock(mutex_);
    queue_.emplace_front(job);
    queued_.notify_one();
}

void Workers::work(const std::stop_token& stop) {
    while (true) {
        std::unique_lock lock(mutex_);
        queued_.wait(lock, stop, [this] { return !queue_.empty(); });
        if (stop.stop_requested()) return;
        const auto job = queue_.front().lock();
        queue_.pop_front();
        lock.unlock();
        if (job) job->attempt();
    }
}

} // namespace ember::sdl
