/*
 * Wraps text greedily, paragraph by paragraph: words join the current line while SDL_ttf measures
 * it as fitting, and the first that doesn't starts a new one. Newlines in the text stay as breaks,
 * blank lines included, but runs of spaces shrink to one.
 */
#include "engine/sdl/LineBreaker.h"

#include <sstream>

namespace engine {

namespace {

bool fits(TTF_Font* font, const std::string& line, int wrapPixels) {
    int width = 0;
    return TTF_SizeUTF8(font, line.c_str(), &width, nullptr) == 0 && width <= wrapPixels;
}

}  // namespace

std::string breakLines(TTF_Font* font, const std::string& text, int wrapPixels) {
    std::string result;
    std::istringstream paragraphs(text);
    std::string paragraph;
    bool isFirstParagraph = true;
    while (std::getline(paragraphs, paragraph)) {
        if (!isFirstParagraph) result += '\n';
        isFirstParagraph = false;
        std::istringstream words(paragraph);
        std::string word;
        std::string line;
        while (words >> word) {
            const std::string candidate = line.empty() ? word : line + " " + word;
            // The first word is taken unmeasured, so one wider than the limit gets a line of its
            // own instead of an empty line before it.
            if (line.empty() || fits(font, candidate, wrapPixels)) {
                line = candidate;
                continue;
            }
            result += line + '\n';
            line = word;
        }
        result += line;
    }
    return result;
}

}  // namespace engine
