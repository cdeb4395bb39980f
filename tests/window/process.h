#pragma once

#include <sys/types.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace ember::testing {

/// Asks again and again, and says whether `done` came to hold. It gives up only after far longer than the busiest
/// machine needs.
bool eventually(const std::function<bool()>& done);

/// A program that runs no longer than this object, nor than the test's own process.
class Process {
public:
    /// `beforeStart` is called in the program's process just before it starts, as a shell would set a limit or a
    /// stream: only for calls that are safe in a signal handler.
    explicit Process(std::vector<std::string> command, const std::function<void()>& beforeStart = {});
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process();

    pid_t id() const { return id_; }
    bool running();
    /// Waits for its end. Nothing if it does not end, or if a signal ends it.
    std::optional<int> exitCode();
    /// All that it has written so far, on either stream.
    const std::string& output();

    /// What it holds in memory now. Throws if it has ended.
    double residentMegabytes();
    /// What it holds once that has settled: some seconds on, when it has moved by less than 2% over two seconds. A busy
    /// machine can take far longer than a quiet one to settle. Throws if it never does.
    double settledResidentMegabytes();

private:
    pid_t id_;
    int pipe_;
    std::optional<int> status_;
    std::string output_;
};

} // namespace ember::testing
