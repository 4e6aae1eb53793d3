#!/bin/sh
# The window front end on a real (virtual) X server: `auto` opens the window, which maps no
# GL library and takes keys (F10 leaves with exit code 0).
# Usage: window_under_xvfb.sh BUILD_DIR
set -u
build=$(cd "$1" && pwd)
for file in bubblesheet bubblesheet-window.so course/VUR4.CFG; do
  [ -e "$build/$file" ] || { echo "SKIP: $file is not built"; exit 77; }
done
for tool in Xvfb xdotool; do
  command -v "$tool" > /dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
work=$(mktemp -d)
server=""
program=""
cleanup() {
  [ -n "$program" ] && kill "$program" 2>/dev/null
  [ -n "$server" ] && kill "$server" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*"; exit 1; }
# The user's folders are the test's own, so no other run's journal is resumed.
export XDG_STATE_HOME="$work/state" XDG_DATA_HOME="$work/data"

# The server picks a free display and writes its number when it is ready.
mkfifo "$work/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3> "$work/display" 2> /dev/null &
server=$!
read -r number < "$work/display" || fail "Xvfb did not start"
export DISPLAY=":$number"

# open_window [VARIABLE=VALUE]: the program in the course folder (with that variable set), and
# its window, found and focused.
open_window() {
  # shellcheck disable=SC2086 # the variable is one VARIABLE=VALUE word, or none
  (cd "$build/course" && exec env ${1:-} "$build/bubblesheet" --clock=virtual VUR4) \
    > "$work/out" 2> "$work/err" &
  program=$!
  window=$(timeout 30 xdotool search --sync --onlyvisible --pid "$program" 2> /dev/null | head -n 1)
  [ -n "$window" ] || fail "no window appeared: $(cat "$work/err")"
  xdotool windowfocus --sync "$window" 2> /dev/null
}

# wait_end: waits for the program to end, for at most 30 s, then stops it; `ended` says
# whether it ended by itself, `code` is its exit code.
wait_end() {
  i=0
  while kill -0 "$program" 2> /dev/null && [ $i -lt 300 ]; do
    sleep 0.1
    i=$((i + 1))
  done
  ended=$([ $i -lt 300 ] && echo yes || echo no)
  kill "$program" 2> /dev/null
  wait "$program"
  code=$?
  program=""
}

open_window
maps=$(cat "/proc/$program/maps")
echo "$maps" | grep -q "bubblesheet-window.so" || fail "the window module is not loaded"
echo "$maps" | grep -qE "libGL|libEGL|libLLVM|dri/" && fail "the window maps a GL library"
# F10 is kept until the course reads it; a program still running after 30 s is stopped.
xdotool key F10 2> /dev/null
wait_end
[ "$code" = "0" ] || fail "F10 ended with exit code $code, not 0: $(cat "$work/err")"
[ -s "$work/err" ] && fail "the window wrote to standard error: $(cat "$work/err")"

# What a window run tells (here: the damaged journal it set aside) is on its last screen, since
# a window has no standard error to read: after F10 the program waits for ENTER.
journal=$(find "$work/state/bubblesheet" -maxdepth 1 -name '*.journal' 2> /dev/null | head -n 1)
[ -n "$journal" ] || fail "the first run kept no journal"
printf 'damaged' > "$journal"
open_window
xdotool key F10 2> /dev/null
sleep 1
kill -0 "$program" 2> /dev/null || fail "the window closed without its last screen"
xdotool key Return 2> /dev/null
wait_end
[ "$ended" = "yes" ] || fail "ENTER did not close the last screen"
[ "$code" = "0" ] || fail "the run with a last screen ended with $code, not 0"

# A run that cannot save its results asks in the window before the course starts: E ends it
# there (at the course's title, E would not).
: > "$work/not-a-folder"
open_window "XDG_DATA_HOME=$work/not-a-folder"
xdotool key e 2> /dev/null
wait_end
[ "$ended" = "yes" ] || fail "E at the question about unsaved results did not end the program"
[ "$code" = "0" ] || fail "E at the question about unsaved results ended with $code, not 0"
grep -q "results will not be kept" "$work/err" || fail "standard error does not say it: $(cat "$work/err")"
echo "window under Xvfb: ok"
