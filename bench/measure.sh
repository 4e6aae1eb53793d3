#!/bin/sh
# Measures the program against its performance targets, with tmux and /proc:
#   idle CPU while it waits for a key (20 s at the main menu, in the terminal front end),
#   start-up until the main menu waits for a key (headless, virtual clock: the course's own
#   one-second pause is jumped over),
#   bytes the terminal front end writes when one character is typed on the response line,
#   peak memory in the terminal.
# Usage: bench/measure.sh [BUILD_DIR]   (after `make`)
set -eu
build=$(cd "${1:-build}" && pwd)
program="$build/bubblesheet"
course="$build/course"
session="bubblesheet-bench-$$"
log="$(mktemp)"
# A tmux server of its own, ended with the script.
tm() { tmux -L "$session" -f /dev/null "$@"; }
trap 'tm kill-server 2>/dev/null; rm -f "$log"' EXIT

ticks_per_second=$(getconf CLK_TCK)
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }

# 1. Start-up: from exec until the main menu's first key wait, headless with a virtual clock.
#    Typing 0 at the menu ends the program at once, so the whole run is the start-up.
start_ns=$(date +%s%N)
(cd "$course" && printf '0\r' | "$program" --display=none --clock=virtual VUR4 > /dev/null) || true
end_ns=$(date +%s%N)
startup_ms=$(( (end_ns - start_ns) / 1000000 ))

# 2. Idle CPU at the main menu of the terminal front end.
tm new-session -d -s "$session" -x 80 -y 25 \
  "cd '$course' && TERM=tmux-256color exec '$program' --display=terminal VUR4"
sleep 3
pid=$(tm list-panes -t "$session" -F '#{pane_pid}')
before=$(cpu_ticks "$pid")
sleep 20
after=$(cpu_ticks "$pid")
idle_cpu=$(awk -v t=$((after - before)) -v hz="$ticks_per_second" 'BEGIN {printf "%.3f", t / hz}')

# 3. Bytes written to the terminal for one typed character on the response line.
tm pipe-pane -t "$session" -o "cat >> '$log'"
sleep 0.5
size_before=$(wc -c < "$log")
tm send-keys -t "$session" 1
sleep 1
size_after=$(wc -c < "$log")
typed_bytes=$((size_after - size_before))
tm pipe-pane -t "$session"

# 4. Peak memory (resident) of the terminal front end so far.
peak_kb=$(awk '/VmHWM/ {print $2}' "/proc/$pid/status")

tm send-keys -t "$session" F10
echo "start-up until the main menu:        ${startup_ms} ms   (target: under 20 ms)"
echo "CPU used over 20 s waiting for a key: ${idle_cpu} s    (target: indistinguishable from 0)"
echo "bytes written for one typed key:      ${typed_bytes}      (target: under 64)"
echo "peak memory in the terminal:          $((peak_kb / 1024)) MB ($peak_kb kB) (target: under 20 MB)"
