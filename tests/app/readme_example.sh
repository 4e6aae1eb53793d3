#!/bin/sh
# Runs the README's headless example exactly as it is written there, from the folder it is
# written for (the top of the tree, with the program in build/): it must end with F10's exit
# code 0 and leave its snapshots.
# Usage: readme_example.sh SOURCE_DIR BUILD_DIR
set -u
source_dir=$1
build=$(cd "$2" && pwd)
line=$(grep -E "^    printf .*\| build/bubblesheet " "$source_dir/README.md" | head -n 1)
[ -n "$line" ] || { echo "FAIL: no headless example in the README"; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
ln -s "$build" "$work/build"
cd "$work" || exit 1
# The user's folders (journals, results, printouts) are the test's own.
export XDG_STATE_HOME="$work/state" XDG_DATA_HOME="$work/data"
sh -c "$line" >/dev/null 2>"$work/errors"
code=$?
[ "$code" = "0" ] || { echo "FAIL: the example ended with exit code $code: $(cat "$work/errors")"; exit 1; }
[ -f shots/0001.png ] || { echo "FAIL: the example wrote no snapshots"; exit 1; }
echo "README example: ok"
