// Plays the game at random, without a screen, and names the seeds on which something goes wrong.
//     soak FIRST_SEED COUNT

#include <sys/wait.h>
#include <unistd.h>

#include <charconv>
#include <cstring>
#include <iostream>
#include <map>
#include <optional>
#include <thread>

#include "run.h"

namespace {

using namespace ember::soak;

constexpr unsigned secondsUntilHung = 300;

std::optional<std::uint64_t> numberIn(std::string_view text) {
    std::uint64_t number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    return error == std::errc{} && end == text.end() ? std::optional(number) : std::nullopt;
}

bool played(std::uint64_t seed) {
    try {
        playSeed(seed);
        return true;
    } catch (const std::exception& error) {
        std::cerr << "seed " + std::to_string(seed) + ", " + error.what() + "\n";
        return false;
    }
}

/// Each seed has a process of its own, so that a crash or a hang is pinned on it and the others go on. The process
/// ends by `exit`, which lets the sanitizers look for leaks and fail it if they find one.
pid_t start(std::uint64_t seed) {
    const pid_t child = fork();
    if (child != 0) return child;
    alarm(secondsUntilHung);
    std::exit(played(seed) ? EXIT_SUCCESS : EXIT_FAILURE);
}

bool nextToEndPassed(std::map<pid_t, std::uint64_t>& running) {
    int status = 0;
    const pid_t child = wait(&status);
    const std::uint64_t seed = running.extract(child).mapped();
    if (status == 0) return true;
    // The process number ties the seed to what the sanitizers have written.
    std::cerr << "FAILED (process " << child << ", "
              << (WIFSIGNALED(status) ? strsignal(WTERMSIG(status))
                                      : "exit status " + std::to_string(WEXITSTATUS(status)))
              << "): run it again with `soak " << seed << " 1`\n";
    return false;
}

} // namespace

int main(int argc, char** argv) {
    const auto first = argc == 3 ? numberIn(argv[1]) : std::nullopt;
    const auto count = argc == 3 ? numberIn(argv[2]) : std::nullopt;
    if (!first || !count) {
        std::cerr << "usage: soak FIRST_SEED COUNT\n" << seedsPerRound << " seeds in a row cover every pairing.\n";
        return 2;
    }

    std::map<pid_t, std::uint64_t> running;
    std::uint64_t fights = 0;
    std::uint64_t failures = 0;
    for (std::uint64_t seed = *first; seed < *first + *count; ++seed) {
        if (running.size() >= std::max(std::thread::hardware_concurrency(), 1U))
            failures += nextToEndPassed(running) ? 0 : 1;
        const pid_t child = start(seed);
        if (child < 0) {
            std::cerr << "soak: cannot start a process: " << std::strerror(errno) << '\n';
            return EXIT_FAILURE;
        }
        running[child] = seed;
        fights += isFight(seed) ? 1 : 0;
    }
    while (!running.empty()) failures += nextToEndPassed(running) ? 0 : 1;

    std::cout << fights << " fights and " << *count - fights << " runs through the screens, " << failures
              << " failed\n";
    return failures == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
