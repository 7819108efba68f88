#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

// Objects keep their keys in insertion order, so a file reads back in the order it was built.
using Json = nlohmann::ordered_json;

struct DecodeError {
    std::size_t position = 0;  // 1-based position of the byte where the decoder gave up; 0 when not known
    std::string message;
};

struct DecodeResult {
    std::optional<Json> value;  // empty when the text did not decode
    DecodeError error;          // meaningful only when value is empty
};

// Never throws: a bad text comes back as an error with its position. Numbers
// beyond a double's range and nesting deeper than 512 are refused too.
DecodeResult decode(std::string_view text);

// Four-space indented text. Never throws: invalid UTF-8 in a string is replaced.
std::string dumpIndented(const Json& value);

// The text of a file that a reader bounded at `limit` bytes can read back:
// indented with a closing line end, or compact when indented it would pass
// the bound; nothing when even compact would.
std::optional<std::string> encodeWithin(const Json& value, std::size_t limit);

}  // namespace engine
