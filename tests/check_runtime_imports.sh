#!/bin/sh
# Fails when the run-time or course library imports a symbol the allow-list does not name:
# a call to the host (a file, the clock, the terminal, the environment) that bypasses the
# emulated PC, however it is spelt in the source.
# Weak references count as imports too.
# Usage: check_runtime_imports.sh ALLOW_LIST LIBRARY...
allow=$1
shift
patterns=$(grep -v -e '^#' -e '^$' "$allow" | sed 's/.*/^(&)$/')
found=$(nm -u -C "$@" | grep -v -e ':$' -e '^$' | sed -E 's/^ *[Uw] +//' | sort -u |
  grep -v -E "$(printf '%s\n' "$patterns" | paste -sd '|')")
if [ -n "$found" ]; then
  echo "imports of the run time or the course that the allow-list ($allow) does not name:"
  echo "$found"
  exit 1
fi
exit 0
