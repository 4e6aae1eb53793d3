#!/bin/sh
# The installed program: `cmake --install` into a temporary prefix, whose files are then made
# read-only; the installed program, started from an empty working folder with no course name
# and a fresh home, must run the bundled course, print to numbered files in the user's data
# folder and say so on standard error, and after F10 have written nothing anywhere else.
set -eu
build=$1
tmp=$(mktemp -d)
trap 'chmod -R u+w "$tmp"; rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

prefix=$tmp/prefix
cmake --install "$build" --prefix "$prefix" > "$tmp/install.log"
for file in bin/bubblesheet bin/coursec bin/stmtrun bin/sheetpic bin/practicebook \
            share/bubblesheet/courses/VUR4/VUR4.CFG share/bubblesheet/courses/VUR4/VUR4.FRM \
            share/bubblesheet/courses/VUR4/VUR4.IND share/bubblesheet/courses/VUR4/PAGE1.PIC \
            share/bubblesheet/courses/VUR4/PAGE2.PIC share/bubblesheet/courses/VUR4/PAGE2-30.PIC \
            share/bubblesheet/courses/VUR4/PAGE2-25.PIC share/doc/bubblesheet/practice-book.html \
            share/doc/bubblesheet/copyright share/applications/bubblesheet.desktop \
            share/icons/hicolor/scalable/apps/bubblesheet.svg \
            share/icons/hicolor/48x48/apps/bubblesheet.png \
            share/man/man1/bubblesheet.1.gz share/man/man1/coursec.1.gz \
            share/man/man1/stmtrun.1.gz share/man/man1/sheetpic.1.gz \
            share/man/man1/practicebook.1.gz; do
  [ -f "$prefix/$file" ] || fail "cmake --install did not install $file"
done
# The window module, when built, is installed where the program looks for it: the window then
# fails for want of a display, not of the module.
if [ -f "$build/bubblesheet-window.so" ]; then
  [ -f "$prefix/lib/bubblesheet/bubblesheet-window.so" ] || fail "the window module is missing"
  reason=$(env -i PATH=/usr/bin:/bin HOME="$tmp" "$prefix/bin/bubblesheet" --display=window \
             < /dev/null 2>&1 || true)
  case "$reason" in
    *"no display is available"*) ;;
    *) fail "the installed program did not find its window module: $reason" ;;
  esac
fi
chmod -R a-w "$prefix"
# Root may write to a read-only folder: the listings before and after catch any write.
listing() { (cd "$1" && find . -printf '%p %s %T@ %m\n' | sort); }
prefix_before=$(listing "$prefix")

home=$tmp/home
work=$tmp/work
mkdir -p "$home" "$work"
# --help names the places with this program's and this user's paths.
help=$(env -i PATH=/usr/bin:/bin HOME="$home" "$prefix/bin/bubblesheet" --help)
for place in "$prefix/share/bubblesheet/courses/VUR4" \
             "$prefix/share/doc/bubblesheet/practice-book.html" \
             "$home/.local/share/bubblesheet/printouts/printout-NNNN.txt" \
             "else to $home/.local/share/bubblesheet"; do
  echo "$help" | grep -qF "$place" || fail "--help does not name $place"
done
touch "$tmp/started"
# The timed test with every section skipped (F4), the score report with section I printed
# (P) and the score screen printed (the space bar), then F10.
keys='2\r\0>\0>\0>\0>\0>\0>1\rP\r\r\r\r\r\r \0D'
status=0
# shellcheck disable=SC2059 # the keys are written as printf escapes
(cd "$work" && printf "$keys" | env -i PATH=/usr/bin:/bin HOME="$home" \
  "$prefix/bin/bubblesheet" --display=none --clock=virtual --snapshots="$home/shots" \
  > "$home/stdout" 2> "$home/stderr") || status=$?
[ "$status" -eq 0 ] || { cat "$home/stderr"; fail "exit code $status after F10, not 0"; }
[ ! -s "$home/stdout" ] || fail "diagnostics on standard output: $(cat "$home/stdout")"
grep -q "Practicing to Take the VUR General Test" "$home/shots/0001.txt" ||
  fail "the bundled course's title screen was not shown"

printouts=$home/.local/share/bubblesheet/printouts
# The finished test's results are kept in the data folder too, and the program says where.
results=$home/.local/share/bubblesheet/results
grep -q "^bubblesheet: your results are saved in $results/VUR4-.*\.json$" "$home/stderr" ||
  fail "standard error does not tell where the results went: $(cat "$home/stderr")"
[ "$(grep -v 'your results' "$home/stderr")" = "bubblesheet: printout saved as $printouts/printout-0001.txt
bubblesheet: printout saved as $printouts/printout-0002.txt" ] ||
  fail "standard error does not tell where the printouts went: $(cat "$home/stderr")"
grep -q "Section I - Quantitative" "$printouts/printout-0001.txt" || fail "printout 1"
grep -q "Scaled Score" "$printouts/printout-0002.txt" || fail "printout 2"
[ -f "$home/.local/share/bubblesheet/VUR4.OUT" ] || fail "no output file in the data folder"

# The installed book and the results menu say where the saved results are shown again.
book=$prefix/share/doc/bubblesheet/practice-book.html
grep -q "type <code>bubblesheet</code>" "$book" || fail "the book does not say how to start the installed program"
grep -q "<code>bubblesheet --history</code>" "$book" || fail "the book does not name --history"
! grep -q "results are not kept" "$book" || fail "the book says the results are not kept"
menu=$(grep -l "THE TEST IS OVER" "$home"/shots/*.txt | head -n 1)
for word in bubblesheet --history; do
  grep -q -- "$word" "$menu" || fail "the results menu does not name $word: $(cat "$menu")"
done
! grep -q "cannot be shown again" "$menu" || fail "the results menu says they cannot be shown again"

[ -z "$(ls -A "$work")" ] || fail "written into the working folder: $(ls -A "$work")"
[ "$(listing "$prefix")" = "$prefix_before" ] || fail "the installed files changed"
outside=$(find "$tmp" -newer "$tmp/started" ! -path "$tmp" ! -path "$home" ! -path "$home/*" \
  ! -path "$work")
[ -z "$outside" ] || fail "written outside the user's folders: $outside"

# Started through a link from elsewhere, it still finds its course.
mkdir "$tmp/links"
ln -s "$prefix/bin/bubblesheet" "$tmp/links/bubblesheet"
status=0
(cd "$work" && printf '\0D' | env -i PATH=/usr/bin:/bin HOME="$home" \
  "$tmp/links/bubblesheet" --display=none --clock=virtual > /dev/null 2>&1) || status=$?
[ "$status" -eq 0 ] || fail "run through a link: exit code $status"
echo "installed program: ok"
