// Plays the real game binary once for each hostile entry of its data and
// cloud folders: a link leading outside, a FIFO, a folder, a link to
// /dev/zero or a link to itself in place of each file it reads or writes,
// records past the read limit once indented, damaged files with every
// kept-aside name taken, and runs ended by a quit or SIGTERM mid-game. Fails
// on a run that hangs, exits uncleanly, reports a sanitizer finding, takes no
// taps, changes anything outside its folders, or leaves a record it cannot
// read or with fewer games than it had.
//
//   blipbash_hostile --binary build/blipbash [--seconds S] [--jobs N] [--seed N]
// The short form (two seconds of game time a case) runs in ./test.sh; a
// longer one plays far enough to end games and reach the scores.
#include "tools/soak/GameProcess.h"
#include "tools/soak/HostileEntries.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace {

struct Options {
    soak::HostileRun run;
    int jobs = 1;
};

bool parseOptions(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        const bool hasValue = i + 1 < argc;
        if (argument == "--binary" && hasValue) {
            options.run.binary = argv[++i];
        } else if (argument == "--seconds" && hasValue) {
            options.run.gameSeconds = std::atof(argv[++i]);
        } else if (argument == "--jobs" && hasValue) {
            options.jobs = std::atoi(argv[++i]);
        } else if (argument == "--seed" && hasValue) {
            options.run.seed = static_cast<unsigned>(std::strtoul(argv[++i], nullptr, 10));
        } else {
            return false;
        }
    }
    return !options.run.binary.empty() && options.run.gameSeconds > 0.0 && options.jobs > 0;
}

// One case in a child process of its own group, so that a game that hangs
// can be ended with everything it started.
struct CaseRun {
    const soak::HostileCase* hostileCase = nullptr;
    pid_t child = -1;
    int report = -1;  // the child's findings, one a line
    std::chrono::steady_clock::time_point deadline;
    std::unique_ptr<soak::TempDir> folder;
};

CaseRun start(const soak::HostileCase& hostileCase, const soak::HostileRun& run) {
    CaseRun started{&hostileCase, -1, -1, {}, std::make_unique<soak::TempDir>()};
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) throw std::runtime_error("cannot make a pipe");
    // Start-up of a sanitizer build takes seconds; a hang takes for ever.
    started.deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60) +
                       std::chrono::duration_cast<std::chrono::seconds>(std::chrono::duration<double>(run.gameSeconds * 2));
    started.child = ::fork();
    if (started.child < 0) throw std::runtime_error("cannot start a case");
    if (started.child == 0) {
        ::setpgid(0, 0);
        ::close(pipeEnds[0]);
        std::string findings;
        try {
            for (const std::string& failure : soak::playHostileCase(hostileCase, run, started.folder->path()))
                findings += failure + "\n";
        } catch (const std::exception& failure) {
            findings = std::string(failure.what()) + "\n";
        }
        (void)!::write(pipeEnds[1], findings.data(), findings.size());
        ::_exit(findings.empty() ? 0 : 1);
    }
    ::setpgid(started.child, started.child);
    ::close(pipeEnds[1]);
    started.report = pipeEnds[0];
    return started;
}

std::string readAll(int descriptor) {
    std::string text;
    char chunk[4096];
    for (ssize_t got; (got = ::read(descriptor, chunk, sizeof chunk)) > 0;) text.append(chunk, static_cast<std::size_t>(got));
    ::close(descriptor);
    return text;
}

// Ends a finished or overdue case; false while it is still going.
bool settle(CaseRun& run, int& failed) {
    int status = 0;
    const bool isOverdue = std::chrono::steady_clock::now() > run.deadline;
    if (::waitpid(run.child, &status, WNOHANG) == 0) {
        if (!isOverdue) return false;
        ::kill(-run.child, SIGKILL);
        ::waitpid(run.child, &status, 0);
    }
    std::string findings = readAll(run.report);
    if (findings.empty() && !(WIFEXITED(status) && WEXITSTATUS(status) == 0))
        findings = isOverdue ? "the game hung\n" : "the case ended with status " + std::to_string(status) + "\n";
    if (!findings.empty()) {
        ++failed;
        std::cout << "FAIL  " << run.hostileCase->name() << ": " << findings << "      its folder is kept in "
                  << run.folder->keep() << '\n';
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!parseOptions(argc, argv, options)) {
        std::cerr << "usage: blipbash_hostile --binary PATH [--seconds S] [--jobs N] [--seed N]\n";
        return 2;
    }
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    const std::vector<soak::HostileCase> cases = soak::hostileCases();
    std::vector<CaseRun> running;
    std::size_t next = 0;
    int failed = 0;
    while (next < cases.size() || !running.empty()) {
        while (next < cases.size() && running.size() < static_cast<std::size_t>(options.jobs))
            running.push_back(start(cases[next++], options.run));
        std::erase_if(running, [&](CaseRun& run) { return settle(run, failed); });
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    std::cout << cases.size() << " hostile entries, " << failed << " failed\n";
    return failed == 0 ? 0 : 1;
}
