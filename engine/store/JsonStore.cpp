/*
 * Keeps JSON values by plain name, with two maps laid over the files of one folder. load looks in
 * inMemory, then in unsaved, then on disk, and stops at the first hit. save to a name held in
 * inMemory ends there; any other value is encoded and written atomically, and parked in unsaved
 * when that fails.
 */
#include "engine/store/JsonStore.h"

#include <optional>
#include <string>
#include <system_error>
#include <utility>

#include "engine/store/AtomicFile.h"
#include "engine/store/FileName.h"
#include "engine/store/RegularFile.h"

namespace engine {
namespace {

// For a file refused before any decoding, so there is no byte position to give.
LoadResult undecodable(std::string message) {
    return LoadResult{LoadResult::Status::undecodable, {}, DecodeError{0, std::move(message)}};
}

}  // namespace

JsonStore::JsonStore(std::filesystem::path folder) : root(std::move(folder)) {}

LoadResult JsonStore::load(std::string_view name) const {
    if (!isPlainFileName(name)) return {};
    if (auto held = inMemory.find(name); held != inMemory.end()) return LoadResult{LoadResult::Status::decoded, held->second, {}};
    // This must come before the disk, where the file still holds an older value or none.
    if (auto held = unsaved.find(name); held != unsaved.end()) return LoadResult{LoadResult::Status::decoded, held->second, {}};
    FileRead file = readRegularFile(root / name);
    if (file.status == FileRead::Status::missing) return {};
    if (file.status == FileRead::Status::refused) return undecodable(std::move(file.reason));

    DecodeResult decoded = decode(file.bytes);
    if (!decoded.value) return LoadResult{LoadResult::Status::undecodable, {}, std::move(decoded.error)};
    return LoadResult{LoadResult::Status::decoded, std::move(*decoded.value), {}};
}

bool JsonStore::save(std::string_view name, const Json& value) {
    if (!isPlainFileName(name)) return false;
    if (auto held = inMemory.find(name); held != inMemory.end()) {
        held->second = value;
        return true;
    }
    // One error code runs through the steps: the first failure, be it the folder, the size or the
    // write, skips the rest and is what the listener hears.
    std::error_code error;
    std::filesystem::create_directories(root, error);
    // A file its own reader would refuse is a save lost at the next load.
    const std::optional<std::string> text = encodeWithin(value, largestReadableFile);
    if (!error && !text) error = std::make_error_code(std::errc::file_too_large);
    if (!error) error = writeFileAtomically(root / name, *text);
    if (!error) {
        // Left in place, the older value would hide the new file from load and keep
        // hasUnsavedFiles true.
        unsaved.erase(std::string(name));
        return true;
    }
    // Stored before the listener runs, so a load made from inside it already gives this value.
    unsaved.insert_or_assign(std::string(name), value);
    if (failedSaveListener) failedSaveListener(name, error.message());
    return false;
}

bool JsonStore::remove(std::string_view name) {
    if (!isPlainFileName(name)) return false;
    // Otherwise the removed name would still load from unsaved.
    unsaved.erase(std::string(name));
    std::error_code error;
    return std::filesystem::remove(root / name, error);
}

bool JsonStore::moveAside(std::string_view name, std::string_view newName) {
    if (!isPlainFileName(name) || !isPlainFileName(newName)) return false;
    return !renameWithoutReplacing(root / name, root / newName);
}

// Any entry counts, a link that leads nowhere or to itself included.
bool JsonStore::exists(std::string_view name) const {
    if (!isPlainFileName(name)) return false;
    std::error_code error;
    return std::filesystem::exists(std::filesystem::symlink_status(root / name, error));
}

void JsonStore::reportLostSave(std::string_view name, const std::string& reason) {
    // Never cleared: no value is held here that a later save could bring to disk.
    hasLostSave = true;
    if (failedSaveListener) failedSaveListener(name, reason);
}

void JsonStore::setFailedSaveListener(FailedSaveListener listener) { failedSaveListener = std::move(listener); }

void JsonStore::keepInMemory(std::string_view name, Json value) { inMemory.insert_or_assign(std::string(name), std::move(value)); }

}  // namespace engine
