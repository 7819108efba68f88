/*
 * Starts the real game in an offscreen SDL window and lets a test find and measure what is on the
 * display tree. The given record is written to a temporary folder before the game starts there,
 * and the same folder takes later saves. Lookups by text or id go through one tree walk, and a
 * found node can then be turned into a box in content units or device pixels.
 */
#include "tests/support/GameWindow.h"

#include "BuildSettings.h"
#include "engine/store/JsonStore.h"
#include "game/record/RecordDefaults.h"
#include "game/startup/Config.h"
#include "game/startup/StartGame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace testing_support {

namespace {

engine::SdlBackendOptions offscreenWindow(int pixelWidth, int pixelHeight) {
    // The last argument, 0, leaves a driver already set in the environment alone. Both variables
    // have to be set before the backend is built, which holds because this function makes the
    // backend's constructor argument.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    const game::DisplayConfig display = game::config(pixelWidth, pixelHeight);
    return engine::SdlBackendOptions::offscreen(pixelWidth, pixelHeight, display.contentWidth,
                                                display.contentHeight, settings::assetDir);
}

bool writeRecord(const std::filesystem::path& dataDir, const game::GameRecord& record) {
    engine::JsonStore store(dataDir);
    return record.save(store);
}

}  // namespace

// Members are initialised in the order the class declares them, so isRecordWritten must stay after
// folder and before game: its initialiser is what puts the record on disk.
GameWindow::GameWindow(int pixelWidth, int pixelHeight, const game::GameRecord& record,
                       const std::string& firstScene)
    : isRecordWritten(writeRecord(folder.path() / "data", record)),
      backend(offscreenWindow(pixelWidth, pixelHeight)),
      engine(backend, 5),
      game(game::startGame(engine, {folder.path() / "data", folder.path() / "cloud", firstScene, 5u})) {
    // A failed write marks the test as failed but does not stop it; the window is still usable.
    EXPECT_TRUE(isRecordWritten);
}

GameWindow::~GameWindow() = default;

std::string shapeName(const ::testing::TestParamInfo<Shape>& row) {
    return std::to_string(row.param.width) + "x" + std::to_string(row.param.height);
}

game::GameRecord GameWindow::settledRecord() {
    game::GameRecord record = game::buildDefaultRecord("01-02-2026", "3.1.1");
    record.set(game::keys::consentPopUpShownOnce, true);
    record.set(game::keys::gpgsDataFirstTime, false);
    return record;
}

void GameWindow::saveRecord(const game::GameRecord& record) { EXPECT_TRUE(writeRecord(folder.path() / "data", record)); }

void GameWindow::go(const std::string& scene, const std::string& language) {
    engine.scenes.gotoScene(scene, engine::SceneEffect::none, 0.0,
                            game->context().sceneParams().set("languagePref", language));
}

// Walks with its own stack, taking the newest handle first, so siblings are tried from last to
// first: a root with children A and B is visited as root, B with its branch, then A. When several
// nodes match, that order decides which is returned.
const engine::Node* GameWindow::findNode(const std::function<bool(const engine::Node&)>& matches) const {
    std::vector<engine::NodeHandle> pending{engine.displayList.root()};
    while (!pending.empty()) {
        const engine::Node* node = engine.displayList.get(pending.back());
        pending.pop_back();
        if (!node) continue;
        if (matches(*node)) return node;
        pending.insert(pending.end(), node->children.begin(), node->children.end());
    }
    return nullptr;
}

// The callback answers false every time, so the search never stops early and reaches every live
// node.
void GameWindow::forEachNode(const std::function<void(const engine::Node&)>& visit) const {
    findNode([&visit](const engine::Node& node) {
        visit(node);
        return false;
    });
}

// Compares the whole string; part of a longer text does not match.
const engine::Node* GameWindow::findText(std::string_view text) const {
    return findNode([text](const engine::Node& node) {
        return node.kind == engine::NodeKind::text && node.text.text == text;
    });
}

// An id alone is not enough: a node without a touch or tap listener is passed over.
const engine::Node* GameWindow::findControl(std::string_view id) const {
    return findNode([id](const engine::Node& node) { return node.id == id && (node.onTouch || node.onTap); });
}

engine::DisplayList::Box GameWindow::contentBox(const engine::Node& node) const {
    const auto box = engine.displayList.localBounds(node);
    if (!box) return {};
    const engine::Affine transform = engine.displayList.worldTransform(node.self);
    // A turn or flip can swap the corners, hence the min and max. A quarter turn taking (x, y) to
    // (-y, x) moves corners (0, 0) and (10, 4) to (0, 0) and (-4, 10), giving left -4, top 0,
    // right 0, bottom 10.
    const engine::Point a = transform.apply({box->left, box->top});
    const engine::Point b = transform.apply({box->right, box->bottom});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

engine::DisplayList::Box GameWindow::pixelBox(const engine::Node& node) const {
    const engine::ContentMetrics& m = metrics();
    const engine::DisplayList::Box box = contentBox(node);
    // With an origin of -20, a scale of 2 and a screen area starting at 0, content x 100 lands on
    // pixel (100 + 20) * 2 = 240.
    auto x = [&](double content) { return m.screenArea.left + (content - m.originX) * m.scale; };
    auto y = [&](double content) { return m.screenArea.top + (content - m.originY) * m.scale; };
    return {x(box.left), y(box.top), x(box.right), y(box.bottom)};
}

}  // namespace testing_support
