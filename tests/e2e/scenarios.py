"""Runs the scenarios of scenarios.json against the real program on a Desktop."""

import json
import os
import shutil
import subprocess
import tempfile

from desktop import LIMIT, Failure, check, wait_for

MAIN_WINDOW = "Form1"


def load_scenarios(path):
    with open(path, encoding="utf-8") as table:
        return [s for s in json.load(table)["scenarios"] if s.get("only", "linux") == "linux"]


def control_centres(layout_path):
    """Accessible name -> centre of the control in the window's client area, from the layout."""
    with open(layout_path, encoding="utf-8") as layout:
        controls = json.load(layout)["Controls"]
    return {c["AccessibleName"]: (c["Left"] + c["Width"] // 2, c["Top"] + c["Height"] // 2)
            for c in controls}


def title_from_name(name):
    """The application title a program file's name gives: up to its first ".", and lower case
    but for the first character."""
    stem = name.split(".")[0]
    return stem[:1] + stem[1:].lower()


class Program:
    """One start of the program, with what the steps need to drive and observe it."""

    def __init__(self, desktop, accessibility, program, centres, start):
        self.desktop, self.accessibility, self.centres = desktop, accessibility, centres
        self.title = start.get("title", title_from_name(start.get("program_name", "dentaku")))
        env = dict(desktop.env)
        show = start.get("show")
        if show is not None:
            env["DENTAKU_SHOWCMD"] = str(show)
        if "program_name" in start:
            copy = os.path.join(desktop.runtime_dir, start["program_name"])
            shutil.copy2(program, copy)
            program = copy
        # A file, not a pipe: a program that says much before its window shows would block on a
        # full pipe that nobody reads until it ends.
        self._stderr_file = tempfile.TemporaryFile(mode="w+", dir=desktop.runtime_dir,
                                                   encoding="utf-8", errors="replace")
        self.stderr = ""
        self.process = subprocess.Popen([program], env=env, stdout=subprocess.DEVNULL,
                                        stderr=self._stderr_file)
        try:
            self.window = wait_for(f"the main window {MAIN_WINDOW} to exist", lambda: (
                (ws := desktop.windows_named(MAIN_WINDOW, mapped_only=show != 7)),
                bool(ws) or self.process.poll() is not None))[0]
        except (Failure, IndexError):
            raise Failure(self.ended_without_window())
        self.application = wait_for("the program on the accessibility bus", lambda: (
            (app := accessibility.application(self.process.pid)), app is not None))
        self._controls = None

    def ended_without_window(self):
        if self.process.poll() is None:
            # What it said tells why it did not show: it is stopped so that all of it is written.
            # And what the window manager was given and did with it.
            windows = self.desktop.top_level_windows()
            self.finish()
            return (f"no main window {MAIN_WINDOW} within {LIMIT:.0f} s; the program, still "
                    f"running, had said: {self.stderr.strip()[-4000:]!r}; the windows on the "
                    f"root: {windows}; the window manager's log ends: "
                    f"{self.desktop.window_manager_said()!r}")
        self.finish()
        return (f"the program ended with exit code {self.process.returncode} before its main "
                f"window {MAIN_WINDOW} showed: {self.stderr.strip()!r}")

    @property
    def controls(self):
        # A window that has not been shown yet (a minimised start) is not on the bus.
        if self._controls is None:
            self._controls = wait_for("the main window's controls on the accessibility bus",
                                      lambda: ((c := self.accessibility.window_controls(
                                          self.application, MAIN_WINDOW)),
                                          set(c) >= set(self.centres)))
        return self._controls

    def display(self):
        return self.accessibility.text(self.controls["display"])

    def focused(self):
        return self.accessibility.focused(self.controls)

    def state(self):
        wm_state = self.desktop.prop(self.window, "WM_STATE")
        net_state = self.desktop.prop(self.window, "_NET_WM_STATE")
        if "Iconic" in wm_state or "_NET_WM_STATE_HIDDEN" in net_state:
            return "minimized"
        if "MAXIMIZED_HORZ" in net_state and "MAXIMIZED_VERT" in net_state:
            return "maximized"
        return "normal" if "Normal" in wm_state else f"unmapped ({wm_state.strip()})"

    def error_boxes(self):
        return [w for w in self.desktop.windows_named(self.title) if w != self.window]

    def click(self, name):
        check(name in self.centres, f"no control named {name!r}")
        x, y = self.centres[name]
        self.desktop.click_at(self.window, x, y)

    def keys(self, keys):
        self.desktop.press(keys)

    def wait_active(self, after):
        wait_for(f"the main window ({self.window}) to be active {after}", lambda: (
            (a := self.desktop.active_window()), a == str(self.window)))

    def finish(self):
        """Ends the program if a step left it running, and keeps what it wrote on stderr."""
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()
        if not self._stderr_file.closed:
            self._stderr_file.seek(0)
            self.stderr = self._stderr_file.read()
            self._stderr_file.close()


def run_step(program, step):
    (kind, value), = step.items()
    desktop = program.desktop
    if kind == "click":
        program.click(value)
    elif kind == "keys":
        program.keys(value)
    elif kind == "type":
        desktop.type_text(value)
    elif kind == "set_display":
        program.click("display")
        wait_for("the display to take the focus", lambda: (
            (f := program.focused()), f == ["display"]))
        desktop.offer_clipboard(value)
        program.keys(["ctrl+a", "ctrl+v"])
        wait_for(f"the display to show the pasted {value!r}", lambda: (
            (t := program.display()), t == value))
    elif kind == "expect_display":
        wait_for(f"the display to show {value!r}", lambda: ((t := program.display()), t == value))
    elif kind == "expect_focus":
        wait_for(f"the focus on {value!r}", lambda: ((f := program.focused()), f == [value]))
    elif kind == "expect_default":
        defaults = program.accessibility.defaults(program.controls)
        if not defaults:
            print(f"  note: the default key cannot be observed here; {value!r} not checked")
        else:
            wait_for(f"{value!r} drawn as the default key", lambda: (
                (d := program.accessibility.defaults(program.controls)), d == [value]))
    elif kind == "expect_error":
        caption = program.title if value["caption"] == "$TITLE" else value["caption"]
        box = wait_for(f"an error box captioned {caption!r}", lambda: (
            (b := program.error_boxes()), bool(b)))[0]
        name = desktop.prop(box, "_NET_WM_NAME")
        check(name.strip().endswith(f'= "{caption}"'),
              f"the error box's caption is {name.strip()!r}, expected {caption!r}")
        wait_for(f"the error box's text {value['text']!r}", lambda: (
            (t := program.accessibility.texts_of_other_windows(program.application, MAIN_WINDOW)),
            value["text"] in t))
    elif kind == "dismiss_error":
        box = wait_for("an error box to dismiss", lambda: ((b := program.error_boxes()), bool(b)))[0]
        desktop.run("xdotool", "windowactivate", "--sync", str(box))
        desktop.run("xdotool", "key", "Return")
        wait_for("the error box to close", lambda: ((b := program.error_boxes()), not b))
        program.wait_active("after the error box closed")
    elif kind == "expect_window":
        state = value["state"]
        outer = tuple(value["outer"]) if "outer" in value else None

        def seen():
            now = program.state()
            geometry = desktop.outer_geometry(program.window) if outer else None
            return (now, geometry), now == state and geometry == outer
        wait_for(f"the main window {state}" + (f" at outer {outer}" if outer else ""), seen)
    elif kind == "restore":
        if program.state() == "maximized":
            desktop.run("wmctrl", "-i", "-r", str(program.window), "-b",
                        "remove,maximized_vert,maximized_horz")
        else:
            desktop.run("xdotool", "windowactivate", "--sync", str(program.window))
        wait_for("the main window to be restored", lambda: (
            (s := program.state()), s == "normal"))
    elif kind == "close":
        desktop.close_window(program.window)
        try:
            code = program.process.wait(timeout=LIMIT)
        except subprocess.TimeoutExpired:
            raise Failure(f"waited {LIMIT:.0f} s for the program to end after its window was "
                          "closed; it still runs")
        check(code == 0, f"the program ended with exit code {code}, expected 0")
    else:
        raise Failure(f"unknown step {step!r}")


def run_scenario(desktop, accessibility, program_path, centres, scenario, check_start=None):
    """Runs one scenario; returns the program's standard error. Raises Failure naming the step."""
    step = "the start"
    program = None
    try:
        program = Program(desktop, accessibility, program_path, centres,
                          scenario.get("start", {}))
        if check_start:
            check_start(program)
        for number, step in enumerate(scenario["steps"], 1):
            step = f"step {number} {json.dumps(step, ensure_ascii=False)}"
            run_step(program, scenario["steps"][number - 1])
    except Exception as failure:  # also a tool's or the bus's own error: said with the step
        what = failure if isinstance(failure, Failure) else f"{type(failure).__name__}: {failure}"
        if program:
            what = f"{what}; the window then: {desktop.describe_window(program.window)}"
            program.finish()
        # A failure keeps its kind, so that a caller can tell one from another.
        kind = type(failure) if isinstance(failure, Failure) else Failure
        raise kind(f"scenario {scenario['name']!r}, {step}: {what}"
                      + (f"; the program's stderr: {program.stderr.strip()!r}"
                         if program and program.stderr.strip() else ""))
    program.finish()
    return program.stderr
