#!/bin/sh
# Measures the program against its targets, with tmux, Xvfb (when installed) and /proc:
#   start-up until the main menu's first key wait (headless, virtual clock: the course's own
#   one-second pause is jumped over), and of --version alone;
#   a whole scripted session on the virtual clock (the test with five answers a section, the
#   scores, the analysis and the explanations of section I);
#   the libraries each display mode maps and its peak memory at the main menu;
#   CPU used while waiting for a key (20 s at the main menu, terminal and window);
#   bytes the terminal front end writes when one character is typed on the response line.
# Times are the mean of RUNS runs, beside that of an empty program: on a busy machine both grow.
# The window is measured on a virtual X server when Xvfb and xdotool are installed (the apt
# packages xvfb and xdotool).
# Usage: bench/measure.sh [BUILD_DIR]   (after `make`; RUNS=50 by default)
set -eu
build=$(cd "${1:-build}" && pwd)
program="$build/bubblesheet"
course="$build/course"
runs=${RUNS:-50}
session="bubblesheet-bench-$$"
work="$(mktemp -d)"
xvfb=""
window=""
# A tmux server of its own, ended with the script.
tm() { tmux -L "$session" -f /dev/null "$@"; }
cleanup() {
  tm kill-server 2> /dev/null || true
  [ -n "$window" ] && kill "$window" 2> /dev/null
  [ -n "$xvfb" ] && kill "$xvfb" 2> /dev/null
  rm -rf "$work"
}
trap cleanup EXIT
# shellcheck source=common.sh
. "$(dirname "$0")/common.sh"
cd "$course"
# The user's folders are the script's own: its runs leave no journal or printout behind.
export XDG_STATE_HOME="$work/state" XDG_DATA_HOME="$work/data"

# report_none LABEL COUNT KIND LIST: how many libraries a run maps, and those of a kind it
# must not map (target: none of them).
report_none() {
  verdict=ok
  [ -n "$4" ] && verdict="OVER TARGET"
  printf "%-48s %8s     (%s: %s; target: none)  %s\n" "$1" "$2" "$3" "${4:-none}" "$verdict"
}
# note LABEL TEXT: a line without a target of its own.
note() { printf "%-48s %s\n" "$1" "$2"; }

# The libraries in a process's memory map: how many, those of the window (SDL, X11, Wayland,
# sound) and those of a GL stack.
libraries() { awk '$6 ~ /\.so/ { print $6 }' "/proc/$1/maps" | sort -u; }
count_libraries() { libraries "$1" | wc -l | tr -d ' '; }
names() { sed 's|.*/||' | tr '\n' ' ' | sed 's/ $//'; }
window_libraries() { libraries "$1" | grep -E 'SDL|libX|libxcb|wayland|asound|pulse|pipewire' | names; }
gl_libraries() { libraries "$1" | grep -E 'libGL|libEGL|LLVM|/dri/' | names; }
peak_mb() { awk '/VmHWM/ { printf "%.1f", $2 / 1024 }' "/proc/$1/status"; }
ticks_per_second=$(getconf CLK_TCK)
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
# Waits up to 15 s until the file exists.
wait_for_file() {
  i=0
  while [ ! -e "$1" ] && [ "$i" -lt 150 ]; do
    sleep 0.1
    i=$((i + 1))
  done
  [ -e "$1" ]
}

echo "$("$program" --version), measured $(date -u '+%Y-%m-%d %H:%M UTC')"

# 1. Start-up. Typing 0 at the main menu ends the program at once, so each run is the
#    start-up; an empty program measured the same way shows what the measuring itself costs.
printf '0\r' > "$work/leave"
empty_ms=$(mean_ms /dev/null /bin/true)
startup_ms=$(mean_ms "$work/leave" "$program" --display=none --clock=virtual VUR4)
version_ms=$(mean_ms /dev/null "$program" --version)
note "an empty program (/bin/true), for comparison" "$empty_ms ms"
report "start-up until the main menu waits (headless)" "$startup_ms" ms 4
report "--version" "$version_ms" ms 2

# 2. A whole scripted session: the test, five answers and F4 in each section, then the scores,
#    the analysis, the explanations of section I, and back out through the menus.
section='A\rB\rC\rD\rE\r\0>'
pages=$(printf '%0200d' 0 | tr 0 ' ')
# shellcheck disable=SC2059 # the keys are written as printf escapes
printf "2\r$section$section$section$section$section${section}1\r\r\r\r\r\r\r\r\r\r2\r\r\r\r\r3\r1\r$pages\0>0\r0\r0\r" \
  > "$work/session"
all_runs=$runs
runs=5
session_ms=$(mean_ms "$work/session" "$program" --display=none --clock=virtual VUR4)
runs=$all_runs
status=0
"$program" --display=none --clock=virtual VUR4 < "$work/session" > /dev/null 2>&1 || status=$?
[ "$status" -eq 1 ] || echo "  (the session did not end through the menus: exit code $status)"
report "a whole scripted session (virtual clock)" "$session_ms" ms 100

# 3. Headless at the main menu: its standard input stays open, so it waits for a key there;
#    the first snapshot is written at that wait.
mkfifo "$work/keys"
"$program" --display=none --clock=virtual --snapshots="$work/shots" VUR4 < "$work/keys" \
  > /dev/null 2>&1 &
headless=$!
exec 7> "$work/keys"
wait_for_file "$work/shots/0001.png" || echo "  (the headless run did not reach the main menu)"
report_none "headless: libraries mapped" "$(count_libraries $headless)" "the window's" \
  "$(window_libraries $headless)"
note "headless: peak memory at the main menu" "$(peak_mb $headless) MB"
exec 7>&-
wait "$headless" || true

# 4. The terminal at the main menu.
tm new-session -d -s "$session" -x 80 -y 25 \
  "cd '$course' && TERM=tmux-256color exec '$program' --display=terminal VUR4"
terminal=$(tm list-panes -t "$session" -F '#{pane_pid}')
i=0
until tm capture-pane -p -t "$session" | grep -q "Type the number" || [ "$i" -ge 150 ]; do
  sleep 0.1
  i=$((i + 1))
done
report_none "terminal: libraries mapped" "$(count_libraries "$terminal")" "the window's" \
  "$(window_libraries "$terminal")"
report "terminal: peak memory at the main menu" "$(peak_mb "$terminal")" MB 5

# 5. The window on a virtual X server, at the main menu.
if command -v Xvfb > /dev/null && command -v xdotool > /dev/null && [ -e "$build/bubblesheet-window.so" ]; then
  mkfifo "$work/display"
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3> "$work/display" 2> /dev/null &
  xvfb=$!
  read -r number < "$work/display"
  DISPLAY=":$number" "$program" VUR4 > /dev/null 2>&1 &
  window=$!
  DISPLAY=":$number" timeout 15 xdotool search --sync --onlyvisible --pid "$window" > /dev/null 2>&1 ||
    echo "  (no window appeared)"
  sleep 1.5
  report_none "window: libraries mapped" "$(count_libraries "$window")" "of a GL stack" \
    "$(gl_libraries "$window")"
  report "window: peak memory at the main menu" "$(peak_mb "$window")" MB 20
else
  echo "window: not measured (needs Xvfb, xdotool and the window module)"
fi

# 6. Idle CPU at the main menu, terminal and window side by side.
sleep 1
t_before=$(cpu_ticks "$terminal")
[ -n "$window" ] && w_before=$(cpu_ticks "$window")
sleep 20
t_after=$(cpu_ticks "$terminal")
report "terminal: CPU over 20 s waiting for a key" \
  "$(awk -v t=$((t_after - t_before)) -v hz="$ticks_per_second" 'BEGIN { printf "%.2f", t / hz }')" s 0
if [ -n "$window" ]; then
  w_after=$(cpu_ticks "$window")
  report "window: CPU over 20 s waiting for a key" \
    "$(awk -v t=$((w_after - w_before)) -v hz="$ticks_per_second" 'BEGIN { printf "%.2f", t / hz }')" s 0
fi

# 7. Bytes written to the terminal for one typed character on the response line.
tm pipe-pane -t "$session" -o "cat >> '$work/typed'"
sleep 0.5
size_before=$(wc -c < "$work/typed")
tm send-keys -t "$session" 1
sleep 1
size_after=$(wc -c < "$work/typed")
tm pipe-pane -t "$session"
report "terminal: bytes written for one typed key" $((size_after - size_before)) B 64
tm send-keys -t "$session" F10
