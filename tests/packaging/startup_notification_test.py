#!/usr/bin/env python3
"""Starts the program as a launcher does for a desktop entry that asks for start-up
notification, and checks that the notification ends when the main window maps.

The desktop entry must say StartupNotify=true. Then, on an Xvfb display of its own, the test
announces the launch ("new:" on _NET_STARTUP_INFO, as the freedesktop.org start-up notification
protocol has it), starts the program with DESKTOP_STARTUP_ID, and watches the root window: the
program must send "remove:" for that ID, and only once its window "Form1" has mapped, so that the
launcher's busy cursor ends when the window is there.
    startup_notification_test.py DESKTOP_FILE PROGRAM
Exits 77 (skipped) without Xvfb or libX11.
"""

import ctypes
import ctypes.util
import os
import select
import shutil
import subprocess
import sys
import tempfile
import time

SKIP = 77
LIMIT = 60.0  # only stops a run that can never succeed

PropertyChangeMask = 1 << 22
SubstructureNotifyMask = 1 << 19
MapNotify = 19
ClientMessage = 33


class ClientMessageData(ctypes.Union):
    _fields_ = [("b", ctypes.c_char * 20), ("l", ctypes.c_long * 5)]


class XClientMessageEvent(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong),
                ("message_type", ctypes.c_ulong), ("format", ctypes.c_int),
                ("data", ClientMessageData)]


class XMapEvent(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("event", ctypes.c_ulong),
                ("window", ctypes.c_ulong), ("override_redirect", ctypes.c_int)]


class XEvent(ctypes.Union):
    _fields_ = [("type", ctypes.c_int), ("xclient", XClientMessageEvent), ("xmap", XMapEvent),
                ("pad", ctypes.c_long * 24)]


def desktop_entry(path):
    """The keys of the [Desktop Entry] group."""
    keys, group = {}, None
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.strip()
            if line.startswith("["):
                group = line
            elif group == "[Desktop Entry]" and "=" in line and not line.startswith("#"):
                key, value = line.split("=", 1)
                keys[key.strip()] = value.strip()
    return keys


class Display:
    def __init__(self, x11, name):
        self.x11 = x11
        self.handle = x11.XOpenDisplay(name.encode())
        if not self.handle:
            raise RuntimeError(f"cannot open display {name}")
        self.root = x11.XDefaultRootWindow(self.handle)
        self.begin = self.atom("_NET_STARTUP_INFO_BEGIN")
        self.more = self.atom("_NET_STARTUP_INFO")

    def atom(self, name):
        return self.x11.XInternAtom(self.handle, name.encode(), False)

    def send_startup_message(self, sender, text):
        """The message in pieces of 20 bytes, the first as _NET_STARTUP_INFO_BEGIN, ended by a
        zero byte, sent to the root window for PropertyChangeMask listeners."""
        data = text.encode() + b"\0"
        for start in range(0, len(data), 20):
            event = XEvent()
            event.xclient.type = ClientMessage
            event.xclient.window = sender
            event.xclient.message_type = self.begin if start == 0 else self.more
            event.xclient.format = 8
            event.xclient.data.b = data[start:start + 20].ljust(20, b"\0")
            self.x11.XSendEvent(self.handle, self.root, False, PropertyChangeMask,
                                ctypes.byref(event))
        self.x11.XFlush(self.handle)

    def name_of(self, window):
        name = ctypes.c_char_p()
        if not self.x11.XFetchName(self.handle, window, ctypes.byref(name)) or not name.value:
            return None
        value = name.value.decode(errors="replace")
        return value


def load_x11():
    path = ctypes.util.find_library("X11")
    if not path:
        return None
    x11 = ctypes.CDLL(path)
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XDefaultRootWindow.restype = ctypes.c_ulong
    x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
    x11.XInternAtom.restype = ctypes.c_ulong
    x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x11.XCreateSimpleWindow.restype = ctypes.c_ulong
    x11.XCreateSimpleWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong] + [ctypes.c_int] * 2 + \
        [ctypes.c_uint] * 3 + [ctypes.c_ulong] * 2
    x11.XSelectInput.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long]
    x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                               ctypes.c_void_p]
    x11.XFlush.argtypes = [ctypes.c_void_p]
    x11.XPending.argtypes = [ctypes.c_void_p]
    x11.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.c_void_p]
    x11.XConnectionNumber.argtypes = [ctypes.c_void_p]
    x11.XFetchName.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_void_p]
    x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
    return x11


def watch(display, program, startup_id):
    """Reads the root window's events until the program ends its notification; returns a list
    of what happened, in order: ("mapped", name) and ("message", text)."""
    seen, pieces = [], {}
    deadline = time.monotonic() + LIMIT
    fd = display.x11.XConnectionNumber(display.handle)
    event = XEvent()
    while time.monotonic() < deadline:
        if program.poll() is not None:
            seen.append(("ended", program.returncode))
            return seen
        if not display.x11.XPending(display.handle):
            select.select([fd], [], [], 0.1)
            continue
        display.x11.XNextEvent(display.handle, ctypes.byref(event))
        if event.type == MapNotify:
            seen.append(("mapped", display.name_of(event.xmap.window)))
        elif event.type == ClientMessage and event.xclient.message_type in (display.begin,
                                                                            display.more):
            sender = event.xclient.window
            if event.xclient.message_type == display.begin:
                pieces[sender] = b""
            # All 20 bytes: the field's own value would stop at the first zero byte.
            pieces[sender] = pieces.get(sender, b"") + ctypes.string_at(
                ctypes.addressof(event.xclient.data), 20)
            if b"\0" in pieces[sender]:
                text = pieces.pop(sender).split(b"\0", 1)[0].decode(errors="replace")
                seen.append(("message", text))
                if text.startswith("remove:") and f"ID={startup_id}" in text:
                    return seen
    seen.append(("gave up after", LIMIT))
    return seen


def main():
    entry_path, program_path = sys.argv[1:3]
    entry = desktop_entry(entry_path)
    if entry.get("StartupNotify") != "true":
        print(f"FAILED: {os.path.basename(entry_path)} does not ask for start-up notification "
              f"(StartupNotify is {entry.get('StartupNotify')!r})")
        return 1
    if not shutil.which("Xvfb"):
        print("Xvfb is not installed; skipped")
        return SKIP
    x11 = load_x11()
    if not x11:
        print("libX11 is not installed; skipped")
        return SKIP

    scratch = tempfile.mkdtemp()
    read_end, write_end = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1024x768x24",
                             "-nolisten", "tcp"], pass_fds=[write_end],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    program = None
    try:
        with os.fdopen(read_end) as pipe:
            number = pipe.readline().strip()
        if not number:
            print("FAILED: Xvfb did not start")
            return 1
        display = Display(x11, f":{number}")
        launcher = x11.XCreateSimpleWindow(display.handle, display.root, 0, 0, 1, 1, 0, 0, 0)
        x11.XSelectInput(display.handle, display.root, PropertyChangeMask | SubstructureNotifyMask)
        startup_id = f"startup-notification-test-{os.getpid()}_TIME0"
        display.send_startup_message(
            launcher, f'new: ID={startup_id} NAME="{entry["Name"]}" SCREEN=0 '
                      f'WMCLASS={entry.get("StartupWMClass", "")}')
        # The entry's command, with the program under test in place of the installed one.
        command = [program_path] + entry["Exec"].split()[1:]
        runtime = os.path.join(scratch, "runtime")
        os.mkdir(runtime, 0o700)
        environment = dict(os.environ, DISPLAY=f":{number}", DESKTOP_STARTUP_ID=startup_id,
                           XDG_RUNTIME_DIR=runtime, LC_ALL="C.UTF-8", LANG="C.UTF-8")
        environment.pop("QT_QPA_PLATFORM", None)
        environment.pop("WAYLAND_DISPLAY", None)
        program = subprocess.Popen(command, env=environment)
        seen = watch(display, program, startup_id)
        for what, value in seen:
            print(f"{what}: {value}")
        last = seen[-1]
        if last[0] != "message":
            print("FAILED: the program did not end its start-up notification")
            return 1
        if ("mapped", "Form1") not in seen:
            print("FAILED: the notification ended before the window Form1 mapped")
            return 1
        print("ok: the start-up notification ended once Form1 had mapped")
        return 0
    finally:
        if program is not None:
            program.terminate()
            program.wait()
        xvfb.terminate()
        xvfb.wait()
        shutil.rmtree(scratch, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
