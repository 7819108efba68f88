/*
 * Compares the record built for a new player with a golden file, and checks that the date and
 * version passed in end up under their keys.
 */
#include "game/record/RecordDefaults.h"

#include "tests/support/ReadFileText.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string readFixture(const std::string& name) {
    return testing_support::readFileText(std::string(BLIPBASH_TEST_DATA_DIR) + "/record/" + name);
}

TEST(RecordDefaults, NewRecordMatchesTheGoldenFileKeyForKeyInOrder) {
    const std::string golden = readFixture("defaults.json");
    ASSERT_FALSE(golden.empty());

    game::GameRecord record = game::buildDefaultRecord("05-03-2021", "3.1.1");

    // Comparing text instead of parsed JSON also pins key order and indentation; the newline is
    // added because dumpIndented does not end with one.
    EXPECT_EQ(engine::dumpIndented(record.json()) + "\n", golden);
    EXPECT_EQ(record.json().size(), 52u);
}

TEST(RecordDefaults, DatesAreTodayAndTheVersionIsTheRunningOne) {
    game::GameRecord record = game::buildDefaultRecord("31-12-2024", "3.2.0");
    EXPECT_EQ(record.get(game::keys::consentDataAppodealDate), "31-12-2024");
    EXPECT_EQ(record.get(game::keys::consentDataGoogleAnalyticsDate), "31-12-2024");
    EXPECT_EQ(record.get(game::keys::gameSettingsVersion), "3.2.0");
}

}  // namespace
