#!/bin/sh
# Runs one statement script with stmtrun and compares its output with the golden NAME.out.
# Options for stmtrun come from a line "# options: ..." in the script; keys from NAME.keys.
# The output is standard output followed by "exit=CODE". A missing golden is written and the
# test fails (look at it before committing); a mismatch writes NAME-ACTUAL.out beside it.
set -u
stmtrun=$1
script=$2
folder=$(dirname "$script")
name=$(basename "$script" .stm)
golden="$folder/$name.out"
options=$(sed -n 's/^# options: //p' "$script" | head -n 1)
keys="$folder/$name.keys"
[ -f "$keys" ] || keys=/dev/null
actual=$(mktemp)
trap 'rm -f "$actual"' EXIT
# shellcheck disable=SC2086 # the options are words
(cd "$folder" && "$stmtrun" $options "$name.stm" <"$keys"; echo "exit=$?") >"$actual"
if [ ! -f "$golden" ]; then
  cp "$actual" "$golden"
  echo "wrote missing golden $golden; check it"
  exit 1
fi
if ! cmp -s "$actual" "$golden"; then
  cp "$actual" "$folder/$name-ACTUAL.out"
  diff "$golden" "$actual"
  exit 1
fi
rm -f "$folder/$name-ACTUAL.out"
