#!/bin/sh
# The man pages as the build writes them: no warnings from man (or groff), the version the
# program says, and every option a program's --help lists is in its page.
set -eu
source_dir=$1
build=$2
fail() { echo "FAIL: $*"; exit 1; }
if command -v man > /dev/null && man --help 2>&1 | grep -q -- --warnings; then
  # shellcheck disable=SC2069 # the warnings (standard error) are kept, the page is not
  check() { LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$1" 2>&1 > /dev/null; }
elif command -v groff > /dev/null; then
  check() { LC_ALL=C.UTF-8 groff -ww -man -z "$1" 2>&1; }
else
  echo "SKIP: neither man nor groff is installed"
  exit 77
fi
version=$("$build/bubblesheet" --version | head -n 1)
pages=0
for page in "$build"/man/*.1; do
  pages=$((pages + 1))
  warnings=$(check "$page")
  [ -z "$warnings" ] || fail "$(basename "$page"): $warnings"
  head -n 1 "$page" | grep -qF "\"$version\"" ||
    fail "$(basename "$page") does not name the version \"$version\""
  program=$(basename "$page" .1)
  [ -x "$build/$program" ] || fail "no program $program for the page $(basename "$page")"
  for option in $("$build/$program" --help | grep -o -- '--[a-z][a-z-]*' | sort -u); do
    grep -qF -- "$(echo "$option" | sed 's/-/\\-/g')" "$page" ||
      fail "$(basename "$page") does not describe $option"
  done
done
sources=$(find "$source_dir/packaging/man" -name '*.1.in' | wc -l)
[ "$pages" -eq "$sources" ] || fail "the build wrote $pages man pages of $sources"
echo "man pages: ok"
