#!/usr/bin/env python3
"""Runs every scenario of scenarios.json against the real program under Xvfb with openbox,
driven with xdotool and read through the accessibility bus, as a user and a screen reader would.

With --screenshots DIR it also photographs the window, frame included, showing a result
(dentaku.png) and with the error box beside it (dentaku-error.png).

Exits 77 (skipped) when Xvfb is not installed, 0 when every check passes, 1 otherwise.
"""

import argparse
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from desktop import Desktop, Failure, check, wait_for, what_is_missing  # noqa: E402
import scenarios  # noqa: E402
from window_icon import check_window_icon  # noqa: E402

SKIP = 77
HERE = os.path.dirname(os.path.abspath(__file__))


def check_window_properties(desktop, program):
    """What a desktop shows of the window: caption, icon, and the names taskbars use."""
    window = program.window
    check(desktop.prop(window, "_NET_WM_NAME").strip().endswith('= "Form1"'),
          "the caption bar does not show exactly Form1")
    sizes = check_window_icon(desktop, window)
    print(f"ok: the window's icon holds {', '.join(map(str, sizes))} px pictures")
    check(f'"{program.title}"' in desktop.prop(window, "WM_CLASS"), "WM_CLASS lacks the title")
    check(desktop.prop(window, "_NET_WM_ICON_NAME").strip().endswith(f'= "{program.title}"'),
          "the icon name is not the application title")


def photograph(desktop, windows, path):
    """The windows with their frames, as placed on the screen, on a plain background."""
    boxes = [wait_for(f"the frame of window {w}", lambda w=w: (
        (g := desktop.outer_geometry(w)), g is not None)) for w in windows]
    left, top = min(b[0] for b in boxes), min(b[1] for b in boxes)
    right = max(b[0] + b[2] for b in boxes)
    bottom = max(b[1] + b[3] for b in boxes)
    command = ["convert", "-size", f"{right - left}x{bottom - top}", "xc:#d4d0c8"]
    for number, (x, y, width, height) in enumerate(boxes):
        part = os.path.join(desktop.runtime_dir, f"part-{number}.png")
        desktop.run("import", "-window", "root", "-crop", f"{width}x{height}+{x}+{y}",
                    "+repage", part)
        command += [part, "-geometry", f"+{x - left}+{y - top}", "-composite"]
    desktop.run(*command, path)


def take_screenshots(desktop, accessibility, program_path, centres, directory):
    program = scenarios.Program(desktop, accessibility, program_path, centres, {})
    try:
        for step in [{"click": k} for k in ("1", "2", "plus", "3", "equals")] + [
                {"expect_display": "15"}]:
            scenarios.run_step(program, step)
        desktop.run("xdotool", "mousemove", "0", "0")  # no key drawn under the pointer
        photograph(desktop, [program.window], os.path.join(directory, "dentaku.png"))
        scenarios.run_step(program, {"click": "all clear"})
        scenarios.run_step(program, {"click": "plus"})
        scenarios.run_step(program, {"expect_error": {
            "caption": "$TITLE", "text": "'' は浮動小数点数ではありません."}})
        box = program.error_boxes()[0]
        # Beside the window, not over it, so that both can be seen.
        x, y, width, _ = desktop.outer_geometry(program.window)
        desktop.run("xdotool", "windowmove", "--sync", str(box), str(x + width + 8), str(y + 120))
        desktop.run("xdotool", "mousemove", "0", "0")
        photograph(desktop, [program.window, box], os.path.join(directory, "dentaku-error.png"))
        scenarios.run_step(program, {"dismiss_error": True})
        scenarios.run_step(program, {"close": True})
    finally:
        program.finish()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    parser.add_argument("--layout", default=os.path.join(HERE, "..", "..", "ui", "TFORM1.json"))
    parser.add_argument("--scenarios", default=os.path.join(HERE, "scenarios.json"))
    parser.add_argument("--screenshots", help="a folder for dentaku.png and dentaku-error.png")
    parser.add_argument("--only", help="runs only the scenarios whose name holds this text")
    args = parser.parse_args()
    if missing := what_is_missing(("Xvfb",)):
        print(f"{missing}; skipped")
        return SKIP
    from accessibility import Accessibility
    centres = scenarios.control_centres(args.layout)
    table = [s for s in scenarios.load_scenarios(args.scenarios)
             if not args.only or args.only in s["name"]]
    desktop = Desktop()
    failures = 0
    try:
        desktop.start_xvfb()
        desktop.start_session_bus()
        desktop.start_openbox()
        accessibility = Accessibility(desktop.env["DBUS_SESSION_BUS_ADDRESS"])
        for number, scenario in enumerate(table):
            checks = (lambda p: check_window_properties(desktop, p)) if number == 0 else None
            try:
                scenarios.run_scenario(desktop, accessibility, args.program, centres, scenario,
                                       checks)
                print(f"ok: {scenario['name']}")
            except Failure as failure:
                failures += 1
                print(f"FAILED: {failure}")
        if args.screenshots:
            take_screenshots(desktop, accessibility, args.program, centres, args.screenshots)
            print(f"ok: screenshots in {args.screenshots}")
    except Failure as failure:
        print(f"FAILED: {failure}")
        return 1
    finally:
        desktop.close()
    print(f"{len(table) - failures} of {len(table)} scenarios passed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
