#include "engine/store/JsonCodec.h"

namespace engine {

DecodeResult decode(std::string_view text) {
    try {
        return DecodeResult{Json::parse(text), {}};
    } catch (const Json::parse_error& failure) {
        return DecodeResult{std::nullopt, DecodeError{failure.byte, failure.what()}};
    }
}

std::string dumpIndented(const Json& value) {
    return value.dump(4, ' ', false, Json::error_handler_t::replace);
}

}  // namespace engine
