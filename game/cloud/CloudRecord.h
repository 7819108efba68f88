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
        record,       // `record`, migrated and completed like a local file
    };
    Kind kind = Kind::empty;
    GameRecord record;
    engine::DecodeError error;
};

// Only the keys the slot holds with a usable value are the slot's: every key
// it lacks or holds unusable takes local's value, or a new record's (today,
// version) when local has none either. Earlier formats are migrated like the
// local file.
CloudContents readCloudContents(std::string_view contents, const GameRecord& local, std::string_view today,
                                std::string_view version);

}  // namespace game
