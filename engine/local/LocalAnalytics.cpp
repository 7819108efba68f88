#include "engine/local/LocalAnalytics.h"

#include <string>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

namespace {

// Only a regular file of one link takes the lines: a link at the name, or a
// second name of the same file, could lead outside the data folder, and a
// FIFO or device would block the game or take them away.
bool isOwnRegularFile(const struct stat& status) { return S_ISREG(status.st_mode) && status.st_nlink == 1; }

void appendToOwnRegularFile(const std::filesystem::path& file, const std::string& text) {
    const int descriptor = ::open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
    if (descriptor < 0) return;
    // Checked again on the opened file: the name may have been swapped since.
    struct stat status {};
    if (::fstat(descriptor, &status) == 0 && isOwnRegularFile(status)) (void)!::write(descriptor, text.data(), text.size());
    ::close(descriptor);
}

}  // namespace

void LocalAnalytics::setCurrentScreen(const std::string& screenName) {
    append({{"event", "screen_view"}, {"screen", screenName}});
}

void LocalAnalytics::logEvent(const std::string& name, const nlohmann::json& fields) {
    append({{"event", name}, {"fields", fields}});
}

// A line that cannot be written is lost; the game never hears of it.
void LocalAnalytics::append(nlohmann::json line) {
    if (!isRunning) return;
    line["timeMs"] = clock.now();
    std::error_code error;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), error);
    if (!isNameUsable()) return;
    appendToOwnRegularFile(file, line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + '\n');
}

// Anything but the game's own file at the name is set aside, and a new file
// started; where that fails the lines are dropped from then on.
bool LocalAnalytics::isNameUsable() {
    struct stat status {};
    if (::lstat(file.c_str(), &status) != 0 || isOwnRegularFile(status)) return true;
    if (cannotSetAside) return false;
    cannotSetAside = !setAside || !setAside();
    return !cannotSetAside;
}

}  // namespace engine
