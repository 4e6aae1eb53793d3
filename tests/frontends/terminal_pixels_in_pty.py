#!/usr/bin/env python3
"""Runs the program in a pseudo-terminal whose fake terminal answers the pixel query as a
kitty, a sixel or a plain terminal (or not at all), types keys while it answers, and checks
that a graphics screen reaches the terminal as pixels exactly when the terminal said it shows
them, and that the keys typed meanwhile were kept.
Usage: terminal_pixels_in_pty.py BUILD_DIR"""
import os
import pty
import re
import select
import struct
import sys
import tempfile
import termios
import fcntl
import time

QUERY_END = b"\x1b[c"
CELL = (10, 20)  # the fake terminal's cell, width and height in pixels
# A line more than the screen: a sixel picture on the last line would be a line shorter.
LINES = 26
REPLIES = {
    "kitty": b"\x1b_Gi=31;OK\x1b\\\x1b[6;20;10t\x1b[?62;22c",
    "sixel": b"\x1b[6;20;10t\x1b[?62;4;22c",
    "plain": b"\x1b[?62;22c",
    "silent": None,
}
KITTY_PICTURE = re.compile(rb"\x1b_Ga=T,f=24,[^;]*s=(\d+),v=(\d+)")
SIXEL_PICTURE = re.compile(rb"\x1bP[0-9;]*q\"1;1;(\d+);(\d+)")
# Dots shown as characters: braille, as the terminal shows graphics screens without pixels.
BRAILLE = re.compile("[\u2800-\u28ff]".encode("utf-8"))


def read_for(fd, seconds, out):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        ready, _, _ = select.select([fd], [], [], max(0.0, end - time.monotonic()))
        if not ready:
            continue
        try:
            chunk = os.read(fd, 65536)
        except OSError:
            return False
        if not chunk:
            return False
        out += chunk
    return True


def run(build, kind, extra_args):
    folders = tempfile.mkdtemp()
    pid, fd = pty.fork()
    if pid == 0:
        os.chdir(os.path.join(build, "course"))
        env = dict(os.environ, TERM="xterm-256color",
                   XDG_STATE_HOME=folders + "/state", XDG_DATA_HOME=folders + "/data")
        env.pop("BUBBLESHEET_NO_PIXELS", None)
        os.execve(os.path.join(build, "bubblesheet"),
                  ["bubblesheet", "--no-journal", "--clock=virtual", "--display=terminal",
                   *extra_args, "VUR4"], env)
    fcntl.ioctl(fd, termios.TIOCSWINSZ, struct.pack("HHHH", LINES, 80, 0, 0))
    out = bytearray()
    end = time.monotonic() + 10
    while QUERY_END not in out and time.monotonic() < end and read_for(fd, 0.05, out):
        pass
    asked = QUERY_END in out
    # The keys come before the answer, as if typed while the terminal was answering.
    os.write(fd, b"2\r")
    if asked and REPLIES[kind] is not None:
        os.write(fd, REPLIES[kind])
    read_for(fd, 3, out)
    os.write(fd, b"\x1b[21~")  # F10 ends the program
    read_for(fd, 3, out)
    if os.waitpid(pid, os.WNOHANG)[0] == 0:
        os.kill(pid, 9)
        os.waitpid(pid, 0)
    return asked, bytes(out)


def main():
    build = os.path.abspath(sys.argv[1])
    if not os.path.exists(os.path.join(build, "course", "VUR4.CFG")):
        print("SKIP: the bundled course is not built")
        return 77
    with open(os.path.join(build, "CMakeCache.txt"), "rb") as cache:
        sixel_built = b"SIXEL_FOUND:INTERNAL=1" in cache.read()
    failures = []
    cases = [("kitty", [], "kitty"), ("sixel", [], "sixel" if sixel_built else None),
             ("plain", [], None), ("silent", [], None), ("kitty", ["--no-pixels"], None)]
    for kind, extra, expected in cases:
        asked, out = run(build, kind, extra)
        name = kind + " " + " ".join(extra)
        if asked == bool(extra):
            failures.append(f"{name}: the terminal was {'asked' if asked else 'not asked'}")
        kitty = KITTY_PICTURE.search(out)
        sixel = SIXEL_PICTURE.search(out)
        shown = "kitty" if kitty else "sixel" if sixel else None
        if shown != expected:
            failures.append(f"{name}: pixels shown as {shown}, expected {expected}")
        found = kitty or sixel
        if found and (int(found.group(1)), int(found.group(2))) != (80 * CELL[0], 25 * CELL[1]):
            failures.append(f"{name}: picture of {found.group(1)} x {found.group(2)}")
        # The keys typed during the answer reached the graphics screen: without pixels it is
        # drawn in braille.
        if expected is None and not BRAILLE.search(out):
            failures.append(f"{name}: the graphics screen was not reached")
    for failure in failures:
        print("FAIL:", failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
