#include "platform/queued_storage.h"

#include <pthread.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <utility>
#include <vector>

namespace ember {
namespace {

struct Queues {
    std::mutex mutex;
    std::vector<const QueuedStorage*> alive;
};

Queues& queues();

void catchUpBeforeTheEnd() {
    Queues& all = queues();
    const std::scoped_lock lock(all.mutex);
    for (const QueuedStorage* queue : all.alive) queue->catchUp();
}

/// Every queue there is, which `exit` and `quick_exit` have catch up. The handler is registered once the list is made,
/// so `exit` would destroy a static list before it ran the handler; this one is never destroyed.
Queues& queues() {
    static Queues& all = []() -> Queues& {
        auto& made = *new Queues;
        std::atexit(catchUpBeforeTheEnd);
        std::at_quick_exit(catchUpBeforeTheEnd);
        return made;
    }();
    return all;
}

/// The signals that ask the game to quit go to the process's other threads. Here a handler could break off the wait for
/// another run's lock.
void refuseQuitSignals() {
    sigset_t quits;
    sigemptyset(&quits);
    for (const int signal : {SIGHUP, SIGINT, SIGTERM}) sigaddset(&quits, signal);
    pthread_sigmask(SIG_BLOCK, &quits, nullptr);
}

} // namespace

QueuedStorage::QueuedStorage(std::unique_ptr<Storage> storage)
    : storage_(std::move(storage)), writer_([this] { makeChanges(); }) {
    Queues& all = queues();
    const std::scoped_lock lock(all.mutex);
    all.alive.push_back(this);
}

QueuedStorage::~QueuedStorage() {
    {
        const std::scoped_lock lock(mutex_);
        ending_ = true;
    }
    wake_.notify_all();
    writer_.join();
    // Only now, so that an `exit` on another thread meanwhile waits for the changes too.
    Queues& all = queues();
    const std::scoped_lock lock(all.mutex);
    std::erase(all.alive, this);
}

bool QueuedStorage::exists(std::string_view name) const {
    const auto lock = caughtUp();
    return storage_->exists(name);
}

std::optional<std::string> QueuedStorage::read(std::string_view name) const {
    const auto lock = caughtUp();
    return storage_->read(name);
}

bool QueuedStorage::change(std::string_view name, Edit edit) {
    {
        const std::scoped_lock lock(mutex_);
        waiting_.push_back({std::string(name), std::move(edit)});
    }
    wake_.notify_all();
    return true;
}

void QueuedStorage::catchUp() const {
    if (std::this_thread::get_id() != writer_.get_id()) caughtUp();
}

void QueuedStorage::makeChanges() {
    refuseQuitSignals();
    std::unique_lock lock(mutex_);
    while (true) {
        wake_.wait(lock, [this] { return ending_ || !waiting_.empty(); });
        if (waiting_.empty()) return; // and so ending
        Change next = std::move(waiting_.front());
        waiting_.pop_front();
        busy_ = true;
        lock.unlock();
        try {
            storage_->change(next.name, next.edit);
        } catch (...) { // such as running out of memory, which loses only this change
        }
        lock.lock();
        busy_ = false;
        wake_.notify_all();
    }
}

std::unique_lock<std::mutex> QueuedStorage::caughtUp() const {
    std::unique_lock lock(mutex_);
    wake_.wait(lock, [this] { return waiting_.empty() && !busy_; });
    return lock;
}

} // namespace ember
