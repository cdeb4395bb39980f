#include "platform/sdl/workers.h"

#include <sched.h>
#include <sys/resource.h>

namespace ember::sdl {
namespace {

/// Linux tends to wake a thread on the waker's own core and to run it at once, which would hold up the frame.
void neverPushAhead(Workers::Urgency urgency) {
#ifdef SCHED_BATCH
    const sched_param noPriority{};
    sched_setscheduler(0, SCHED_BATCH, &noPriority);
#endif
    // On a busy machine what may be needed later gives way to every other thread; what a frame waits for does not.
    constexpr int politeness = 5;
    if (urgency == Workers::Urgency::Later)
        setpriority(PRIO_PROCESS, 0, getpriority(PRIO_PROCESS, 0) + politeness); // on Linux, of this thread alone
}

} // namespace

Workers::Workers(unsigned count, Urgency urgency) {
    while (threads_.size() < count) threads_.emplace_back([this, urgency] { work(urgency); });
}

Workers::~Workers() {
    {
        const std::scoped_lock lock(mutex_);
        stopping_ = true;
    }
    queued_.release(static_cast<std::ptrdiff_t>(threads_.size()));
    threads_.clear();
}

void Workers::doLast(const std::shared_ptr<Job>& job) {
    {
        const std::scoped_lock lock(mutex_);
        queue_.emplace_back(job);
    }
    queued_.release();
}

void Workers::doNext(const std::shared_ptr<Job>& job) {
    {
        const std::scoped_lock lock(mutex_);
        queue_.emplace_front(job);
    }
    queued_.release();
}

bool Workers::tryToDoLast(std::vector<std::weak_ptr<Job>>& jobs) {
    return tryToQueue(jobs, End::back);
}

bool Workers::tryToDoNext(std::vector<std::weak_ptr<Job>>& jobs) {
    return tryToQueue(jobs, End::front);
}

bool Workers::tryToQueue(std::vector<std::weak_ptr<Job>>& jobs, End end) {
    if (jobs.empty()) return true;
    {
        const std::unique_lock lock(mutex_, std::try_to_lock);
        if (!lock) return false;
        if (end == End::back) {
            queue_.insert(queue_.end(), jobs.begin(), jobs.end());
        } else {
            queue_.insert(queue_.begin(), jobs.rbegin(), jobs.rend());
        }
    }
    queued_.release(static_cast<std::ptrdiff_t>(jobs.size()));
    jobs.clear();
    return true;
}

void Workers::work(Urgency urgency) {
    neverPushAhead(urgency);
    while (true) {
        queued_.acquire();
        std::weak_ptr<Job> next;
        {
            const std::scoped_lock lock(mutex_);
            if (stopping_) return;
            next = std::move(queue_.front());
            queue_.pop_front();
        }
        if (const auto job = next.lock()) job->attempt();
    }
}

} // namespace ember::sdl
