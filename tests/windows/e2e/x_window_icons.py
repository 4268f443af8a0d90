#!/usr/bin/env python3
"""The icons Wine gives the program's windows on the X display: the main window "Form1" and the
application window (titled with the application title, the taskbar entry) both carry MAINICON,
pixel for pixel at 32 x 32, and a small icon beside it. Wine lets no other process read a window's
icon handle, but it publishes each window's icons as the X property _NET_WM_ICON.

    x_window_icons.py ICO_FILE TITLE EMULATOR PROGRAM
"""
import os
import struct
import subprocess
import sys
import time


def ico_pixels(path, size=32):
    """The icon's picture of that size as ARGB values, row by row from the top."""
    data = open(path, "rb").read()
    _, kind, count = struct.unpack_from("<HHH", data, 0)
    assert kind == 1, "not an icon file"
    for i in range(count):
        width, height, _, _, _, _, length, offset = struct.unpack_from("<BBBBHHII", data, 6 + 16 * i)
        if (width or 256) == size and (height or 256) == size:
            break
    else:
        raise SystemExit(f"FAIL {path} has no {size} x {size} picture")
    header = struct.unpack_from("<IiiHHIIiiII", data, offset)
    bits, colours_used = header[4], header[9]
    palette_at = offset + header[0]
    palette_size = (colours_used or (1 << bits)) if bits <= 8 else 0
    palette = [struct.unpack_from("<BBBx", data, palette_at + 4 * c) for c in range(palette_size)]
    colour_at = palette_at + 4 * palette_size
    colour_row = ((size * bits + 31) // 32) * 4
    mask_at = colour_at + colour_row * size
    mask_row = ((size + 31) // 32) * 4
    pixels = []
    for y in range(size - 1, -1, -1):  # stored bottom row first
        for x in range(size):
            transparent = data[mask_at + y * mask_row + x // 8] >> (7 - x % 8) & 1
            if bits == 32:
                b, g, r, a = data[colour_at + y * colour_row + 4 * x:][:4]
                pixels.append(a << 24 | r << 16 | g << 8 | b)
                continue
            byte = data[colour_at + y * colour_row + x * bits // 8]
            index = byte >> (8 - bits - (x * bits) % 8) & ((1 << bits) - 1)
            b, g, r = palette[index]
            pixels.append(0 if transparent else 0xFF000000 | r << 16 | g << 8 | b)
    return pixels


def x_icons(window):
    """The window's _NET_WM_ICON pictures: {(width, height): [ARGB...]}."""
    text = subprocess.run(["xprop", "-id", window, "-notype", "32c", "_NET_WM_ICON"],
                          capture_output=True, text=True).stdout
    if "=" not in text:
        return {}
    values = [int(v) for v in text.split("=", 1)[1].replace(",", " ").split()]
    icons = {}
    while len(values) >= 2:
        width, height = values[0], values[1]
        icons[(width, height)] = values[2:2 + width * height]
        values = values[2 + width * height:]
    return icons


def windows_of(process):
    found = subprocess.run(["xdotool", "search", "--pid", str(process)],
                           capture_output=True, text=True).stdout.split()
    names = {}
    for window in found:
        names[window] = subprocess.run(["xdotool", "getwindowname", window],
                                       capture_output=True, text=True).stdout.strip()
    return names


def main():
    ico, title, emulator, program = sys.argv[1:5]
    if not os.environ.get("DISPLAY"):
        print("no X display for the program's windows (scripts/test-windows.sh gives one): skipped")
        return 77
    wanted = ico_pixels(ico)
    started = subprocess.Popen([emulator, program])
    try:
        deadline = time.monotonic() + 60
        while True:
            names = windows_of(started.pid)
            chosen = {name: window for window, name in names.items() if name in ("Form1", title)}
            if len(chosen) == 2 and all(x_icons(w) for w in chosen.values()):
                break
            if time.monotonic() > deadline:
                print(f"FAIL the X windows \"Form1\" and \"{title}\" with icons; saw {names}")
                return 1
            time.sleep(0.2)
        failed = False
        for name, window in chosen.items():
            icons = x_icons(window)
            shown = icons.get((32, 32))
            if shown != wanted:
                differing = "none" if shown is None else sum(a != b for a, b in zip(shown, wanted))
                print(f"FAIL \"{name}\": its 32 x 32 icon is not MAINICON "
                      f"(pixels differing: {differing}; sizes: {sorted(icons)})")
                failed = True
            elif not any(w < 32 for w, _ in icons):
                print(f"FAIL \"{name}\": no small icon beside the large one (sizes: {sorted(icons)})")
                failed = True
            else:
                print(f"ok   \"{name}\": MAINICON, sizes {sorted(icons)}")
        return 1 if failed else 0
    finally:
        started.kill()
        started.wait()


if __name__ == "__main__":
    sys.exit(main())
