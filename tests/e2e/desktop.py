"""An X display with a window manager, a session bus and the accessibility bus, on numbers of
their own, and the helpers that look at X windows."""

import os
import re
import shlex
import shutil
import subprocess
import tempfile
import time

# Every wait ends at the event it waits for; the limit only stops a run that can never succeed,
# and is long enough for a machine under heavy load: a load of 20 to 50 on eight cores has kept
# the program's first window in a new Debian root (the package's own tests) from mapping for
# over 60 s.
LIMIT = 180.0


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


def wait_for(what, probe, timeout=LIMIT, interval=0.05):
    """Polls probe() until it returns (value, True); fails naming `what` and the last value."""
    deadline = time.monotonic() + timeout
    while True:
        value, done = probe()
        if done:
            return value
        if time.monotonic() > deadline:
            raise Failure(f"waited {timeout:.0f} s for {what}; last seen: {value!r}")
        time.sleep(interval)


def what_is_missing(tools, accessibility_bus=True):
    """Why a runner cannot run here, for its "skipped" line: the first of `tools` that is not
    installed, or the system's D-Bus module (python3-dbus) when it reads the accessibility bus;
    None when nothing is missing."""
    for tool in tools:
        if not shutil.which(tool):
            return f"{tool} is not installed"
    if accessibility_bus:
        try:
            import dbus  # noqa: F401
        except ImportError as missing:
            return f"{missing} (python3-dbus, for the accessibility bus)"
    return None


def own_home(home):
    """The variables that make a program keep its files in `home`: HOME, and the XDG folders,
    which a user's environment may point at folders of the user's own."""
    return {"HOME": home, "XDG_CONFIG_HOME": os.path.join(home, ".config"),
            "XDG_DATA_HOME": os.path.join(home, ".local", "share"),
            "XDG_CACHE_HOME": os.path.join(home, ".cache"),
            "XDG_STATE_HOME": os.path.join(home, ".local", "state")}


def runtime_root():
    """Where a run keeps its sockets: in the suite's runtime folder when ctest runs it (which
    sets DENTAKU_TEST_HOME), else in the system's temporary folder. A socket's path has at most
    107 bytes, and the deepest here (the accessibility bus's) is some 40 below the run's folder:
    a suite's folder deeper than 60 gives way to the temporary folder too."""
    suite = os.environ.get("XDG_RUNTIME_DIR") if os.environ.get("DENTAKU_TEST_HOME") else None
    return suite if suite and len(suite) <= 60 and os.path.isdir(suite) else None


def read_number_from(fd):
    with os.fdopen(fd) as pipe:
        return pipe.readline().strip()


class Desktop:
    """Processes started for the run, ended in reverse order by close()."""

    def __init__(self):
        self.processes = []
        self.window_manager_log = None
        self.runtime_dir = tempfile.mkdtemp(prefix="dentaku-e2e-", dir=runtime_root())
        os.chmod(self.runtime_dir, 0o700)
        self.env = dict(os.environ)
        for variable in ("QT_QPA_PLATFORM", "DENTAKU_SHOWCMD", "WAYLAND_DISPLAY", "XAUTHORITY",
                         "DISPLAY", "XDG_SESSION_TYPE", "DBUS_SESSION_BUS_ADDRESS"):
            self.env.pop(variable, None)
        # The programs write into the suite's home when ctest runs the runner, which checks it
        # afterwards; run by hand, into a home of the run's own. GSettings would write into the
        # user's settings through the session bus's settings service, whatever the home: it
        # keeps them in memory.
        home = os.environ.get("DENTAKU_TEST_HOME") or os.path.join(self.runtime_dir, "home")
        os.makedirs(home, exist_ok=True)
        self.env.update(own_home(home), LC_ALL="C.UTF-8", LANG="C.UTF-8",
                        XDG_RUNTIME_DIR=self.runtime_dir, GSETTINGS_BACKEND="memory")

    def start(self, command, environment=None, kind=subprocess.Popen, **kwargs):
        """Starts `command` with the desktop's environment, updated by `environment`, as a
        `kind` (a subprocess.Popen); close() ends it."""
        kwargs.setdefault("stdout", subprocess.DEVNULL)
        kwargs.setdefault("stderr", subprocess.DEVNULL)
        process = kind(command, env=dict(self.env, **(environment or {})), **kwargs)
        self.processes.append(process)
        return process

    def start_xvfb(self, size="1280x1024"):
        read_end, write_end = os.pipe()
        # -displayfd: the server picks a free display number and tells us which.
        self.start(["Xvfb", "-displayfd", str(write_end), "-screen", "0", f"{size}x24",
                    "-nolisten", "tcp"], pass_fds=(write_end,))
        os.close(write_end)
        number = read_number_from(read_end)
        check(number.isdigit(), f"Xvfb reported no display number (it wrote {number!r})")
        self.env["DISPLAY"] = f":{number}"

    def start_session_bus(self):
        read_end, write_end = os.pipe()
        self.start(["dbus-daemon", "--session", "--nofork", f"--print-address={write_end}"],
                   pass_fds=(write_end,))
        os.close(write_end)
        address = read_number_from(read_end)
        check(address.startswith("unix:"), f"dbus-daemon reported no address ({address!r})")
        self.env["DBUS_SESSION_BUS_ADDRESS"] = address
        # The accessibility bus, which Qt's accessibility bridge finds through the session bus.
        self.start(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])
        self.env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"

    def start_openbox(self, attempts=3):
        # Once in a fresh machine's run openbox ended at once, with status 1 and nothing on
        # standard error: it gets a few tries, and the last failure is reported whole. What it
        # says of such an end (another window manager, no screen to manage) is a GLib message,
        # which goes to standard output, so both are kept.
        for attempt in range(1, attempts + 1):
            try:
                return self._start_openbox_once()
            except Failure as failure:
                if attempt == attempts:
                    raise Failure(f"{failure} (after {attempts} tries)")
                print(f"note: {failure}; trying again", flush=True)

    def _start_openbox_once(self):
        # openbox takes the root window (and announces itself) part way through its start, and a
        # window mapped before the rest of its start is done is never managed: it stays unmapped.
        # Only once all of it is done does it run the --startup command, which marks it here.
        # --debug: what it did with each window it was asked to map, for a failure's message.
        self.window_manager_log = os.path.join(self.runtime_dir, "openbox.log")
        started = os.path.join(self.runtime_dir, "openbox-started")
        if os.path.exists(started):
            os.remove(started)
        log = open(self.window_manager_log, "w+")
        openbox = self.start(["openbox", "--debug", "--startup", f"touch {shlex.quote(started)}"],
                             stdout=log, stderr=log)

        def ready():
            if openbox.poll() is not None:
                log.seek(0)
                raise Failure(f"openbox ended with status {openbox.returncode}: {log.read()!r}")
            return None, os.path.exists(started)
        wait_for("openbox to finish starting (its --startup command to run)", ready)

    def run(self, *command, check=True):
        try:
            result = subprocess.run(command, env=self.env, capture_output=True, text=True,
                                    timeout=LIMIT)
        except subprocess.TimeoutExpired:
            raise Failure(f"{' '.join(command)} did not end within {LIMIT:.0f} s")
        if check and result.returncode != 0:
            raise Failure(f"{' '.join(command)} failed: {result.stderr.strip()}")
        return result.stdout

    # The user's input. A nested desktop takes it from the display it runs on.
    def click_at(self, window, x, y):
        self.run("xdotool", "mousemove", "--window", str(window), str(x), str(y), "click", "1")

    def press(self, keys):
        self.run("xdotool", "key", "--clearmodifiers", *keys)

    def type_text(self, text):
        self.run("xdotool", "type", "--delay", "30", text)

    def close_window(self, window):
        """Closes the window as its frame's close box does (_NET_CLOSE_WINDOW)."""
        self.run("wmctrl", "-i", "-c", str(window))

    def offer_clipboard(self, text):
        """Puts text on the clipboard; xclip stays behind as its owner until it is replaced."""
        subprocess.run(["xclip", "-selection", "clipboard", "-i"], env=self.env, input=text,
                       text=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                       timeout=LIMIT, check=True)

    def windows_named(self, name, mapped_only=True):
        # Qt's hidden client-leader window carries the application's name, so boxes are looked
        # for among mapped windows only; a minimised window is not mapped.
        visible = ["--onlyvisible"] if mapped_only else []
        out = self.run("xdotool", "search", *visible, "--name", f"^{re.escape(name)}$",
                       check=False)
        return [int(w) for w in out.split()]

    def prop(self, window, name):
        return self.run("xprop", "-id", str(window), name, check=False)

    def active_window(self):
        return self.run("xdotool", "getactivewindow", check=False).strip()

    def client_geometry(self, window):
        info = self.run("xwininfo", "-id", str(window))
        field = lambda label: int(re.search(label + r":\s+(-?\d+)", info).group(1))
        return (field("Absolute upper-left X"), field("Absolute upper-left Y"),
                field("Width"), field("Height"))

    def parent_geometry(self, window):
        """The place and size of the window that holds it, such as the frame a window manager
        put it in."""
        tree = self.run("xwininfo", "-id", str(window), "-tree")
        parent = re.search(r"Parent window id: (0x[0-9a-f]+)", tree).group(1)
        return self.client_geometry(parent)

    def outer_geometry(self, window):
        """The window's place and size with the frame the window manager draws around it, or
        None while the window manager has not said how wide its frame is."""
        x, y, width, height = self.client_geometry(window)
        extents = re.search(r"= (\d+), (\d+), (\d+), (\d+)",
                            self.prop(window, "_NET_FRAME_EXTENTS"))
        if not extents:
            return None
        left, right, top, bottom = map(int, extents.groups())
        return (x - left, y - top, width + left + right, height + top + bottom)

    def work_area(self):
        """The part of the screen a window manager leaves to windows (_NET_WORKAREA, of the first
        desktop): x, y, width, height."""
        out = self.run("xprop", "-root", "_NET_WORKAREA")
        values = re.search(r"= (\d+), (\d+), (\d+), (\d+)", out)
        check(values, f"the window manager names no work area: {out.strip()!r}")
        return tuple(map(int, values.groups()))

    def top_level_of(self, window):
        """The root window's child that holds the window: the frame a window manager put it in,
        or the window itself."""
        while True:
            tree = self.run("xwininfo", "-id", str(window), "-tree")
            root = int(re.search(r"Root window id: (0x[0-9a-f]+)", tree).group(1), 16)
            parent = int(re.search(r"Parent window id: (0x[0-9a-f]+)", tree).group(1), 16)
            if parent == root:
                return window
            window = parent

    def window_at(self, x, y):
        """The root window's child the screen shows at the point x, y (X's own answer for the
        pointer, which is moved there)."""
        out = self.run("xdotool", "mousemove", str(x), str(y), "getmouselocation", "--shell")
        return self.top_level_of(int(re.search(r"WINDOW=(\d+)", out).group(1)))

    def describe_window(self, window):
        """Where the window is and what has the focus, for a failure's message."""
        try:
            return (f"client area {self.client_geometry(window)}, held in "
                    f"{self.parent_geometry(window)}, active window {self.active_window()!r}")
        except (Failure, AttributeError) as unseen:
            return f"not to be seen ({unseen})"

    def top_level_windows(self):
        """Each window on the root, mapped or not, with its name and map state: what a window
        manager was given to manage."""
        tree = self.run("xwininfo", "-root", "-children", check=False)
        windows = re.findall(r"^\s+(0x[0-9a-f]+) (.*?):", tree, re.MULTILINE)
        return [f"{window} {name} {self.map_state(int(window, 16))}" for window, name in windows
                if name != "(has no name)"]

    def map_state(self, window):
        info = self.run("xwininfo", "-id", str(window), check=False)
        state = re.search(r"Map State:\s+(\S+)", info)
        return state.group(1) if state else "gone"

    def window_manager_said(self, characters=6000):
        if not self.window_manager_log:
            return ""
        with open(self.window_manager_log, encoding="utf-8", errors="replace") as log:
            return log.read()[-characters:]

    def close(self):
        for process in reversed(self.processes):
            if process.poll() is None:
                process.terminate()
                try:
                    process.wait(timeout=10)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()
        shutil.rmtree(self.runtime_dir, ignore_errors=True)
