#include "platform/queued_storage.h"

#include <utility>

namespace ember {

QueuedStorage::QueuedStorage(std::unique_ptr<Storage> storage)
    : storage_(std::move(storage)), writer_([this] { makeChanges(); }) {}

QueuedStorage::~QueuedStorage() {
    {
        const std::scoped_lock lock(mutex_);
        ending_ = true;
    }
    wake_.notify_all();
    writer_.join();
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

void QueuedStorage::makeChanges() {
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
