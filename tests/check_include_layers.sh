#!/bin/sh
# Fails when a file in src/ or tools/ includes a header from a folder that its layer may not
# include from, or when a folder of source files has no line in the map.
# Usage: check_include_layers.sh SOURCE_DIR MAP
cd "$1" || exit 2
# shellcheck disable=SC2016 # the awk program's own fields
find src tools \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z | xargs -0 awk -v map="$2" '
  BEGIN {
    while ((getline line < map) > 0) {
      if (line ~ /^#/ || line == "") continue
      colon = index(line, ":")
      allowed[substr(line, 1, colon - 1)] = " " substr(line, colon + 1) " "
    }
  }
  # The most specific folder of the map that holds the file.
  FNR == 1 {
    folder = ""
    for (candidate in allowed) {
      if (index(FILENAME, candidate "/") == 1 && length(candidate) > length(folder))
        folder = candidate
    }
    if (folder == "") {
      print FILENAME ": its folder has no line in " map
      failed = 1
    }
  }
  folder != "" && /^#include "[^"\/]*\// {
    included = $0
    sub(/^#include "/, "", included)
    sub(/\/.*/, "", included)
    if (index(allowed[folder], " " included " ") == 0 && !((FILENAME, included) in told)) {
      told[FILENAME, included] = 1
      print FILENAME " includes from " included "/, which " folder " may not include from"
      failed = 1
    }
  }
  END { exit failed }
'
