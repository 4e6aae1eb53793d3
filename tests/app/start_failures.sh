#!/bin/sh
# Start-ups that cannot go on say so plainly: a named course that is not in the working folder
# ends the course's own line and explains where a name reads from; a terminal that nothing can
# show (an unknown TERM, or one without cursor addressing) is refused with exit code 7 instead of
# reading its keys blind.
# Usage: start_failures.sh BUILD_DIR
set -u
program=$(cd "$1" && pwd)/bubblesheet
[ -f "$1/course/VUR4.CFG" ] || { echo "SKIP: the bundled course is not built"; exit 77; }
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
export XDG_STATE_HOME="$tmp/state" XDG_DATA_HOME="$tmp/data"
# No window: the automatic choice is between the terminal and nothing.
unset DISPLAY WAYLAND_DISPLAY
fail() { echo "FAIL: $*"; exit 1; }

cd "$tmp" || exit 1
"$program" --no-journal VUR4 < /dev/null > out.txt 2> err.txt
code=$?
[ "$code" -eq 2 ] || fail "a missing course ended with $code, not 2"
grep -q "Unable to open VUR4.CFG" out.txt || fail "the course's message is gone: $(cat out.txt)"
[ "$(tail -c 1 out.txt | od -An -c | tr -d ' ')" = '\n' ] || fail "the message's line is not ended"
for hint in "is read from $tmp" "bundled course runs"; do
  grep -q "$hint" err.txt || fail "no hint on standard error: $(cat err.txt)"
done

# A terminal on standard input, through script(1): TERM, display option, what is said.
command -v script > /dev/null || { echo "SKIP: no script(1) to give the program a terminal"; exit 77; }
while read -r term display says; do
  TERM=$term script -qec "'$program' --no-journal $display" /dev/null < /dev/null > out.txt 2>&1
  code=$?
  [ "$code" -eq 7 ] || fail "TERM=$term $display ended with $code, not 7: $(cat out.txt)"
  grep -q "$says" out.txt || fail "TERM=$term $display did not say '$says': $(cat out.txt)"
done <<CASES
no-such-terminal --display=auto nothing here can show the program
no-such-terminal --display=terminal TERM=no-such-terminal is not known here
dumb --display=terminal cannot move its cursor
dumb --display=auto nothing here can show the program
CASES
echo "start failures: ok"
