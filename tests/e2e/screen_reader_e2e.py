#!/usr/bin/env python3
"""The program with a real screen reader: Orca on an X session with the accessibility bus,
driven from the keyboard alone, as a blind user drives it. What Orca would speak is read from
its debug log ("SPEECH OUTPUT: ..." lines), so no audio device is needed.

Checks that each key is named as the focus reaches it, that a digit or point key is followed by
what the display shows (also when its text stayed the same, as the second 2 of 2 + 2 leaves it;
a final point said by name, so that "0" and "0." sound apart) without the focus leaving the key,
as are a result and 入力ミス, that an operator which leaves the display as it was adds nothing,
that a paste into the display is read, and that after the error box the focused key is named
again, with one focus event.

Orca runs once per user: it will not start beside another process of the user named "orca"
(it looks with `pgrep -u UID -x orca`), and its options to take over from one end them all, so
this runner passes it none of them and signals no process it did not start. So that a user's
own screen reader goes on as it was, the test's Orca runs as the first process of a process
namespace of its own (unshare), where it sees no other Orca, and it keeps the interpreter's
process name, so that a user's Orca does not see it either; it has a home of its own, no speech
server (nothing is said aloud) and no braille display. Where the system gives no such namespace
and the user's Orca is running, the test is skipped, saying so.
--beside-another-orca first starts a second Orca, on a desktop of its own and named "orca" as a
user's is, and checks afterwards that it still runs and still speaks; without such namespaces it
is skipped, saying so, before anything starts.

Exits 77 (skipped) when Orca or Xvfb is not installed, or as above; 0 when every check passes, 1
otherwise.
"""

import argparse
import os
import re
import shutil
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from desktop import (LIMIT, Desktop, Failure, check, own_home, wait_for,  # noqa: E402
                     what_is_missing)

SKIP = 77
# Orca runs on the system's interpreter, with its modules.
ORCA_PYTHON = "/usr/bin/python3"
# Orca logs an utterance with its voice, or with a list of them.
UTTERANCE = re.compile(r"SPEECH OUTPUT: '(.*)' ?\[?\{")
# What Orca is told of the focus, one line for each event.
FOCUS_EVENT = re.compile(r"OBJECT EVENT: focus: \(.*\[(.*)\]\)")
# Orca echoes the keys pressed ("tab ", "return "), which is not what the program says.
KEY_ECHO = re.compile(r"^(tab|left shift|shift|return|left control|control) ?$")
# Orca writes its debug log through a buffer, so that a log read while Orca runs ends many lines
# short: it is started with the log's file opened line by line instead. Orca names its process
# "orca" (through setproctitle where that is installed, else prctl); given "unnamed", it keeps
# the interpreter's name.
ORCA_WITH_LIVE_LOG = """
import builtins, runpy, sys, types
orca, log, naming = sys.argv[1:4]
system_open = builtins.open
def open_log_by_line(file, mode="r", *args, **kwargs):
    if file == log and "w" in mode:
        return system_open(file, mode, 1, encoding="utf-8")
    return system_open(file, mode, *args, **kwargs)
builtins.open = open_log_by_line
if naming == "unnamed":
    sys.modules["setproctitle"] = types.SimpleNamespace(setproctitle=lambda title: None)
sys.argv = [orca, "--debug-file=" + log, "--disable=braille"]
runpy.run_path(orca, run_name="__main__")
"""
# A PID namespace of the process's own, in which /proc, and so the process list, shows only the
# process and what it starts. unshare ignores SIGTERM while it waits: see OwnProcessNamespace.
UNSHARE = ["unshare", "--user", "--map-current-user", "--pid", "--fork", "--mount-proc",
           "--kill-child"]
# How long the speech that follows a key may take to come; silence is checked over it too.
SETTLE = 1.5


class Speech:
    """What Orca has said, read from its debug log as it grows."""

    def __init__(self, path):
        self.path = path
        self.read_to = 0
        self.focus_read_to = 0

    def _all(self, pattern):
        try:
            with open(self.path, encoding="utf-8", errors="replace") as log:
                lines = log.read().splitlines()
        except FileNotFoundError:
            return []
        return [m.group(1) for line in lines if (m := pattern.search(line))]

    def new(self):
        """What was said since the last call, key echoes left out."""
        said = self._all(UTTERANCE)
        fresh, self.read_to = said[self.read_to:], len(said)
        return [s for s in fresh if not KEY_ECHO.match(s)]

    def new_focus_events(self):
        """The objects Orca was told have the focus since the last call ("push button | plus")."""
        events = self._all(FOCUS_EVENT)
        fresh, self.focus_read_to = events[self.focus_read_to:], len(events)
        return fresh

    def wait_until(self, what, done):
        """Waits until what Orca has said since the last call satisfies done(said); returns it."""
        heard = []

        def probe():
            heard.extend(self.new())
            return heard, done(heard)
        return wait_for(what, probe)

    def wait_for(self, what, text):
        """Waits until Orca says `text` (an utterance of its own, "." and all); returns what it
        said up to it."""
        return self.wait_until(f"{what}: Orca to say {text!r}", lambda said: text in said)


class OwnProcessNamespace(subprocess.Popen):
    """A command started by UNSHARE, the first process of its namespace: signals for it go to
    that process, since unshare waits for it with SIGTERM ignored."""

    def first_process(self):
        """The command's process, None before unshare has started it or after it ended."""
        try:
            with open(f"/proc/{self.pid}/task/{self.pid}/children") as children:
                return next((int(pid) for pid in children.read().split()), None)
        except OSError:
            return None

    def send_signal(self, sig):
        # Once unshare has been waited for, its number may be another process's, and so may the
        # child read through it.
        if self.poll() is not None:
            return
        first = self.first_process()
        if first is None:
            return super().send_signal(sig)
        try:
            os.kill(first, sig)
        except ProcessLookupError:
            pass


def own_process_namespaces():
    """Whether the system lets this user start a process in a PID namespace of its own."""
    try:
        return subprocess.run(UNSHARE + ["true"], capture_output=True,
                              timeout=LIMIT).returncode == 0
    except (OSError, subprocess.SubprocessError):
        return False


def users_orcas():
    """The user's processes named "orca", found as Orca finds them."""
    found = subprocess.run(["pgrep", "-u", str(os.getuid()), "-x", "orca"],
                           capture_output=True, text=True)
    return [int(pid) for pid in found.stdout.split()]


def start_orca(desktop, debug_log, alone, named_orca=False):
    """Starts Orca on the desktop, logging what it says to debug_log; alone: in a process
    namespace of its own. Its home is a fresh one, so that it runs with Orca's defaults whatever
    the user has set, and it finds no speech server and starts none: the address it is given has
    no server and the command it would start one with does not exist."""
    # What an earlier run logged there is not what this Orca says.
    if os.path.exists(debug_log):
        os.remove(debug_log)
    home = os.path.join(desktop.runtime_dir, "orca-home")
    os.makedirs(home)
    environment = dict(own_home(home),
                       SPEECHD_ADDRESS=f"unix_socket:{desktop.runtime_dir}/no-speech-server",
                       SPEECHD_CMD=os.path.join(desktop.runtime_dir, "no-speech-dispatcher"))
    command = [ORCA_PYTHON, "-c", ORCA_WITH_LIVE_LOG, shutil.which("orca"), debug_log,
               "named" if named_orca else "unnamed"]
    if alone:
        return desktop.start(UNSHARE + command, environment, kind=OwnProcessNamespace)
    return desktop.start(command, environment)


class Session:
    def __init__(self, desktop, speech):
        self.desktop = desktop
        self.speech = speech

    def press(self, key):
        self.desktop.press([key])

    def focus(self, name, key="Tab"):
        """Moves the focus with `key`, one control at a time, until Orca names the key `name`."""
        for _ in range(20):
            self.press(key)
            heard = self.speech.wait_until(
                f"Orca to name the control {key} reached",
                lambda said: any(s.endswith((" push button.", " text.")) for s in said))
            if f"{name} push button." in heard:
                return
        raise Failure(f"the focus never reached the key {name!r} with {key}")

    def activate(self, expect):
        """Presses Enter on the focused key and checks what Orca says after it: `expect`, or
        nothing at all when `expect` is None."""
        self.press("Return")
        if expect is None:
            time.sleep(SETTLE)
            said = self.speech.new()
            check(said == [], f"the key changed nothing, yet Orca said {said!r}")
            return
        said = self.speech.wait_for("the display after the key", expect)
        check(said[-1] == expect and len(said) == 1,
              f"Orca said {said!r} after the key, not only {expect!r}")


def run(program, debug_log, alone):
    desktop = Desktop()
    try:
        desktop.start_xvfb()
        desktop.start_session_bus()
        desktop.start_openbox()
        speech = Speech(debug_log)
        start_orca(desktop, debug_log, alone)
        speech.wait_for("Orca to start", "Screen reader on.")
        desktop.start([program])
        said = speech.wait_for("the window's focused display", "display text.")
        check("Form1." in said, f"Orca did not name the window Form1; it said {said!r}")

        session = Session(desktop, speech)
        # Orca echoes each character typed, but reads nothing of a paste by itself.
        desktop.type_text("9")
        speech.wait_for("the typed digit", "9 ")
        desktop.press(["ctrl+a"])
        speech.wait_until("the display's text selected", lambda said: len(said) > 0)
        desktop.offer_clipboard("123")
        desktop.press(["ctrl+v"])
        said = speech.wait_for("the pasted number", "123.")
        # Orca's own words may come with it ("Selection deleted.", "Pasted contents from
        # clipboard.", on a loaded machine even the selection's "entire document selected"):
        # of what holds digits, only the number, once.
        numbers = [phrase for phrase in said if any(c.isdigit() for c in phrase)]
        check(numbers == ["123."], f"after the paste Orca said {said!r}, not the number once")
        # The key, the way the focus goes to it, and what Orca says after Enter on it (nothing
        # for an operator that leaves the display as it was). The second 2 of 2 + 2 leaves the
        # display at "2", and is heard all the same; "0" and "0." sound apart.
        for key, way, said in (("plus", "Tab", None), ("2", "shift+Tab", "2."),
                               ("plus", "Tab", None), ("2", "shift+Tab", "2."),
                               ("equals", "Tab", "127."), ("divide", "shift+Tab", None),
                               ("0", "shift+Tab", "0."), ("point", "Tab", "0 point."),
                               ("equals", "Tab", "入力ミス.")):
            session.focus(key, way)
            session.activate(said)

        # An operator on 入力ミス raises the error box; after its OK the focus is back on the
        # key, Orca says so, and it was told of the focus once.
        session.focus("plus", key="shift+Tab")
        desktop.press(["Return"])
        said = speech.wait_for("the error box's button", "OK push button.")
        check("alert dentaku." in said, f"the error box was not read as an alert: {said!r}")
        speech.new_focus_events()
        desktop.press(["Return"])
        said = speech.wait_for("the focused key after the error box", "plus push button.")
        check("Form1." in said, f"Orca did not name the window again: {said!r}")
        time.sleep(SETTLE)
        said = speech.new()
        check(said == [], f"after naming the key Orca said {said!r}")
        focused = speech.new_focus_events()
        check(focused == ["push button | plus"],
              f"after the error box's OK the focus events were for {focused!r}, not one for the "
              "key")

        # AC empties the display: Orca says nothing of an empty text, or "blank".
        session.focus("all clear")
        desktop.press(["Return"])
        time.sleep(SETTLE)
        said = speech.new()
        check(said in ([], ["blank."], ["blank"]), f"after AC Orca said {said!r}")
    finally:
        desktop.close()


class AnotherOrca:
    """A second Orca that stands for a user's own, with the program on a desktop of its own:
    named "orca", as a user's is, and in a namespace of its own (so that it starts whatever other
    Orca runs)."""

    def __init__(self, program, debug_log):
        self.desktop = Desktop()
        try:
            self.desktop.start_xvfb()
            self.desktop.start_session_bus()
            self.desktop.start_openbox()
            self.speech = Speech(debug_log)
            self.process = start_orca(self.desktop, debug_log, alone=True, named_orca=True)
            self.speech.wait_for("the other Orca to start", "Screen reader on.")
            self.pid = self.process.first_process()
            self.desktop.start([program])
            self.speech.wait_for("the other Orca on its own program", "display text.")
        except BaseException:
            self.desktop.close()
            raise

    def check_still_speaking(self):
        """It runs as it did, and names the key Tab takes the focus to."""
        check(self.process.poll() is None,
              f"the other Orca has ended, with status {self.process.returncode}")
        check(self.pid in users_orcas(),
              f"the other Orca, process {self.pid}, is not among the user's: {users_orcas()}")
        self.speech.new()
        self.desktop.press(["Tab"])
        self.speech.wait_until("the other Orca to name the key Tab reached",
                               lambda said: any(s.endswith(" push button.") for s in said))

    def close(self):
        self.desktop.close()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    parser.add_argument("--debug-log", help="where Orca's debug log is kept (default: a "
                        "temporary file, removed after a passing run)")
    parser.add_argument("--beside-another-orca", action="store_true",
                        help="run beside a second Orca, which must still run and speak after")
    args = parser.parse_args()
    if missing := what_is_missing(("orca", "Xvfb", "openbox", "xdotool", "xclip", "dbus-daemon",
                                   "pgrep", "unshare"), accessibility_bus=False):
        print(f"{missing}; skipped")
        return SKIP
    program = os.path.abspath(args.program)
    debug_log = args.debug_log or os.path.join(
        os.environ.get("TMPDIR", "/tmp"), f"dentaku-orca-{os.getpid()}.log")
    other_log = os.path.splitext(debug_log)[0] + "-other-orca.log"
    alone = own_process_namespaces()
    # Checked before anything starts: without a namespace of its own the test's Orca shares the
    # user's process list, and the other Orca (named "orca") would be taken for the user's.
    if not alone and (running := users_orcas()):
        print(f"skipped: this user's Orca is running (process {', '.join(map(str, running))})"
              " and the system gives no process namespace of its own to the test's Orca"
              " (unshare --user --pid): Orca runs once per user, and the test leaves the"
              " user's screen reader alone")
        return SKIP
    if not alone and args.beside_another_orca:
        print("skipped: the system gives no process namespace of its own to the test's Orca"
              " (unshare --user --pid), and without one it would not start beside another Orca")
        return SKIP
    other = None
    try:
        if args.beside_another_orca:
            other = AnotherOrca(program, other_log)
        run(program, debug_log, alone)
        if other:
            other.check_still_speaking()
    except Failure as failure:
        print(f"FAIL: {failure}\nOrca's debug log: {debug_log}" +
              (f", the other Orca's: {other_log}" if args.beside_another_orca else ""))
        return 1
    finally:
        if other:
            other.close()
    if not args.debug_log:
        os.remove(debug_log)
        if other:
            os.remove(other_log)
    print("Orca named the keys, spoke the display after each number key and each result, and read "
          "a paste" +
          (", and the other Orca still runs and speaks" if other else ""))
    return 0


if __name__ == "__main__":
    sys.exit(main())
