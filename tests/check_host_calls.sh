#!/bin/sh
# Fails when the run time or the course calls the host directly instead of going through pc/.
top=$1
found=$(grep -rnE '(\b(fopen|getchar|printf|puts|time|sleep|usleep|rand|srand|exit|system|popen)\s*\(|std::cout|std::cerr)' \
  "$top/src/runtime" "$top/src/course" 2>/dev/null |
  grep -vE ':[0-9]+:\s*//' | grep -vE '(snprintf|vsnprintf)')
if [ -n "$found" ]; then
  echo "host calls inside the run time or the course:"
  echo "$found"
  exit 1
fi
exit 0
