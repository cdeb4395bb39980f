#include "platform/sdl/workers.h"

#include <gtest/gtest.h>

#include <string>

namespace ember::sdl {
namespace {

/// One worker, held at a first job until `letGo`, and a record of the jobs in the order in which they were done.
class HeldWorker : public testing::Test {
protected:
    ~HeldWorker() override { letGo(); } // before the worker is stopped

    std::shared_ptr<Job> job(char name) {
        return std::make_shared<Job>([this, name] {
            const std::scoped_lock lock(mutex_);
            done_ += name;
        });
    }

    /// Waits until the worker has done `last`, without doing it here.
    void waitFor(const std::shared_ptr<Job>& last) {
        while (!last->isDone()) std::this_thread::yield();
    }

    void holdTheWorker() {
        workers_->doLast(hold_);
        held_.wait(false);
    }

    void letGo() {
        mayGoOn_ = true;
        mayGoOn_.notify_all();
    }

    std::string done() {
        const std::scoped_lock lock(mutex_);
        return done_;
    }

    std::atomic<bool> held_ = false;
    std::atomic<bool> mayGoOn_ = false;
    std::shared_ptr<Job> hold_ = std::make_shared<Job>([this] {
        held_ = true;
        held_.notify_all();
        mayGoOn_.wait(false);
    });
    std::unique_ptr<Workers> workers_ = std::make_unique<Workers>(1);

private:
    std::mutex mutex_;
    std::string done_;
};

TEST_F(HeldWorker, DoesJobsHandedOverInTheirOrderAndPassesOverThoseDroppedMeanwhile) {
    holdTheWorker();
    const auto a = job('a');
    const auto b = job('b');
    auto dropped = job('x');
    const auto c = job('c');
    const auto d = job('d');
    const auto last = job('.');
    std::vector<std::weak_ptr<Job>> jobs{a, dropped, b};
    // The worker holds no lock while it works, so the queue is free.
    ASSERT_TRUE(workers_->tryToDoLast(jobs));
    EXPECT_TRUE(jobs.empty());
    jobs = {c, d};
    ASSERT_TRUE(workers_->tryToDoNext(jobs));
    workers_->doLast(last);
    dropped.reset();
    letGo();
    waitFor(last);
    EXPECT_EQ(done(), "dcab.");
}

} // namespace
} // namespace ember::sdl
