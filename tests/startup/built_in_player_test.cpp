/*
 * Feeds text dumps to findTargetInDump and checks the number and place it returns. A dump lists
 * objects with a name and two coordinates, may name a target, and closes with an end line; the
 * answer is the object whose name equals the target number, or an empty optional.
 */
#include "game/startup/BuiltInPlayer.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

struct DumpCase {
    const char* what;
    const char* dump;
    bool isFound;
    int number;
    double x;
    double y;
};

class TargetInDump : public ::testing::TestWithParam<DumpCase> {};

TEST_P(TargetInDump, IsTheObjectNamedByTheTargetNumber) {
    const DumpCase& c = GetParam();
    std::istringstream dump(c.dump);
    const std::optional<game::DumpedTarget> spot = game::findTargetInDump(dump);
    ASSERT_EQ(spot.has_value(), c.isFound) << c.what;
    if (spot) {
        EXPECT_EQ(spot->number, c.number) << c.what;
        EXPECT_DOUBLE_EQ(spot->x, c.x) << c.what;
        EXPECT_DOUBLE_EQ(spot->y, c.y) << c.what;
    }
}

// In the fourth row reading stops at the first end line, so object 4 and its target in the
// following dump go unseen. In the last row the bare "object 9" is passed over and the complete
// line supplies 0.4 and 0.6.
INSTANTIATE_TEST_SUITE_P(
    Dumps, TargetInDump,
    ::testing::Values(
        DumpCase{"target after its object", "object 147 0.2 0.54\nobject 65 0.69 0.55\ntarget 65\nend\n", true, 65, 0.69, 0.55},
        DumpCase{"the target is not among the objects shown",
                 "object pauseButton 0.9 0.05\nobject 12 0.3 0.4\ntarget 7\nend\n", false, 0, 0, 0},
        DumpCase{"off a play screen there is no target", "object playButton 0.5 0.6\nend\n", false, 0, 0, 0},
        DumpCase{"only this dump counts, not the next one",
                 "object 3 0.1 0.1\nend\nobject 4 0.5 0.5\ntarget 4\nend\n", false, 0, 0, 0},
        DumpCase{"an object line without its place is skipped", "object 9\nobject 9 0.4 0.6\ntarget 9\nend\n", true,
                 9, 0.4, 0.6}));

}  // namespace
