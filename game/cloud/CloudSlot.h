#pragma once

#include "game/context/GameContext.h"
#include "game/record/GameRecord.h"

#include <memory>
#include <string_view>

namespace game {

// A caller's copy of the record that a cloud step may still read or replace
// once its result arrives, after the caller has moved on.
using SharedRecord = std::shared_ptr<GameRecord>;

inline constexpr std::string_view cloudSaveDescription = "Game scores";
inline constexpr std::string_view cloudSaveCoverImage = "BlipbashShare.png";
inline constexpr std::string_view cloudConflictPolicy = "most recently modified";

// The client exists and the record says "logged in".
bool isSignedIn(const GameContext& context, const GameRecord& record);

// Opens the slot named by `snapshotFileName`, created when missing.
void openCloudSlot(GameContext& context, engine::GameService::SlotOpenListener listener);

}  // namespace game
