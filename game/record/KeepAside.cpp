#include "game/record/KeepAside.h"

namespace game {
namespace {

constexpr int maxAsideCopies = 100;

std::optional<std::string> freeAsideName(const engine::JsonStore& store, std::string_view name,
                                         std::string_view reason, std::string_view today) {
    std::string base = std::string(name) + "." + std::string(reason) + "-" + std::string(today);
    if (!store.exists(base)) return base;
    for (int copy = 2; copy <= maxAsideCopies; ++copy) {
        std::string candidate = base + "-" + std::to_string(copy);
        if (!store.exists(candidate)) return candidate;
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> keepAside(engine::JsonStore& store, std::string_view name, std::string_view reason,
                                     std::string_view today) {
    std::optional<std::string> asideName = freeAsideName(store, name, reason, today);
    if (asideName && store.moveAside(name, *asideName)) return asideName;
    return std::nullopt;
}

}  // namespace game
