/*
 * Holds the name, packed size, full artwork size and drawn flag of each screen sheet frame as
 * compile-time data. Each row is one frame and stands alone, and the table has no lookup of its
 * own, so a reader walks the rows and picks by sheet and frame together. Rows of one sheet stand
 * side by side with frames counting up from 1, and the sheets follow in alphabetical order.
 */
#pragma once

#include <array>
#include <string_view>

namespace screentest {

// Every frame of the fourteen screen sheets as the game's sheet tables give
// it. An empty name is a frame the tables leave unnamed; untrimmed 0 x 0 is
// a frame that is its whole artwork.
struct ScreenFrameRow {
    // Part of the key, because a name alone is not unique across the table: lifeGem appears in
    // gameOverScreen at 63 x 63, in playScreenExtras at 110 x 110 and in scoreboardButton at 41 x
    // 41. The views here and in the name field point at string literals, which live as long as the
    // program, so rows can be copied freely.
    std::string_view sheet;
    // Counts from 1 within its sheet and starts again at the next one, so it is not an index into
    // the table. It does not follow digits in the name either: pickerWheelSlice6 is frame 4. Sheet
    // and frame together identify a row even where the name is empty.
    int frame;
    // Two frames of one sheet can both be empty here, as consent 3 and 4 are, so a search by name
    // has to pass over empty names or it would stop at the first of them.
    std::string_view name;
    // The packed size, after any transparent border has been trimmed away. Where an untrimmed size
    // is given, neither side of the packed size exceeds it. The four sizes are adjacent ints
    // filled by position, so two values swapped in a row still compile.
    int width;
    int height;
    // To get the full artwork size, take this pair when it is not zero and the packed pair
    // otherwise. For example, consentSettingsDef is packed at 158 x 158 with 160 x 160 here, while
    // consentSettingsOver is packed at 160 x 160 with zeros here, so both states of the button are
    // 160 x 160 and line up. Comparing packed sizes alone would make them look 2 pixels apart.
    int untrimmedWidth;
    // Zero exactly when the untrimmed width is zero, so testing one of the two is enough. A trim
    // may touch one axis only: playButtonA1Def is 198 x 200 out of 200 x 200, losing width but no
    // height.
    int untrimmedHeight;
    // Cannot be worked out from the name. Every unnamed row has false, but so do some named ones,
    // such as musicCreditButtonDef and the lifeGem of gameOverScreen, while the lifeGem rows of
    // the other two sheets have true. A new row therefore needs its own value.
    bool isDrawn;
};

// The element type and the length are both deduced from the initializer, so adding a row needs no
// count to be changed, but each row must spell out ScreenFrameRow because a bare brace list gives
// nothing to deduce from. Being inline, the table is one object shared by all the sources that
// include it, and being constexpr, it can be checked at compile time.
inline constexpr std::array screenFrameTable{
    ScreenFrameRow{"congratScreen", 1, "1f389", 192, 184, 200, 200, true},
    ScreenFrameRow{"consent", 1, "consentSettingsDef", 158, 158, 160, 160, true},
    ScreenFrameRow{"consent", 2, "consentSettingsOver", 160, 160, 0, 0, true},
    ScreenFrameRow{"consent", 3, "", 158, 158, 160, 160, false},
    ScreenFrameRow{"consent", 4, "", 160, 160, 0, 0, false},
    ScreenFrameRow{"consent", 5, "privacyPolicyDef", 158, 158, 160, 160, true},
    ScreenFrameRow{"consent", 6, "privacyPolicyOver", 160, 160, 0, 0, true},
    ScreenFrameRow{"consent", 7, "termsDef", 158, 158, 160, 160, true},
    ScreenFrameRow{"consent", 8, "termsOver", 160, 160, 0, 0, true},
    ScreenFrameRow{"creditButtons", 1, "artworkLogoDef", 380, 91, 380, 95, true},
    ScreenFrameRow{"creditButtons", 2, "artworkLogoOver", 380, 91, 380, 95, true},
    ScreenFrameRow{"creditButtons", 3, "musicCreditButtonDef", 160, 160, 0, 0, false},
    ScreenFrameRow{"creditButtons", 4, "musicCreditButtonOver", 160, 160, 0, 0, false},
    ScreenFrameRow{"developedBySplash", 1, "Tannvik-logo", 681, 135, 685, 137, true},
    ScreenFrameRow{"firstGamePlay", 1, "handEmoji", 150, 150, 160, 160, true},
    ScreenFrameRow{"firstGamePlay", 2, "target circle", 255, 257, 265, 265, true},
    ScreenFrameRow{"gameOverScreen", 1, "1f917", 80, 80, 0, 0, true},
    ScreenFrameRow{"gameOverScreen", 2, "lifeGem", 63, 63, 0, 0, false},
    ScreenFrameRow{"gameOverScreen", 3, "oops", 396, 118, 400, 129, true},
    ScreenFrameRow{"gameOverScreen", 4, "reviveDef", 236, 190, 240, 240, true},
    ScreenFrameRow{"gameOverScreen", 5, "reviveOver", 228, 192, 240, 240, true},
    ScreenFrameRow{"gameOverScreen", 6, "shareButtonDef", 145, 145, 0, 0, true},
    ScreenFrameRow{"gameOverScreen", 7, "shareButtonOver", 145, 145, 0, 0, true},
    ScreenFrameRow{"mainMenu", 1, "mainTitle", 548, 208, 550, 220, true},
    ScreenFrameRow{"mainMenu", 2, "playButtonADef", 294, 296, 300, 300, true},
    ScreenFrameRow{"mainMenu", 3, "playButtonBDef", 294, 296, 300, 300, true},
    ScreenFrameRow{"mainMenu", 4, "playButtonCDef", 294, 296, 300, 300, true},
    ScreenFrameRow{"mainMenu", 5, "playButtonOver", 228, 230, 300, 300, true},
    ScreenFrameRow{"mainMenu", 6, "rewardedAdsDef", 130, 130, 0, 0, true},
    ScreenFrameRow{"mainMenu", 7, "rewardedAdsOver", 130, 130, 0, 0, true},
    ScreenFrameRow{"mainMenu", 8, "scoreboardButtonDef", 130, 130, 0, 0, true},
    ScreenFrameRow{"mainMenu", 9, "scoreboardButtonOver", 130, 130, 0, 0, true},
    ScreenFrameRow{"mainMenu", 10, "settingsButtonDef", 130, 130, 0, 0, true},
    ScreenFrameRow{"mainMenu", 11, "settingsButtonOver", 130, 130, 0, 0, true},
    ScreenFrameRow{"mainMenu", 12, "tutorialButtonDef", 130, 130, 0, 0, true},
    ScreenFrameRow{"mainMenu", 13, "tutorialButtonOver", 130, 130, 0, 0, true},
    ScreenFrameRow{"overlayButtons", 1, "cancelButtonDef", 223, 223, 225, 225, true},
    ScreenFrameRow{"overlayButtons", 2, "cancelButtonOver", 223, 223, 225, 225, true},
    ScreenFrameRow{"overlayButtons", 3, "menuButtonDef", 223, 223, 225, 225, true},
    ScreenFrameRow{"overlayButtons", 4, "menuButtonOver", 223, 223, 225, 225, true},
    ScreenFrameRow{"overlayButtons", 5, "replayButtonDef", 223, 223, 225, 225, true},
    ScreenFrameRow{"overlayButtons", 6, "replayButtonOver", 223, 223, 225, 225, true},
    ScreenFrameRow{"pickerWheel", 1, "pickerWheelSlice1", 75, 74, 0, 0, true},
    ScreenFrameRow{"pickerWheel", 2, "pickerWheelSlice2", 548, 56, 550, 73, true},
    ScreenFrameRow{"pickerWheel", 3, "pickerWheelSlice3", 56, 548, 74, 550, true},
    ScreenFrameRow{"pickerWheel", 4, "pickerWheelSlice6", 498, 43, 500, 45, true},
    ScreenFrameRow{"playButtons", 1, "playButtonA1Def", 198, 200, 200, 200, true},
    ScreenFrameRow{"playButtons", 2, "playButtonA2Def", 198, 200, 200, 200, true},
    ScreenFrameRow{"playButtons", 3, "playButtonA3Def", 198, 200, 200, 200, true},
    ScreenFrameRow{"playButtons", 4, "playButtonB1Def", 198, 200, 200, 200, true},
    ScreenFrameRow{"playButtons", 5, "playButtonB2Def", 198, 200, 200, 200, true},
    ScreenFrameRow{"playButtons", 6, "playButtonC1Def", 198, 200, 200, 200, true},
    ScreenFrameRow{"playButtons", 7, "playButtonOver", 154, 156, 200, 200, true},
    ScreenFrameRow{"playScreenExtras", 1, "lifeGem", 110, 110, 0, 0, true},
    ScreenFrameRow{"playScreenExtras", 2, "magnifying glass", 316, 334, 340, 340, true},
    ScreenFrameRow{"scoreboardButton", 1, "1f44f", 39, 41, 41, 41, true},
    ScreenFrameRow{"scoreboardButton", 2, "1f60e", 41, 41, 0, 0, false},
    ScreenFrameRow{"scoreboardButton", 3, "1f64c", 41, 41, 0, 0, true},
    ScreenFrameRow{"scoreboardButton", 4, "1f596", 39, 41, 41, 41, true},
    ScreenFrameRow{"scoreboardButton", 5, "1f917", 41, 41, 0, 0, true},
    ScreenFrameRow{"scoreboardButton", 6, "1f918", 29, 41, 41, 41, true},
    ScreenFrameRow{"scoreboardButton", 7, "270c", 29, 41, 41, 41, true},
    ScreenFrameRow{"scoreboardButton", 8, "achievementsDef", 86, 126, 130, 130, true},
    ScreenFrameRow{"scoreboardButton", 9, "achievementsOver", 102, 128, 130, 130, true},
    ScreenFrameRow{"scoreboardButton", 10, "gpgsLoggedIn", 126, 90, 130, 130, true},
    ScreenFrameRow{"scoreboardButton", 11, "gpgsLoggedOut", 126, 90, 130, 130, true},
    ScreenFrameRow{"scoreboardButton", 12, "leaderboardsDef", 124, 100, 130, 130, true},
    ScreenFrameRow{"scoreboardButton", 13, "leaderboardsOver", 130, 100, 130, 130, true},
    ScreenFrameRow{"scoreboardButton", 14, "lifeGem", 41, 41, 0, 0, true},
    ScreenFrameRow{"settingsButton", 1, "accountDef", 158, 158, 160, 160, true},
    ScreenFrameRow{"settingsButton", 2, "accountOver", 160, 160, 0, 0, true},
    ScreenFrameRow{"settingsButton", 3, "cloudDownloadDef", 158, 158, 160, 160, true},
    ScreenFrameRow{"settingsButton", 4, "cloudDownloadOver", 160, 160, 0, 0, true},
    ScreenFrameRow{"settingsButton", 5, "cloudUploadDef", 158, 158, 160, 160, true},
    ScreenFrameRow{"settingsButton", 6, "cloudUploadOver", 160, 160, 0, 0, true},
    ScreenFrameRow{"settingsButton", 7, "creditsButtonDef", 158, 158, 160, 160, true},
    ScreenFrameRow{"settingsButton", 8, "creditsButtonOver", 160, 160, 0, 0, true},
    ScreenFrameRow{"settingsButton", 9, "fbDef", 130, 130, 0, 0, true},
    ScreenFrameRow{"settingsButton", 10, "fbOver", 130, 130, 0, 0, true},
    ScreenFrameRow{"settingsButton", 11, "instagramDef", 130, 130, 0, 0, true},
    ScreenFrameRow{"settingsButton", 12, "instagramOver", 130, 130, 0, 0, true},
    ScreenFrameRow{"settingsButton", 13, "languageButtonDef", 158, 158, 160, 160, true},
    ScreenFrameRow{"settingsButton", 14, "languageButtonOver", 160, 160, 0, 0, true},
    ScreenFrameRow{"settingsButton", 15, "", 158, 158, 160, 160, false},
    ScreenFrameRow{"settingsButton", 16, "", 160, 160, 0, 0, false},
    ScreenFrameRow{"settingsButton", 17, "lightOff", 158, 158, 160, 160, true},
    ScreenFrameRow{"settingsButton", 18, "lightOn", 158, 158, 160, 160, true},
    ScreenFrameRow{"settingsButton", 19, "messengerDef", 130, 130, 0, 0, true},
    ScreenFrameRow{"settingsButton", 20, "messengerOver", 130, 130, 0, 0, true},
    ScreenFrameRow{"settingsButton", 21, "moreAppsButtonDef", 160, 160, 0, 0, true},
    ScreenFrameRow{"settingsButton", 22, "moreAppsButtonOver", 160, 160, 0, 0, true},
    ScreenFrameRow{"settingsButton", 23, "rateButtonDef", 158, 158, 160, 160, true},
    ScreenFrameRow{"settingsButton", 24, "rateButtonOver", 160, 160, 0, 0, true},
    ScreenFrameRow{"settingsButton", 25, "TannvikLogoDef", 158, 158, 160, 160, true},
    ScreenFrameRow{"settingsButton", 26, "TannvikLogoOver", 160, 160, 0, 0, true},
    ScreenFrameRow{"settingsButton", 27, "shopButtonDef", 158, 158, 160, 160, true},
    ScreenFrameRow{"settingsButton", 28, "shopButtonOver", 160, 160, 0, 0, true},
    ScreenFrameRow{"settingsButton", 29, "soundOffButtonDef", 158, 158, 160, 160, true},
    ScreenFrameRow{"settingsButton", 30, "soundOnButtonDef", 158, 158, 160, 160, true},
    ScreenFrameRow{"settingsButton", 31, "twitterDef", 130, 130, 0, 0, true},
    ScreenFrameRow{"settingsButton", 32, "twitterOver", 130, 130, 0, 0, true},
    ScreenFrameRow{"settingsButton", 33, "youtubeDef", 130, 130, 0, 0, true},
    ScreenFrameRow{"settingsButton", 34, "youtubeOver", 130, 130, 0, 0, true},
    ScreenFrameRow{"star", 1, "star", 25, 25, 0, 0, true},
};

}  // namespace screentest
