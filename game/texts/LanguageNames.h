#pragma once

#include <array>
#include <string_view>

namespace game {

// A language as the language selector lists it: its name in its own script.
struct LanguageName {
    std::string_view label;
    std::string_view code;
};

// In the selector's order, row 1 first.
const std::array<LanguageName, 11>& languageNames();

// The selector's row of a code, from 1; an unknown code gives row 1, English.
int languageRow(std::string_view code);

// The code of a row; a row outside 1 to 11 gives "en".
std::string_view languageCodeOfRow(int row);

}  // namespace game
