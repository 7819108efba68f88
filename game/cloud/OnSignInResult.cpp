/*
 * Reduces the service's loosely typed JSON reply to three outcomes, then either reports a failure
 * or stores the new state in the record.
 */
#include "game/cloud/OnSignInResult.h"

#include "engine/store/JsonCodec.h"
#include "game/texts/Toast.h"

#include <string>

namespace game {

namespace {
// Fields are type-checked before use, so a malformed reply counts as failed. A missing isError
// means no error: {"phase": "logged in"} gives loggedIn, but adding "isError": "no" gives failed
// because it is not a boolean.
SignInOutcome outcomeOf(const nlohmann::json& result) {
    if (!result.is_object()) return SignInOutcome::failed;
    auto isError = result.find("isError");
    if (isError != result.end() && (!isError->is_boolean() || isError->get<bool>())) return SignInOutcome::failed;
    auto phase = result.find("phase");
    if (phase == result.end() || !phase->is_string()) return SignInOutcome::failed;
    if (*phase == "logged in") return SignInOutcome::loggedIn;
    if (*phase == "logged out") return SignInOutcome::loggedOut;
    return SignInOutcome::failed;
}
}  // namespace

SignInOutcome onSignInResult(GameContext& context, GameRecord& record, const nlohmann::json& result) {
    const SignInOutcome outcome = outcomeOf(result);
    if (outcome == SignInOutcome::failed) {
        if (context.globalData.toast != nullptr) context.globalData.toast->show(engine::dumpIndented(engine::Json(result)));
        return outcome;
    }
    // Failures have returned already, so anything but loggedIn is loggedOut here.
    record.set(keys::gpgsDataUserPref, outcome == SignInOutcome::loggedIn ? "logged in" : "logged out");
    record.save(*context.globalData.recordStore);
    return outcome;
}

}  // namespace game
