#include "platform/sdl/workers.h"

#include <sched.h>
#include <sys/resource.h>

namespace ember::sdl {
namespace {

/// Linux tends to wake a thread on the waker's own core and to run it at once, which would hold up the frame. And on a
/// busy machine a painter should give way to the thread that makes the frames, which never waits for it.
void neverPushAhead() {
#ifdef SCHED_BATCH
    const sched_param noPriority{};
    sched_setscheduler(0, SCHED_BATCH, &noPriority);
#endif
    constexpr int politeness = 5;
    setpriority(PRIO_PROCESS, 0, getpriority(PRIO_PROCESS, 0) + politeness); // on Linux, of this thread alone
}

} // namespace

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
    neverPushAhead();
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
