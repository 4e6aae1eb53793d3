# shellcheck shell=sh disable=SC2154 # runs is the sourcing script's
# Shared by the bench scripts; sourced, not run. `runs` and `label_width` (48 by default) are the
# sourcing script's.

# report LABEL VALUE UNIT TARGET: one line, the value against its target (at most TARGET).
report() {
  awk -v label="$1" -v value="$2" -v unit="$3" -v target="$4" -v width="${label_width:-48}" 'BEGIN {
    verdict = (value + 0 <= target + 0) ? "ok" : "OVER TARGET"
    printf "%-" width "s %8s %-3s (target: <= %s %s)  %s\n", label, value, unit, target, unit, verdict
  }'
}

# mean_ms INPUT COMMAND...: the mean wall time of RUNS runs of COMMAND, in milliseconds, with
# standard input from INPUT. One clock reading before the runs and one after, so that the
# measuring adds no process of its own to each run.
mean_ms() {
  input=$1
  shift
  start=$(date +%s%N)
  i=0
  while [ "$i" -lt "$runs" ]; do
    "$@" < "$input" > /dev/null 2>&1 || true
    i=$((i + 1))
  done
  end=$(date +%s%N)
  awk -v ns=$((end - start)) -v n="$runs" 'BEGIN { printf "%.2f", ns / n / 1e6 }'
}
