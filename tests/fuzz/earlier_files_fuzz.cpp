// The earlier version's three files, met when there is no record yet. The
// input holds them one after another, split at NUL bytes.
#include "game/record/PrepareRecord.h"
#include "tests/fuzz/MemoryStore.h"
#include "tests/fuzz/RecordReads.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    constexpr std::array<const char*, 3> names{"gameSettings.json", "gpgsData.json", "inGameAnalytics.json"};
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    fuzzing::MemoryStore store;
    for (const char* name : names) {
        const std::size_t end = rest.find('\0');
        store.files[name] = std::string(rest.substr(0, end));
        if (end == std::string_view::npos) break;
        rest.remove_prefix(end + 1);
    }
    fuzzing::readEveryKey(game::prepareRecord(store, "05-03-2021", "3.1.1"));
    return 0;
}
