#pragma once

#include "engine/core/Clock.h"
#include "engine/services/Analytics.h"

#include <filesystem>

namespace engine {

// Analytics of a desktop: each call after `start` is appended to a file as
// one JSON line, with the game clock's time. Calls before `start` are
// dropped, as the network's client would drop them.
class LocalAnalytics final : public Analytics {
public:
    LocalAnalytics(std::filesystem::path file, const Clock& clock) : file(std::move(file)), clock(clock) {}

    void start() override { isRunning = true; }
    bool isStarted() const override { return isRunning; }
    void setCurrentScreen(const std::string& screenName) override;
    void logEvent(const std::string& name, const nlohmann::json& fields) override;

private:
    void append(nlohmann::json line) const;

    std::filesystem::path file;
    const Clock& clock;
    bool isRunning = false;
};

}  // namespace engine
