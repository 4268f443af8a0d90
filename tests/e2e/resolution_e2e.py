#!/usr/bin/env python3
"""The program on a screen of 144 dpi, told to it the two ways an X desktop does: Qt's own
variable (QT_FONT_DPI) and the X resource Xft.dpi. Either way the window follows the program's
own scaling rule: it stays at its stored place in screen pixels, its client area grows with the
controls so that every control lies inside it, its icon holds the same pictures as at any other
resolution, and a calculation by mouse works.

Exits 77 (skipped) when Xvfb is not installed, 0 when every check passes, 1 otherwise.
"""

import argparse
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from desktop import Desktop, Failure, check, wait_for, what_is_missing  # noqa: E402
import scenarios  # noqa: E402
from window_icon import check_window_icon  # noqa: E402

SKIP = 77
HERE = os.path.dirname(os.path.abspath(__file__))
RESOLUTION = 144


def check_window(desktop, accessibility, program_path, layout, how):
    program = scenarios.Program(desktop, accessibility, program_path, {}, {})
    try:
        names = [c["AccessibleName"] for c in layout["Controls"]]
        controls = wait_for("the controls on the accessibility bus", lambda: (
            (c := accessibility.window_controls(program.application, scenarios.MAIN_WINDOW)),
            set(c) >= set(names)))
        # The client area once the window has been fitted to its stored place.
        stored = (layout["Left"], layout["Top"])
        outer = wait_for(f"{how}: the window at its stored place {stored}", lambda: (
            (g := desktop.outer_geometry(program.window)), g is not None and g[:2] == stored))
        x, y, width, height = desktop.client_geometry(program.window)
        check(width > layout["Width"] and height > layout["Height"] - 40,
              f"{how}: the client area {width} x {height} did not grow with the controls")
        centres = {}
        for name in names:
            cx, cy, cw, ch = accessibility.screen_extents(controls[name])
            check(x <= cx and y <= cy and cx + cw <= x + width and cy + ch <= y + height,
                  f"{how}: {name} at {(cx, cy, cw, ch)} lies outside the client area "
                  f"{(x, y, width, height)}")
            centres[name] = (cx - x + cw // 2, cy - y + ch // 2)
        program.centres = centres
        icon_sizes = check_window_icon(desktop, program.window, f"{how}: ")
        for step in [{"click": k} for k in ("1", "2", "plus", "3", "equals")] + [
                {"expect_display": "15"}, {"close": True}]:
            scenarios.run_step(program, step)
        print(f"ok: {how}: window {outer}, client area {width} x {height}, "
              f"icon of {', '.join(map(str, icon_sizes))} px")
    finally:
        program.finish()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    parser.add_argument("--layout", default=os.path.join(HERE, "..", "..", "ui", "TFORM1.json"))
    args = parser.parse_args()
    if missing := what_is_missing(("Xvfb",)):
        print(f"{missing}; skipped")
        return SKIP
    from accessibility import Accessibility
    with open(args.layout, encoding="utf-8") as stored:
        layout = json.load(stored)
    desktop = Desktop()
    try:
        desktop.start_xvfb(size="1920x1200")
        desktop.start_session_bus()
        desktop.start_openbox()
        accessibility = Accessibility(desktop.env["DBUS_SESSION_BUS_ADDRESS"])
        desktop.env["QT_FONT_DPI"] = str(RESOLUTION)
        check_window(desktop, accessibility, args.program, layout, f"QT_FONT_DPI={RESOLUTION}")
        del desktop.env["QT_FONT_DPI"]
        # The resource X desktops set for the screen's resolution, on the root window.
        desktop.run("xprop", "-root", "-f", "RESOURCE_MANAGER", "8s", "-set", "RESOURCE_MANAGER",
                    f"Xft.dpi:\t{RESOLUTION}\n")
        check_window(desktop, accessibility, args.program, layout, f"Xft.dpi: {RESOLUTION}")
    except Failure as failure:
        print(f"FAILED: {failure}")
        return 1
    finally:
        desktop.close()
    return 0


if __name__ == "__main__":
    sys.exit(main())
