#pragma once

#include "engine/services/Analytics.h"

#include <string>
#include <vector>

namespace testing_support {

class RecordingAnalytics final : public engine::Analytics {
public:
    void start() override { ++starts; }
    bool isStarted() const override { return starts > 0; }
    void setCurrentScreen(const std::string& screenName) override { screens.push_back(screenName); }
    void logEvent(const std::string& name, const nlohmann::json&) override { events.push_back(name); }

    int starts = 0;
    std::vector<std::string> screens;
    std::vector<std::string> events;
};

}  // namespace testing_support
