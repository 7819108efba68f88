#pragma once

#include <nlohmann/json.hpp>

#include <functional>
#include <string>

namespace engine {

// An online game service: sign-in, cloud-save slots, leaderboards and
// achievements. Every result arrives later, on the event loop.
class GameService {
public:
    virtual ~GameService() = default;

    // False only for the stand-in of a platform without the service.
    virtual bool exists() const { return true; }

    // `isError`, `phase` ("logged in" / "logged out") and whatever else the service reports.
    using SignInListener = std::function<void(const nlohmann::json& result)>;
    struct SlotOpenResult {
        bool isError = false;
        std::string slotId;
    };
    using SlotOpenListener = std::function<void(const SlotOpenResult& result)>;

    virtual void signIn(bool isUserInitiated, SignInListener listener) = 0;
    virtual void signOut(SignInListener listener) = 0;

    virtual void openSlot(const std::string& name, bool createWhenMissing, const std::string& conflictPolicy,
                          SlotOpenListener listener) = 0;
    // Contents of an opened slot; "" for a slot that was never written.
    virtual std::string readSlot(const std::string& slotId) = 0;
    virtual void writeSlot(const std::string& slotId, const std::string& contents) = 0;
    virtual void saveSlot(const std::string& slotId, const std::string& description, const std::string& coverImage) = 0;
    virtual void reloadSlots() = 0;
    // The service's own list of cloud-save slots; what the player picks there reaches no one.
    virtual void showSlots(const std::string& title, bool allowsAdding, bool allowsDeleting) = 0;

    virtual void submitScore(const std::string& leaderboardId, double score) = 0;
    virtual void showLeaderboards() = 0;
    virtual void unlockAchievement(const std::string& achievementId) = 0;
    virtual void incrementAchievement(const std::string& achievementId, int steps) = 0;
    virtual void showAchievements() = 0;
};

}  // namespace engine
