#include "engine/local/LocalAnalytics.h"

#include <fstream>
#include <system_error>

namespace engine {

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
    std::ofstream out(file, std::ios::app | std::ios::binary);
    out << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
}

}  // namespace engine
