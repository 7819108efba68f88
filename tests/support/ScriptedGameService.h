#pragma once

#include "engine/services/GameService.h"

#include <deque>
#include <map>
#include <string>
#include <vector>

namespace testing_support {

// A game service whose results come only when the test delivers them, so a
// test can answer late, fail a step or let other saves happen in between.
class ScriptedGameService final : public engine::GameService {
public:
    struct SignInCall {
        bool isUserInitiated = false;
        SignInListener listener;
    };
    struct OpenCall {
        std::string name;
        bool createWhenMissing = false;
        std::string conflictPolicy;
        SlotOpenListener listener;
    };
    struct SavedSlot {
        std::string slotId;
        std::string contents;
        std::string description;
        std::string coverImage;
    };

    void signIn(bool isUserInitiated, SignInListener listener) override;
    void signOut(SignInListener listener) override;
    void openSlot(const std::string& name, bool createWhenMissing, const std::string& conflictPolicy,
                  SlotOpenListener listener) override;
    std::string readSlot(const std::string& slotId) override;
    void writeSlot(const std::string& slotId, const std::string& contents) override;
    void saveSlot(const std::string& slotId, const std::string& description, const std::string& coverImage) override;
    void reloadSlots() override { calls.push_back("reloadSlots"); }
    void showSlots(const std::string& title, bool allowsAdding, bool allowsDeleting) override {
        calls.push_back("showSlots " + title + (allowsAdding ? " adding" : "") + (allowsDeleting ? " deleting" : ""));
    }
    void submitScore(const std::string& leaderboardId, double score) override;
    void showLeaderboards() override { calls.push_back("showLeaderboards"); }
    void unlockAchievement(const std::string& achievementId) override { calls.push_back("unlock " + achievementId); }
    void incrementAchievement(const std::string& achievementId, int steps) override;
    void showAchievements() override { calls.push_back("showAchievements"); }

    // Answers the oldest open still waiting; the slot id is the slot's name.
    void finishOpen(bool isError = false);
    // Answers every open still waiting, including those the answers start.
    void finishAllOpens();

    std::vector<SignInCall> signIns;
    std::deque<OpenCall> waitingOpens;
    int opensRequested = 0;
    std::map<std::string, std::string> slots;  // contents by slot id
    std::vector<SavedSlot> saved;
    std::vector<std::string> calls;

private:
    std::map<std::string, std::string> written;
};

}  // namespace testing_support
