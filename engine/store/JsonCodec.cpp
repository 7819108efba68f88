#include "engine/store/JsonCodec.h"

#include <algorithm>
#include <numeric>
#include <utility>
#include <vector>

namespace engine {

namespace {

// Deep enough for any record of the game, shallow enough that copying,
// comparing and printing a value (all recursive) cannot run out of stack.
constexpr std::size_t maxNesting = 512;

// The vector under the library's ordered object, whose own insert looks the
// key up among all the keys before it.
using Members = Json::object_t::Container;

// A repeated key keeps its first place and takes the last value, as the
// library's parser has it. Sorting finds the repeats.
void mergeRepeatedKeys(Members& members) {
    if (members.size() < 2) return;
    std::vector<std::size_t> order(members.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return members[a].first < members[b].first; });
    std::vector<bool> isRepeat(members.size(), false);
    bool hasRepeats = false;
    for (std::size_t first = 0, next = 1; next <= order.size(); ++next) {
        if (next < order.size() && members[order[next]].first == members[order[first]].first) continue;
        if (next - first > 1) {
            members[order[first]].second = std::move(members[order[next - 1]].second);
            for (std::size_t k = first + 1; k < next; ++k) isRepeat[order[k]] = true;
            hasRepeats = true;
        }
        first = next;
    }
    if (!hasRepeats) return;
    Members kept;
    kept.reserve(members.size());
    for (std::size_t k = 0; k < members.size(); ++k)
        if (!isRepeat[k]) kept.emplace_back(members[k].first, std::move(members[k].second));
    members.swap(kept);
}

// Builds the value as the library's own parser does, in one pass that also
// stops at the first container nested too deep. The library's parser was
// slow twice over: its nesting callback rescans the parent at every closing
// brace, and its ordered objects look each new key up among all the keys
// before it, so a long array of objects or an object of many keys (a cloud
// folder's slot list) took time with the square of their length. Here keys
// are appended, and repeats merged once the object is complete.
class ValueBuilder final : public nlohmann::json_sax<Json> {
public:
    explicit ValueBuilder(Json& root) : root(root) {}

    const DecodeError& error() const { return failure; }

    bool start_object(std::size_t) override { return open(Json::object()); }
    bool start_array(std::size_t) override { return open(Json::array()); }
    bool end_object() override {
        mergeRepeatedKeys(openContainers.back()->get_ref<Json::object_t&>());
        return close();
    }
    bool end_array() override { return close(); }

    bool null() override { return add(nullptr); }
    bool boolean(bool value) override { return add(value); }
    bool number_integer(number_integer_t value) override { return add(value); }
    bool number_unsigned(number_unsigned_t value) override { return add(value); }
    bool number_float(number_float_t value, const string_t&) override { return add(value); }
    bool string(string_t& value) override { return add(std::move(value)); }
    bool binary(binary_t& value) override { return add(std::move(value)); }
    bool key(string_t& name) override {
        Members& members = openContainers.back()->get_ref<Json::object_t&>();
        members.emplace_back(std::move(name), nullptr);
        member = &members.back().second;
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) override {
        // A number too large for a double ("1e400") is refused without a position.
        const auto* syntax = dynamic_cast<const nlohmann::detail::parse_error*>(&error);
        failure = DecodeError{syntax != nullptr ? syntax->byte : 0, error.what()};
        return false;
    }

private:
    template <typename Value> Json* place(Value&& value) {
        if (openContainers.empty()) {
            root = Json(std::forward<Value>(value));
            return &root;
        }
        Json& parent = *openContainers.back();
        if (parent.is_array()) {
            parent.get_ref<Json::array_t&>().emplace_back(std::forward<Value>(value));
            return &parent.back();
        }
        *member = Json(std::forward<Value>(value));
        return member;
    }
    template <typename Value> bool add(Value&& value) {
        place(std::forward<Value>(value));
        return true;
    }
    bool open(Json empty) {
        if (openContainers.size() >= maxNesting) {
            failure = DecodeError{0, "nesting deeper than " + std::to_string(maxNesting)};
            return false;
        }
        openContainers.push_back(place(std::move(empty)));
        return true;
    }
    bool close() {
        openContainers.pop_back();
        return true;
    }

    Json& root;
    std::vector<Json*> openContainers;  // the objects and arrays being filled
    Json* member = nullptr;  // where the value after a key goes
    DecodeError failure;
};

}  // namespace

DecodeResult decode(std::string_view text) {
    Json value;
    ValueBuilder builder(value);
    if (!Json::sax_parse(text, &builder)) return DecodeResult{std::nullopt, builder.error()};
    return DecodeResult{std::move(value), {}};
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
