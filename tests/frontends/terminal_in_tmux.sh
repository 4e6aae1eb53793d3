#!/bin/sh
# Drives the program in a real terminal (tmux): the title and main menu appear in colour, a
# menu choice shows the next menu, F10 quits with exit code 0 and F4 at the first main menu
# leaves with exit code 1.
# Usage: terminal_in_tmux.sh BUILD_DIR
set -u
build=$(cd "$1" && pwd)
# The bundled course is made by the course compiler; without it there is nothing to drive.
for file in VUR4.CFG VUR4.FRM VUR4.IND PAGE1.PIC PAGE2.PIC PAGE2-30.PIC PAGE2-25.PIC; do
  [ -f "$build/course/$file" ] || { echo "SKIP: the bundled course is not built"; exit 77; }
done
# The terminal is chosen with the program's host options (--display); a program without them
# shows nothing in tmux.
"$build/bubblesheet" --help </dev/null 2>/dev/null | grep -q -- '--display' ||
  { echo "SKIP: the program takes no host options"; exit 77; }
session="bubblesheet-test-$$"
status_file="$(mktemp)"
# The user's folders are the test's own, so no other run's journal is resumed.
folders="$(mktemp -d)"
export XDG_STATE_HOME="$folders/state" XDG_DATA_HOME="$folders/data"
# A tmux server of its own, so that other sessions on the machine cannot disturb the test.
tm() { tmux -L "$session" -f /dev/null "$@"; }
fail() { echo "FAIL: $*"; tm kill-session -t "$session" 2>/dev/null; rm -f "$status_file"; rm -rf "$folders"; exit 1; }

# Waits until the pane shows the text, for at most 15 seconds.
wait_for() {
  i=0
  while [ $i -lt 150 ]; do
    if tm capture-pane -p -t "$session" 2>/dev/null | grep -qF "$1"; then return 0; fi
    sleep 0.1
    i=$((i + 1))
  done
  tm capture-pane -p -t "$session" 2>/dev/null
  return 1
}

# Waits for the program to end and prints its exit code.
wait_exit() {
  i=0
  while [ $i -lt 150 ]; do
    if [ -s "$status_file" ]; then cat "$status_file"; return 0; fi
    sleep 0.1
    i=$((i + 1))
  done
  echo "none"
}

# start [ENVIRONMENT [DISPLAY_OPTION]]: the program on the course, in the terminal unless
# another --display option is given.
start() {
  : > "$status_file"
  tm new-session -d -s "$session" -x 80 -y 25 \
    "cd '$build/course' && env ${1:-} TERM=tmux-256color '$build/bubblesheet' --no-journal ${2:---display=terminal} VUR4; echo \$? > '$status_file'; sleep 2" ||
    fail "tmux did not start"
}

start
wait_for "Practicing to Take the VUR General Test - No. 4" || fail "no title"
# The title is drawn in colour 12 (light red).
tm capture-pane -p -e -t "$session" | grep "Practicing" | grep -qE '\[(38;5;9|91|1;31)' ||
  fail "the title is not in light red"
tm send-keys -t "$session" 1 Enter
wait_for "Test Form TQ51 - 1" || fail "no title after the practice choice"
tm send-keys -t "$session" F10
code=$(wait_exit)
[ "$code" = "0" ] || fail "F10 ended with exit code $code, not 0"
tm kill-session -t "$session" 2>/dev/null

start
wait_for "Practicing to Take the VUR General Test - No. 4" || fail "no title"
tm send-keys -t "$session" F4
code=$(wait_exit)
[ "$code" = "1" ] || fail "F4 at the first main menu ended with exit code $code, not 1"
tm kill-session -t "$session" 2>/dev/null

# With a display that does not answer, `auto` falls back to the terminal; what the display
# and sound libraries say never reaches the screen, only the program's own line about it.
start "DISPLAY=:7913" "--display=auto"
wait_for "Practicing to Take the VUR General Test - No. 4" || fail "auto did not fall back to the terminal"
tm send-keys -t "$session" F10
code=$(wait_exit)
[ "$code" = "0" ] || fail "F10 after the fall back ended with exit code $code, not 0"
shown=$(tm capture-pane -p -J -t "$session")
echo "$shown" | grep -qF "bubblesheet: no display is available (DISPLAY=:7913 cannot be opened); using the terminal" ||
  fail "no word about the window: $shown"
echo "$shown" | grep -qE "ALSA|XDG_RUNTIME_DIR|^\^\[" && fail "library messages on the screen: $shown"
tm kill-session -t "$session" 2>/dev/null
tm kill-server 2>/dev/null
rm -f "$status_file"
rm -rf "$folders"
echo "terminal front end: ok"
