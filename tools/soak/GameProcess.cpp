/*
 * Starts a child program with pipes on its standard input and output and a log file on its
 * standard error, and cleans up after it. Callers write commands with send, read replies with
 * readLine and poll the log with newErrorLines while the child runs. finish closes the input,
 * drains the output and waits; the status it stores then makes resident report zeros and signal do
 * nothing. TempDir supplies a scratch folder that its destructor deletes.
 */
#include "tools/soak/GameProcess.h"

#include <array>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <stdexcept>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace soak {

TempDir::TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "blipbash-soak-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a temporary folder");
    root = pattern;
}

TempDir::~TempDir() {
    std::error_code ignored;
    if (!isKept) std::filesystem::remove_all(root, ignored);
}

std::string TempDir::keep() {
    isKept = true;
    return root.string();
}

GameProcess::GameProcess(const std::vector<std::string>& arguments, const std::filesystem::path& errorLog)
    : errorLogPath(errorLog) {
    // A game that dies mid-run must show up as a failed write, not kill the soak.
    std::signal(SIGPIPE, SIG_IGN);
    std::array<int, 2> toGame{};
    std::array<int, 2> fromGame{};
    if (::pipe(toGame.data()) != 0 || ::pipe(fromGame.data()) != 0) throw std::runtime_error("cannot make pipes");
    const int errorFile = ::open(errorLog.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (errorFile < 0) throw std::runtime_error("cannot write " + errorLog.string());
    std::vector<char*> argv;
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    child = ::fork();
    if (child < 0) throw std::runtime_error("cannot start the game");
    if (child == 0) {
        ::dup2(toGame[0], STDIN_FILENO);
        ::dup2(fromGame[1], STDOUT_FILENO);
        ::dup2(errorFile, STDERR_FILENO);
        // The child's spare copy of toGame[1] must go: while a write end is open, its standard
        // input never reaches an end, even after finish closes the parent's.
        for (int descriptor : {toGame[0], toGame[1], fromGame[0], fromGame[1], errorFile}) ::close(descriptor);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(toGame[0]);
    ::close(fromGame[1]);
    ::close(errorFile);
    input = ::fdopen(toGame[1], "w");
    output = ::fdopen(fromGame[0], "r");
    // A second handle with its own read position, so reading here does not move where the child
    // writes.
    this->errorLog = std::fopen(errorLog.c_str(), "r");
}

GameProcess::~GameProcess() {
    finish();
    if (output) std::fclose(output);
    if (errorLog) std::fclose(errorLog);
}

bool GameProcess::send(const std::string& line) {
    if (!input) return false;
    return std::fputs((line + "\n").c_str(), input) >= 0 && std::fflush(input) == 0;
}

bool GameProcess::readLine(std::string& line) {
    line.clear();
    if (!output) return false;
    for (int c; (c = std::fgetc(output)) != EOF;) {
        if (c == '\n') return true;
        line.push_back(static_cast<char>(c));
    }
    return !line.empty();
}

std::vector<std::string> GameProcess::newErrorLines() {
    std::vector<std::string> lines;
    if (!errorLog) return lines;
    // The end-of-file mark sticks to the stream; without clearing it, lines added since the last
    // call might not be read.
    std::clearerr(errorLog);
    for (int c; (c = std::fgetc(errorLog)) != EOF;) {
        if (c != '\n') {
            // A line caught half written waits here for the call that finds its end.
            partialErrorLine.push_back(static_cast<char>(c));
            continue;
        }
        lines.push_back(partialErrorLine);
        partialErrorLine.clear();
    }
    return lines;
}

GameProcess::Resident GameProcess::resident() const {
    Resident resident;
    if (exitStatus >= 0) return resident;
    std::ifstream status("/proc/" + std::to_string(child) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmRSS:", 0) == 0) resident.totalKb = std::atol(line.c_str() + 6);
        if (line.rfind("RssAnon:", 0) == 0) resident.anonymousKb = std::atol(line.c_str() + 8);
    }
    return resident;
}

int GameProcess::finish() {
    // The destructor calls this again after a caller has; the stored status keeps it from waiting
    // twice.
    if (exitStatus >= 0 || child < 0) return exitStatus;
    if (input) {
        std::fclose(input);
        input = nullptr;
    }
    // Drain what is left so a game still printing cannot block on a full pipe.
    for (std::string line; readLine(line);) {
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // A child ended by SIGTERM, signal 15, gives 143; one whose execv failed gives 127.
    exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return exitStatus;
}

void GameProcess::signal(int number) const {
    // Once waited for, the child's process number may belong to another process.
    if (exitStatus < 0 && child > 0) ::kill(child, number);
}

// Reads the whole log from its start, so lines newErrorLines has already handed out are found too.
std::vector<std::string> GameProcess::sanitizerFindings() const {
    std::vector<std::string> findings;
    std::ifstream log(errorLogPath);
    for (std::string line; std::getline(log, line);) {
        for (const char* mark : {"ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "runtime error:", "SUMMARY: "}) {
            if (line.find(mark) != std::string::npos) {
                findings.push_back(line);
                break;
            }
        }
    }
    return findings;
}

}  // namespace soak
