// A cloud slot's bytes as the sync reads them.
#include "game/cloud/CloudRecord.h"
#include "game/record/RecordDefaults.h"
#include "tests/fuzz/RecordReads.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Built on the first input and shared by all later ones in the process, so it must stay const
    // for runs to be independent.
    static const game::GameRecord local = game::buildDefaultRecord("01-01-2026", "3.1.1");
    const game::CloudContents contents = game::readCloudContents(
        std::string_view(reinterpret_cast<const char*>(data), size), local, "01-01-2026", "3.1.1");
    // Other kinds stop here; only this one has its record read.
    if (contents.kind == game::CloudContents::Kind::record) {
        fuzzing::readEveryKey(contents.record);
        (void)engine::dumpIndented(contents.record.json());
    }
    return 0;
}
