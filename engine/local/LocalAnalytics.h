#pragma once

#include "engine/core/Clock.h"
#include "engine/services/Analytics.h"

#include <filesystem>
#include <functional>

namespace engine {

// Analytics of a desktop: each call after `start` is appended to a file as
// one JSON line, with the game clock's time. Calls before `start` are
// dropped, as the network's client would drop them.
class LocalAnalytics final : public Analytics {
public:
    // Moves whatever is at the file's name out of the way, keeping it whole;
    // true once the name is free.
    using SetAside = std::function<bool()>;

    LocalAnalytics(std::filesystem::path file, const Clock& clock, SetAside setAside)
        : file(std::move(file)), clock(clock), setAside(std::move(setAside)) {}

    void start() override { isRunning = true; }
    bool isStarted() const override { return isRunning; }
    void setCurrentScreen(const std::string& screenName) override;
    void logEvent(const std::string& name, const nlohmann::json& fields) override;

private:
    void append(nlohmann::json line);
    bool isNameUsable();

    std::filesystem::path file;
    const Clock& clock;
    SetAside setAside;
    bool isRunning = false;
    bool cannotSetAside = false;
};

}  // namespace engine
