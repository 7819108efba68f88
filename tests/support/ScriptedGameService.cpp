/*
 * Plays a game service in memory. Sign-ins and slot opens are queued with their listeners until
 * the test answers them, while sign-out, reads, writes and saves take effect within the call.
 * Contents pass from written to slots only when saveSlot runs, so a write without a save stays
 * invisible to readSlot.
 */
#include "tests/support/ScriptedGameService.h"

namespace testing_support {

void ScriptedGameService::signIn(bool isUserInitiated, SignInListener listener) {
    signIns.push_back({isUserInitiated, std::move(listener)});
}

void ScriptedGameService::signOut(SignInListener listener) {
    calls.push_back("signOut");
    // Answers before returning, unlike signIn, whose listener waits in signIns.
    if (listener) listener({{"isError", false}, {"phase", "logged out"}});
}

void ScriptedGameService::openSlot(const std::string& name, bool createWhenMissing,
                                   const std::string& conflictPolicy, SlotOpenListener listener) {
    ++opensRequested;
    waitingOpens.push_back({name, createWhenMissing, conflictPolicy, std::move(listener)});
}

std::string ScriptedGameService::readSlot(const std::string& slotId) {
    auto found = slots.find(slotId);
    return found == slots.end() ? std::string() : found->second;
}

void ScriptedGameService::writeSlot(const std::string& slotId, const std::string& contents) {
    written[slotId] = contents;
}

void ScriptedGameService::saveSlot(const std::string& slotId, const std::string& description,
                                   const std::string& coverImage) {
    // A slot never written gets an empty entry here, so saving it stores empty contents.
    saved.push_back({slotId, written[slotId], description, coverImage});
    slots[slotId] = written[slotId];
}

void ScriptedGameService::submitScore(const std::string& leaderboardId, double score) {
    calls.push_back("submit " + leaderboardId + " " + std::to_string(score));
}

void ScriptedGameService::incrementAchievement(const std::string& achievementId, int steps) {
    calls.push_back("increment " + achievementId + " " + std::to_string(steps));
}

void ScriptedGameService::finishOpen(bool isError) {
    if (waitingOpens.empty()) return;
    // The call leaves the queue before its listener runs, so a listener may open another slot
    // without disturbing this one.
    OpenCall call = std::move(waitingOpens.front());
    waitingOpens.pop_front();
    // An existing slot keeps its contents; only a missing one is added, empty.
    if (!isError && call.createWhenMissing) slots.try_emplace(call.name);
    call.listener({isError, isError ? std::string() : call.name});
}

void ScriptedGameService::finishAllOpens() {
    while (!waitingOpens.empty()) finishOpen();
}

}  // namespace testing_support
