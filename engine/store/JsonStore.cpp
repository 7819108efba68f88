#include "engine/store/JsonStore.h"

#include <fstream>
#include <iterator>
#include <system_error>
#include <utility>

#include "engine/store/AtomicFile.h"
#include "engine/store/FileName.h"

namespace engine {
namespace {

LoadResult undecodable(std::string message) {
    return LoadResult{LoadResult::Status::undecodable, {}, DecodeError{0, std::move(message)}};
}

}  // namespace

JsonStore::JsonStore(std::filesystem::path folder) : root(std::move(folder)) {}

LoadResult JsonStore::load(std::string_view name) const {
    if (!isPlainFileName(name)) return {};
    if (auto held = inMemory.find(name); held != inMemory.end()) return LoadResult{LoadResult::Status::decoded, held->second, {}};
    std::filesystem::path path = root / name;
    std::error_code error;
    std::filesystem::file_status status = std::filesystem::status(path, error);
    if (!std::filesystem::exists(status)) return {};
    if (!std::filesystem::is_regular_file(status)) return undecodable("not a regular file");

    std::ifstream in(path, std::ios::binary);
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad() || !in.is_open()) return undecodable("could not be read");

    DecodeResult decoded = decode(text);
    if (!decoded.value) return LoadResult{LoadResult::Status::undecodable, {}, std::move(decoded.error)};
    return LoadResult{LoadResult::Status::decoded, std::move(*decoded.value), {}};
}

bool JsonStore::save(std::string_view name, const Json& value) {
    if (!isPlainFileName(name)) return false;
    if (auto held = inMemory.find(name); held != inMemory.end()) {
        held->second = value;
        return true;
    }
    std::error_code error;
    std::filesystem::create_directories(root, error);
    if (error) return false;
    return !writeFileAtomically(root / name, dumpIndented(value) + "\n");
}

bool JsonStore::remove(std::string_view name) {
    if (!isPlainFileName(name)) return false;
    std::error_code error;
    return std::filesystem::remove(root / name, error);
}

bool JsonStore::moveAside(std::string_view name, std::string_view newName) {
    if (!isPlainFileName(name) || !isPlainFileName(newName)) return false;
    if (!exists(name) || exists(newName)) return false;
    std::error_code error;
    std::filesystem::rename(root / name, root / newName, error);
    return !error;
}

bool JsonStore::exists(std::string_view name) const {
    if (!isPlainFileName(name)) return false;
    std::error_code error;
    return std::filesystem::exists(root / name, error);
}

void JsonStore::keepInMemory(std::string_view name, Json value) { inMemory.insert_or_assign(std::string(name), std::move(value)); }

}  // namespace engine
