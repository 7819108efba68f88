// The saved record as start-up meets it: kept aside when unreadable,
// migrated, completed and read through the typed view.
#include "game/record/PrepareRecord.h"
#include "tests/fuzz/MemoryStore.h"
#include "tests/fuzz/RecordReads.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::MemoryStore store;
    store.files[std::string(game::GameRecord::fileName)] = std::string(reinterpret_cast<const char*>(data), size);
    fuzzing::readEveryKey(game::prepareRecord(store, "05-03-2021", "3.1.1"));
    const std::map<std::string, std::string> leftByTheFirst = store.files;
    // A second launch reads what the first one left, as it was saved: the
    // game never writes a record its own reader would refuse or change.
    const game::GameRecord second = game::prepareRecord(store, "06-03-2021", "3.1.1");
    fuzzing::readEveryKey(second);
    if (store.files != leftByTheFirst ||
        engine::decode(leftByTheFirst.at(std::string(game::GameRecord::fileName))).value != second.json())
        std::abort();
    return 0;
}
