#!/bin/sh
# What a newcomer runs first, each in fresh folders: newcomer_steps.sh CASE GAME.
set -u
case_name="$1"
game="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
folders="--data-dir $work/data --cloud-dir $work/cloud"

fail() { echo "$case_name: $*" >&2; exit 1; }

case "$case_name" in
help)
  for flag in --help -h; do
    "$game" "$flag" >"$work/out" 2>&1 || fail "$flag exits $?"
    grep -q -- "--demo DIR" "$work/out" || fail "$flag does not list --demo"
  done ;;
wrong-option)
  "$game" --fly >/dev/null 2>&1
  status=$?
  [ "$status" -eq 2 ] || fail "exits $status, not 2" ;;
control-bytes)
  # A value holding a terminal's escape sequence is shown escaped, never sent to the terminal.
  bad="$(printf 'x\033[2J')"
  for arguments in "--bogus$bad" "--size 1$bad" "--seed $bad" "--at $bad" "--scene $bad" "--script $bad" \
    "--data-dir /proc/$bad" "--cloud-dir /proc/$bad" "--screenshot $work/$bad/shot.png --at 10" "--demo /proc/$bad"; do
    # shellcheck disable=SC2086
    "$game" --headless $folders $arguments >/dev/null 2>"$work/err" && fail "$arguments exits 0"
    grep -q "$(printf '\033')" "$work/err" && fail "$arguments: a raw escape on standard error"
    grep -qF 'x\x1b[2J' "$work/err" || fail "$arguments: not told: $(cat "$work/err")"
  done ;;
headless)
  # shellcheck disable=SC2086
  "$game" --headless --seed 3 $folders --screenshot "$work/shot.png" --at 1500 || fail "exits $?"
  [ -s "$work/shot.png" ] || fail "no screenshot" ;;
demo)
  # shellcheck disable=SC2086
  "$game" --demo "$work/shots" --seed 3 $folders >"$work/out" || fail "exits $?"
  [ "$(ls "$work/shots" | wc -l)" -eq 3 ] || fail "not three screenshots: $(ls "$work/shots")"
  grep -q "ended on congratScreen" "$work/out" || fail "the demo game did not end completed: $(cat "$work/out")" ;;
install-deps-without-root)
  # A user who is not root, has no sudo and lacks one package.
  mkdir "$work/bin"
  printf '#!/bin/sh\n[ "$3" = libgtest-dev ] && exit 1\necho "install ok installed"\n' >"$work/bin/dpkg-query"
  printf '#!/bin/sh\necho 1000\n' >"$work/bin/id"
  printf '#!/bin/sh\nexit 0\n' >"$work/bin/npm"
  chmod +x "$work/bin/"*
  ln -s "$(command -v grep)" "$work/bin/grep"
  PATH="$work/bin" /bin/sh "$(dirname "$0")/../scripts/install-deps.sh" 2>"$work/out"
  status=$?
  [ "$status" -eq 1 ] || fail "exits $status, not 1"
  grep -q "^  apt-get update && apt-get install -y --no-install-recommends libgtest-dev$" "$work/out" ||
    fail "no install line: $(cat "$work/out")" ;;
*) fail "unknown case" ;;
esac
