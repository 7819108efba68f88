#!/bin/sh
# Installs what is missing, builds with warnings as errors and runs every
# test, then runs them again under AddressSanitizer and UndefinedBehaviorSanitizer.
set -e
cd "$(dirname "$0")"
sh scripts/install-deps.sh
jobs="$(nproc)"
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy

# Its own folder: ./play.sh keeps build/ with the game's flags.
cmake -S . -B build-test -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBLIPBASH_WERROR=ON -DBLIPBASH_TESTS=ON -DBLIPBASH_BENCH=ON >/dev/null
cmake --build build-test -j"$jobs"
ctest --test-dir build-test --output-on-failure -j"$jobs"
# Once more as one process, beside the sanitizer build: ctest gives each case
# a process of its own, which hides what one case leaves to the next.
build-test/tests/blipbash_tests --gtest_brief=1 >build-test/one-process.log 2>&1 &
oneProcess=$!

cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DBLIPBASH_WERROR=ON -DBLIPBASH_SANITIZE=ON \
  -DBLIPBASH_TESTS=ON -DBLIPBASH_BENCH=OFF >/dev/null
cmake --build build-sanitize -j"$jobs" --target blipbash_tests blipbash
wait "$oneProcess" || { cat build-test/one-process.log; echo "the tests failed as one process" >&2; exit 1; }
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 LSAN_OPTIONS="suppressions=$(pwd)/tests/lsan.supp:print_suppressions=0" \
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build-sanitize --output-on-failure -j"$jobs"

# A minute of game time played through the script pipe by the soak player, under the sanitizers.
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 LSAN_OPTIONS="suppressions=$(pwd)/tests/lsan.supp:print_suppressions=0" \
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  build-test/blipbash_soak --binary build-sanitize/blipbash --minutes 1

# A link, FIFO, folder or device in place of each file of the data and cloud folders, briefly.
build-test/blipbash_hostile --binary build-test/blipbash --seconds 2 --jobs "$jobs"

# Resident memory must level off over many scene changes; sanitizers keep their own heap, so the plain build.
build-test/blipbash_soak --binary build-test/blipbash --scene-changes 11000 --size 540x960 \
  --record tools/soak/unlocked.json --check-memory

# libFuzzer targets: a clang build of their own, each run from its seeds for a few seconds.
cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DBLIPBASH_FUZZ=ON -DBLIPBASH_TESTS=OFF -DBLIPBASH_BENCH=OFF >/dev/null
cmake --build build-fuzz -j"$jobs" --target blipbash_fuzz
sh tests/fuzz/run.sh build-fuzz 5
