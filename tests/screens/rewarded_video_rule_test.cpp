/*
 * Checks the rule for the rewarded video button as a table: with consent, a loaded video and none
 * shown it is enabled, and turning any one of the three round disables it.
 */
#include "game/screens/RewardedVideoRule.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(RewardedVideoButton, EnabledOnlyWithConsentAVideoAndNoRewardYet) {
    struct Case {
        bool consent;
        bool loaded;
        bool shown;
        bool enabled;
    };
    const Case cases[] = {{true, true, false, true},  {false, true, false, false},
                          {true, false, false, false}, {true, true, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.consent) + std::to_string(c.loaded) + std::to_string(c.shown));
        EXPECT_EQ(game::isRewardedVideoButtonEnabled(c.consent, c.loaded, c.shown), c.enabled);
    }
}

}  // namespace
