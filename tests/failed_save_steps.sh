#!/bin/sh
# A run whose saves cannot reach the disk must say so and fail: failed_save_steps.sh CASE GAME.
set -u
case_name="$1"
game="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy

fail() { echo "$case_name: $*" >&2; exit 1; }

case "$case_name" in
full-disk)
  # No file may grow past 0 bytes, as on a full disk; root is bound by it too.
  # Standard error goes through a pipe, since a file could not hold it either.
  err=$( (ulimit -f 0; trap '' XFSZ; echo "wait 1000" |
    "$game" --headless --seed 3 --data-dir "$work/data" --cloud-dir "$work/cloud" --script - 2>&1 >/dev/null
    echo "exit $?") )
  echo "$err" | grep -q "^exit 0$" && fail "exits 0"
  echo "$err" | grep -q "^blipbash: cannot save gameData.json: File too large$" || fail "no line on standard error: $err" ;;
data-dir-proc)
  echo "wait 1000" | "$game" --headless --data-dir /proc --cloud-dir "$work/cloud" --script - >/dev/null 2>"$work/err"
  status=$?
  [ "$status" -ne 0 ] || fail "exits 0"
  grep -q "cannot write in '/proc'" "$work/err" || fail "no line on standard error: $(cat "$work/err")" ;;
record-stuck)
  # An immutable record can be neither renamed nor replaced, so a damaged one
  # cannot be kept aside; chattr needs root and a file system that has the flag.
  mkdir -p "$work/data"
  printf '{"inGameAnalyticsTotalGamePlayed": 4' >"$work/data/gameData.json"
  chattr +i "$work/data/gameData.json" 2>/dev/null || exit 77
  trap 'chattr -i "$work/data/gameData.json"; rm -rf "$work"' EXIT
  err=$( (echo "wait 1000" |
    "$game" --headless --data-dir "$work/data" --cloud-dir "$work/cloud" --script - 2>&1 >/dev/null
    echo "exit $?") )
  echo "$err" | grep -q "^exit 1$" || fail "does not exit 1: $err"
  echo "$err" | grep -q "^blipbash: cannot save gameData.json: damaged, cannot move it$" || fail "no line on standard error: $err"
  [ "$(cat "$work/data/gameData.json")" = '{"inGameAnalyticsTotalGamePlayed": 4' ] || fail "the record was written over" ;;
*) fail "unknown case" ;;
esac
