# Fixed settings of the build: keys, identifiers and addresses live here,
# not in the code, so a release can change them without touching a source.
set(BLIPBASH_AD_APP_KEY "000000000000000000000000000000000000000000000000" CACHE STRING "Ad network application key (48 lower-case hex digits)")
set(BLIPBASH_ASSET_DIR "${CMAKE_BINARY_DIR}/assets" CACHE PATH "Where the art step writes the images and sounds")

configure_file(${CMAKE_CURRENT_LIST_DIR}/BuildSettings.h.in ${CMAKE_BINARY_DIR}/generated/BuildSettings.h @ONLY)
add_library(blipbash_settings INTERFACE)
target_include_directories(blipbash_settings INTERFACE ${CMAKE_BINARY_DIR}/generated)
