/*
 * Turns the argument list into a CommandLine, or into an error text and no result. Plain switches
 * are set directly, while options with a value go through a table that pairs a reader with the
 * words for what it expects. Each reader writes into the one local options object. Once all
 * arguments are read, the combinations that cannot go together are refused.
 */
#include "game/startup/CommandLine.h"

#include "engine/script/ScriptCommand.h"

#include <charconv>
#include <functional>
#include <map>
#include <string>

namespace game {

namespace {
// The longest side a phone or tablet screen has (a 4K phone's is 3840);
// a bigger frame only costs memory, 3.8 GB at 16384x16384.
constexpr int largestSide = 4096;

// Accepts the text only if the whole of it is one number that fits the type. "12x" stops at the x
// and is refused, as are an empty text, a leading space or plus sign, and a minus sign for an
// unsigned type. A refused text may still have changed value: "12x" leaves 12 there.
template <typename Number> bool parseNumber(const std::string& text, Number& value) {
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && stop == end;
}

// Splits at the first "x", so "1536x2048" gives 1536 and 2048, while "10x20x30" fails because
// "20x30" is not a number. Width and height may be written even when the result is false, so
// callers must not use them then.
bool parseSize(const std::string& text, int& width, int& height) {
    const auto cross = text.find('x');
    if (cross == std::string::npos) return false;
    return parseNumber(text.substr(0, cross), width) && parseNumber(text.substr(cross + 1), height) && width > 0 &&
           height > 0 && width <= largestSide && height <= largestSide;
}
}  // namespace

const char* usageText() {
    return "usage: blipbash [--headless] [--size WxH] [--data-dir DIR] [--cloud-dir DIR] [--seed N]\n"
           "                [--scene NAME] [--script FILE|-] [--screenshot FILE --at MS] [--trace]\n"
           "                [--demo DIR] [--help]\n";
}

const char* helpText() {
    return "Find the target emoji on the board and tap it before the countdown runs out.\n"
           "The mouse is your finger; Escape or Backspace is the back key; close the window to quit.\n"
           "\n"
           "  --headless             no window: a fixed 1/60 s step as fast as it runs (Ctrl-C quits)\n"
           "  --size WxH             the device's pixel size, e.g. 1536x2048 for a tablet (default 540x960);\n"
           "                         each side from 1 to 4096, the most a phone or tablet screen has\n"
           "  --data-dir DIR         the folder of the saved record (default: the platform's preferences folder)\n"
           "  --cloud-dir DIR        the local game service's cloud slots (default: \"cloud\" beside the data folder)\n"
           "  --seed N               the random seed, for repeatable runs\n"
           "  --scene NAME           open that scene once start-up has run\n"
           "  --script FILE|-        play a script on the game clock: wait MS, tap X Y, drag X Y TOX TOY,\n"
           "                         key back, screenshot FILE, dump\n"
           "  --screenshot FILE      save the frame at the time --at gives as PNG, then quit\n"
           "  --at MS                the game time of --screenshot\n"
           "  --trace                one line on standard error per scene change, overlay and key, and when the\n"
           "                         first frame is drawn\n"
           "  --demo DIR             play a short game headless with the built-in player, saving screenshots in DIR\n"
           "  --help, -h             this text\n";
}

std::optional<CommandLine> parseCommandLine(const std::vector<std::string>& arguments, std::string& error) {
    // Width and height stay 0 when no --size is given.
    CommandLine options;
    using Read = std::function<bool(const std::string&)>;
    // One table entry: read stores the value and returns false if it is bad, and expected ends the
    // error message.
    struct Reader {
        Read read;
        std::string expected;
    };
    // Makes a reader that stores the text and refuses an empty one. It holds a reference to the
    // field, so the table must not outlive options; both are local to this function.
    const auto keep = [](std::string& field) { return [&field](const std::string& v) { return !(field = v).empty(); }; };
    const std::map<std::string, Reader> withValue{
        {"--size",
         {[&](const std::string& v) { return parseSize(v, options.pixelWidth, options.pixelHeight); },
          "WxH, each from 1 to " + std::to_string(largestSide)}},
        {"--data-dir", {keep(options.dataDir), "a folder"}},
        {"--cloud-dir", {keep(options.cloudDir), "a folder"}},
        {"--seed",
         {[&](const std::string& v) {
              // Parsed into a local first, so the optional is filled only by a good value. A seed
              // of 0 is thus distinct from no seed.
              std::uint32_t seed = 0;
              if (!parseNumber(v, seed)) return false;
              options.seed = seed;
              return true;
          },
          "a whole number from 0 to 4294967295"}},
        {"--scene", {keep(options.scene), "a scene name"}},
        {"--script", {keep(options.scriptPath), "a file or -"}},
        {"--screenshot", {keep(options.screenshotPath), "a file"}},
        {"--demo", {keep(options.demoDir), "a folder"}},
        {"--at",
         {[&](const std::string& v) {
              double ms = 0.0;
              // The range test is written as a negated "inside" because from_chars also reads
              // "nan". Every comparison with NaN is false, so this form refuses it, where a test
              // for below 0 or above the limit would let it through.
              if (!parseNumber(v, ms) || !(ms >= 0.0 && ms <= engine::longestWaitMs)) return false;
              options.screenshotAtMs = ms;
              return true;
          },
          "milliseconds of game time from 0 to " + std::to_string(static_cast<long>(engine::longestWaitMs))}},
    };
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "--help" || argument == "-h") {
            // Reading goes on after --help, so a wrong argument later in the list still gives an
            // error.
            options.help = true;
        } else if (argument == "--headless") {
            options.headless = true;
        } else if (argument == "--trace") {
            options.trace = true;
        } else if (auto reader = withValue.find(argument); reader != withValue.end()) {
            if (i + 1 >= arguments.size()) {
                error = argument + " needs a value";
                return std::nullopt;
            }
            // The increment consumes the value, so the loop does not take it for an option.
            // Whatever follows is the value, even with leading dashes: "--scene --trace" asks for
            // a scene named "--trace". If an option is repeated, the last value stays.
            if (!reader->second.read(arguments[++i])) {
                error = "bad value for " + argument + ": " + arguments[i] + " (expected " + reader->second.expected + ")";
                return std::nullopt;
            }
        } else {
            error = "unknown option " + argument;
            return std::nullopt;
        }
    }
    // Both sides are true when their option is missing, so they differ only when exactly one was
    // given. The time is tested for presence, not value, so "--at 0" counts as given.
    if (options.screenshotPath.empty() != !options.screenshotAtMs) {
        error = "--screenshot and --at go together";
        return std::nullopt;
    }
    // Testing the time alone is enough here and below, since the check above has already tied it
    // to the screenshot path. Keep that check first.
    if (!options.demoDir.empty() && (!options.scriptPath.empty() || options.screenshotAtMs)) {
        error = "--demo plays by itself; drop --script and --screenshot/--at";
        return std::nullopt;
    }
    if (!options.scriptPath.empty() && options.screenshotAtMs) {
        error = "--script takes its screenshots itself; drop --screenshot/--at";
        return std::nullopt;
    }
    return options;
}

}  // namespace game
