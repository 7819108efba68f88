#include "game/cloud/CloudRecord.h"

#include "game/record/RecordDefaults.h"
#include "game/record/RecordMigrations.h"

namespace game {

namespace {
// Migrations save after each step; a cloud record must not reach
// "gameData.json" before it has won the comparison, so those saves go nowhere.
class DiscardingStore final : public engine::JsonStore {
public:
    DiscardingStore() : engine::JsonStore({}) {}
    engine::LoadResult load(std::string_view) const override { return {}; }
    bool save(std::string_view, const engine::Json&) override { return true; }
    bool remove(std::string_view) override { return false; }
    bool moveAside(std::string_view, std::string_view) override { return false; }
    bool exists(std::string_view) const override { return false; }
};
}  // namespace

CloudContents readCloudContents(std::string_view contents, const GameRecord& local, std::string_view today,
                                std::string_view version) {
    CloudContents cloud;
    if (contents.empty()) return cloud;
    engine::DecodeResult decoded = engine::decode(contents);
    if (!decoded.value) {
        cloud.kind = CloudContents::Kind::undecodable;
        cloud.error = decoded.error;
        return cloud;
    }
    GameRecord record(std::move(*decoded.value));
    const engine::Json* gamesPlayed = record.find(keys::inGameAnalyticsTotalGamePlayed.name);
    if (gamesPlayed == nullptr || !gamesPlayed->is_number()) {
        cloud.kind = CloudContents::Kind::notARecord;
        return cloud;
    }
    cloud.kind = CloudContents::Kind::record;
    cloud.record = std::move(record);
    // Gaps take local's values before the migrations, which would give them
    // defaults, and again after, for unusable values they moved in.
    completeRecord(cloud.record, local, today, version);
    DiscardingStore nowhere;
    applyMigrations(cloud.record, nowhere, version);
    completeRecord(cloud.record, local, today, version);
    return cloud;
}

}  // namespace game
