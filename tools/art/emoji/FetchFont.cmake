# Fetches the pinned color emoji font package with npm into a cache folder,
# checks its checksum and licences, and copies the font to FONT_OUT.
# Inputs: NPM, PACKAGE, VERSION, SHA256, CACHE_DIR, FONT_OUT.
set(archive "${CACHE_DIR}/${PACKAGE}-${VERSION}.tgz")

if(EXISTS "${archive}")
  file(SHA256 "${archive}" actual)
  if(NOT actual STREQUAL SHA256)
    file(REMOVE "${archive}")
  endif()
endif()

if(NOT EXISTS "${archive}")
  file(MAKE_DIRECTORY "${CACHE_DIR}")
  message(STATUS "Fetching ${PACKAGE}@${VERSION} from the npm registry (once; kept in ${CACHE_DIR})")
  execute_process(
    COMMAND "${NPM}" pack "${PACKAGE}@${VERSION}" --pack-destination "${CACHE_DIR}" --cache "${CACHE_DIR}/npm"
            --loglevel=error --fetch-retries=1
    RESULT_VARIABLE result OUTPUT_QUIET ERROR_VARIABLE npm_error)
  if(NOT result EQUAL 0 OR NOT EXISTS "${archive}")
    message(FATAL_ERROR "npm could not fetch ${PACKAGE}@${VERSION}:\n${npm_error}")
  endif()
endif()

file(SHA256 "${archive}" actual)
if(NOT actual STREQUAL SHA256)
  file(REMOVE "${archive}")
  message(FATAL_ERROR "${archive} has sha256 ${actual}, expected ${SHA256}")
endif()

set(unpacked "${CACHE_DIR}/${PACKAGE}-${VERSION}")
file(REMOVE_RECURSE "${unpacked}")
file(ARCHIVE_EXTRACT INPUT "${archive}" DESTINATION "${unpacked}")
file(READ "${unpacked}/package/LICENSE" licence)
foreach(required "SIL OPEN FONT LICENSE" "Version 1.1" "CC-BY-4.0" "Creative Commons Attribution 4.0")
  string(FIND "${licence}" "${required}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the licence of ${PACKAGE} no longer names \"${required}\"")
  endif()
endforeach()
file(COPY_FILE "${unpacked}/package/twemoji.woff2" "${FONT_OUT}")
