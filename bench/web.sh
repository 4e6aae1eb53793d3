#!/bin/sh
# The web edition beside the native terminal program, in the same run: the time from opening
# to the main menu, the CPU used while the main menu waits for a key, and the memory. The page
# runs in headless Chromium (bench/web-page.mjs); the terminal program in tmux.
# The course pauses one second on its title screen before the main menu, on both; the page's
# first picture is the title.
# Usage: bench/web.sh [BUILD_DIR] [WEB_BUILD_DIR]   (after `make web`; RUNS=5, SECONDS=10)
set -eu
build=$(cd "${1:-build}" && pwd)
page="$(cd "${2:-build-web}" && pwd)/bubblesheet.html"
runs=${RUNS:-5}
seconds=${SECONDS_IDLE:-10}
session="bubblesheet-web-bench-$$"
work="$(mktemp -d)"
tm() { tmux -L "$session" -f /dev/null "$@"; }
cleanup() {
  tm kill-server 2> /dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
# shellcheck source=common.sh
. "$(dirname "$0")/common.sh"
export XDG_STATE_HOME="$work/state" XDG_DATA_HOME="$work/data"
ticks_per_second=$(getconf CLK_TCK)
note() { printf "%-48s %s\n" "$1" "$2"; }
value() { awk -v name="$1" '$1 == name { print $2 }' "$work/page"; }

echo "web edition beside the terminal program, measured $(date -u '+%Y-%m-%d %H:%M UTC')"
note "the page" "$(wc -c < "$page") bytes, $(gzip -9c "$page" | wc -c) gzipped"

# The terminal program: from its start until the main menu is on the terminal (the mean of
# RUNS starts), then its CPU over SECONDS at the menu and its memory there.
total_ms=0
i=0
while [ "$i" -lt "$runs" ]; do
  start=$(date +%s%N)
  tm new-session -d -s "$session" -x 80 -y 25 \
    "TERM=tmux-256color exec '$build/bubblesheet' --display=terminal --no-journal"
  until tm capture-pane -p -t "$session" | grep -q "Type the number"; do sleep 0.01; done
  end=$(date +%s%N)
  total_ms=$((total_ms + (end - start) / 1000000))
  i=$((i + 1))
  [ "$i" -lt "$runs" ] && tm kill-server
done
terminal=$(tm list-panes -t "$session" -F '#{pane_pid}')
sleep 1
before=$(awk '{ print $14 + $15 }' "/proc/$terminal/stat")
sleep "$seconds"
after=$(awk '{ print $14 + $15 }' "/proc/$terminal/stat")
terminal_rss=$(awk '/VmRSS/ { printf "%.1f", $2 / 1024 }' "/proc/$terminal/status")
tm kill-server

node "$(dirname "$0")/web-page.mjs" "$page" "$runs" "$seconds" > "$work/page"

note "terminal: start until the main menu shows" "$((total_ms / runs)) ms"
note "page: open until its first picture (the title)" "$(value picture_ms) ms"
report "page: open until the main menu waits" "$(value menu_ms)" ms 1300
note "  (of which the course's title pause)" "1000 ms"
report "page: a key typed until its next picture" "$(value key_ms)" ms 16
report "terminal: CPU over ${seconds} s waiting for a key" \
  "$(awk -v t=$((after - before)) -v hz="$ticks_per_second" 'BEGIN { printf "%.2f", t / hz }')" s 0
report "page: renderer CPU over ${seconds} s waiting for a key" "$(value idle_cpu_s)" s 0.05
note "terminal: memory at the main menu (resident)" "$terminal_rss MB"
note "page: renderer memory at the main menu (resident)" "$(value renderer_mb) MB"
note "page: JavaScript heap" "$(value js_heap_mb) MB"
