#!/bin/sh
# The desktop entry: valid by desktop-file-validate, starting the program in a window, with
# the icon that is installed.
set -eu
source_dir=$1
build=$2
entry=$source_dir/packaging/bubblesheet.desktop
command -v desktop-file-validate > /dev/null ||
  { echo "SKIP: desktop-file-validate is not installed"; exit 77; }
fail() { echo "FAIL: $*"; exit 1; }
report=$(desktop-file-validate "$entry" 2>&1) || fail "$report"
[ -z "$report" ] || fail "$report"
grep -qx 'Exec=bubblesheet --display=window' "$entry" || fail "Exec does not start the window"
grep -qx 'Icon=bubblesheet' "$entry" || fail "Icon is not bubblesheet"
for icon in bubblesheet.svg bubblesheet-48.png; do
  [ -s "$build/icons/$icon" ] || fail "the build drew no $icon"
done
head -c 8 "$build/icons/bubblesheet-48.png" | od -An -c | grep -q 'P   N   G' ||
  fail "bubblesheet-48.png is not a PNG file"
grep -q '<svg' "$build/icons/bubblesheet.svg" || fail "bubblesheet.svg is not SVG"
echo "desktop entry: ok"
