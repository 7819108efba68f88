#include "game/cloud/CloudRecord.h"

#include "game/record/RecordDefaults.h"
#include "game/record/RecordMigrations.h"

namespace game {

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
    applyMigrations(cloud.record, version);
    completeRecord(cloud.record, local, today, version);
    return cloud;
}

}  // namespace game
