# Fixed settings of the build: keys, identifiers and addresses live here,
# not in the code, so a release can change them without touching a source.
set(BLIPBASH_AD_APP_KEY "000000000000000000000000000000000000000000000000" CACHE STRING "Ad network application key (48 lower-case hex digits)")
set(BLIPBASH_ASSET_DIR "${CMAKE_BINARY_DIR}/assets" CACHE PATH "Where the art step writes the images and sounds")
# The six leaderboards the full arenas share. The achievements' identifiers
# stand in their one table, game/play/Achievements.h, where an arena adds its own.
set(BLIPBASH_LEADERBOARD_HIGHEST_SCORE "leaderboard.highestScore" CACHE STRING "Leaderboard identifier")
set(BLIPBASH_LEADERBOARD_TOTAL_EMOJI_SAVED "leaderboard.totalEmojiSaved" CACHE STRING "Leaderboard identifier")
set(BLIPBASH_LEADERBOARD_HIGHEST_EMOJI_SAVED "leaderboard.highestEmojiSaved" CACHE STRING "Leaderboard identifier")
set(BLIPBASH_LEADERBOARD_AVERAGE_REACTION_TIME "leaderboard.averageReactionTime" CACHE STRING "Leaderboard identifier")
set(BLIPBASH_LEADERBOARD_AVERAGE_EMOJI_SAVED_PER_GAME "leaderboard.averageEmojiSavedPerGame" CACHE STRING "Leaderboard identifier")
set(BLIPBASH_LEADERBOARD_AVERAGE_SCORE_PER_GAME "leaderboard.averageScorePerGame" CACHE STRING "Leaderboard identifier")

# Web pages the screens open, and the app store the build is made for.
set(BLIPBASH_TARGET_STORE "google" CACHE STRING "Target app store: google, or another store's name")
set(BLIPBASH_URL_PRIVACY_POLICY "https://tannvik.example/privacy-policy" CACHE STRING "Maker's privacy policy")
set(BLIPBASH_URL_TERMS "https://tannvik.example/terms" CACHE STRING "Maker's terms")
set(BLIPBASH_URL_AD_PARTNER_PRIVACY "https://ads-partner.example/privacy" CACHE STRING "Ad partner's privacy page")
set(BLIPBASH_URL_MEASUREMENT_PARTNER_PRIVACY "https://measurement-partner.example/privacy" CACHE STRING "Measurement partner's privacy page")
set(BLIPBASH_URL_MAKER_SITE "https://tannvik.example/" CACHE STRING "Maker's web site")
set(BLIPBASH_URL_DEVELOPER_STORE_PAGE "https://store.example/developer/tannvik" CACHE STRING "Maker's developer page in the Google store")
set(BLIPBASH_URL_ORVEL "https://tannvik.example/orvel" CACHE STRING "Page of the maker's other product")
set(BLIPBASH_URL_FACEBOOK "https://facebook.example/tannvik" CACHE STRING "Maker's Facebook page")
set(BLIPBASH_URL_MESSENGER "https://messenger.example/tannvik" CACHE STRING "Maker's Messenger page")
set(BLIPBASH_URL_TWITTER "https://twitter.example/tannvik" CACHE STRING "Maker's Twitter page")
set(BLIPBASH_URL_YOUTUBE "https://youtube.example/tannvik" CACHE STRING "Maker's YouTube page")
set(BLIPBASH_URL_INSTAGRAM "https://instagram.example/tannvik" CACHE STRING "Maker's Instagram page")
set(BLIPBASH_URL_GAME_PAGE "https://tannvik.example/blipbash" CACHE STRING "The game's page on the maker's site")
set(BLIPBASH_URL_EMOJI_ARTWORK "https://emoji-artwork.example/" CACHE STRING "Emoji artwork provider's site")

configure_file(${CMAKE_CURRENT_LIST_DIR}/BuildSettings.h.in ${CMAKE_BINARY_DIR}/generated/BuildSettings.h @ONLY)
# The running version, stored in the record and shown on the menu, is the project's.
configure_file(${CMAKE_CURRENT_LIST_DIR}/GameVersion.h.in ${CMAKE_BINARY_DIR}/generated/GameVersion.h @ONLY)
add_library(blipbash_settings INTERFACE)
target_include_directories(blipbash_settings INTERFACE ${CMAKE_BINARY_DIR}/generated)
