#pragma once

#include "engine/store/JsonCodec.h"
#include "game/record/GameRecord.h"

#include <string_view>

namespace game {

// What a cloud-save slot holds, read as the game's record.
struct CloudContents {
    enum class Kind {
        empty,        // never written: there is no cloud copy yet
        undecodable,  // not JSON; `error` says where and why
        notARecord,   // JSON, but not an object counting its games in a number
        record,       // `record`, migrated like a local file
    };
    Kind kind = Kind::empty;
    GameRecord record;
    engine::DecodeError error;
};

// version is the running one, stamped as on a local file.
CloudContents readCloudContents(std::string_view contents, std::string_view version);

}  // namespace game
