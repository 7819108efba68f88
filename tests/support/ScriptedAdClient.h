/*
 * Stands in for the ad network: start stores its arguments and the listener, and send later passes
 * events to that listener on the test's command. No ad is ever loaded or shown.
 */
#pragma once

#include "engine/services/AdClient.h"

#include <string>
#include <vector>

namespace testing_support {

// Records how the game starts the ad network and lets a test send its events.
class ScriptedAdClient final : public engine::AdClient {
public:
    void start(const std::string& key, const std::vector<std::string>& types, bool consent,
               Listener eventListener) override {
        ++starts;
        appKey = key;
        adTypes = types;
        hasUserConsent = consent;
        // Only the latest listener is kept, so a second start replaces the first one's.
        listener = std::move(eventListener);
    }
    bool isStarted() const override { return starts > 0; }
    bool isLoaded(const std::string&) const override { return false; }
    void show(const std::string&) override {}

    void send(const std::string& phase, const std::string& type) const {
        // Before start, or after a start with an empty listener, the event is dropped.
        if (listener) listener(Event{phase, type});
    }

    int starts = 0;
    std::string appKey;
    std::vector<std::string> adTypes;
    bool hasUserConsent = false;
    Listener listener;
};

}  // namespace testing_support
