#!/usr/bin/env python3
"""The program on screens of other resolutions and sizes, told the resolution the two ways an X
desktop does: Qt's own variable (QT_FONT_DPI) and the X resource Xft.dpi. The window follows the
program's own scaling rule: its client area grows with the controls so that every control lies
inside it; it stays at its stored place in screen pixels while it fits the work area there, and
otherwise moves left and up just as far as it must, with smaller keys where it would not fit at
all; at 96 dpi it is as stored whatever the screen. Its icon holds the same pictures as at any
other resolution; each control's centre is on the screen, the mouse hits that control there, and
a calculation by mouse works.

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

# Each screen with its cases, in order. "resolution" is told by Qt's variable or by the X
# resource (none: 96 dpi); "place" is what the window must do:
# - "stored": it stays at its stored place, its client area larger than the stored one;
# - "as stored": it has the stored outer place and size exactly;
# - "fitted": it lies inside the work area, on each axis at its stored place or, where that
#   would take it past the work area's far edge, against that edge.
SCREENS = [
    ("1920x1200", [
        {"how": "QT_FONT_DPI=144", "env": {"QT_FONT_DPI": "144"}, "place": "stored"},
        {"how": "Xft.dpi: 144", "xft_dpi": 144, "place": "stored"},
    ]),
    ("1280x1024", [
        {"how": "Xft.dpi: 240", "xft_dpi": 240, "place": "fitted"},
    ]),
    ("1024x768", [
        {"how": "96 dpi", "place": "as stored"},
        {"how": "Xft.dpi: 120", "xft_dpi": 120, "place": "fitted"},
    ]),
]


def inside(rect, area):
    x, y, width, height = rect
    left, top, area_width, area_height = area
    return left <= x and top <= y and x + width <= left + area_width and y + height <= top + area_height


def placed_as(case, outer, layout, work_area):
    """Whether the outer place and size `outer` is what the case asks of the window."""
    stored = (layout["Left"], layout["Top"], layout["Width"], layout["Height"])
    if outer is None:
        return False
    if case["place"] == "as stored":
        return outer == stored
    if case["place"] == "stored":
        return outer[:2] == stored[:2]
    far_edges = (work_area[0] + work_area[2], work_area[1] + work_area[3])
    return inside(outer, work_area) and all(
        outer[axis] == stored[axis] or outer[axis] + outer[axis + 2] == far_edges[axis]
        for axis in (0, 1))


def check_window(desktop, accessibility, program_path, layout, case, screen):
    how = f"{case['how']} on {screen}"
    program = scenarios.Program(desktop, accessibility, program_path, {}, {})
    try:
        names = [c["AccessibleName"] for c in layout["Controls"]]
        controls = wait_for("the controls on the accessibility bus", lambda: (
            (c := accessibility.window_controls(program.application, scenarios.MAIN_WINDOW)),
            set(c) >= set(names)))
        work_area = desktop.work_area()
        # The client area once the window has been fitted, with the frame the window manager
        # drew, to its place.
        outer = wait_for(f"{how}: the window placed {case['place']!r} in the work area "
                         f"{work_area}", lambda: (
                             (g := desktop.outer_geometry(program.window)),
                             placed_as(case, g, layout, work_area)))
        x, y, width, height = desktop.client_geometry(program.window)
        if case["place"] != "as stored":
            check(width > layout["Width"] and height > layout["Height"] - 40,
                  f"{how}: the client area {width} x {height} did not grow with the controls")
        screen_area = (0, 0) + tuple(int(v) for v in screen.split("x"))
        frame = desktop.top_level_of(program.window)
        window = accessibility.window(program.application, scenarios.MAIN_WINDOW)
        centres, sizes = {}, {}
        for name in names:
            cx, cy, cw, ch = extents = accessibility.screen_extents(controls[name])
            sizes[name] = (cw, ch)
            check(inside(extents, (x, y, width, height)),
                  f"{how}: {name} at {extents} lies outside the client area "
                  f"{(x, y, width, height)}")
            centre = (cx + cw // 2, cy + ch // 2)
            check(inside(centre + (1, 1), screen_area),
                  f"{how}: the centre of {name}, {centre}, is off the screen {screen}")
            hit = accessibility.name(accessibility.accessible_at(window, *centre))
            check(hit == name, f"{how}: at the centre of {name}, {centre}, the window's control "
                               f"is {hit!r}")
            under = desktop.window_at(*centre)
            check(under == frame, f"{how}: at the centre of {name}, {centre}, the screen shows "
                                  f"window {under}, not the program's {frame}")
            centres[name] = (centre[0] - x, centre[1] - y)
        program.centres = centres
        icon_sizes = check_window_icon(desktop, program.window, f"{how}: ")
        for step in [{"click": k} for k in ("1", "2", "plus", "3", "equals")] + [
                {"expect_display": "15"}, {"close": True}]:
            scenarios.run_step(program, step)
        equals = sizes["equals"]
        print(f"ok: {how}: window {outer}, client area {width} x {height}, the key = "
              f"{equals[0]} x {equals[1]}, icon of {', '.join(map(str, icon_sizes))} px")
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
    try:
        for screen, cases in SCREENS:
            desktop = Desktop()
            try:
                desktop.start_xvfb(size=screen)
                desktop.start_session_bus()
                desktop.start_openbox()
                accessibility = Accessibility(desktop.env["DBUS_SESSION_BUS_ADDRESS"])
                for case in cases:
                    # The resource X desktops set for the screen's resolution, on the root window.
                    if "xft_dpi" in case:
                        desktop.run("xprop", "-root", "-f", "RESOURCE_MANAGER", "8s", "-set",
                                    "RESOURCE_MANAGER", f"Xft.dpi:\t{case['xft_dpi']}\n")
                    desktop.env.update(case.get("env", {}))
                    check_window(desktop, accessibility, args.program, layout, case, screen)
                    for variable in case.get("env", {}):
                        del desktop.env[variable]
                    if "xft_dpi" in case:
                        desktop.run("xprop", "-root", "-remove", "RESOURCE_MANAGER")
            finally:
                desktop.close()
    except Failure as failure:
        print(f"FAILED: {failure}")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
