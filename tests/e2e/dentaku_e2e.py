#!/usr/bin/env python3
"""Runs dentaku under Xvfb with openbox and uses it as a user would.

Exits 77 (skipped) when Xvfb is not installed, 0 when every check passes, 1 otherwise.
"""

import argparse
import os
import re
import shutil
import struct
import subprocess
import sys
import time
import zlib

SKIP = 77

# Centres of the keys in the window's client area, from the stored layout.
KEYS = {
    "1": (256 + 37, 232 + 12),
    "2": (176 + 37, 232 + 12),
    "3": (96 + 37, 232 + 12),
    "+": (336 + 37, 168 + 8),
    "=": (248 + 37, 312 + 12),
}
DISPLAY_CENTRE = (200 + 60, 144 + 10)
OUTER = (206, 174, 696, 480)


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


def wait_for(what, probe, timeout=10.0, interval=0.05):
    """Polls probe() until it returns something true; raises Failure naming `what`."""
    deadline = time.monotonic() + timeout
    while True:
        value = probe()
        if value:
            return value
        if time.monotonic() > deadline:
            raise Failure(f"timed out waiting for {what}")
        time.sleep(interval)


class Session:
    """An X server with a window manager on a display of its own."""

    def __init__(self):
        self.processes = []
        read_end, write_end = os.pipe()
        # -displayfd lets the server pick a free display number and tell us which.
        xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24",
             "-nolisten", "tcp"],
            pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.processes.append(xvfb)
        os.close(write_end)
        with os.fdopen(read_end) as pipe:
            number = pipe.readline().strip()
        check(number.isdigit(), "Xvfb did not report a display")
        self.env = dict(os.environ)
        self.env.update(DISPLAY=f":{number}", LC_ALL="C.UTF-8", LANG="C.UTF-8",
                        XDG_RUNTIME_DIR=self._runtime_dir())
        for variable in ("QT_QPA_PLATFORM", "DENTAKU_SHOWCMD", "WAYLAND_DISPLAY", "XAUTHORITY"):
            self.env.pop(variable, None)
        self.processes.append(subprocess.Popen(["openbox"], env=self.env,
                                               stdout=subprocess.DEVNULL,
                                               stderr=subprocess.DEVNULL))
        wait_for("openbox", lambda: "window id" in self.run(
            "xprop", "-root", "_NET_SUPPORTING_WM_CHECK", check=False))

    def _runtime_dir(self):
        path = f"/tmp/dentaku-e2e-{os.getpid()}"
        os.makedirs(path, mode=0o700, exist_ok=True)
        return path

    def run(self, *command, check=True):
        result = subprocess.run(command, env=self.env, capture_output=True, text=True,
                                timeout=20)
        if check and result.returncode != 0:
            raise Failure(f"{' '.join(command)} failed: {result.stderr.strip()}")
        return result.stdout

    def windows_named(self, name, mapped_only=True):
        # Qt's hidden client-leader window carries the application's name, so boxes are looked
        # for among mapped windows only; a minimised window is not mapped.
        visible = ["--onlyvisible"] if mapped_only else []
        out = self.run("xdotool", "search", *visible, "--name", f"^{re.escape(name)}$",
                       check=False)
        return [int(w) for w in out.split()]

    def close(self):
        for process in reversed(self.processes):
            if process.poll() is None:
                process.terminate()
                try:
                    process.wait(timeout=5)
                except subprocess.TimeoutExpired:
                    process.kill()
        shutil.rmtree(self.env["XDG_RUNTIME_DIR"], ignore_errors=True)


def prop(session, window, name):
    return session.run("xprop", "-id", str(window), name, check=False)


def outer_geometry(session, window):
    """The window's place and size with the frame the window manager draws around it."""
    info = session.run("xwininfo", "-id", str(window))
    field = lambda label: int(re.search(label + r":\s+(-?\d+)", info).group(1))
    x, y = field("Absolute upper-left X"), field("Absolute upper-left Y")
    width, height = field("Width"), field("Height")
    extents = re.search(r"= (\d+), (\d+), (\d+), (\d+)", prop(session, window,
                                                             "_NET_FRAME_EXTENTS"))
    if not extents:
        return None
    left, right, top, bottom = map(int, extents.groups())
    return (x - left, y - top, width + left + right, height + top + bottom)


def read_xwd(data):
    """Width, height and RGB pixels of a true-colour XWD image."""
    header = struct.unpack(">25I", data[:100])
    header_size, width, height = header[0], header[4], header[5]
    byte_order, bits_per_pixel, bytes_per_line = header[7], header[11], header[12]
    masks, ncolors = header[14:17], header[19]
    check(bits_per_pixel in (24, 32), f"unexpected XWD pixel size {bits_per_pixel}")
    size = bits_per_pixel // 8
    order = "little" if byte_order == 0 else "big"
    shifts = [(m & -m).bit_length() - 1 for m in masks]
    start = header_size + ncolors * 12
    pixels = []
    for y in range(height):
        row = data[start + y * bytes_per_line:start + y * bytes_per_line + width * size]
        for i in range(0, len(row), size):
            value = int.from_bytes(row[i:i + size], order)
            pixels.append(tuple((value & m) >> s for m, s in zip(masks, shifts)))
    return width, height, pixels


def write_png(path, width, height, pixels):
    raw = b"".join(b"\0" + bytes(c for p in pixels[y * width:(y + 1) * width] for c in p)
                   for y in range(height))
    chunk = lambda kind, body: (struct.pack(">I", len(body)) + kind + body +
                                struct.pack(">I", zlib.crc32(kind + body)))
    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n")
        out.write(chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)))
        out.write(chunk(b"IDAT", zlib.compress(raw, 6)))
        out.write(chunk(b"IEND", b""))


def start_program(session, program, show_command=None):
    env = dict(session.env)
    if show_command is not None:
        env["DENTAKU_SHOWCMD"] = show_command
    process = subprocess.Popen([program], env=env, stdout=subprocess.DEVNULL,
                               stderr=subprocess.PIPE, text=True)
    window = wait_for("the window Form1", lambda: session.windows_named(
        "Form1", mapped_only=show_command != "7"))[0]
    return process, window


def close_through_window_manager(session, process, window):
    session.run("xdotool", "windowactivate", "--sync", str(window))
    session.run("xdotool", "key", "alt+F4")
    try:
        code = process.wait(timeout=10)
    except subprocess.TimeoutExpired:
        process.kill()
        raise Failure("the program did not end when its window was closed")
    check(code == 0, f"exit code {code}, expected 0; stderr: {process.stderr.read()}")


def window_under(session, window, position):
    """The top-level window (as the window manager frames it) under a point of `window`."""
    x, y = position
    session.run("xdotool", "mousemove", "--window", str(window), str(x), str(y))
    out = session.run("xdotool", "getmouselocation", "--shell")
    return re.search(r"WINDOW=(\d+)", out).group(1)


def click(session, window, position):
    x, y = position
    session.run("xdotool", "mousemove", "--window", str(window), str(x), str(y),
                "click", "1")


def calculation(session, program, screenshot):
    process, window = start_program(session, program)
    check(prop(session, window, "_NET_WM_NAME").strip().endswith('= "Form1"'),
          "the caption bar does not show exactly Form1")
    geometry = wait_for("the window to reach its stored outer size",
                        lambda: (g := outer_geometry(session, window)) == OUTER and g,
                        timeout=5)
    check(geometry == OUTER, f"outer geometry {geometry}, expected {OUTER}")
    check("_NET_WM_ICON(CARDINAL)" in prop(session, window, "_NET_WM_ICON"),
          "the window has no icon")
    # Where taskbars and docks take the program's name from: the application title.
    check('"dentaku"' in prop(session, window, "WM_CLASS"), "WM_CLASS lacks the title")
    check(prop(session, window, "_NET_WM_ICON_NAME").strip().endswith('= "dentaku"'),
          "the icon name is not the application title")

    # The first paint may land a little after the window is mapped.
    def painted():
        shot = subprocess.run(["xwd", "-id", str(window), "-silent"], env=session.env,
                              capture_output=True, timeout=20).stdout
        picture = read_xwd(shot)
        return picture if len(set(picture[2])) >= 3 else None
    width, height, pixels = wait_for("a window that is not blank", painted, timeout=5)
    write_png(screenshot, width, height, pixels)

    # An error first: "+" on the empty display; the box is captioned with the title. It opens
    # over the keys, so the next click waits until its frame has gone from under the pointer.
    main_frame = window_under(session, window, KEYS["1"])
    click(session, window, KEYS["+"])
    box = wait_for("the error box", lambda: session.windows_named("dentaku"))[0]
    session.run("xdotool", "windowactivate", "--sync", str(box))
    session.run("xdotool", "key", "Return")
    wait_for("the error box to close", lambda: not session.windows_named("dentaku"))
    wait_for("the main window to be active again", lambda: session.run(
        "xdotool", "getactivewindow", check=False).strip() == str(window))
    wait_for("the box's frame to go", lambda: window_under(session, window,
                                                           KEYS["1"]) == main_frame)

    for key in ["1", "2", "+", "3", "="]:
        click(session, window, KEYS[key])
    # Take the result away the way a user would: select it in the display and copy it.
    click(session, window, DISPLAY_CENTRE)
    session.run("xdotool", "key", "ctrl+a", "ctrl+c")
    result = wait_for("the result on the clipboard", lambda: session.run(
        "xclip", "-o", "-selection", "clipboard", check=False).strip() or None, timeout=5)
    check(result == "15", f"the display shows {result!r}, expected '15'")
    close_through_window_manager(session, process, window)


def maximised(session, window):
    state = prop(session, window, "_NET_WM_STATE")
    return "MAXIMIZED_HORZ" in state and "MAXIMIZED_VERT" in state and state


def wait_for_stored_geometry(session, window, after):
    """The window back at its stored outer place and size (so its client area is the outer size
    less the frame), and staying there."""
    geometry = wait_for(f"the window at its stored place and size after {after}",
                        lambda: (g := outer_geometry(session, window)) == OUTER and g,
                        timeout=5)
    time.sleep(0.3)
    geometry = outer_geometry(session, window)
    check(geometry == OUTER, f"outer geometry {geometry} after {after}, expected {OUTER}")


def maximised_start(session, program):
    process, window = start_program(session, program, show_command="3")
    state = wait_for("the maximised state", lambda: maximised(session, window))
    check("_NET_WM_STATE_HIDDEN" not in state, "started hidden, expected maximised")
    # Restored, the window comes back at its stored place and size; so it does each time.
    for attempt in ("the first restore", "maximising and restoring again"):
        if attempt != "the first restore":
            session.run("wmctrl", "-i", "-r", str(window), "-b",
                        "add,maximized_vert,maximized_horz")
            wait_for("the maximised state again", lambda: maximised(session, window))
        session.run("wmctrl", "-i", "-r", str(window), "-b",
                    "remove,maximized_vert,maximized_horz")
        wait_for("the normal state", lambda: not maximised(session, window))
        wait_for_stored_geometry(session, window, attempt)
    close_through_window_manager(session, process, window)


def minimised_start(session, program):
    process, window = start_program(session, program, show_command="7")
    wait_for("the minimised state", lambda: "Iconic" in prop(session, window, "WM_STATE"))
    session.run("xdotool", "windowactivate", "--sync", str(window))
    wait_for_stored_geometry(session, window, "the restore")
    close_through_window_manager(session, process, window)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    parser.add_argument("--screenshot", required=True)
    args = parser.parse_args()
    if not shutil.which("Xvfb"):
        print("Xvfb is not installed; skipped")
        return SKIP
    session = Session()
    try:
        for name, step in [("calculation", lambda: calculation(session, args.program,
                                                                 args.screenshot)),
                           ("maximised start", lambda: maximised_start(session, args.program)),
                           ("minimised start", lambda: minimised_start(session, args.program))]:
            step()
            print(f"ok: {name}")
    except Failure as failure:
        print(f"FAILED: {failure}")
        return 1
    finally:
        session.close()
    return 0


if __name__ == "__main__":
    sys.exit(main())
