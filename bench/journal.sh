#!/bin/sh
# Measures the journal of a run:
#   what it adds to each key of a whole scripted test (the test with answers in every
#   section, the scores and the analysis, on the virtual clock), against the same keys run
#   with --no-journal: the records are flushed to disk (fdatasync) before their effects show;
#   how long a resume takes to replay the journal of that whole test, against a start with
#   nothing to replay (both until the first key wait, then F10).
# Times are the mean of RUNS runs. The journals are written where the state folder is
# (JOURNAL_DIR, by default a fresh folder under /var/tmp, on disk rather than in memory).
# Usage: bench/journal.sh [BUILD_DIR]   (after `make`; RUNS=20 by default)
set -eu
build=$(cd "${1:-build}" && pwd)
program="$build/bubblesheet"
runs=${RUNS:-20}
work=$(mktemp -d "${JOURNAL_DIR:-/var/tmp}/bubblesheet-bench-XXXXXX")
trap 'rm -rf "$work"' EXIT
label_width=52
# shellcheck source=common.sh
. "$(dirname "$0")/common.sh"
cp "$build"/course/VUR4.* "$build"/course/PAGE?.PIC "$work"
cd "$work"

# F4 is a zero byte and '>', F10 a zero byte and 'D'.
test='2\rB\rC\rT\r25\rA\r3\rD\r\0>A\rB\r\0>C\r\0>D\r \r\0>E\r\0>A\r\0>1\rP\r\r\r\r\r\r \r2\r\r\r\r'
# shellcheck disable=SC2059 # the keys are written as printf escapes
printf "${test}0\r0\r" > test.keys
# The same test stopped at the after-test menu, for the replay.
# shellcheck disable=SC2059 # as above
printf "$test" > stopped.keys
printf '\0D' > f10.keys
keys=$(wc -c < test.keys | tr -d ' ')

run() { "$program" --display=none --clock=virtual --state-dir="$work/state" \
          --data-dir="$work/data" --printer=/dev/null "$@" VUR4 > /dev/null 2>&1 || true; }
# A run from nothing: no journal, no results left by the run before.
fresh_run() {
  rm -rf "$work/state" "$work/data"
  run "$@"
}

with=$(mean_ms test.keys fresh_run)
without=$(mean_ms test.keys fresh_run --no-journal)
rm -rf "$work/state" "$work/data"
run < test.keys
# Records are 13 bytes each, after a header of some 90 bytes.
records=$(( ($(cat "$work"/state/*.journal | wc -c) - 90) / 13 ))
per_key=$(awk -v a="$with" -v b="$without" -v k="$keys" 'BEGIN { printf "%.2f", (a - b) / k }')
printf "%-52s %8s ms (%s keys, about %s records)\n" "whole test, journal on" "$with" "$keys" "$records"
printf "%-52s %8s ms\n" "whole test, --no-journal" "$without"
# A key's answer is felt as late from about 50 ms on (100 ms is the usual figure).
report "journal: added per key typed" "$per_key" ms 50

rm -rf "$work/state" "$work/data"
run < stopped.keys
fresh=$(mean_ms f10.keys fresh_run --no-journal)
rm -rf "$work/state" "$work/data"
run < stopped.keys
resumed=$(mean_ms f10.keys run --resume)
replay=$(awk -v a="$resumed" -v b="$fresh" 'BEGIN { printf "%.2f", a - b }')
printf "%-52s %8s ms\n" "start with nothing to replay, F10" "$fresh"
printf "%-52s %8s ms\n" "--resume of the whole test's journal, F10" "$resumed"
report "replay of a whole test's journal" "$replay" ms 200
