#!/usr/bin/env python3
"""Instructions to the first frame: dentaku against the same window written directly in Qt.

Counts, with callgrind, the instructions of all of a program's threads from its first one to
the return of its first QBackingStore::flush, the first frame on the screen, after the window is
mapped and every control painted. Each program runs once, in the same run and the same world: a
private Xvfb display without a window manager, a private D-Bus session bus that starts no
services, a runtime folder of its own, LANG as given (ja_JP.UTF-8 unless told; compiled into the
build when the system lacks it). Prints each count and dentaku's over the bare Qt window's
(bench/bare_window: the same eighteen controls, Qt's default font).

An instruction count does not depend on the machine's load, so this is the figure of start-up
to watch from change to change; bench/startup.py measures times and memory.

    bench/startup_instructions.py [--build build] [--lang ja_JP.UTF-8]
                                  [--also NAME=PROGRAM ...] [--functions N]

--also adds programs, such as an earlier build of dentaku; --functions N prints the N functions
whose own instructions differ most between dentaku and the bare Qt window.
"""
import argparse
import locale
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.dont_write_bytecode = True  # leave the source tree as it was
from startup import SKIP, start_xvfb  # noqa: E402

BASE = 'bare Qt window'
FIRST_FRAME = 'QBackingStore::flush*'
WAIT_LIMIT_S = 600  # only stops a run that can never end; callgrind takes seconds
# A session bus as a desktop has one, with nothing to start on demand: what answers is the same
# on every machine.
BUS_CONFIG = '''<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:dir=%s</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
'''


def has_locale(name):
    try:
        previous = locale.setlocale(locale.LC_CTYPE)
        locale.setlocale(locale.LC_CTYPE, name)
        locale.setlocale(locale.LC_CTYPE, previous)
        return True
    except locale.Error:
        return False


def compiled_locale(build, name):
    """A folder for LOCPATH holding the locale `name` (as "ja_JP.UTF-8"), compiled into the
    build once, as the tests compile theirs."""
    folder = os.path.join(os.path.abspath(build), 'bench', 'locales')
    if not os.path.exists(os.path.join(folder, name, 'LC_CTYPE')):
        localedef = shutil.which('localedef')
        if not localedef:
            sys.exit('%s is not installed and localedef is missing' % name)
        os.makedirs(folder, exist_ok=True)
        here = os.path.dirname(os.path.abspath(__file__))
        subprocess.run(['cmake', '-DLOCALEDEF=' + localedef, '-DLOCALE=' + name.split('.')[0],
                        '-DOUTPUT=' + os.path.join(folder, name), '-P',
                        os.path.join(here, '..', 'tests', 'number_text', 'compile_locale.cmake')],
                       check=True, stdout=subprocess.DEVNULL, timeout=300)
    return folder


def start_bus(runtime):
    config = os.path.join(runtime, 'bus.conf')
    with open(config, 'w') as out:
        out.write(BUS_CONFIG % runtime)
    read_end, write_end = os.pipe()
    bus = subprocess.Popen(['dbus-daemon', '--config-file=' + config, '--nofork',
                            '--print-address=%d' % write_end], pass_fds=(write_end,),
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end) as ready:
        address = ready.readline().strip()
    if not address.startswith('unix:'):
        sys.exit('dbus-daemon reported no address')
    return bus, address


def first_frame_profile(program, env, folder, name):
    """The callgrind profile of `program` up to the return of its first frame's flush, and its
    total of instructions. The program is ended once the profile is written."""
    stem = os.path.join(folder, re.sub(r'\W', '_', name))
    with open(stem + '.log', 'w') as log:
        process = subprocess.Popen(
            ['valgrind', '--tool=callgrind', '--dump-after=' + FIRST_FRAME,
             '--callgrind-out-file=' + stem + '.%p'] + [program],
            env=env, stdin=subprocess.DEVNULL, stdout=log, stderr=subprocess.STDOUT)
    # valgrind runs its tool in the process it started: the profile carries its number. The
    # first dump is complete when its totals, its last line, are written.
    profile = '%s.%d.1' % (stem, process.pid)
    deadline = time.monotonic() + WAIT_LIMIT_S
    try:
        while True:
            if os.path.exists(profile):
                with open(profile) as data:
                    totals = [line for line in data if line.startswith('totals:')]
                if totals:
                    return profile, int(totals[0].split()[1])
            if process.poll() is not None or time.monotonic() > deadline:
                with open(stem + '.log') as log:
                    sys.exit('%s drew no frame:\n%s' % (program, log.read()))
            time.sleep(0.05)
    finally:
        if process.poll() is None:
            process.send_signal(signal.SIGKILL)
        process.wait()


def own_instructions(profile):
    """Each function's own instructions in `profile`, by name and object."""
    annotated = subprocess.run(['callgrind_annotate', '--inclusive=no', '--auto=no',
                                '--threshold=100', profile],
                               check=True, capture_output=True, text=True).stdout
    # The table of functions is the last part: after the line naming its columns.
    table = annotated.split('file:function', 1)[1]
    costs = {}
    for line in table.splitlines():
        match = re.match(r'\s*([\d,]+) \([ \d.]+%\)\s+(.*)$', line)
        if match:
            # Where the compiler put the function's code is no part of its name.
            function = re.sub(r'^[^:\[]*:', '', match.group(2), count=1)
            costs[function] = costs.get(function, 0) + int(match.group(1).replace(',', ''))
    return costs


def print_differences(profiles, count):
    ours, base = own_instructions(profiles['dentaku']), own_instructions(profiles[BASE])
    differences = sorted(((ours.get(f, 0) - base.get(f, 0), f) for f in set(ours) | set(base)),
                         key=lambda item: -abs(item[0]))
    print('\nown instructions, dentaku minus the %s (the %d largest differences):' % (BASE, count))
    for difference, function in differences[:count]:
        print('%+12d  %s' % (difference, function))


def main():
    ap = argparse.ArgumentParser(description=__doc__.split('\n')[0])
    ap.add_argument('--build', default='build')
    ap.add_argument('--lang', default='ja_JP.UTF-8',
                    help='LANG for the programs (LC_ALL and LC_MESSAGES are unset)')
    ap.add_argument('--also', action='append', default=[], metavar='NAME=PROGRAM',
                    help='another program to count')
    ap.add_argument('--functions', type=int, default=0, metavar='N',
                    help='print the N largest differences of own instructions by function')
    ap.add_argument('--keep', metavar='FOLDER', help='leave the profiles in FOLDER')
    args = ap.parse_args()

    programs = [('dentaku', os.path.join(args.build, 'app', 'dentaku')),
                (BASE, os.path.join(args.build, 'bench', 'bare_window'))]
    programs += [tuple(extra.split('=', 1)) for extra in args.also]
    for tool in ('Xvfb', 'valgrind', 'callgrind_annotate', 'dbus-daemon'):
        if not shutil.which(tool):
            print('%s is missing (scripts/setup.sh installs it); skipped' % tool)
            sys.exit(SKIP)
    for _, path in programs:
        if not os.access(path, os.X_OK):
            sys.exit('%s is missing: build with DENTAKU_GUI and DENTAKU_BENCHMARKS on' % path)

    # Inside the build, as everything a test writes; the bus's socket lives there too, so a long
    # path (a socket's has at most 107 bytes) takes the system's temporary folder instead.
    inside = os.path.join(os.path.abspath(args.build), 'bench')
    runtime = tempfile.mkdtemp(prefix='instructions-',
                               dir=inside if os.path.isdir(inside) and len(inside) < 64 else None)
    os.chmod(runtime, 0o700)
    folder = args.keep or runtime
    os.makedirs(folder, exist_ok=True)
    xvfb, display = start_xvfb()
    bus = None
    try:
        bus, address = start_bus(runtime)
        env = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM='xcb', XDG_RUNTIME_DIR=runtime,
                   DBUS_SESSION_BUS_ADDRESS=address, LANG=args.lang)
        for variable in ('DENTAKU_SHOWCMD', 'WAYLAND_DISPLAY', 'LC_ALL', 'LC_MESSAGES',
                         'LANGUAGE', 'LOCPATH'):
            env.pop(variable, None)
        if not has_locale(args.lang):
            env['LOCPATH'] = compiled_locale(args.build, args.lang)
        profiles, counts = {}, {}
        for name, program in programs:
            profiles[name], counts[name] = first_frame_profile(program, env, folder, name)
        print('instructions to the first frame, LANG=%s:' % args.lang)
        for name, _ in programs:
            print('%-18s %13d  %6.3f x the %s' % (name, counts[name],
                                                  counts[name] / counts[BASE], BASE))
        if args.functions:
            print_differences(profiles, args.functions)
    finally:
        if bus:
            bus.terminate()
            bus.wait()
        xvfb.terminate()
        xvfb.wait()
        shutil.rmtree(runtime, ignore_errors=True)


if __name__ == '__main__':
    main()
