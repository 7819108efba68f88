#pragma once

#include "engine/display/ImageSheet.h"

#include <map>
#include <optional>
#include <string>
#include <variant>

namespace engine {

// The record that travels with a scene change. Keys are the game's own;
// a key that was never set reads as absent, which callers tell apart from 0.
class SceneParams final {
public:
    using Value = std::variant<double, std::string, ImageSheetHandle, const SheetInfo*>;

    SceneParams& set(const std::string& key, Value value) {
        values[key] = std::move(value);
        return *this;
    }
    bool has(const std::string& key) const { return values.count(key) != 0; }
    void erase(const std::string& key) { values.erase(key); }

    std::optional<double> number(const std::string& key) const { return read<double>(key); }
    std::optional<std::string> text(const std::string& key) const { return read<std::string>(key); }
    ImageSheetHandle sheet(const std::string& key) const { return read<ImageSheetHandle>(key).value_or(nullptr); }
    const SheetInfo* sheetInfo(const std::string& key) const { return read<const SheetInfo*>(key).value_or(nullptr); }

private:
    template <typename T> std::optional<T> read(const std::string& key) const {
        auto found = values.find(key);
        if (found == values.end()) return std::nullopt;
        if (const T* value = std::get_if<T>(&found->second)) return *value;
        return std::nullopt;
    }
    std::map<std::string, Value> values;
};

}  // namespace engine
