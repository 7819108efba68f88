/*
 * Looks a frame name up in a fixed order: hex code point, painter tables, play button pattern. The
 * first match wins, so a table name made of one to six lower-case hex digits would never be
 * reached.
 */
#include "tools/art/screens/FrameArt.h"

#include "tools/art/screens/EmojiFrames.h"

namespace screenart {

FramePainter painterFor(std::string_view frameName) {
    if (const std::optional<char32_t> codePoint = codePointOf(frameName)) {
        return [point = *codePoint](cairo_t* cr, const ArtTools& tools, double w, double h) {
            drawEmoji(cr, tools, point, 0, 0, w, h);
        };
    }
    for (auto painters : {menuPainters(), playPainters(), settingsPainters(), scoreboardPainters()})
        for (const NamedPainter& entry : painters)
            if (entry.frameName == frameName) return entry.paint;
    return playButtonPainter(frameName);
}

}  // namespace screenart
