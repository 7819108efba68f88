#!/bin/sh
# Prints the performance figures of a build at a phone's 1080x1920, headless:
# frame costs against the fill floor, where the busiest frame's time goes,
# update time, and the whole process's start and memory against the stack's
# own floor. The machine is often shared, so every figure is a median of
# several runs, and the ratios are taken between runs made side by side;
# compare two builds run one after the other, not against numbers taken
# another day.
#
#   scripts/perf-figures.sh [BUILD_DIR] [PLAY_MINUTES]
#
# BUILD_DIR (default build) is configured with the benchmarks on and the
# programs measured are built first; PLAY_MINUTES of game time (default 10)
# are played for the memory in play. Needs jq and /usr/bin/time
# (scripts/install-deps.sh installs them).
set -eu

cd "$(dirname "$0")/.."
build=${1:-build}
minutes=${2:-10}
runs=7
for tool in jq /usr/bin/time; do
    command -v "$tool" >/dev/null || { echo "perf-figures: $tool is missing; run scripts/install-deps.sh" >&2; exit 2; }
done
cmake -S . -B "$build" -DBLIPBASH_BENCH=ON >/dev/null
cmake --build "$build" -j"${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" --target blipbash blipbash_bench blipbash_floor blipbash_soak >/dev/null
game="$build/blipbash"
bench="$build/bench/blipbash_bench"
floor="$build/bench/blipbash_floor"
soak="$build/blipbash_soak"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# Frame benchmarks twice: with Mesa's own threads for the wall-clock time,
# and with the rasterizer on the benchmark's thread (LP_NUM_THREADS=0), so
# that its CPU time is the whole cost of a frame.
# Repetitions of different benchmarks are interleaved, so a change of the
# machine's load moves the floor and the frames alike.
frames='^(floorFrame|fullFrame|playFrame)/'
"$bench" --benchmark_filter="$frames" --benchmark_enable_random_interleaving=true \
    --benchmark_format=json >"$work/wall.json" 2>/dev/null
LP_NUM_THREADS=0 "$bench" --benchmark_filter="$frames|^(playLayers|updateOnly|playUpdate)/" \
    --benchmark_enable_random_interleaving=true --benchmark_format=json >"$work/cpu.json" 2>/dev/null
# The median of a benchmark, in milliseconds: `ms FILE NAME real_time|cpu_time`.
ms() {
    jq -r --arg name "$2" --arg field "$3" '.benchmarks[] |
        select(.aggregate_name == "median" and (.run_name | sub("/(min_time|min_warmup_time|repeats):.*$"; "")) == $name) |
        .[$field] * (if .time_unit == "us" then 0.001 elif .time_unit == "ns" then 0.000001 else 1 end)' "$1"
}
floorCpu=$(ms "$work/cpu.json" floorFrame cpu_time)
printf '| frame (median of 7) | wall ms | CPU ms, LP_NUM_THREADS=0 | CPU / floor | goal |\n|---|---|---|---|---|\n'
for name in floorFrame playFrame/arenaA playFrame/arenaB playFrame/arenaC playFrame/tutorial fullFrame; do
    wall=$(ms "$work/wall.json" "$name" real_time)
    cpu=$(ms "$work/cpu.json" "$name" cpu_time)
    goal='<= 1.5'
    [ "$name" = floorFrame ] && goal='1'
    awk -v name="$name" -v wall="$wall" -v cpu="$cpu" -v floor="$floorCpu" -v goal="$goal" \
        'BEGIN { printf "| %s | %.1f | %.1f | %.2f | %s |\n", name, wall, cpu, cpu / floor, goal }'
done
printf '| update alone (test scene, play screen) | | %.3f, %.3f | | < 0.2 ms |\n\n' \
    "$(ms "$work/cpu.json" updateOnly cpu_time)" "$(ms "$work/cpu.json" playUpdate/arenaA cpu_time)"

# The busiest arena A frame, layer by layer: each layer's own cost is what
# it adds to the frame drawn up to the layer before.
printf '| layer of the arena A frame | CPU ms up to it | its own CPU ms |\n|---|---|---|\n'
before=0
for layer in clear discs stars board target dial hud; do
    upTo=$(ms "$work/cpu.json" "playLayers/$layer" cpu_time)
    awk -v layer="$layer" -v upTo="$upTo" -v before="$before" \
        'BEGIN { printf "| %s | %.1f | %+.1f |\n", layer, upTo, upTo - before }'
    before=$upTo
done
echo

# The whole process, run in turn with the stack's floor: the game to a saved
# first screenshot, the floor to its third cleared frame saved. Each pair
# gives one ratio of wall time, CPU time and peak memory; the medians are
# printed.
for run in $(seq "$runs"); do
    dir="$work/start$run"
    /usr/bin/time -f '%e %U %S %M' -o "$dir.floor" "$floor" "$work/floor.png"
    /usr/bin/time -f '%e %U %S %M' -o "$dir.game" "$game" --headless --size 1080x1920 --trace --data-dir "$dir/data" \
        --cloud-dir "$dir/cloud" --screenshot "$work/first.png" --at 0 2>"$dir.trace"
    sed -n 's/^first frame \([0-9]*\) ms$/\1/p' "$dir.trace" >>"$work/first-ms"
    # game wall, CPU, KiB, then the floor's
    cat "$dir.game" "$dir.floor" | awk '{ printf "%s %s %s ", $1, $2 + $3, $4 } END { print "" }' >>"$work/pairs"
done
pairMedian() { awk -v expression="$1" 'BEGIN { split(expression, part, "/") }
    { print (part[2] ? $part[1] / $part[2] : $part[1]) }' "$work/pairs" | median; }

# Peak memory over minutes of restless play (the soak player's MB are MiB).
"$soak" --binary "$game" --minutes "$minutes" --size 1080x1920 >"$work/soak.txt"
playMib=$(sed -n 's/^soak: resident memory .* peak \([0-9]*\) MB.*/\1/p' "$work/soak.txt")

awk -v gameWall="$(pairMedian 1)" -v floorWall="$(pairMedian 4)" -v wallRatio="$(pairMedian 1/4)" -v cpuRatio="$(pairMedian 2/5)" \
    -v gameKib="$(pairMedian 3)" -v floorKib="$(pairMedian 6)" -v memoryRatio="$(pairMedian 3/6)" -v playMib="$playMib" \
    -v minutes="$minutes" -v firstMs="$(median <"$work/first-ms")" 'BEGIN {
    printf "| whole process against the floor (median of 7 pairs) | measured | goal |\n|---|---|---|\n"
    printf "| start to a saved first screenshot, wall | %.0f / %.0f ms = %.2f (CPU %.2f) | <= 1.3 |\n",
        gameWall * 1000, floorWall * 1000, wallRatio, cpuRatio
    printf "| peak memory at start | %.0f / %.0f MiB = %.2f | <= 1.1 |\n", gameKib / 1024, floorKib / 1024, memoryRatio
    printf "| peak memory in %g minutes of play | %d / %.0f MiB = %.2f | <= 1.3 |\n", minutes, playMib,
        floorKib / 1024, playMib * 1024 / floorKib
    printf "| start to first frame (the game trace) | %d ms | <= 150 ms |\n", firstMs
}'
