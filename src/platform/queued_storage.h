#pragma once

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

#include "platform/host.h"

namespace ember {

/// Makes another storage's changes on a thread of their own, one after another in the order asked, so that a slow disk
/// never holds up a frame. A read waits for the changes before it, and the storage is gone only once all are made.
class QueuedStorage : public Storage {
public:
    explicit QueuedStorage(std::unique_ptr<Storage> storage);
    QueuedStorage(const QueuedStorage&) = delete;
    QueuedStorage& operator=(const QueuedStorage&) = delete;
    ~QueuedStorage() override;

    bool exists(std::string_view name) const override;
    std::optional<std::string> read(std::string_view name) const override;
    /// True at once, since what comes of the change is never reported.
    bool change(std::string_view name, Edit edit) override;

private:
    struct Change {
        std::string name;
        Edit edit;
    };

    void makeChanges();
    /// Holds the lock, with every change asked for made.
    std::unique_lock<std::mutex> caughtUp() const;

    std::unique_ptr<Storage> storage_;
    mutable std::mutex mutex_;
    mutable std::condition_variable wake_;
    std::deque<Change> waiting_;
    bool busy_ = false;
    bool ending_ = false;
    std::thread writer_; ///< last, to start once all else is there
};

} // namespace ember
