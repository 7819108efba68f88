/*
 * Gives each scene one constant whose text equals its identifier, so registration and routing
 * compare the same strings. The constants are inline, so the files including them share one
 * definition.
 */
#pragma once

// The name of every scene: the registry, the back-key routes, the scene
// changes and analytics all use these, so a name is typed once.
namespace game::sceneNames {

inline constexpr char developedByScreen[] = "developedByScreen";
inline constexpr char consentPopUpScreen[] = "consentPopUpScreen";
inline constexpr char menuScreen[] = "menuScreen";
inline constexpr char settingsScreen[] = "settingsScreen";
inline constexpr char myAccountScreen[] = "myAccountScreen";
inline constexpr char creditScreen[] = "creditScreen";
inline constexpr char languageSelectorScreen[] = "languageSelectorScreen";
inline constexpr char scoreboardScreen[] = "scoreboardScreen";
inline constexpr char tutorialScreen[] = "tutorialScreen";
// Shown over a play screen as an overlay by the back key, not entered with gotoScene.
inline constexpr char overlayScreen[] = "overlayScreen";
inline constexpr char gameOverScreen[] = "gameOverScreen";
inline constexpr char congratScreen[] = "congratScreen";
// Spelled with an "s" that congratScreen lacks. The two are separate scenes: the back key leaves
// this one for the menu but is swallowed on the other.
inline constexpr char congratsFastyScreen[] = "congratsFastyScreen";

inline constexpr char playScreenA1[] = "playScreenA1";
inline constexpr char playScreenA2[] = "playScreenA2";
inline constexpr char playScreenA3[] = "playScreenA3";
inline constexpr char playScreenA[] = "playScreenA";
inline constexpr char playScreenB1[] = "playScreenB1";
inline constexpr char playScreenB2[] = "playScreenB2";
inline constexpr char playScreenB[] = "playScreenB";
inline constexpr char playScreenC1[] = "playScreenC1";
inline constexpr char playScreenC[] = "playScreenC";

}  // namespace game::sceneNames
