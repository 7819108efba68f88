#include "engine/store/JsonCodec.h"

namespace engine {

namespace {

// Deep enough for any record of the game, shallow enough that copying,
// comparing and printing a value (all recursive) cannot run out of stack.
constexpr int maxNesting = 512;

struct TooDeep {};

bool refuseDeepNesting(int depth, Json::parse_event_t event, const Json&) {
    const bool opens = event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start;
    if (opens && depth >= maxNesting) throw TooDeep{};
    return true;
}

}  // namespace

DecodeResult decode(std::string_view text) {
    try {
        return DecodeResult{Json::parse(text, refuseDeepNesting), {}};
    } catch (const Json::parse_error& failure) {
        return DecodeResult{std::nullopt, DecodeError{failure.byte, failure.what()}};
    } catch (const Json::exception& failure) {
        // A number too large for a double ("1e400") is refused without a position.
        return DecodeResult{std::nullopt, DecodeError{0, failure.what()}};
    } catch (const TooDeep&) {
        return DecodeResult{std::nullopt, DecodeError{0, "nesting deeper than " + std::to_string(maxNesting)}};
    }
}

std::string dumpIndented(const Json& value) {
    return value.dump(4, ' ', false, Json::error_handler_t::replace);
}

}  // namespace engine
