#include "engine/local/LocalAnalytics.h"

#include <string>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

namespace {

// Only a regular file takes the line: a link at the name could lead outside
// the data folder, and a FIFO or device would block the game or take it away.
void appendToRegularFile(const std::filesystem::path& file, const std::string& text) {
    const int descriptor = ::open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
    if (descriptor < 0) return;
    struct stat status {};
    if (::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode)) (void)!::write(descriptor, text.data(), text.size());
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
void LocalAnalytics::append(nlohmann::json line) const {
    if (!isRunning) return;
    line["timeMs"] = clock.now();
    std::error_code error;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), error);
    appendToRegularFile(file, line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + '\n');
}

}  // namespace engine
