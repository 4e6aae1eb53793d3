#!/bin/sh
# The Debian package: built by CPack, its file list, its dependencies (from dpkg-shlibdeps)
# and its description; then installed into and removed from an empty dpkg root.
set -eu
build=$1
for tool in cpack dpkg-deb dpkg-shlibdeps dpkg file; do
  command -v "$tool" > /dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$tmp" > "$tmp/cpack.log" 2>&1 ||
  { cat "$tmp/cpack.log"; fail "cpack -G DEB"; }
deb=$(ls "$tmp"/bubblesheet_*.deb)

dpkg-deb -c "$deb" | awk '{print $6}' | sed 's|^\./|/|; s|/$||' | sort > "$tmp/files"
for file in /usr/bin/bubblesheet /usr/bin/coursec /usr/bin/stmtrun /usr/bin/sheetpic \
            /usr/bin/practicebook /usr/share/bubblesheet/courses/VUR4/VUR4.FRM \
            /usr/share/bubblesheet/courses/VUR4/PAGE2.PIC \
            /usr/share/doc/bubblesheet/practice-book.html /usr/share/doc/bubblesheet/copyright \
            /usr/share/doc/bubblesheet/changelog.gz \
            /usr/share/man/man1/bubblesheet.1.gz /usr/share/applications/bubblesheet.desktop \
            /usr/share/icons/hicolor/scalable/apps/bubblesheet.svg \
            /usr/share/icons/hicolor/256x256/apps/bubblesheet.png; do
  grep -qx "$file" "$tmp/files" || fail "the package lacks $file"
done
# Nothing of the build: no libraries to link, headers, tests or the icon drawer.
if grep -E '\.(a|h)$|/include/|bs_tests|bubblesheet_icon|/usr/local' "$tmp/files"; then
  fail "the package holds build files"
fi
if [ -f "$build/bubblesheet-window.so" ]; then
  grep -qx /usr/lib/bubblesheet/bubblesheet-window.so "$tmp/files" ||
    fail "the package lacks the window module"
fi

depends=$(dpkg-deb -f "$deb" Depends)
for library in libc6 libpng16-16; do
  echo "$depends" | grep -q "$library" || fail "Depends lacks $library: $depends"
done
if [ -f "$build/bubblesheet-window.so" ]; then
  echo "$depends" | grep -q libsdl2 || fail "Depends lacks SDL2, which the window module uses: $depends"
fi
if [ -f "$build/libbs_frontend_terminal.a" ] || grep -q ncurses "$build/CMakeCache.txt"; then
  echo "$depends" | grep -Eq 'libncursesw6|libtinfo6' || fail "Depends lacks ncurses: $depends"
fi
[ "$(dpkg-deb -f "$deb" Section)" = education ] || fail "Section is not education"
description=$(dpkg-deb -f "$deb" Description)
echo "$description" | head -1 | grep -q "practice test" || fail "summary: $description"
echo "$description" | grep -q "timed test" || fail "no long description: $description"

# Installs and removes cleanly, leaving nothing behind (dependencies are not in the empty root).
root=$tmp/root
mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates"
touch "$root/var/lib/dpkg/status"
dpkg_in_root() {
  dpkg --root="$root" --log=/dev/null --force-not-root --force-depends \
       --force-script-chrootless "$@" > "$tmp/dpkg.log" 2>&1 || { cat "$tmp/dpkg.log"; fail "dpkg $*"; }
}
dpkg_in_root -i "$deb"
[ -x "$root/usr/bin/bubblesheet" ] || fail "dpkg -i did not install the program"
# The copyright file names the licence of each kind of file: program, course, font.
for licence in "License: Expat" "License: CC-BY-4.0" "License: CC-BY-SA-4.0"; do
  grep -q "^$licence" "$root/usr/share/doc/bubblesheet/copyright" ||
    fail "the copyright file lacks $licence"
done
dpkg_in_root -r bubblesheet
left=$(find "$root/usr" -type f 2>/dev/null || true)
[ -z "$left" ] || fail "dpkg -r left files behind: $left"
echo "Debian package: ok ($(basename "$deb"), Depends: $depends)"
