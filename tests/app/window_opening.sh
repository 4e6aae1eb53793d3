#!/bin/sh
# Opening the window when it cannot be opened: without a display, with a display that does
# not answer, without the window module and with a broken one. --display=window says why in
# one line and ends with exit code 6, at once; `auto` says why and goes on without a window.
# The program's standard input is never a terminal here, so `auto` falls back to none.
# Usage: window_opening.sh BUILD_DIR
set -u
build=$(cd "$1" && pwd)
for file in bubblesheet bubblesheet-window.so course/VUR4.CFG; do
  [ -e "$build/$file" ] || { echo "SKIP: $file is not built"; exit 77; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
# The user's folders of each run are the test's own, so no other run's journal is resumed.
export XDG_STATE_HOME="$work/state" XDG_DATA_HOME="$work/data"
# A display that no server answers.
dead=":7913"

# check NAME EXPECTED_CODE EXPECTED_STDERR PROGRAM DISPLAY DISPLAY_OPTION: runs PROGRAM on the
# course with DISPLAY set to DISPLAY (unset when empty) and the --display option given (auto
# when empty); typing 0 at the main menu leaves with exit code 1.
check() {
  name=$1 want_code=$2 want_err=$3 program=$4 display=$5 option=${6:---display=auto}
  (cd "$build/course" &&
    printf '0\r' | env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER ${display:+DISPLAY=$display} \
      timeout 60 "$program" "$option" --clock=virtual VUR4 > "$work/out" 2> "$work/err")
  code=$?
  err=$(cat "$work/err")
  if [ "$code" != "$want_code" ] || [ "$err" != "$want_err" ]; then
    echo "FAIL: $name: exit code $code (wanted $want_code), standard error:"
    cat "$work/err"
    echo "(wanted: $want_err)"
    failures=$((failures + 1))
  fi
}

program="$build/bubblesheet"
check "window without a display" 6 \
  "bubblesheet: no display is available (DISPLAY is not set)" \
  "$program" "" --display=window
check "window with a display that does not answer" 6 \
  "bubblesheet: no display is available (DISPLAY=$dead cannot be opened)" \
  "$program" "$dead" --display=window
check "auto without a display" 1 "" "$program" ""
check "auto with a display that does not answer" 1 \
  "bubblesheet: no display is available (DISPLAY=$dead cannot be opened); showing nothing" \
  "$program" "$dead"

# The program alone, without its module.
mkdir -p "$work/alone"
cp "$program" "$work/alone/"
check "window without the module" 6 \
  "bubblesheet: the window module bubblesheet-window.so is not installed beside the program" \
  "$work/alone/bubblesheet" "$dead" --display=window
check "auto without the module" 1 \
  "bubblesheet: the window module bubblesheet-window.so is not installed beside the program; showing nothing" \
  "$work/alone/bubblesheet" "$dead"

# A module that cannot be loaded (as when SDL2 is missing): the loader's own reason.
: > "$work/alone/bubblesheet-window.so"
check "window with a broken module" 6 \
  "bubblesheet: the window module cannot be loaded: $work/alone/bubblesheet-window.so: file too short" \
  "$work/alone/bubblesheet" "$dead" --display=window

# A library that is not this build's window module (it lacks the entry point of this
# version): refused by name.
zlib=$(ldconfig -p | awk '/libz\.so\.1 / { print $NF; exit }')
if [ -n "$zlib" ]; then
  cp "$zlib" "$work/alone/bubblesheet-window.so"
  check "window with another build's module" 6 \
    "bubblesheet: $work/alone/bubblesheet-window.so is the window module of another build" \
    "$work/alone/bubblesheet" "$dead" --display=window
fi

# Installed: the program in bin/, the module in lib/bubblesheet/ (it is found: SDL looks for
# the display).
mkdir -p "$work/prefix/bin" "$work/prefix/lib/bubblesheet"
cp "$program" "$work/prefix/bin/"
cp "$build/bubblesheet-window.so" "$work/prefix/lib/bubblesheet/"
check "installed window module" 6 \
  "bubblesheet: no display is available (DISPLAY=$dead cannot be opened)" \
  "$work/prefix/bin/bubblesheet" "$dead" --display=window

[ "$failures" -eq 0 ] || exit 1
echo "window opening: ok"
