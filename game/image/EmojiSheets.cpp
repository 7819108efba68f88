/*
 * Collects the emoji descriptors into two parallel lists, so one index picks a sheet in the first
 * and its twin in the second.
 */
#include "game/image/EmojiSheets.h"

#include "game/image/Emoji1Sheet.h"
#include "game/image/Emoji2Sheet.h"
#include "game/image/Emoji3Sheet.h"
#include "game/image/Emoji4Sheet.h"
#include "game/image/Emoji5Sheet.h"

#include <array>

namespace game {

std::span<const engine::SheetInfo* const> emojiSheets() {
    // emojiFrame pairs entry s with the number range starting at sheetFirstNumbers[s], so
    // reordering these would make it search the wrong sheet.
    static const std::array<const engine::SheetInfo*, 5> sheets{
        &emoji1Sheet(), &emoji2Sheet(), &emoji3Sheet(), &emoji4Sheet(), &emoji5Sheet()};
    return sheets;
}

std::span<const engine::SheetInfo* const> emojiSheetTwins() {
    static const std::array<const engine::SheetInfo*, 5> twins{
        &emoji1Sheet2x(), &emoji2Sheet2x(), &emoji3Sheet2x(), &emoji4Sheet2x(), &emoji5Sheet2x()};
    return twins;
}

}  // namespace game
