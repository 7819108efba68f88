#pragma once

#include "engine/services/AdClient.h"
#include "engine/services/Analytics.h"
#include "engine/services/GameService.h"

namespace engine {

// Stand-ins for the clients a platform lacks: every call does nothing and
// no listener is ever called, so callers need not ask whether one is wired.

class NullAdClient final : public AdClient {
public:
    void start(const std::string&, const std::vector<std::string>&, bool, Listener) override {}
    bool isStarted() const override { return false; }
    bool isLoaded(const std::string&) const override { return false; }
    void show(const std::string&) override {}
};

class NullAnalytics final : public Analytics {
public:
    void start() override {}
    bool isStarted() const override { return false; }
    void setCurrentScreen(const std::string&) override {}
    void logEvent(const std::string&, const nlohmann::json&) override {}
};

class NullGameService final : public GameService {
public:
    bool exists() const override { return false; }
    void signIn(bool, SignInListener) override {}
    void signOut(SignInListener) override {}
    void openSlot(const std::string&, bool, const std::string&, SlotOpenListener) override {}
    std::string readSlot(const std::string&) override { return {}; }
    void writeSlot(const std::string&, const std::string&) override {}
    void saveSlot(const std::string&, const std::string&, const std::string&) override {}
    void reloadSlots() override {}
    void showSlots(const std::string&, bool, bool) override {}
    void submitScore(const std::string&, double) override {}
    void showLeaderboards() override {}
    void unlockAchievement(const std::string&) override {}
    void incrementAchievement(const std::string&, int) override {}
    void showAchievements() override {}
};

// One stand-in of each for the whole run; they keep no state.
AdClient& noAdClient();
Analytics& noAnalytics();
GameService& noGameService();

}  // namespace engine
