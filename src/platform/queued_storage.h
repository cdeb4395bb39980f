#pragma once

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

#include "platform/host.h"

namespace ember {

/// Makes another storage's changes on a thread of their own, one after another in the order asked, so that a slow disk
/// never holds up a frame. A read waits for the changes before it. All the changes asked for are made before the
/// storage is gone, and before the process ends by `exit`, which a library may call without returning to the caller:
/// Xlib does when the display goes away.
class QueuedStorage : public Storage {
public:
    explicit QueuedStorage(std::unique_ptr<Storage> storage);
    QueuedStorage(const QueuedStorage&) = delete;
    QueuedStorage& operator=(const QueuedStorage&) = delete;
    ~QueuedStorage() override;

    bool exists(std::string_view name) const override;
    std::optional<std::string> read(std::string_view name) const override;
    /// True at once, since what comes of the change is not known yet: the storage that makes it may tell it beside, as
    /// a `FolderStorage` tells its reporter.
    bool change(std::string_view name, Edit edit) override;

    /// Waits until every change asked for is made. On the writing thread itself, which cannot wait for itself, it
    /// returns at once.
    void catchUp() const;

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
