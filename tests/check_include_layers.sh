#!/bin/sh
# Fails when a file in src/ or tools/ includes a header from a folder that its layer may not
# include from, or when a folder of source files has no line in the map.
# Usage: check_include_layers.sh SOURCE_DIR MAP
cd "$1" || exit 2
map=$2
rules=$(grep -v -e '^#' -e '^$' "$map")
status=0
for file in $(find src tools -name '*.cpp' -o -name '*.h' | sort); do
  # The most specific folder of the map that holds the file.
  folder=$(printf '%s\n' "$rules" | cut -d: -f1 |
    while read -r candidate; do
      case $file in "$candidate"/*) echo "$candidate" ;; esac
    done | awk '{ print length, $0 }' | sort -n | tail -n 1 | cut -d' ' -f2-)
  if [ -z "$folder" ]; then
    echo "$file: its folder has no line in $map"
    status=1
    continue
  fi
  allowed=$(printf '%s\n' "$rules" | grep "^$folder:" | cut -d: -f2)
  found=$(sed -n 's/^#include "\([^/"]*\)\/.*/\1/p' "$file" | sort -u |
    while read -r included; do
      case " $allowed " in
        *" $included "*) ;;
        *) echo "$file includes from $included/, which $folder may not include from" ;;
      esac
    done)
  if [ -n "$found" ]; then
    echo "$found"
    status=1
  fi
done
exit $status
