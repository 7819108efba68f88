// The game's own notices, measured by the real renderer: a toast is one
// line, so each must fit across the visible width at phone sizes, or the
// player reads only its middle.
#include "BuildSettings.h"
#include "engine/app/Engine.h"
#include "engine/local/LocalGameService.h"
#include "engine/sdl/SdlBackend.h"
#include "game/record/GameRecord.h"
#include "game/startup/Config.h"
#include "game/startup/Game.h"
#include "game/texts/Toast.h"
#include "game/texts/Translations.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Notice {
    std::string text;
    std::string language;
};

// What the local game service shows for each damaged entry of its folder,
// and for a save that fails.
std::vector<Notice> cloudNotices(engine::Engine& engine) {
    const testing_support::TempFolder folder;
    std::vector<Notice> notices;
    engine::LocalGameService service(engine, folder.path(), [&](const std::string& brief, const std::string&) {
        notices.push_back({brief, "en"});
    });
    service.signIn(true, {});
    engine.advance(engine::LocalGameService::interactiveSignInMs + 10);

    fs::create_directories(folder.path() / "slots" / "BlipbashGameData");
    service.openSlot("BlipbashGameData", true, "", {});
    engine.advance(engine::LocalGameService::serviceReplyMs + 10);

    std::ofstream(folder.path() / "slots.json") << "{\"BlipbashGameData\": {\"description\": \"Game sc";
    service.reloadSlots();

    fs::remove_all(folder.path() / "slots");
    std::ofstream(folder.path() / "slots") << "a file where the folder was";
    service.openSlot("BlipbashGameData", true, "", {});
    engine.advance(engine::LocalGameService::serviceReplyMs + 10);

    // A folder in the file's place fails the save that remembers the sign-out.
    fs::remove(folder.path() / "player.json");
    fs::create_directories(folder.path() / "player.json" / "inside");
    service.signOut({});
    engine.advance(engine::LocalGameService::serviceReplyMs + 10);
    return notices;
}

struct Screen {
    int width;
    int height;
};

class NoticesFit : public ::testing::TestWithParam<Screen> {
protected:
    static engine::SdlBackendOptions options() {
        const game::DisplayConfig display = game::config(GetParam().width, GetParam().height);
        return engine::SdlBackendOptions::offscreen(GetParam().width, GetParam().height, display.contentWidth,
                                                    display.contentHeight, settings::assetDir);
    }

    engine::SdlBackend backend{options()};
    engine::Engine engine{backend};
};

TEST_P(NoticesFit, EachNoticeFitsTheVisibleWidth) {
    std::vector<Notice> notices = cloudNotices(engine);
    ASSERT_EQ(notices.size(), 4u);
    for (std::string_view language : game::languageCodes())
        notices.push_back({std::string(game::translate("record-kept-aside", language)), std::string(language)});
    for (std::string_view reason : {game::GameRecord::unreadableReason, game::GameRecord::stuckReason})
        notices.push_back({game::failedSaveBrief(std::string(reason)), "en"});
    game::Toast toast(engine);
    // The panel spans the visible width; the text keeps clear of its outline.
    const double room = 0.9 * engine.metrics().visibleWidth;
    for (const Notice& notice : notices) {
        SCOPED_TRACE(notice.language + ": " + notice.text);
        toast.show(notice.text, {"", "", notice.language});
        EXPECT_LE(engine.displayList.get(toast.labelNode())->width, room);
    }
}

INSTANTIATE_TEST_SUITE_P(Phones, NoticesFit, ::testing::Values(Screen{540, 960}, Screen{1080, 1920}),
                         [](const ::testing::TestParamInfo<Screen>& row) {
                             return std::to_string(row.param.width) + "x" + std::to_string(row.param.height);
                         });

}  // namespace
