#!/bin/sh
# Measures how fast a paste drains: answers typed into section I's answer sheet all at once.
#   Piped (--display=none), KEYS keys, with the journal and with --no-journal: what the
#   journal adds to each pasted key. No frame of a piped run is seen, so none waits for the
#   disk; the records go to disk in large writes.
#   Through the terminal in tmux (when tmux is here), TERMINAL_KEYS keys pasted into the pane,
#   then F10: a frame is drawn, and the journal flushed for it, only when no key is waiting.
# Times are the mean of RUNS runs. The journals are written where the state folder is
# (JOURNAL_DIR, by default a fresh folder under /var/tmp, on disk rather than in memory).
# Usage: bench/paste.sh [BUILD_DIR]   (after `make`; KEYS=100000 TERMINAL_KEYS=20000 RUNS=3)
set -eu
build=$(cd "${1:-build}" && pwd)
program="$build/bubblesheet"
runs=${RUNS:-3}
keys=${KEYS:-100000}
terminal_keys=${TERMINAL_KEYS:-20000}
work=$(mktemp -d "${JOURNAL_DIR:-/var/tmp}/bubblesheet-paste-XXXXXX")
trap 'tmux -L "bubblesheet-paste-$$" kill-server 2>/dev/null || true; rm -rf "$work"' EXIT
label_width=52
# shellcheck source=common.sh
. "$(dirname "$0")/common.sh"
cp "$build"/course/VUR4.* "$build"/course/*.PIC "$work"
cd "$work"

# The test begun, then "B" and Enter over and over: the sheet answers item after item.
paste_of() { awk -v n="$1" 'BEGIN { for (i = 0; i < n / 2; i++) printf "B\r" }'; }
{ printf '2\r'; paste_of "$keys"; } > piped.keys

piped() {
  rm -rf "$work/state" "$work/data"
  "$program" --display=none --clock=virtual --state-dir="$work/state" --data-dir="$work/data" \
    --printer=/dev/null "$@" VUR4 > /dev/null 2>&1 || true
}
per_second() { awk -v k="$1" -v ms="$2" 'BEGIN { printf "%.0f", k / ms * 1000 }'; }

with=$(mean_ms piped.keys piped)
without=$(mean_ms piped.keys piped --no-journal)
printf "%-52s %8s keys/s (%s ms for %s keys)\n" "piped paste, journal on" \
  "$(per_second "$keys" "$with")" "$with" "$keys"
printf "%-52s %8s keys/s (%s ms)\n" "piped paste, --no-journal" \
  "$(per_second "$keys" "$without")" "$without"
added=$(awk -v a="$with" -v b="$without" -v k="$keys" 'BEGIN { printf "%.2f", (a - b) * 1000 / k }')
report "journal: added per pasted key" "$added" us 10

command -v tmux > /dev/null || { echo "terminal paste: skipped (no tmux)"; exit 0; }
tm() { tmux -L "bubblesheet-paste-$$" -f /dev/null "$@"; }
paste_of "$terminal_keys" > terminal.keys
# Waits (at most 60 s) until `condition` holds, checking every 20 ms.
wait_until() {
  i=0
  while ! "$@"; do
    i=$((i + 1))
    [ "$i" -lt 3000 ] || return 1
    sleep 0.02
  done
}
shows_menu() { tm capture-pane -p -t paste 2>/dev/null | grep -q "Practicing to Take"; }
shows_sheet() { tm capture-pane -p -t paste 2>/dev/null | grep -q "SECTION I"; }
ended() { [ -s "$work/status" ]; }
total_ns=0
i=0
while [ "$i" -lt "$runs" ]; do
  rm -rf "$work/state" "$work/data"
  : > "$work/status"
  tm new-session -d -s paste -x 80 -y 25 \
    "TERM=tmux-256color '$program' --display=terminal --clock=virtual --state-dir='$work/state' --data-dir='$work/data' --printer=/dev/null VUR4; echo \$? > '$work/status'"
  wait_until shows_menu || { echo "terminal paste: the main menu did not appear"; exit 1; }
  tm send-keys -t paste 2 Enter
  wait_until shows_sheet || { echo "terminal paste: the answer sheet did not appear"; exit 1; }
  tm load-buffer terminal.keys
  start=$(date +%s%N)
  tm paste-buffer -t paste
  tm send-keys -t paste F10
  wait_until ended || { echo "terminal paste: the program did not end"; exit 1; }
  end=$(date +%s%N)
  total_ns=$((total_ns + end - start))
  i=$((i + 1))
done
terminal_ms=$(awk -v ns="$total_ns" -v n="$runs" 'BEGIN { printf "%.2f", ns / n / 1e6 }')
printf "%-52s %8s keys/s (%s ms for %s keys)\n" "terminal paste in tmux, journal on" \
  "$(per_second "$terminal_keys" "$terminal_ms")" "$terminal_ms" "$terminal_keys"
