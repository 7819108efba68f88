/*
 * Checks the device services of the SDL backend on an offscreen window of 300 by 500: which URLs
 * open, the date text, the locale, and the platform, pixel size and keep-awake values. The fixture
 * creates a new backend for each test. The locale test does without the fixture, because it has to
 * change the environment before a backend exists, and creates one backend per row.
 */
#include "engine/sdl/SdlBackend.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <memory>
#include <optional>
#include <regex>
#include <string>
#include <utility>
#include <vector>

namespace engine {
namespace {

class SdlDeviceTest : public ::testing::Test {
protected:
    void SetUp() override {
        backend = createSdlBackend(SdlBackendOptions::offscreen(300, 500, 300, 500));
    }
    Device& device() { return backend->device(); }

    std::unique_ptr<Backend> backend;
};

TEST_F(SdlDeviceTest, OnlyWebUrlsWithoutControlCharactersOpen) {
    struct Case {
        const char* url;
        bool canOpen;
    };
    // A scheme with nothing after it is refused, and a single newline or DEL byte (0x7f) is enough
    // to refuse an address that would otherwise open.
    const Case cases[] = {
        {"https://example.com/app?id=1", true},
        {"http://example.com", true},
        {"ftp://example.com", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"https://", false},
        {"https://example.com/\nrm", false},
        {"https://example.com/\x7f", false},
        {"", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(device().canOpenUrl(c.url), c.canOpen) << c.url;
        // Headless: nothing launches, the answer is the check's.
        EXPECT_EQ(device().openUrl(c.url), c.canOpen) << c.url;
    }
}

TEST_F(SdlDeviceTest, FormatsTodayAsDayMonthYear) {
    const std::string date = device().formatDate();
    ASSERT_TRUE(std::regex_match(date, std::regex(R"(\d{2}-\d{2}-\d{4})"))) << date;
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // The day, the month and their dashes take six characters, so the year starts at index 6.
    // tm_year counts from 1900.
    EXPECT_EQ(std::stoi(date.substr(6)), local.tm_year + 1900);
}

// Sets the locale variables for one test and puts back what was there.
class LocaleEnvironment final {
public:
    // A null argument unsets the variable, while an empty string sets it to empty. LANGUAGE is
    // unset in each case, so that the host's own value cannot sway the result.
    LocaleEnvironment(const char* lcAll, const char* lcMessages, const char* lang) {
        set("LC_ALL", lcAll);
        set("LC_MESSAGES", lcMessages);
        set("LANG", lang);
        set("LANGUAGE", nullptr);
    }
    ~LocaleEnvironment() {
        // An entry without a value marks a variable that was not set before, so it is unset again
        // and not left empty.
        for (const auto& [name, value] : saved) value ? setenv(name.c_str(), value->c_str(), 1) : unsetenv(name.c_str());
    }
    // A copy would put the variables back a second time, perhaps over newer values.
    LocaleEnvironment(const LocaleEnvironment&) = delete;
    LocaleEnvironment& operator=(const LocaleEnvironment&) = delete;

private:
    void set(const char* name, const char* value) {
        const char* before = std::getenv(name);
        // The old value is copied before setenv runs, since that call may invalidate the pointer
        // getenv returned.
        saved.emplace_back(name, before ? std::optional<std::string>(before) : std::nullopt);
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    std::vector<std::pair<std::string, std::optional<std::string>>> saved;
};

// The variables are set while no backend is up: SDL's own threads read the
// environment, and setenv under a reader is a race.
TEST(SdlDeviceLocaleTest, TheLocaleFollowsThePlatformsPrecedence) {
    struct Case {
        const char* lcAll;
        const char* lcMessages;
        const char* lang;
        const char* identifier;
    };
    // LC_ALL goes before LC_MESSAGES, and that before LANG; an empty LC_ALL counts as not set. The
    // encoding and the modifier are cut off, so zh_TW.UTF-8@pinyin becomes zh_TW.
    const Case cases[] = {
        {"ar_EG.UTF-8", "ja_JP.UTF-8", "en_US.UTF-8", "ar_EG"},
        {nullptr, "ja_JP.UTF-8", "en_US.UTF-8", "ja_JP"},
        {"", "zh_TW.UTF-8@pinyin", "en_US.UTF-8", "zh_TW"},
        {nullptr, nullptr, "fr_FR.UTF-8", "fr_FR"},
    };
    for (const Case& c : cases) {
        // Declared before the backend, so the backend is gone by the time the destructor writes
        // the environment again.
        LocaleEnvironment environment(c.lcAll, c.lcMessages, c.lang);
        std::unique_ptr<Backend> backend = createSdlBackend(SdlBackendOptions::offscreen(300, 500, 300, 500));
        EXPECT_EQ(backend->device().localeIdentifier(), c.identifier) << c.identifier;
    }
}

TEST_F(SdlDeviceTest, ReportsPlatformPixelsAndKeepAwake) {
    EXPECT_EQ(device().platformName(), "linux");
    EXPECT_EQ(device().pixelWidth(), 300);
    EXPECT_EQ(device().pixelHeight(), 500);
    EXPECT_FALSE(device().isKeptAwake());
    device().setKeepAwake(true);
    EXPECT_TRUE(device().isKeptAwake());
    device().setKeepAwake(false);
    EXPECT_FALSE(device().isKeptAwake());
}

}  // namespace
}  // namespace engine
