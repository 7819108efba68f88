// The decoder against the library's own parser: the same value, keys in the
// same order, a repeated key at its first place with its last value, and
// the same texts refused at the same byte; only nesting past the bound is
// refused by the decoder alone.
#include "engine/store/JsonCodec.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const engine::DecodeResult decoded = engine::decode(text);
    if (!decoded.value && decoded.error.message.starts_with("nesting deeper than")) return 0;
    engine::Json expected;
    try {
        expected = engine::Json::parse(text);
    } catch (const engine::Json::parse_error& failure) {
        if (decoded.value || decoded.error.position != failure.byte) std::abort();
        return 0;
    } catch (const engine::Json::exception&) {
        if (decoded.value || decoded.error.position != 0) std::abort();
        return 0;
    }
    if (!decoded.value || decoded.value->dump() != expected.dump()) std::abort();
    return 0;
}
