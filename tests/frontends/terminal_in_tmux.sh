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

# start [ENVIRONMENT [DISPLAY_OPTION [WIDTH [WORDS [HEIGHT]]]]]: the program in a WIDTH x
# HEIGHT pane (80 x 25 by default), in the terminal unless another --display option is given,
# with WORDS (a shell text; VUR4 by default) after its options. Its exit code goes to the status file. The clock
# is the virtual one, so the course's pauses take no time and a loaded machine cannot make a
# timed wait run out.
error_file="$(mktemp)"
start() {
  width=${3:-80}
  words=${4:-VUR4}
  height=${5:-25}
  : > "$status_file"
  tm new-session -d -s "$session" -x "$width" -y "$height" \
    "cd '$build/course' && env ${1:-} TERM=tmux-256color '$build/bubblesheet' --no-journal --clock=virtual ${2:---display=terminal} $words; echo \$? > '$status_file'; sleep 2" ||
    fail "tmux did not start"
}

# The process id of the program in the pane (the child of the pane's shell).
program_pid() {
  pgrep -P "$(tm list-panes -t "$session" -F '#{pane_pid}')" -x bubblesheet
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

# In a larger terminal the screen stands centred: the title's line and column move by half
# the extra lines and columns.
title_place() {
  tm capture-pane -p -t "$session" |
    awk '/Practicing to Take the VUR General Test/ { print NR, index($0, "Practicing"); exit }'
}
start
wait_for "Practicing to Take the VUR General Test - No. 4" || fail "no title"
small=$(title_place)
tm send-keys -t "$session" F10
wait_exit >/dev/null
tm kill-session -t "$session" 2>/dev/null
start "" "" 120 VUR4 40
wait_for "Practicing to Take the VUR General Test - No. 4" || fail "no title at 120 x 40"
large=$(title_place)
tm send-keys -t "$session" F10
wait_exit >/dev/null
tm kill-session -t "$session" 2>/dev/null
[ "$large" = "$(echo "$small" | awk '{ print $1 + 7, $2 + 20 }')" ] ||
  fail "at 120 x 40 the title is at line and column $large, not 7 lines and 20 columns from $small"

# Ctrl-C ends the program as F10 does.
start
wait_for "Practicing to Take the VUR General Test - No. 4" || fail "no title"
tm send-keys -t "$session" C-c
code=$(wait_exit)
[ "$code" = "0" ] || fail "Ctrl-C ended with exit code $code, not 0"
tm kill-session -t "$session" 2>/dev/null

# Input that has ended (here /dev/null) ends the program as the end of keys does.
start "" "" 80 "VUR4 </dev/null"
code=$(wait_exit)
[ "$code" = "3" ] || fail "the end of input ended with exit code $code, not 3"
tm kill-session -t "$session" 2>/dev/null

# After a stop and a resume the keypad works again: F10 is still F10.
start
wait_for "Practicing to Take the VUR General Test - No. 4" || fail "no title"
pid=$(program_pid)
[ -n "$pid" ] || fail "the program's process was not found"
# The pane's process group has no parent in the session, so the kernel does not stop it: the
# curses library's handler leaves the screen and takes it back, as after a real stop. A short
# pause lets the handler run before SIGCONT arrives.
kill -TSTP "$pid"
sleep 0.3
kill -CONT "$pid"
wait_for "Practicing to Take the VUR General Test - No. 4" || fail "no title after the resume"
tm send-keys -t "$session" F10
code=$(wait_exit)
[ "$code" = "0" ] || fail "F10 after a stop and resume ended with exit code $code, not 0"
tm kill-session -t "$session" 2>/dev/null

# A terminal too small says so with both sizes, in full, even at 40 columns.
start "" "" 40
wait_for "this one is 40 x 25" || fail "the too-small message lost its sizes at 40 columns"
tm send-keys -t "$session" F10
wait_exit >/dev/null
tm kill-session -t "$session" 2>/dev/null

# A printer command that fails and writes on standard error: the failure is told on the
# screen at once, the program goes on after ENTER, the command's words are not drawn over the
# screen, and standard error tells the failure once the terminal is restored.
start "" "" 80 "--printer='|echo paper jam >&2; exit 1' VUR4 2>'$error_file'"
wait_for "Practicing to Take the VUR General Test - No. 4" || fail "no title"
tm send-keys -t "$session" 2 Enter
for section in I II III V VI VII; do
  wait_for "SECTION $section --" || fail "no answer sheet for section $section"
  tm send-keys -t "$session" F4
done
tm send-keys -t "$session" 1 Enter
wait_for "space bar to print" || fail "no score report"
tm send-keys -t "$session" Space
wait_for "printer not ready" || fail "the failed printout was not told on the screen"
tm send-keys -t "$session" Enter
# The report goes on to the next section's report once the page is printed.
wait_for "Number omitted: 38" || fail "the report did not go on to section II after the printout"
tm capture-pane -p -t "$session" | grep -q "paper jam" && fail "the command's words were drawn raw"
tm send-keys -t "$session" F10
code=$(wait_exit)
[ "$code" = "0" ] || fail "the program did not go on after a failed printout (exit code $code)"
grep -q "printer not ready: .*exit status 1: paper jam" "$error_file" ||
  fail "standard error does not tell the failed printout: $(cat "$error_file")"
tm kill-session -t "$session" 2>/dev/null

# A run that cannot save its results says so before the course starts, with what follows,
# and asks: E ends, C goes on to the title.
: > "$folders/not-a-folder"
for answer in E C; do
  start "XDG_DATA_HOME=$folders/not-a-folder"
  wait_for "Your work cannot be kept safely" || fail "no word before the start about unsaved results"
  wait_for "Results will not be kept." || fail "the start does not say what follows"
  tm send-keys -t "$session" $answer
  if [ $answer = C ]; then
    wait_for "Practicing to Take the VUR General Test - No. 4" || fail "C did not go on to the title"
    tm send-keys -t "$session" F10
  fi
  code=$(wait_exit)
  [ "$code" = "0" ] || fail "$answer at the question ended with exit code $code, not 0"
  tm kill-session -t "$session" 2>/dev/null
done

tm kill-server 2>/dev/null
rm -f "$status_file" "$error_file"
rm -rf "$folders"
echo "terminal front end: ok"
