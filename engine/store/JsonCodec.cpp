#include "engine/store/JsonCodec.h"

namespace engine {

namespace {

// Deep enough for any record of the game, shallow enough that copying,
// comparing and printing a value (all recursive) cannot run out of stack.
constexpr int maxNesting = 512;

// Walks the text once without building anything and stops at the first
// container nested too deep. The parser's own callback could do this during
// the parse, but it rescans the parent at every closing brace, which made a
// long array of objects take time with the square of its length.
class NestingDepthCheck final : public nlohmann::json_sax<Json> {
public:
    bool isTooDeep() const { return tooDeep; }

    bool start_object(std::size_t) override { return open(); }
    bool start_array(std::size_t) override { return open(); }
    bool end_object() override { return close(); }
    bool end_array() override { return close(); }

    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool key(string_t&) override { return true; }
    // The full parse that follows reports the error with its position.
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

private:
    bool open() {
        tooDeep = ++depth > maxNesting;
        return !tooDeep;
    }
    bool close() {
        --depth;
        return true;
    }

    int depth = 0;
    bool tooDeep = false;
};

}  // namespace

DecodeResult decode(std::string_view text) {
    NestingDepthCheck depthCheck;
    Json::sax_parse(text, &depthCheck);
    if (depthCheck.isTooDeep()) return DecodeResult{std::nullopt, DecodeError{0, "nesting deeper than " + std::to_string(maxNesting)}};
    try {
        return DecodeResult{Json::parse(text), {}};
    } catch (const Json::parse_error& failure) {
        return DecodeResult{std::nullopt, DecodeError{failure.byte, failure.what()}};
    } catch (const Json::exception& failure) {
        // A number too large for a double ("1e400") is refused without a position.
        return DecodeResult{std::nullopt, DecodeError{0, failure.what()}};
    }
}

std::string dumpIndented(const Json& value) {
    return value.dump(4, ' ', false, Json::error_handler_t::replace);
}

std::optional<std::string> encodeWithin(const Json& value, std::size_t limit) {
    std::string text = dumpIndented(value) + "\n";
    if (text.size() <= limit) return text;
    text = value.dump(-1, ' ', false, Json::error_handler_t::replace);
    if (text.size() <= limit) return text;
    return std::nullopt;
}

}  // namespace engine
