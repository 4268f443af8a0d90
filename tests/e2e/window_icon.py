"""The window's icon as the desktop reads it (_NET_WM_ICON), held to the Windows icon's pictures:
the same sizes, each picture as packaging/icons/render_icons.py makes it from the program's one
icon picture."""

import os
import sys

from desktop import check

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..",
                                "packaging", "icons"))
sys.dont_write_bytecode = True  # leave the source tree as it was
import render_icons  # noqa: E402


def read_window_icon(desktop, window):
    """Maps each size of the window's _NET_WM_ICON to its rows of RGBA bytes. The property is a
    list of pictures, each its width, its height and then its pixels as ARGB cardinals."""
    out = desktop.run("xprop", "-len", str(1 << 22), "-id", str(window), "-notype", "-f", "_NET_WM_ICON", "32c",
                      "=$0+", "_NET_WM_ICON", check=False)
    check(out.startswith("_NET_WM_ICON="), f"the window has no icon: {out.strip()!r}")
    values = [int(v) for v in out.split("=", 1)[1].split(",")]
    pictures, at = {}, 0
    while at < len(values):
        width, height = values[at:at + 2]
        pixels = values[at + 2:at + 2 + width * height]
        check(len(pixels) == width * height, f"the {width} x {height} icon is cut short")
        check(width == height and width not in pictures, f"an icon of {width} x {height} px")
        pictures[width] = [
            b"".join(bytes(((p >> 16) & 255, (p >> 8) & 255, p & 255, p >> 24))
                     for p in pixels[y * width:(y + 1) * width]) for y in range(height)]
        at += 2 + width * height
    return pictures


def check_window_icon(desktop, window, how=""):
    """Returns the sizes read back, after checking that they are the Windows icon's pictures."""
    pictures = read_window_icon(desktop, window)
    sizes = sorted(pictures)
    check(sizes == sorted(render_icons.ICO_SIZES),
          f"{how}the window's icon has the sizes {sizes}, not the Windows icon's "
          f"{sorted(render_icons.ICO_SIZES)}")
    source = render_icons.read_xpm(render_icons.SOURCE)
    for size in sizes:
        check(pictures[size] == render_icons.scaled_rgba(source, size),
              f"{how}the window's {size} px icon is not the Windows icon's picture")
    return sizes
