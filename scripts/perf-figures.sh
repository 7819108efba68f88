#!/bin/sh
# Prints the performance figures of a build at a phone's 1080x1920, headless:
# frame costs against the fill floor, update time, start to first frame and
# peak resident memory. The machine is often shared, so every figure is a
# median of several runs; compare two builds run one after the other, not
# against numbers taken another day.
#
#   scripts/perf-figures.sh [BUILD_DIR] [PLAY_MINUTES]
#
# BUILD_DIR defaults to build (configured with -DBLIPBASH_BENCH=ON);
# PLAY_MINUTES of game time (default 10) are played for the memory in play.
set -eu

build=${1:-build}
minutes=${2:-10}
runs=7
game="$build/blipbash"
bench="$build/bench/blipbash_bench"
soak="$build/blipbash_soak"
for tool in "$game" "$bench" "$soak"; do
    [ -x "$tool" ] || { echo "perf-figures: $tool is missing; build $build with -DBLIPBASH_BENCH=ON" >&2; exit 2; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# Benchmark medians, in milliseconds.
"$bench" --benchmark_filter='^(floorFrame|fullFrame|updateOnly|playFrame/arenaA|playUpdate/arenaA)/' \
    --benchmark_format=json >"$work/bench.json" 2>/dev/null
ms() {
    jq -r --arg name "$1" '.benchmarks[] | select(.aggregate_name == "median" and (.run_name | split("/repeats")[0]) == $name) |
        .real_time * (if .time_unit == "us" then 0.001 elif .time_unit == "ns" then 0.000001 else 1 end)' "$work/bench.json"
}
floor=$(ms floorFrame)
full=$(ms fullFrame)
play=$(ms playFrame/arenaA)
update=$(ms updateOnly)
playUpdate=$(ms playUpdate/arenaA)

# Start to the first frame drawn, as the game traces it, and the whole
# process's peak memory by then; the screenshot makes it stop there.
for run in $(seq "$runs"); do
    dir="$work/start$run"
    /usr/bin/time -f 'rss %M' -o "$dir.time" "$game" --headless --size 1080x1920 --trace --data-dir "$dir/data" \
        --cloud-dir "$dir/cloud" --screenshot "$work/first.png" --at 0 2>"$dir.trace"
    sed -n 's/^first frame \([0-9]*\) ms$/\1/p' "$dir.trace" >>"$work/first-ms"
    sed -n 's/^rss //p' "$dir.time" >>"$work/first-kb"
done
firstMs=$(median <"$work/first-ms")
firstMb=$(median <"$work/first-kb" | awk '{ printf "%.0f", $1 / 1024 }')

# Peak memory over minutes of restless play.
"$soak" --binary "$game" --minutes "$minutes" --size 1080x1920 >"$work/soak.txt"
playMb=$(sed -n 's/^soak: resident memory .* peak \([0-9]*\) MB.*/\1/p' "$work/soak.txt")

awk -v floor="$floor" -v full="$full" -v play="$play" -v update="$update" -v playUpdate="$playUpdate" \
    -v firstMs="$firstMs" -v firstMb="$firstMb" -v playMb="$playMb" -v minutes="$minutes" 'BEGIN {
    printf "| figure | measured | goal |\n|---|---|---|\n"
    printf "| play frame / fill floor | %.2f / %.2f ms = %.2f | <= 1.5 |\n", play, floor, play / floor
    printf "| busy test scene / fill floor | %.2f / %.2f ms = %.2f | <= 1.5 |\n", full, floor, full / floor
    printf "| update alone (test scene, play screen) | %.3f, %.3f ms | < 0.2 ms |\n", update, playUpdate
    printf "| start to first frame (median of 7) | %d ms | <= 150 ms |\n", firstMs
    printf "| peak resident memory at the first frame | %d MB | <= 100 MB |\n", firstMb
    printf "| peak resident memory in %g minutes of play | %d MB | <= 160 MB |\n", minutes, playMb
}'
