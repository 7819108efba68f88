/*
 * Draws display lists through an offscreen SDL backend, saves the frames as PNG files and compares
 * chosen pixels with the colors that geometry and blending predict. The fixture writes small
 * images into a folder of its own, creates the backend on that folder and keeps one display list
 * for the test. A test adds nodes, calls renderToFile, then reads the picture through Screenshot,
 * which turns content units into pixels. Other tests replace the backend, offer it bad files or
 * watch the heap, and these depend on the order in which backend, nodes and files come and go.
 */
#include "engine/core/Random.h"
#include "engine/display/DisplayList.h"
#include "engine/particles/EmitterParams.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/sdl/SdlBackend.h"
#include "tests/support/ScreenPixels.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <malloc.h>
#include <string>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace engine {
namespace {

// 360 / 180 gives the scale of 2, and 640 / 2 is 320 units of height for 300 of content. Content y
// therefore starts at -10 in the top bar, and the centre (90, 150) falls on pixel (180, 320).
constexpr int pixelWidth = 360;
constexpr int pixelHeight = 640;
// Scale 2 with 10 units of bar above and below the content.
constexpr int contentWidth = 180;
constexpr int contentHeight = 300;

using Rgb = testing_support::ScreenPixels::Rgb;

// Fills the left half with the first color and the right half with the second. The width should be
// even: with 7, both halves would be 3 wide and the last column would stay unfilled. SDL_FillRect
// stores the color as given, without blending, so a clear half really gets alpha 0.
void writeSolidPng(const std::filesystem::path& path, int width, int height, std::array<SDL_Color, 2> halves) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    for (int half = 0; half < 2; ++half) {
        const SDL_Rect area{half * width / 2, 0, width / 2, height};
        const SDL_Color c = halves[static_cast<std::size_t>(half)];
        SDL_FillRect(surface, &area, SDL_MapRGBA(surface->format, c.r, c.g, c.b, c.a));
    }
    IMG_SavePNG(surface, path.c_str());
    SDL_FreeSurface(surface);
}

// A white disc of radius `side` * 0.4 on a clear square, red in its left
// half and green in its right, so a test sees how it was mapped.
void writeDiscPng(const std::filesystem::path& path, int side) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 0, 0, 0, 0));
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            // Distances are taken from pixel centres, which keeps the disc symmetric on an even
            // side. For side 32 the centre is 16 and the radius 12.8; 0.16 is 0.4 squared, which
            // saves a square root.
            const double dx = x + 0.5 - side / 2.0;
            const double dy = y + 0.5 - side / 2.0;
            if (dx * dx + dy * dy > 0.16 * side * side) continue;
            const SDL_Rect pixel{x, y, 1, 1};
            SDL_FillRect(surface, &pixel, SDL_MapRGBA(surface->format, dx < 0 ? 255 : 0, dx < 0 ? 0 : 255, 0, 255));
        }
    IMG_SavePNG(surface, path.c_str());
    SDL_FreeSurface(surface);
}

// Bytes the heap holds for the whole process, the graphics driver's included.
std::size_t heapBytesInUse() {
    // uordblks counts bytes in use in the ordinary heap and hblkhd those in blocks mapped on their
    // own. Large buffers such as a sheet's pixels can land in either, so both are added.
    const struct mallinfo2 heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
}

// A screenshot in content units.
class Screenshot {
public:
    // The metrics are stored by value, so a Screenshot stays usable after its backend is gone.
    Screenshot(const std::string& path, const ContentMetrics& view) : pixels(path), metrics(view) {}

    bool isLoaded() const { return pixels.isLoaded(); }
    int width() const { return pixels.width(); }
    int height() const { return pixels.height(); }
    Rgb pixel(int x, int y) const { return pixels.pixel(x, y); }
    // The pixel under a content point.
    Rgb at(double x, double y) const {
        // The origin is the content coordinate at the window's corner, so points in the bars work
        // too: with origin -10 and scale 2, y = -8 gives row 4. The cast cuts toward zero and
        // nothing is checked against the picture's bounds.
        return pixel(static_cast<int>((x - metrics.originX) * metrics.scale),
                     static_cast<int>((y - metrics.originY) * metrics.scale));
    }
    // Pixels brighter than `threshold` in a content box.
    int brightCount(double left, double top, double right, double bottom, int threshold = 96) const {
        int count = 0;
        // Steps of one pixel in content units, 0.5 at scale 2, visit each pixel of the box once;
        // smaller steps would count pixels twice. The threshold applies to the sum of the three
        // channels, not to their average.
        for (double y = top; y < bottom; y += 1.0 / metrics.scale)
            for (double x = left; x < right; x += 1.0 / metrics.scale) {
                const Rgb c = at(x, y);
                if (c.r + c.g + c.b > threshold) ++count;
            }
        return count;
    }

private:
    testing_support::ScreenPixels pixels;
    ContentMetrics metrics;
};

// Checks each channel separately and without stopping the test, so one run reports every wrong
// sample. The default tolerance leaves room for smoothed edges and rounding.
void expectNear(Rgb actual, Rgb expected, const char* what, int tolerance = 24) {
    EXPECT_NEAR(actual.r, expected.r, tolerance) << what;
    EXPECT_NEAR(actual.g, expected.g, tolerance) << what;
    EXPECT_NEAR(actual.b, expected.b, tolerance) << what;
}

class SdlRenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running side by side out of each other's folders.
        assetDir = std::filesystem::temp_directory_path() / ("blipbash-sdl-render-" + std::to_string(getpid()));
        std::filesystem::create_directories(assetDir / "image");
        // 1x: magenta | cyan; the @2x twin: orange | blue, so the test sees which loaded.
        writeSolidPng(assetDir / "image" / "tiny.png", 8, 4, {{{255, 0, 255, 255}, {0, 255, 255, 255}}});
        writeSolidPng(assetDir / "image" / "tiny@2x.png", 16, 8, {{{255, 128, 0, 255}, {0, 0, 255, 255}}});
        writeSolidPng(assetDir / "image" / "dot.png", 8, 8, {{{255, 255, 255, 255}, {255, 255, 255, 255}}});
        // White beside clear black, as image files store the outside of a drawing.
        writeSolidPng(assetDir / "image" / "edge.png", 8, 8, {{{255, 255, 255, 255}, {0, 0, 0, 0}}});
        backend = createSdlBackend(
            SdlBackendOptions::offscreen(pixelWidth, pixelHeight, contentWidth, contentHeight, assetDir.string()));
        // The list gets a pointer to this backend's measurer. A test that replaces the backend
        // must set the new one before it adds text; those below that do replace it draw only
        // rectangles.
        list.setTextMeasurer(&backend->textMeasurer());
    }
    void TearDown() override {
        // The list is a member and is destroyed later, so nodes still in it outlive the backend.
        backend.reset();
        std::filesystem::remove_all(assetDir);
    }

    // Renders the list, saves it under the asset folder and returns the path. The picture is taken
    // before present, because SDL leaves the back buffer's contents undefined afterwards. The save
    // is checked with EXPECT since ASSERT can't be used in a function that returns a value;
    // callers then assert isLoaded before they trust a pixel.
    std::string renderToFile(const std::string& name) {
        backend->render(list);
        const std::string path = (assetDir / name).string();
        EXPECT_EQ(backend->saveScreenshot(path), "");
        backend->present();
        return path;
    }

    // The handle must belong to a node still in the list, as the result of get is dereferenced
    // unchecked.
    Node& node(NodeHandle handle) { return *list.get(handle); }

    // Puts the sheet's first frame at the middle of the content and expects the black background
    // to show through. Its ASSERT leaves only this helper, not the calling test, and the image
    // node stays in the list.
    void expectSheetDrawsNothing(const ImageSheetHandle& sheet, const char* what) {
        Node& image = node(list.createImage(list.root(), sheet, 1));
        image.x = 90;
        image.y = 150;
        Screenshot shot(renderToFile("nothing.png"), backend->metrics());
        ASSERT_TRUE(shot.isLoaded());
        expectNear(shot.at(90, 150), {0, 0, 0}, what);
    }

    std::filesystem::path assetDir;
    std::unique_ptr<Backend> backend;
    DisplayList list;
};

// Frame coordinates are in 1x units, 8 by 4, even when the 16 by 8 twin is loaded. createImage
// numbers frames from 1, so 1 is the left half of the sheet and 2 the trimmed right half.
constexpr std::array<SheetFrame, 2> tinyFrames{{
    {0, 0, 4, 4},
    {4, 0, 4, 4, true, 4, 0, 8, 4},  // drawn in the right half of an 8x4 box
}};
const SheetInfo tinySheet{"tiny", {tinyFrames, 8, 4}, {}};

TEST_F(SdlRenderTest, DrawsEveryNodeKindWhereItBelongs) {
    const NodeHandle root = list.root();
    ASSERT_DOUBLE_EQ(backend->metrics().scale, 2.0);

    node(list.createRect(root, 90, -5, 180, 10)).fill = Paint::solid({1, 1, 1, 1});  // inside the top bar

    node(list.createCircle(root, 40, 40, 30)).fill =
        Paint::gradient({1, 0, 0, 1}, {0, 0, 1, 1}, GradientDirection::right);

    // Turned by 90 degrees, the 40 by 20 rectangle covers x 120 to 140 and y 20 to 60. The sample
    // at (130, 55) lies only in the turned shape and (148, 40) only in the unturned one. The
    // stroke of 4 is centred on the edge, from 138 to 142 on the right.
    Node& turned = node(list.createRect(root, 130, 40, 40, 20));
    turned.rotation = 90;
    turned.fill = Paint::solid({0, 1, 0, 1});
    turned.stroke = {4, {1, 1, 1, 1}};

    node(list.createRoundedRect(root, 40, 110, 60, 40, 15)).fill = Paint::solid({1, 1, 0, 1});

    // An L whose first vertex can't see the whole shape, so a plain fan would fill the notch.
    node(list.createPolygon(root, 130, 110, {{40, 10}, {10, 10}, {10, 40}, {0, 40}, {0, 0}, {40, 0}})).fill =
        Paint::solid({0, 1, 1, 1});

    // The stroke of 6 straddles the radius of 20 and covers 17 to 23 from the centre. The samples
    // sit at 0, 20 and 24.5, in fill, stroke and background.
    Node& ring = node(list.createCircle(root, 40, 175, 20));
    ring.fill = Paint::solid({1, 0, 0, 1});
    ring.stroke = {6, {1, 1, 1, 1}};

    ImageSheetHandle sheet = backend->loadSheet(tinySheet);
    Node& whole = node(list.createImage(root, sheet, 1));
    whole.x = 130;
    whole.y = 175;
    whole.width = whole.height = 30;
    Node& trimmed = node(list.createImage(root, sheet, 2));
    trimmed.x = 130;
    trimmed.y = 230;
    trimmed.width = trimmed.height = 20;

    TextStyle style;
    style.text = "Blipbash";
    style.fontSize = 20;
    const NodeHandle text = list.createText(root, style, 90, 262);

    Node& hidden = node(list.createRect(root, 60, 285, 40, 10));
    // Hit testing is switched on so that an invisible touch area is shown to stay undrawn.
    hidden.fill = Paint::solid({1, 0, 0, 1});
    hidden.isVisible = false;
    hidden.isHitTestable = true;

    const NodeHandle hiddenGroup = list.createGroup(root);
    node(hiddenGroup).isVisible = false;
    node(list.createRect(hiddenGroup, 10, 285, 10, 10)).fill = Paint::solid({1, 1, 1, 1});

    const NodeHandle faded = list.createGroup(root);
    node(faded).alpha = 0.5;
    node(list.createRect(faded, 150, 285, 20, 10)).fill = Paint::solid({1, 1, 1, 1});

    EmitterParams sparks;
    sparks.textureFileName = "image/dot.png";
    sparks.maxParticles = 10;
    sparks.particleLifespan = 1.0;
    // With size 16 a particle reaches 8 units from its centre. The sample 15 units below the
    // emitter must stay black, while the one on the emitter is red: the white texture tinted by
    // the start and finish colors.
    sparks.startParticleSize = sparks.finishParticleSize = 16;
    sparks.startColorRed = sparks.finishColorRed = 1.0;
    sparks.startColorAlpha = sparks.finishColorAlpha = 1.0;
    sparks.blendFuncDestination = 1;
    Random random(7);
    const NodeHandle emitter = list.createEmitter(root, sparks, random, 40, 230);
    node(emitter).emitter->update(200);
    // Without a living particle the color check further down would fail for a reason that has
    // nothing to do with drawing.
    ASSERT_FALSE(node(emitter).emitter->particles().empty());

    Screenshot shot(renderToFile("scene.png"), backend->metrics());
    ASSERT_TRUE(shot.isLoaded());
    ASSERT_EQ(shot.width(), pixelWidth);
    ASSERT_EQ(shot.height(), pixelHeight);

    const Rgb black{0, 0, 0}, white{255, 255, 255};
    expectNear(shot.at(90, -8), white, "rect in the letterbox bar");
    expectNear(shot.pixel(5, pixelHeight - 5), black, "empty bar is the background");

    // The disc spans x 10 to 70, so x = 12 is 2/60 of the way and ideally about {247, 0, 8}; the
    // wider tolerance takes in the difference from the expected value.
    expectNear(shot.at(12, 40), {241, 0, 14}, "gradient disc, left edge is the from color", 30);
    expectNear(shot.at(68, 40), {14, 0, 241}, "gradient disc, right edge is the to color", 30);
    expectNear(shot.at(40, 40), {128, 0, 128}, "gradient disc, middle is the mix");
    expectNear(shot.at(14, 14), black, "outside the disc");

    expectNear(shot.at(130, 55), {0, 255, 0}, "rotated rect covers its turned long side");
    expectNear(shot.at(148, 40), black, "rotated rect left its unturned long side");
    expectNear(shot.at(140, 40), white, "rotated rect stroke on its edge");

    expectNear(shot.at(40, 110), {255, 255, 0}, "rounded rect centre");
    expectNear(shot.at(12, 110), {255, 255, 0}, "rounded rect side");
    // The corner's arc is centred at (25, 105) with radius 15. This point is about 19.8 away from
    // there, inside the plain rectangle but outside the rounded one.
    expectNear(shot.at(11.5, 90.5), black, "rounded rect cut corner");

    expectNear(shot.at(115, 120), {0, 255, 255}, "polygon arm");
    // The polygon's 40 by 40 box is centred on (130, 110), so this is (14, 34) in its own
    // coordinates. A fan from the first vertex would cover it with the triangle (40, 10), (10,
    // 40), (0, 40), which spans x 8 to 16 at that height.
    expectNear(shot.at(124, 124), black, "polygon notch");

    expectNear(shot.at(40, 175), {255, 0, 0}, "stroked circle fill");
    expectNear(shot.at(60, 175), white, "circle stroke centred on the edge");
    expectNear(shot.at(64.5, 175), black, "outside the circle stroke");

    expectNear(shot.at(130, 175), {255, 128, 0}, "image from the @2x twin");
    expectNear(shot.at(140, 230), {0, 0, 255}, "trimmed frame in the right of its box");
    expectNear(shot.at(118, 230), black, "trimmed frame leaves its box's left empty");

    const Node& label = node(text);
    EXPECT_GT(label.width, 40);
    EXPECT_GT(shot.brightCount(90 - label.width / 2, 262 - label.height / 2, 90 + label.width / 2,
                               262 + label.height / 2),
              40);
    // A strip from 10 units to 1 unit left of the label has to be empty, which shows that the
    // measured width holds the drawn text and that the text is centred on its position.
    EXPECT_EQ(shot.brightCount(90 - label.width / 2 - 10, 262 - label.height / 2 - 10, 90 - label.width / 2 - 1,
                               262 + label.height / 2),
              0);

    expectNear(shot.at(60, 285), black, "invisible hit-testable rect");
    expectNear(shot.at(10, 285), black, "child of an invisible group");
    expectNear(shot.at(150, 285), {128, 128, 128}, "group alpha reaches the child", 4);

    expectNear(shot.at(40, 230), {255, 0, 0}, "additive particles");
    expectNear(shot.at(40, 245), black, "particle size bounds the sprite");
}

TEST_F(SdlRenderTest, AlphaMultipliesDownNestedGroups) {
    const NodeHandle outer = list.createGroup(list.root());
    node(outer).alpha = 0.5;
    const NodeHandle inner = list.createGroup(outer);
    node(inner).alpha = 0.5;
    Node& square = node(list.createRect(inner, 90, 150, 40, 40));
    square.fill = Paint::solid({1, 1, 1, 0.8});
    Screenshot shot(renderToFile("alpha.png"), backend->metrics());
    ASSERT_TRUE(shot.isLoaded());
    // 0.5 * 0.5 * 0.8 is 0.2, and 0.2 * 255 is 51. Leaving out any one factor gives at least 64,
    // outside the tolerance of 3.
    expectNear(shot.at(90, 150), {51, 51, 51}, "0.5 * 0.5 * 0.8 of white", 3);
}

// A window covered by an opaque fill is not cleared: the fill alone must
// replace every pixel of the frame before, in its own colors.
TEST_F(SdlRenderTest, AnOpaqueCoverReplacesTheFrameBefore) {
    auto& sdl = static_cast<SdlBackend&>(*backend);
    sdl.setBackgroundColor({1, 1, 1, 1});
    renderToFile("white.png");
    // The clear color differs from both the earlier white frame and the gradient. The gradient
    // holds no blue, so blue in a pixel betrays either a clear or the old frame.
    sdl.setBackgroundColor({0, 0, 1, 1});
    // Two units past the window's every edge, bars included, from red at
    // its left to green at its right.
    node(list.createRect(list.root(), 90, 150, 184, 324)).fill =
        Paint::gradient({1, 0, 0, 1}, {0, 1, 0, 1}, GradientDirection::right);
    Screenshot shot(renderToFile("covered.png"), backend->metrics());
    ASSERT_TRUE(shot.isLoaded());
    // The gradient starts 2 units left of the window and is 184 wide, so the first pixel is
    // already about 1.2% along: roughly {252, 3, 0}, just within the tolerance of 4.
    expectNear(shot.pixel(0, 0), {255, 0, 0}, "top left corner, in the bar", 4);
    expectNear(shot.pixel(pixelWidth - 1, pixelHeight - 1), {0, 255, 0}, "bottom right corner, in the bar", 4);
    expectNear(shot.at(90, 150), {128, 128, 0}, "the middle", 4);
    int leftOver = 0;  // white from before, or the blue of a clear
    for (int y = 0; y < pixelHeight; ++y)
        for (int x = 0; x < pixelWidth; ++x)
            if (shot.pixel(x, y).b > 8) ++leftOver;
    EXPECT_EQ(leftOver, 0);
}

TEST_F(SdlRenderTest, BackgroundColorFillsTheBars) {
    auto& sdl = static_cast<SdlBackend&>(*backend);
    sdl.setBackgroundColor({0, 0, 1, 1});
    Screenshot shot(renderToFile("background.png"), backend->metrics());
    ASSERT_TRUE(shot.isLoaded());
    expectNear(shot.pixel(0, 0), {0, 0, 255}, "bar");
    expectNear(shot.at(90, 150), {0, 0, 255}, "content");
}

TEST_F(SdlRenderTest, ALandscapeWindowDrawsBeyondItsColumnAtTheColumnsScale) {
    // 640x360: a 202-pixel column from x = 219, scale 202 / 180, content y 150 on pixel row 180.
    backend.reset();  // one SDL session at a time
    // The reset above has to be a separate step: a plain assignment would create the new backend
    // before destroying the old one.
    backend = createSdlBackend(SdlBackendOptions::offscreen(640, 360, contentWidth, contentHeight));
    backend->setBackgroundColor({0, 0, 1, 1});
    const ContentMetrics& metrics = backend->metrics();
    // The column is centred: (640 - 202) / 2 = 219. The rect from -100 to 90 units then runs from
    // about pixel 106.8 to 320, hence the samples at 104 and 110, and at 318 and 323. Content y
    // 250 falls on row 292.
    ASSERT_EQ(metrics.screenArea, (PixelArea{219, 0, 202, 360}));
    // From 100 units left of the column to 90 units into it.
    node(list.createRect(list.root(), -5, 150, 190, 40)).fill = Paint::solid({1, 1, 1, 1});
    // The screen's whole width, bars included.
    node(list.createRect(list.root(), metrics.screenX(0.5), 250, metrics.screenWidth, 20)).fill =
        Paint::solid({1, 1, 1, 1});
    Screenshot shot(renderToFile("landscape.png"), metrics);
    ASSERT_TRUE(shot.isLoaded());
    ASSERT_EQ(shot.width(), 640);
    const Rgb white{255, 255, 255};
    const Rgb bar{0, 0, 255};
    expectNear(shot.pixel(104, 180), bar, "bar beyond the rect");
    expectNear(shot.pixel(110, 180), white, "rect in the left bar");
    expectNear(shot.pixel(218, 180), white, "bar's last pixel");
    expectNear(shot.pixel(219, 180), white, "column's first pixel");
    expectNear(shot.pixel(318, 180), white, "rect inside the column");
    expectNear(shot.pixel(323, 180), bar, "column beyond the rect");
    expectNear(shot.pixel(0, 292), white, "screen's left edge");
    expectNear(shot.pixel(639, 292), white, "screen's right edge");
}

// Every free stretch of address space, taken until the holder goes: what
// is loaded meanwhile lands somewhere new.
class AddressSpaceHolder {
public:
    AddressSpaceHolder() {
        // Tries up to four mappings at each size from 256 MiB halved down to 4 KiB, a little under
        // 2 GiB in all. Large ones go first and small ones fill the gaps left over; a size that no
        // longer fits is skipped. PROT_NONE and MAP_NORESERVE keep this to address space without
        // memory behind it, and a stray call into a held stretch faults.
        for (std::size_t size = std::size_t{256} << 20; size >= 4096; size /= 2)
            for (int k = 0; k < 4; ++k)
                if (void* taken = mmap(nullptr, size, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
                    taken != MAP_FAILED)
                    stretches.push_back({taken, size});
    }
    ~AddressSpaceHolder() {
        for (auto [start, size] : stretches) munmap(start, size);
    }
    // A copy would unmap the same ranges a second time, possibly after something else had been
    // placed there.
    AddressSpaceHolder(const AddressSpaceHolder&) = delete;
    AddressSpaceHolder& operator=(const AddressSpaceHolder&) = delete;

private:
    std::vector<std::pair<void*, std::size_t>> stretches;
};

// Video shut down and started again in one process loads the graphics
// driver anew: presenting must wait through the driver of its own renderer.
TEST_F(SdlRenderTest, PresentingAfterVideoRestartsWaitsOnTheNewDriver) {
    node(list.createRect(list.root(), 90, 150, 40, 40)).fill = Paint::solid({1, 1, 1, 1});
    renderToFile("first.png");
    backend.reset();
    // Must come after the reset, which frees the old driver's addresses, and before the new
    // backend is created, so that the driver can't return to the same place and hide a stale
    // pointer.
    const AddressSpaceHolder whereTheDriverWas;
    backend = createSdlBackend(
        SdlBackendOptions::offscreen(pixelWidth, pixelHeight, contentWidth, contentHeight, assetDir.string()));
    Screenshot shot(renderToFile("again.png"), backend->metrics());
    ASSERT_TRUE(shot.isLoaded());
    expectNear(shot.at(90, 150), {255, 255, 255}, "drawn after the restart");
}

TEST_F(SdlRenderTest, MissingSheetDrawsNothing) {
    const SheetInfo missing{"nowhere", {tinyFrames, 8, 4}, {}};
    ImageSheetHandle sheet = backend->loadSheet(missing);
    // A failed load still gives a usable handle, with a null texture, so callers can create nodes
    // from it without a special case.
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->texture, nullptr);
    expectSheetDrawsNothing(sheet, "missing image");
}

// A sheet whose file is there but cannot be decoded draws nothing.
TEST_F(SdlRenderTest, UndecodableSheetDrawsNothing) {
    std::FILE* file = std::fopen((assetDir / "image" / "broken.png").c_str(), "wb");
    ASSERT_NE(file, nullptr);
    std::fputs("not a picture", file);
    std::fclose(file);
    const SheetInfo broken{"broken", {tinyFrames, 8, 4}, {}};
    expectSheetDrawsNothing(backend->loadSheet(broken), "undecodable image");
}

// A FIFO at the name would block the game for ever, a link or device take
// the picture elsewhere: each is refused and left as it was.
TEST_F(SdlRenderTest, AScreenshotGoesOnlyToANewOrRegularFile) {
    const std::filesystem::path fifo = assetDir / "fifo.png";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::filesystem::path link = assetDir / "link.png";
    std::filesystem::create_symlink(assetDir / "elsewhere.png", link);
    const std::filesystem::path old = assetDir / "old.png";
    std::FILE* file = std::fopen(old.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    std::fputs("an older picture", file);
    std::fclose(file);
    // One rendered frame serves all the saves below; nothing is presented in between.
    backend->render(list);

    EXPECT_EQ(backend->saveScreenshot(fifo.string()), "not a regular file");
    EXPECT_EQ(backend->saveScreenshot(link.string()), "not a regular file");
    EXPECT_EQ(backend->saveScreenshot("/dev/full"), "not a regular file");
    EXPECT_EQ(backend->saveScreenshot(assetDir.string()), "not a regular file");
    EXPECT_EQ(backend->saveScreenshot((assetDir / "no-such-folder" / "shot.png").string()), "No such file or directory");
    // symlink_status looks at the name itself without following a link. The next check does
    // follow: the link's target was missing before, and a save through the link would have created
    // it.
    EXPECT_TRUE(std::filesystem::is_fifo(std::filesystem::symlink_status(fifo)));
    EXPECT_FALSE(std::filesystem::exists(assetDir / "elsewhere.png"));

    EXPECT_EQ(backend->saveScreenshot(old.string()), "");
    // The old file held plain text, so decoding it proves the content was replaced.
    // SDL_FreeSurface accepts null, so the test can go on to look for leftover temporary files.
    SDL_Surface* picture = IMG_Load(old.c_str());
    EXPECT_NE(picture, nullptr) << "not replaced by a picture";
    SDL_FreeSurface(picture);
    for (const auto& entry : std::filesystem::directory_iterator(assetDir))
        EXPECT_EQ(entry.path().filename().string().find(".tmp-"), std::string::npos) << entry.path();
}

// Each scene loads its own sheets and frees them as it goes; once the frames
// that drew a sheet are presented, the driver must free its copy too, or
// every scene change leaves its sheets behind.
TEST_F(SdlRenderTest, ASheetDrawnAndDroppedLeavesNothingBehind) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer keeps freed memory aside, and not in the heap measured";
#endif
    constexpr int side = 512;
    writeSolidPng(assetDir / "image" / "big.png", side, side, {{{255, 255, 255, 255}, {0, 0, 255, 255}}});
    constexpr std::array<SheetFrame, 1> bigFrames{{{0, 0, side, side}}};
    const SheetInfo bigSheet{"big", {bigFrames, side, side}, {}};
    const auto drawOneScene = [&] {
        // The test keeps no sheet handle of its own; only the node is given one. The node is
        // removed and swept after present, once the frame that drew it has been handed over.
        const NodeHandle image = list.createImage(list.root(), backend->loadSheet(bigSheet), 1);
        node(image).x = 90;
        node(image).y = 150;
        backend->render(list);
        backend->present();
        list.remove(image);
        list.sweep();
    };
    // The first ten scenes let buffers and caches that are made once reach their size before the
    // baseline is read.
    for (int scene = 0; scene < 10; ++scene) drawOneScene();
    const std::size_t settled = heapBytesInUse();
    for (int scene = 0; scene < 100; ++scene) drawOneScene();  // a megabyte each
    // 512 * 512 * 4 bytes is 1 MiB, so a hundred sheets left behind would add about 100 MiB; 16
    // MiB of slack absorbs ordinary heap noise.
    EXPECT_LT(heapBytesInUse(), settled + (std::size_t{16} << 20));
}

// A round particle texture is drawn on a tighter shape than its square; any
// other keeps the whole square.
TEST_F(SdlRenderTest, ParticlesShowTheirWholeTexture) {
    writeDiscPng(assetDir / "image" / "disc.png", 32);
    struct Case {
        const char* texture;
        // At size 60, 0.45 is 27 units from the centre, within the square's 30. The disc's radius
        // is 0.4: (-0.1, -0.3) is about 0.32 out and inside it, (0.45, 0.45) about 0.64 out and
        // clear.
        double dx, dy;  // from the particle's centre, in sizes
        Rgb expected;
        const char* what;
    };
    const std::array cases{
        Case{"image/dot.png", 0.45, 0.45, {255, 255, 255}, "a square texture keeps its corners"},
        Case{"image/dot.png", -0.45, -0.45, {255, 255, 255}, "a square texture keeps its opposite corner"},
        Case{"image/disc.png", -0.2, 0.0, {255, 0, 0}, "a round texture's left half"},
        Case{"image/disc.png", 0.2, 0.0, {0, 255, 0}, "a round texture's right half"},
        Case{"image/disc.png", -0.1, -0.3, {255, 0, 0}, "a round texture's top edge"},
        Case{"image/disc.png", 0.45, 0.45, {0, 0, 0}, "a round texture's clear corner"},
    };
    constexpr double size = 60;
    for (const Case& each : cases) {
        EmitterParams one;
        one.textureFileName = each.texture;
        one.maxParticles = 1;
        one.particleLifespan = 1.0;
        one.startParticleSize = one.finishParticleSize = size;
        // White at start and finish leaves the texture's own colors untinted.
        one.startColorRed = one.startColorGreen = one.startColorBlue = one.startColorAlpha = 1.0;
        one.finishColorRed = one.finishColorGreen = one.finishColorBlue = one.finishColorAlpha = 1.0;
        one.blendFuncDestination = 1;
        Random random(3);
        const NodeHandle emitter = list.createEmitter(list.root(), one, random, 90, 150);
        for (int step = 0; step < 2; ++step) node(emitter).emitter->update(600);
        ASSERT_EQ(node(emitter).emitter->particles().size(), 1u);
        Screenshot shot(renderToFile("particle.png"), backend->metrics());
        ASSERT_TRUE(shot.isLoaded());
        expectNear(shot.at(90 + each.dx * size, 150 + each.dy * size), each.expected, each.what, 40);
        // Additive particles from an earlier case would add their light to the next sample at the
        // same place.
        list.remove(emitter);
    }
}

}  // namespace
}  // namespace engine
