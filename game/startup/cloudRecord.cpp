/*
 * Sorts the text of a cloud save into a kind and, when it is a game record, brings that record up
 * to the running version in memory. Empty text leaves the result at its defaults, text that does
 * not decode carries the decoder's error, and JSON without a numeric games count is turned away
 * before migration. Only what passes these checks becomes a GameRecord, and its migrations run
 * against a store that writes nothing.
 */
#include "game/startup/cloudRecord.h"

#include "game/startup/RecordMigrations.h"

namespace game {

namespace {
// Migrations save after each step; a cloud record must not reach
// "gameData.json" before it has won the comparison, so those saves go nowhere.
class DiscardingStore final : public engine::JsonStore {
public:
    DiscardingStore() : engine::JsonStore({}) {}
    engine::LoadResult load(std::string_view) const override { return {}; }
    // Answers true so that a migration sees its save as done, although nothing is kept.
    bool save(std::string_view, const engine::Json&) override { return true; }
    bool remove(std::string_view) override { return false; }
    bool moveAside(std::string_view, std::string_view) override { return false; }
    bool exists(std::string_view) const override { return false; }
};
}  // namespace

CloudContents readCloudContents(std::string_view contents, std::string_view version) {
    CloudContents cloud;
    if (contents.empty()) return cloud;
    engine::DecodeResult decoded = engine::decode(contents);
    if (!decoded.value) {
        cloud.kind = CloudContents::Kind::undecodable;
        cloud.error = decoded.error;
        return cloud;
    }
    const engine::Json& value = *decoded.value;
    const engine::Json* gamesPlayed = nullptr;
    // Valid JSON need not be an object: a bare 42 or an array decodes, leaves gamesPlayed null and
    // ends as notARecord.
    if (value.is_object()) {
        auto found = value.find(std::string(keys::inGameAnalyticsTotalGamePlayed.name));
        if (found != value.end()) gamesPlayed = &*found;
    }
    // A count of 0 passes, while the text "12" does not, because only the JSON type is tested.
    if (gamesPlayed == nullptr || !gamesPlayed->is_number()) {
        cloud.kind = CloudContents::Kind::notARecord;
        return cloud;
    }
    cloud.kind = CloudContents::Kind::record;
    // The move takes the JSON that value and gamesPlayed point into, so every check on them has to
    // come before this line.
    cloud.record = GameRecord(std::move(*decoded.value));
    DiscardingStore nowhere;
    applyMigrations(cloud.record, nowhere, version);
    return cloud;
}

}  // namespace game
