#!/bin/sh
# Runs every fuzz target of a fuzz build from its seeds.
#   sh tests/fuzz/run.sh BUILD_DIR SECONDS          each target for SECONDS
#   sh tests/fuzz/run.sh BUILD_DIR runs N [JOBS]    each target for N inputs, over JOBS processes
# New inputs go to BUILD_DIR/fuzz-corpus, never into the seeds in the repo.
# Stops at the first crash, hang or sanitizer report, printing it.
set -e
cd "$(dirname "$0")/../.."
root="$(pwd)"
build="$root/$1"
if [ "$2" = runs ]; then
  jobs="${4:-1}"
  limit="-runs=$(( $3 / jobs ))"
  [ "$jobs" -gt 1 ] && limit="$limit -jobs=$jobs -workers=$jobs"
else
  limit="-max_total_time=$2"
  jobs=1
fi
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
for binary in "$build"/tests/fuzz/*_fuzz; do
  name="$(basename "$binary" _fuzz)"
  work="$build/fuzz-corpus/$name"
  log="$build/fuzz-$name.log"
  mkdir -p "$work"
  # With several jobs each writes fuzz-N.log into the folder it runs in.
  rm -f "$build"/tests/fuzz/fuzz-*.log
  # shellcheck disable=SC2086
  if ! (cd "$build/tests/fuzz" && "$binary" $limit -max_len=4096 -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
        -artifact_prefix="$build/fuzz-$name-" "$work" "$root/tests/fuzz/corpus/$name") >"$log" 2>&1; then
    cat "$build"/tests/fuzz/fuzz-*.log 2>/dev/null | tail -40
    tail -40 "$log"
    echo "fuzz target $name failed; the input is in $build/fuzz-$name-*" >&2
    exit 1
  fi
  if [ "$jobs" -gt 1 ]; then
    runs=$(cat "$build"/tests/fuzz/fuzz-*.log | sed -n 's/^stat::number_of_executed_units: *//p' | awk '{s += $1} END {print s}')
  else
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
  fi
  echo "fuzz $name: $runs inputs, no finding"
done
