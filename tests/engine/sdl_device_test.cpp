#include "engine/sdl/SdlBackend.h"

#include <gtest/gtest.h>

#include <ctime>
#include <regex>
#include <string>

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
    EXPECT_EQ(std::stoi(date.substr(6)), local.tm_year + 1900);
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
