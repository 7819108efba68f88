// The saved record as start-up meets it: kept aside when unreadable,
// migrated, completed and read through the typed view.
#include "game/record/PrepareRecord.h"
#include "tests/fuzz/MemoryStore.h"
#include "tests/fuzz/RecordReads.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::MemoryStore store;
    store.files[std::string(game::GameRecord::fileName)] = std::string(reinterpret_cast<const char*>(data), size);
    const game::GameRecord record = game::prepareRecord(store, "05-03-2021", "3.1.1");
    fuzzing::readEveryKey(record);
    // A second launch reads what the first one left.
    fuzzing::readEveryKey(game::prepareRecord(store, "06-03-2021", "3.1.1"));
    return 0;
}
