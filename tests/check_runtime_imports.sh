#!/bin/sh
# Fails when the libraries import a symbol that they do not define themselves and that the
# allow-list does not name: for the run time and the course, a call to the host (a file, the
# clock, the terminal, the environment) that bypasses the emulated PC, however it is spelt in
# the source; for the host's portable part, a POSIX call.
# Weak references count as imports too.
# Usage: check_runtime_imports.sh ALLOW_LIST LIBRARY...
allow=$1
shift
patterns=$(grep -v -e '^#' -e '^$' "$allow" | sed 's/.*/^(&)$/')
defined_file=$(mktemp)
trap 'rm -f "$defined_file"' EXIT
nm --defined-only -C "$@" | grep -v -e ':$' -e '^$' | sed -E 's/^[0-9a-f]+ [A-Za-z] //' |
  sort -u > "$defined_file"
found=$(nm -u -C "$@" | grep -v -e ':$' -e '^$' | sed -E 's/^ *[Uw] +//' | sort -u |
  comm -23 - "$defined_file" | grep -v -E "$(printf '%s\n' "$patterns" | paste -sd '|')")
if [ -n "$found" ]; then
  echo "imports that the allow-list ($allow) does not name:"
  echo "$found"
  exit 1
fi
exit 0
