/*
 * Checks a JsonStore against real files in a temporary folder, along with the free function
 * engine::decode. Most tests save through the store or plant raw bytes behind its back, then
 * compare what load returns with what lies on disk. A load ends as decoded, missing or
 * undecodable, and the tests tell these apart. Failed saves take a further path: the listener
 * hears of them, and the value stays in memory, where load finds it until a later save succeeds.
 * The tests on decode need no store and cover error positions, nesting depth, long input and
 * repeated keys.
 */
#include "engine/store/JsonStore.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "engine/store/AtomicFile.h"
#include "engine/store/RegularFile.h"
#include "tests/support/TempFolder.h"
#include "tests/support/ReadFileText.h"

namespace {

namespace fs = std::filesystem;
using engine::Json;

// The store works one level below the temporary folder, so a name such as "../outside.json" still
// lands inside the sandbox, where a test can look for it and cleanup reaches it.
class JsonStoreTest : public ::testing::Test {
protected:
    void SetUp() override { fs::create_directories(folder); }

    // Writes the bytes as given, past the store's own checks. The unnamed stream is destroyed at
    // the end of the statement, so the file is flushed and closed before the caller goes on.
    void writeRaw(const std::string& name, const std::string& text) const {
        std::ofstream(folder / name, std::ios::binary) << text;
    }
    std::string readRaw(const std::string& name) const { return testing_support::readFileText(folder / name); }

    testing_support::TempFolder temp;
    // Members are initialised in the order they are declared: sandbox needs temp, and folder needs
    // sandbox, so these three lines cannot change places.
    fs::path sandbox = temp.path();
    fs::path folder = sandbox / "private";
};

TEST_F(JsonStoreTest, SavedJsonLoadsBackEqualWithKeyOrderAndWholeNumbers) {
    engine::JsonStore store(folder);
    // The keys are out of alphabetical order on purpose, and the values mix whole, negative and
    // fractional numbers, text beyond ASCII, a list, a nested object and null.
    Json value = {{"zebra", 1}, {"apple", -7}, {"mid", 2.5}, {"text", "caf\u00e9 \U0001F600"},
                  {"list", {1, 2, 3}}, {"nested", {{"flag", true}, {"none", nullptr}}}};

    ASSERT_TRUE(store.save("record.json", value));
    engine::LoadResult loaded = store.load("record.json");

    ASSERT_TRUE(loaded.isDecoded());
    EXPECT_EQ(loaded.value, value);
    // Equality alone would not show a lost order as plainly: a sorted object would begin with
    // "apple".
    EXPECT_EQ(loaded.value.begin().key(), "zebra");
    // The JSON library compares 1 and 1.0 as equal, so the number's type is checked apart from its
    // value.
    EXPECT_TRUE(loaded.value["zebra"].is_number_integer());
    // Looks at the bytes themselves: one key to a line, indented by four spaces.
    EXPECT_NE(readRaw("record.json").find("\n    \"apple\": -7,"), std::string::npos);
}

TEST_F(JsonStoreTest, AbsentFileIsMissingNotAnError) {
    engine::JsonStore store(folder);
    EXPECT_TRUE(store.load("absent.json").isMissing());
}

TEST_F(JsonStoreTest, SaveMakesTheFolderWhenItIsMissing) {
    // Two levels are absent here, so making only the last one would not be enough.
    engine::JsonStore store(folder / "not" / "yet");
    ASSERT_TRUE(store.save("a.json", Json{{"k", 1}}));
    EXPECT_EQ(store.load("a.json").value, (Json{{"k", 1}}));
}

TEST_F(JsonStoreTest, CrashBetweenWriteAndRenameLeavesTheOldFileWhole) {
    engine::JsonStore store(folder);
    Json oldValue = {{"score", 12}, {"gems", 20}};
    ASSERT_TRUE(store.save("gameData.json", oldValue));

    // The process dies after the temp file is written and before the rename.
    std::error_code error;
    // Runs only the first half of a save by calling its helper directly. The text breaks off
    // inside a key, so a load that picked up this file by mistake could not return the old value.
    const std::optional<fs::path> leftOver = engine::writeTempBeside(folder / "gameData.json", R"({"score": 99, "ge)", error);
    ASSERT_TRUE(leftOver.has_value()) << error.message();

    EXPECT_EQ(store.load("gameData.json").value, oldValue);
    Json newValue = {{"score", 99}};
    ASSERT_TRUE(store.save("gameData.json", newValue));
    EXPECT_EQ(store.load("gameData.json").value, newValue);
    // The leftover is still there with its own bytes, so the second save neither reused its name
    // nor renamed it into place.
    EXPECT_EQ(testing_support::readFileText(*leftOver), R"({"score": 99, "ge)");
}

TEST_F(JsonStoreTest, FailedSaveReturnsFalseAndKeepsTheOldFile) {
    engine::JsonStore store(folder);
    Json oldValue = {{"score", 12}};
    ASSERT_TRUE(store.save("gameData.json", oldValue));
    // A folder with something in it cannot be renamed over.
    fs::create_directories(folder / "scores.json" / "blocker");

    EXPECT_FALSE(store.save("scores.json", Json{{"score", 99}}));
    EXPECT_EQ(store.load("gameData.json").value, oldValue);
    // The two entries are gameData.json and the folder named scores.json; a third would be the
    // temp file of the failed save.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 2) << "a temp file was left";
}

// The folder is gone and a file sits in its place, as a full disk or a
// folder that cannot be written would fail a save.
TEST_F(JsonStoreTest, AFailedSaveIsToldAndItsValueKeptUntilASaveReachesTheDisk) {
    engine::JsonStore store(folder);
    std::vector<std::string> told;
    store.setFailedSaveListener([&](std::string_view name, const std::string& reason) {
        told.push_back(std::string(name) + ": " + reason);
    });
    ASSERT_TRUE(store.save("gameData.json", Json{{"score", 1}}));
    // Moving the folder away keeps the file holding score 1 intact, ready to be put back later in
    // the test.
    fs::rename(folder, sandbox / "away");
    std::ofstream(folder) << "in the folder's place";

    EXPECT_FALSE(store.save("gameData.json", Json{{"score", 2}}));
    ASSERT_EQ(told.size(), 1u);
    // Searching backwards from index 0 can match only at the very start, so this is a test for the
    // prefix.
    EXPECT_EQ(told[0].rfind("gameData.json: ", 0), 0u) << told[0];
    EXPECT_TRUE(store.hasUnsavedFiles());
    // Nothing can be read below a path that is now a plain file, so the 2 comes from the value the
    // store kept in memory.
    EXPECT_EQ(store.load("gameData.json").value, (Json{{"score", 2}}));

    // Once the folder is back, the disk holds score 1 while memory holds score 2. The kept value
    // has to win, or the player's later progress would seem to vanish.
    fs::remove(folder);
    fs::rename(sandbox / "away", folder);
    EXPECT_EQ(store.load("gameData.json").value, (Json{{"score", 2}}));  // not the older file
    ASSERT_TRUE(store.save("gameData.json", Json{{"score", 3}}));
    EXPECT_FALSE(store.hasUnsavedFiles());
    // Reads the file without the store, since load could also answer from a kept value and hide a
    // save that never reached the disk.
    EXPECT_EQ(engine::decode(readRaw("gameData.json")).value, (Json{{"score", 3}}));
    EXPECT_EQ(told.size(), 1u);
}

// A file the store writes is one its own load reads back.
TEST_F(JsonStoreTest, AValueTooLargeIndentedIsSavedCompactAndOneTooLargeEvenSoIsNotSaved) {
    engine::JsonStore store(folder);
    std::vector<std::string> told;
    store.setFailedSaveListener([&](std::string_view name, const std::string&) { told.emplace_back(name); });
    // Compact, each zero takes two bytes with its comma, about 6 MB in all. Indented, each sits on
    // its own line behind eight spaces, about 11 bytes, so roughly 33 MB: over the bound one way
    // and under it the other.
    const Json manyCounts = {{"counts", std::vector<int>(3000000, 0)}};
    ASSERT_GT(engine::dumpIndented(manyCounts).size(), engine::largestReadableFile);

    ASSERT_TRUE(store.save("gameData.json", manyCounts));
    EXPECT_LE(fs::file_size(folder / "gameData.json"), engine::largestReadableFile);
    EXPECT_EQ(store.load("gameData.json").value, manyCounts);

    // The text alone is as long as the bound, so the key, quotes and braces push even the compact
    // form past it.
    EXPECT_FALSE(store.save("gameData.json", Json{{"text", std::string(engine::largestReadableFile, 'x')}}));
    EXPECT_EQ(told, std::vector<std::string>{"gameData.json"});
    // The refused value must not have touched the file, which still holds the counts from the save
    // before.
    EXPECT_EQ(engine::decode(readRaw("gameData.json")).value, manyCounts);
}

TEST_F(JsonStoreTest, ALostSaveIsToldAndLeavesTheRunWithUnsavedFiles) {
    engine::JsonStore store(folder);
    std::vector<std::string> told;
    store.setFailedSaveListener([&](std::string_view name, const std::string& reason) {
        told.push_back(std::string(name) + ": " + reason);
    });

    store.reportLostSave("gameData.json", "why");
    // Unlike a failed save, a lost one is not made good by a later success under the same name:
    // the flag checked below stays set.
    ASSERT_TRUE(store.save("gameData.json", Json::object()));

    EXPECT_EQ(told, std::vector<std::string>{"gameData.json: why"});
    EXPECT_TRUE(store.hasUnsavedFiles());
}

TEST_F(JsonStoreTest, ALinkThatLeadsNowhereOrToItselfExists) {
    engine::JsonStore store(folder);
    // A relative target is resolved from the link's own folder, so this link points at itself.
    // Following it can only end in an error, which is why exists has to look at the entry and not
    // at its target.
    fs::create_symlink("gameData.json", folder / "gameData.json");
    fs::create_symlink("absent", folder / "dangling");
    EXPECT_TRUE(store.exists("gameData.json"));
    EXPECT_TRUE(store.exists("dangling"));
    EXPECT_FALSE(store.exists("absent"));
}

// A link planted at the name an earlier version always used for its temp
// file: the save must neither follow it nor fail.
TEST_F(JsonStoreTest, SaveNeverWritesThroughALinkBesideTheFile) {
    engine::JsonStore store(folder);
    // The name climbs out of the store's folder, so the file lands in the sandbox beside it.
    writeRaw("../outside.json", "outside bytes");
    fs::create_symlink(sandbox / "outside.json", folder / "gameData.json.tmp");

    ASSERT_TRUE(store.save("gameData.json", Json{{"score", 7}}));
    EXPECT_EQ(store.load("gameData.json").value, (Json{{"score", 7}}));
    EXPECT_EQ(testing_support::readFileText(sandbox / "outside.json"), "outside bytes");
    EXPECT_TRUE(fs::is_symlink(folder / "gameData.json.tmp"));
}

TEST_F(JsonStoreTest, UndecodableFileGivesPositionAndMessage) {
    // Positions count bytes from 1 and name the last byte of the token that failed. In the first
    // case the stray brace is byte 9; in the third, "b" spans bytes 14 to 16, giving 16. Input
    // that ends too soon gives one past its length: 12 bytes give 13, and empty text gives 1. Zero
    // means the position is unknown.
    struct Case {
        std::string text;
        std::size_t position;
        std::string messagePart;
    };
    const Case cases[] = {
        {R"({"a": 1,})", 9, "unexpected '}'"},
        {"{\"score\": 12", 13, "unexpected end of input"},
        {"{\n  \"a\": 1\n  \"b\": 2\n}", 16, "unexpected string literal"},
        {"", 1, "unexpected end of input"},
        // Refused where the decoder cannot say where: they used to escape as exceptions.
        {R"({"inGameAnalyticsTotalLifeGems": 1e400})", 0, "number overflow"},
        {"{\"a\": " + std::string(100000, '[') + std::string(100000, ']') + "}", 0, "nesting deeper than 512"},
    };
    engine::JsonStore store(folder);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        writeRaw("bad.json", c.text);
        engine::LoadResult loaded = store.load("bad.json");
        ASSERT_TRUE(loaded.isUndecodable());
        EXPECT_EQ(loaded.error.position, c.position);
        EXPECT_NE(loaded.error.message.find(c.messagePart), std::string::npos) << loaded.error.message;
    }
}

// A record is a few kilobytes: a bigger file is refused before it fills memory.
TEST_F(JsonStoreTest, AFileBeyondTheBoundIsRefusedEvenWhenItDecodes) {
    engine::JsonStore store(folder);
    // The text is well-formed JSON, so only its size can be the reason for the refusal. The
    // padding fills the bound and the characters around it go beyond.
    writeRaw("gameData.json", R"({"padding": ")" + std::string(engine::largestReadableFile, 'x') + R"("})");
    const engine::LoadResult loaded = store.load("gameData.json");
    ASSERT_TRUE(loaded.isUndecodable());
    EXPECT_EQ(loaded.error.message, "larger than 16 MB");
}

TEST_F(JsonStoreTest, DecodeGivesTheValueOrWhereItFailed) {
    // Five bytes and no closing bracket, so the failure is reported at 6, just past the end.
    engine::DecodeResult decoded = engine::decode("[1, 2");
    ASSERT_FALSE(decoded.value.has_value());
    EXPECT_EQ(decoded.error.position, 6u);
    EXPECT_EQ(engine::decode("[1, 2]").value, (Json{1, 2}));
    // The limit is inclusive: 512 levels decode, and the one bracket added around them below makes
    // 513, which is refused.
    const std::string deepestAllowed = std::string(512, '[') + std::string(512, ']');
    EXPECT_TRUE(engine::decode(deepestAllowed).value.has_value());
    EXPECT_FALSE(engine::decode("[" + deepestAllowed + "]").value.has_value());
}

// Builds {"extra": [{"k":0},{"k":1},...,last]}. A comma follows each object, so last has to be a
// JSON value of its own; an empty one would leave a trailing comma.
std::string recordWithObjects(int count, const std::string& last) {
    std::string text = R"({"extra": [)";
    for (int k = 0; k < count; ++k) text += R"({"k":)" + std::to_string(k) + "},";
    return text + last + "]}";
}

TEST_F(JsonStoreTest, ALongArrayOfObjectsDecodesWholeAndDeepNestingInItIsStillRefused) {
    // Long enough to take minutes where the decoder's time grows with the square of the length.
    constexpr int count = 300000;
    const engine::DecodeResult decoded = engine::decode(recordWithObjects(count, "0"));
    ASSERT_TRUE(decoded.value.has_value());
    // The objects plus the closing "0" that was passed as the last element.
    ASSERT_EQ(decoded.value->at("extra").size(), count + 1u);
    EXPECT_EQ(decoded.value->at("extra").at(count - 1).at("k"), count - 1);

    // The 600 brackets come after a long run of shallow objects, so this also shows that depth is
    // still being counted that late in the array.
    const engine::DecodeResult deep = engine::decode(recordWithObjects(count, std::string(600, '[') + std::string(600, ']')));
    ASSERT_FALSE(deep.value.has_value());
    EXPECT_EQ(deep.error.message, "nesting deeper than 512");
}

// A cloud folder's slot list of 200,000 slots: minutes where each new key
// is looked up among all the keys before it.
TEST_F(JsonStoreTest, AnObjectOfManyKeysDecodesWholeAndARepeatedKeyKeepsItsFirstPlace) {
    constexpr int count = 200000;
    std::string text = "{";
    for (int k = 0; k < count; ++k) text += "\"slot" + std::to_string(k) + "\":" + std::to_string(k) + ",";
    // The loop leaves a trailing comma, and the repeated key goes after it. The size stays at
    // 200,000 because slot5 is already present.
    const engine::DecodeResult decoded = engine::decode(text + R"("slot5":"last"})");
    ASSERT_TRUE(decoded.value.has_value());
    ASSERT_EQ(decoded.value->size(), static_cast<std::size_t>(count));
    EXPECT_EQ(std::next(decoded.value->begin(), 5).key(), "slot5");
    EXPECT_EQ(decoded.value->at("slot5"), "last");
    // The last entry is still slot199999, so the repeat changed the value in place and was not
    // moved to the end.
    EXPECT_EQ(std::prev(decoded.value->end())->get<int>(), count - 1);

    // The same rule on a small scale and inside a nested object: b goes from 1 to 3 to 4 and x
    // from a list to 5, yet both stay ahead of the keys that followed them.
    const engine::DecodeResult small = engine::decode(R"({"b": 1, "a": {"x": [2], "y": 0, "x": 5}, "b": 3, "b": 4})");
    ASSERT_TRUE(small.value.has_value());
    EXPECT_EQ(small.value->dump(), R"({"b":4,"a":{"x":5,"y":0}})");
}

TEST_F(JsonStoreTest, NamesThatCouldLeaveTheFolderAreRefused) {
    engine::JsonStore store(folder);
    writeRaw("kept.json", "{}");
    // With this folder in place, writing sub/inner.json would succeed on disk, so the refusal has
    // to come from the name itself.
    fs::create_directories(folder / "sub");
    // The explicit length of 9 keeps the zero byte and what follows it; built from the bare
    // literal, the string would end after "nul". The name "a..b" stays inside the folder, but is
    // refused as well.
    const std::vector<std::string> names{"",        ".",    "..", "../escape.json", "sub/inner.json", "sub\\inner.json",
                                         "/abs.json", "a..b", std::string("nul\0.json", 9)};
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(store.save(name, Json::object()));
        EXPECT_TRUE(store.load(name).isMissing());
        EXPECT_FALSE(store.remove(name));
        // Here the source is a good name and only the target is bad, so the target has to be
        // checked too.
        EXPECT_FALSE(store.moveAside("kept.json", name));
        EXPECT_FALSE(store.exists(name));
    }
    EXPECT_FALSE(fs::exists(sandbox / "escape.json"));
    EXPECT_FALSE(fs::exists(folder / "sub" / "inner.json"));
    EXPECT_TRUE(fs::exists(folder / "kept.json"));
}

TEST_F(JsonStoreTest, RemoveDeletesOnlyAnExistingFile) {
    engine::JsonStore store(folder);
    writeRaw("old.json", "{}");
    EXPECT_TRUE(store.remove("old.json"));
    EXPECT_FALSE(store.exists("old.json"));
    EXPECT_FALSE(store.remove("old.json"));
}

TEST_F(JsonStoreTest, MoveAsideKeepsTheBytesAndNeverOverwrites) {
    engine::JsonStore store(folder);
    // These bytes are not valid JSON: a file is moved as it is, without being decoded.
    writeRaw("gameData.json", "{broken");
    writeRaw("taken", "first");

    EXPECT_FALSE(store.moveAside("gameData.json", "taken"));
    EXPECT_EQ(readRaw("taken"), "first");
    ASSERT_TRUE(store.moveAside("gameData.json", "gameData.json.aside"));
    EXPECT_FALSE(store.exists("gameData.json"));
    EXPECT_EQ(readRaw("gameData.json.aside"), "{broken");
}

}  // namespace
