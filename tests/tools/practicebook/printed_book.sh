#!/bin/sh
# Prints the built practice book to PDF with headless Chromium on US Letter, reads every page
# back with pdftotext in content order (the running head, each of the two columns with a line
# holding a vertical tab between them, the foot with the page number), and lets practicebook
# check the section page ranges, that no item is split and that each data passage stands whole.
# Usage: printed_book.sh BUILD_DIR SOURCE_DIR
set -eu
build=$1
source=$2
for tool in chromium pdftotext pdfinfo; do
  command -v "$tool" >/dev/null 2>&1 || { echo "SKIP: $tool is not installed"; exit 77; }
done
[ -f "$build/book/practice-book.html" ] || { echo "SKIP: the book is not built"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
HOME=$work chromium --headless --no-sandbox --disable-gpu --no-first-run \
  --disable-background-networking --disable-component-update --disable-sync \
  --disable-dev-shm-usage \
  --user-data-dir="$work/profile" --no-pdf-header-footer \
  --print-to-pdf="$work/book.pdf" "file://$(realpath "$build/book/practice-book.html")" \
  >"$work/chromium.log" 2>&1 || { cat "$work/chromium.log"; exit 1; }
pages=$(pdfinfo "$work/book.pdf" | awk '/^Pages:/ { print $2 }')
# US Letter in points: the head above 46, the columns side by side to 742, the foot below.
part() { pdftotext -raw -f "$1" -l "$1" -x "$2" -y "$3" -W "$4" -H "$5" "$work/book.pdf" - | tr -d '\f'; }
page=1
while [ "$page" -le "$pages" ]; do
  part "$page" 0 0 612 46
  part "$page" 0 46 306 696
  printf '\v\n'
  part "$page" 306 46 306 696
  part "$page" 0 742 612 50
  printf '\f'
  page=$((page + 1))
done >"$work/pages.txt"
"$build/practicebook" --content "$source/content" --check-printed "$work/pages.txt"
