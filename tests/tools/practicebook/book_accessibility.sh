#!/bin/sh
# Checks both built practice books for screen readers in headless Chromium with axe-core (the
# browser tests' node modules, tests/web): headings, descriptions and data tables, and no
# violation of WCAG 2.1 AA.
# Usage: book_accessibility.sh BUILD_DIR SOURCE_DIR
set -eu
build=$1
source=$2
for tool in node chromium; do
  command -v "$tool" >/dev/null 2>&1 || { echo "SKIP: $tool is not installed"; exit 77; }
done
for module in axe-core puppeteer-core; do
  [ -d "$source/tests/web/node_modules/$module" ] ||
    { echo "SKIP: run npm ci in $source/tests/web for $module"; exit 77; }
done
BUBBLESHEET_BUILD=$build exec node --test "$source/tests/web/book.test.mjs"
