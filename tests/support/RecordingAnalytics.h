/*
 * Keeps what the game reports to analytics in public members, so a test can act first and check
 * the calls and their order afterwards.
 */
#pragma once

#include "engine/services/Analytics.h"

#include <string>
#include <vector>

namespace testing_support {

class RecordingAnalytics final : public engine::Analytics {
public:
    void start() override { ++starts; }
    // Derived from the count, so a repeated start shows as starts == 2 while this stays true.
    bool isStarted() const override { return starts > 0; }
    void setCurrentScreen(const std::string& screenName) override { screens.push_back(screenName); }
    void logEvent(const std::string& name, const nlohmann::json& fields) override {
        events.push_back(name);
        eventFields.push_back(fields);
    }

    int starts = 0;
    std::vector<std::string> screens;
    std::vector<std::string> events;
    std::vector<nlohmann::json> eventFields;  // one per event, in order
};

}  // namespace testing_support
