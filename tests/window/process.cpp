/*
 * Starts a child program with both its output streams caught in one pipe, and polls it for its
 * end, its text and its memory. The waits for an end or for steady memory go through `eventually`,
 * which gives up after two minutes. `running` is the one place that reaps the child, and the
 * status it stores decides what `exitCode` and the destructor do next.
 */
#include "window/process.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <csignal>
#include <deque>
#include <fstream>
#include <stdexcept>
#include <system_error>
#include <thread>

namespace ember::testing {

bool eventually(const std::function<bool()>& done) {
    using namespace std::chrono_literals;
    const auto deadline = std::chrono::steady_clock::now() + 2min;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(10ms);
    }
    return true;
}

Process::Process(std::vector<std::string> command, const std::function<void()>& beforeStart) {
    std::vector<char*> arguments(command.size() + 1);
    for (std::size_t index = 0; index < command.size(); ++index) arguments[index] = command[index].data();

    std::array<int, 2> ends{};
    // The streams that dup2 makes lack O_CLOEXEC and so outlive execvp, while the pipe's own
    // descriptors do not. O_NONBLOCK lets `output` return when the pipe is empty.
    id_ = pipe2(ends.data(), O_CLOEXEC | O_NONBLOCK) == 0 ? fork() : -1;
    if (id_ < 0) throw std::system_error(errno, std::generic_category(), "cannot start " + command.front());
    if (id_ == 0) {
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        dup2(ends[1], STDOUT_FILENO);
        dup2(ends[1], STDERR_FILENO);
        if (beforeStart) beforeStart();
        execvp(arguments.front(), arguments.data());
        // Reached only if execvp fails. `_exit` skips the exit handlers and buffers copied from
        // the parent.
        _exit(127);
    }
    close(ends[1]);
    pipe_ = ends[0];
}

Process::~Process() {
    // Asked first, since a display server has a socket to clear away.
    for (const int signal : {SIGTERM, SIGKILL}) {
        if (running()) kill(id_, signal);
        exitCode();
    }
    close(pipe_);
}

bool Process::running() {
    // Once reaped, the id may pass to another process, so it is never waited for again.
    if (int status = 0; !status_ && waitpid(id_, &status, WNOHANG) == id_) status_ = status;
    return !status_;
}

std::optional<int> Process::exitCode() {
    eventually([this] { return !running(); });
    return status_ && WIFEXITED(*status_) ? std::optional(WEXITSTATUS(*status_)) : std::nullopt;
}

const std::string& Process::output() {
    std::array<char, 256> block{};
    for (ssize_t size = 0; (size = read(pipe_, block.data(), block.size())) > 0;) output_.append(block.data(), size);
    return output_;
}

double Process::residentMegabytes() {
    if (!running()) throw std::runtime_error("the program has ended: " + output());
    std::ifstream status("/proc/" + std::to_string(id_) + "/status");
    for (std::string line; std::getline(status, line);) {
        // The line is in kB, and stod skips the blanks and stops at the unit: 204800 kB gives 200.
        if (line.starts_with("VmRSS:")) return std::stod(line.substr(6)) / 1024;
    }
    throw std::runtime_error("the program has no resident memory");
}

double Process::settledResidentMegabytes() {
    using namespace std::chrono_literals;
    std::this_thread::sleep_for(3s);
    std::deque<double> last;
    const bool settled = eventually([&] {
        last.push_back(residentMegabytes());
        if (last.size() > 5) last.pop_front();
        // Five readings half a second apart: 100 to 101 MB settles, 100 to 103 does not.
        if (last.size() == 5 && std::ranges::max(last) < 1.02 * std::ranges::min(last)) return true;
        std::this_thread::sleep_for(500ms);
        return false;
    });
    if (!settled) throw std::runtime_error("the program's resident memory never settled");
    return last.back();
}

} // namespace ember::testing
