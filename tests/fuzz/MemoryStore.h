#pragma once

#include "engine/store/JsonStore.h"

#include <map>
#include <string>
#include <string_view>

namespace fuzzing {

// The record store with its files held as text in memory, decoded and
// encoded as the real store does, so a fuzz run touches no disk.
class MemoryStore final : public engine::JsonStore {
public:
    MemoryStore() : engine::JsonStore("/nonexistent") {}

    engine::LoadResult load(std::string_view name) const override {
        const auto file = files.find(std::string(name));
        if (file == files.end()) return {};
        engine::DecodeResult decoded = engine::decode(file->second);
        if (!decoded.value) return {engine::LoadResult::Status::undecodable, {}, decoded.error};
        return {engine::LoadResult::Status::decoded, std::move(*decoded.value), {}};
    }
    bool save(std::string_view name, const engine::Json& value) override {
        files[std::string(name)] = engine::dumpIndented(value) + "\n";
        return true;
    }
    bool remove(std::string_view name) override { return files.erase(std::string(name)) != 0; }
    bool moveAside(std::string_view name, std::string_view newName) override {
        if (!exists(name) || exists(newName)) return false;
        files[std::string(newName)] = files[std::string(name)];
        files.erase(std::string(name));
        return true;
    }
    bool exists(std::string_view name) const override { return files.count(std::string(name)) != 0; }

    std::map<std::string, std::string> files;
};

}  // namespace fuzzing
