/*
 * Keeps each named file as encoded text in one map, and every override works on that map instead
 * of the disk. Saving encodes a value into the map and loading decodes it again, so a value that
 * is saved and reloaded passes through the codec both ways. The map is public, so a harness can
 * plant raw bytes before a load or compare whole contents afterwards.
 */
#pragma once

#include "engine/store/JsonStore.h"
#include "engine/store/RegularFile.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace fuzzing {

// The record store with its files held as text in memory, decoded,
// encoded and bounded as the real store does, so a fuzz run touches no disk.
class MemoryStore final : public engine::JsonStore {
public:
    MemoryStore() : engine::JsonStore("/nonexistent") {}

    engine::LoadResult load(std::string_view name) const override {
        const auto file = files.find(std::string(name));
        if (file == files.end()) return {};
        if (file->second.size() > engine::largestReadableFile)
            return {engine::LoadResult::Status::undecodable, {}, {0, "larger than 16 MB"}};
        engine::DecodeResult decoded = engine::decode(file->second);
        if (!decoded.value) return {engine::LoadResult::Status::undecodable, {}, decoded.error};
        return {engine::LoadResult::Status::decoded, std::move(*decoded.value), {}};
    }
    bool save(std::string_view name, const engine::Json& value) override {
        std::optional<std::string> text = engine::encodeWithin(value, engine::largestReadableFile);
        // Encoding comes before the assignment, so a refused value leaves the earlier text in
        // place.
        if (!text) return false;
        files[std::string(name)] = std::move(*text);
        return true;
    }
    bool remove(std::string_view name) override { return files.erase(std::string(name)) != 0; }
    bool moveAside(std::string_view name, std::string_view newName) override {
        // An existing target is never overwritten, and moving a name onto itself returns false.
        if (!exists(name) || exists(newName)) return false;
        files[std::string(newName)] = files[std::string(name)];
        files.erase(std::string(name));
        return true;
    }
    bool exists(std::string_view name) const override { return files.count(std::string(name)) != 0; }

    std::map<std::string, std::string> files;
};

}  // namespace fuzzing
