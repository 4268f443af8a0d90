#!/usr/bin/env python3
"""Start-up cost of dentaku against the same window written directly in Qt, and against xcalc.

Starts the three programs in turn, round by round, on a private Xvfb display, each under
bench/startup_probe (built as build/bench/startup_probe), which waits for the MapNotify and the
first damage of the program's window and reads the client's CPU time at that moment and its
RSS and PSS one second later. After the warm-up rounds it prints each program's medians, the
ratios of each counted round against the bare Qt window, and the medians of those ratios.
The programs run interleaved so that every round sees the same load on the machine; read the
ratios, not the absolute times.

    bench/startup.py [--build build] [--runs 15] [--warmup 1] [--lang ja_JP.UTF-8]
                     [--also NAME=PROGRAM ...]

--also adds programs to every round, such as an earlier build of dentaku, to measure a change;
--also-windows adds Windows programs so (run as shipped, under Wine, as --windows's).

--windows BUILD adds the Windows program of that build (build-windows/app/dentaku.exe) and its
baseline, the same window written directly in Win32 (bench/bare_window_win32.exe), started under
Wine in a prefix of their own (BUILD/wine-bench) with a warm wineserver and its desktop kept
running, as a Windows desktop always has it, in the same rounds; their
ratios are against the bare Win32 window, and the sizes of the .exe files (and of the Windows
packages in dist/, when built) are printed too. Both run as shipped: stripped copies of the two
programs (BUILD/bench-shipped/), made as scripts/package-windows.sh makes the packages' files, so
that neither pays for mapping debugging sections the user never has.

Under each column of ratios are their median and quartiles (the middle half of the rounds lies
between Q1 and Q3): a difference smaller than that spread is noise.
"""
import argparse
import os
import random
import shutil
import statistics
import subprocess
import sys
import tempfile

SKIP = 77  # what ctest counts as skipped
FIELDS = ('map_ms', 'damage_ms', 'cpu_ms', 'tick_ms', 'rss_kib', 'pss_kib')
# What the ratio lines compare, with their headings.
RATIOS = (('cpu_ms', 'CPU to map'), ('damage_ms', 'time to map'), ('pss_kib', 'PSS'))


def start_xvfb():
    """A private X server on a free display, once it is ready for clients."""
    read_end, write_end = os.pipe()
    server = subprocess.Popen(['Xvfb', '-displayfd', str(write_end), '-screen', '0',
                               '1280x1024x24', '-nolisten', 'tcp', '-noreset'],
                              pass_fds=(write_end,), stdout=subprocess.DEVNULL,
                              stderr=subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end) as ready:
        number = ready.readline().strip()
    if not number.isdigit():
        sys.exit('Xvfb did not start')
    return server, ':' + number


def one_start(probe, command, env):
    """The probe's figures for one start of `command` (a program and its arguments)."""
    # Into files, not pipes: a process the program starts and that outlives it (Wine's RPC
    # service, for one) inherits them, and reading a pipe to its end would wait for it.
    with tempfile.TemporaryFile('w+') as out, tempfile.TemporaryFile('w+') as err:
        returncode = subprocess.run([probe] + command, env=env, stdout=out, stderr=err,
                                    timeout=60).returncode
        out.seek(0)
        err.seek(0)
        output, errors = out.read(), err.read()
    if returncode != 0:
        sys.exit('%s: %s' % (' '.join(command), errors.strip()))
    values = dict(field.split('=') for field in output.split())
    return {name: float(values[name]) for name in FIELDS}


def wine_loader():
    """The Wine loader itself, not the wrapper script: the probe watches the process it starts,
    and a script in front would add its own start to both programs' figures."""
    loader = '/usr/lib/wine/wine64'
    return loader if os.access(loader, os.X_OK) else shutil.which('wine')


def start_wine(prefix, env):
    """A Wine prefix of the benchmark's own, with its server kept running between starts.

    The prefix maps dentaku's window font to IPA P Gothic, as the Windows tests' prefix does."""
    wine_env = dict(env, WINEPREFIX=prefix, WINEDEBUG='-all', WINEDLLOVERRIDES='mscoree,mshtml=;winemenubuilder.exe=d')
    os.makedirs(prefix, exist_ok=True)
    # First the server, kept running: every later step and start uses it.
    subprocess.run(['wineserver', '-p'], env=wine_env, check=True, timeout=60)
    if not os.path.exists(os.path.join(prefix, 'system.reg')):
        subprocess.run(['wineboot', '-i'], env=wine_env, check=True, timeout=300,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        subprocess.run(['wine', 'reg', 'add', r'HKCU\Software\Wine\Fonts\Replacements',
                        '/v', 'ＭＳ Ｐゴシック', '/d', 'IPAPGothic', '/f'], env=wine_env,
                       check=True, timeout=120, stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL)
    # Brings up the prefix's own processes (explorer, services) before the first round.
    subprocess.run(['wineboot'], env=wine_env, check=True, timeout=300,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    return wine_env


def keep_wine_desktop(wine_env):
    """A console program left waiting for the whole run. The server ends the prefix's own
    processes (explorer's desktop, services) soon after the last program leaves, and the next
    program would pay for starting them again, as it never does on a Windows desktop, where
    they always run. Ends when its input is closed."""
    keeper = subprocess.Popen([wine_loader(), 'cmd'], env=wine_env, stdin=subprocess.PIPE,
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    return keeper


def shipped_copies(build, windows):
    """Stripped copies of the Windows programs, in a folder of their own under `build` and under
    their own names (the window's title is the executable's name)."""
    strip = shutil.which('x86_64-w64-mingw32-strip')
    if not strip:
        print('x86_64-w64-mingw32-strip is missing (scripts/setup.sh windows installs it); skipped')
        sys.exit(SKIP)
    copies = []
    for number, (name, path) in enumerate(windows):
        # A folder for each, since programs to compare may share a name.
        folder = os.path.join(os.path.abspath(build), 'bench-shipped', str(number))
        os.makedirs(folder, exist_ok=True)
        copy = os.path.join(folder, os.path.basename(path))
        subprocess.run([strip, '-o', copy, path], check=True, timeout=120)
        copies.append((name, copy))
    return copies


def print_ratios(rounds, base, others):
    print('\nper-round ratios against the %s:' % base)
    print('%-6s' % 'round' + ''.join('  %-*s' % (11 * len(others) - 2, heading)
                                     for _, heading in RATIOS))
    print('%-6s' % '' + ''.join('  %-9.9s' % name for name in others) * len(RATIOS))
    ratios = {(name, field): [] for name in others for field, _ in RATIOS}
    for index, figures in enumerate(rounds, 1):
        line = '%-6d' % index
        for field, _ in RATIOS:
            for name in others:
                ratio = figures[name][field] / figures[base][field]
                ratios[(name, field)].append(ratio)
                line += '  %-9.3f' % ratio
        print(line)
    for row, quartile in (('Q1', 0), ('median', 1), ('Q3', 2)):
        line = '%-6s' % row
        for field, _ in RATIOS:
            for name in others:
                values = ratios[(name, field)]
                figure = (statistics.quantiles(values, n=4)[quartile] if len(values) > 1
                          else values[0])
                line += '  %-9.3f' % figure
        print(line)


def print_sizes(paths):
    print('\nsizes:')
    for path in paths:
        if os.path.exists(path):
            print('%-40s %10d bytes  %8.1f KiB' % (path, os.path.getsize(path),
                                                    os.path.getsize(path) / 1024))


def main():
    ap = argparse.ArgumentParser(description=__doc__.split('\n')[0])
    ap.add_argument('--build', default='build')
    ap.add_argument('--runs', type=int, default=15, help='counted rounds')
    ap.add_argument('--warmup', type=int, default=1, help='rounds run first and not counted')
    ap.add_argument('--lang', help='LANG for the programs (LC_ALL and LC_MESSAGES are unset)')
    ap.add_argument('--also', action='append', default=[], metavar='NAME=PROGRAM',
                    help='another program to start in every round')
    ap.add_argument('--windows', metavar='BUILD',
                    help='also the Windows build in BUILD, under Wine')
    ap.add_argument('--also-windows', action='append', default=[], metavar='NAME=PROGRAM',
                    help='with --windows: another Windows program to start in every round')
    args = ap.parse_args()

    probe = os.path.join(args.build, 'bench', 'startup_probe')
    programs = [('dentaku', os.path.join(args.build, 'app', 'dentaku')),
                ('bare Qt window', os.path.join(args.build, 'bench', 'bare_window')),
                # The same with dentaku's window font ("ＭＳ Ｐゴシック" drawn with IPA P Gothic):
                # what that font costs.
                ('bare + font', os.path.join(args.build, 'bench', 'bare_window_font')),
                ('xcalc', shutil.which('xcalc'))]
    programs += [tuple(extra.split('=', 1)) for extra in args.also]
    windows = []
    if args.windows:
        windows = [('dentaku.exe', os.path.join(args.windows, 'app', 'dentaku.exe')),
                   ('bare Win32 window', os.path.join(args.windows, 'bench',
                                                      'bare_window_win32.exe'))]
        windows += [tuple(extra.split('=', 1)) for extra in args.also_windows]
        if not shutil.which('wine') or not shutil.which('wineserver'):
            print('wine is missing (scripts/setup.sh installs it); skipped')
            sys.exit(SKIP)
    for tool in ('Xvfb', 'xcalc'):
        if not shutil.which(tool):
            print('%s is missing (scripts/setup.sh installs it); skipped' % tool)
            sys.exit(SKIP)
    for path in [probe] + [program for _, program in programs]:
        if not os.access(path, os.X_OK):
            sys.exit('%s is missing: build with DENTAKU_GUI and DENTAKU_BENCHMARKS on' % path)
    for _, path in windows:
        if not os.path.isfile(path):
            sys.exit('%s is missing: build the Windows build with DENTAKU_BENCHMARKS on' % path)
    commands = [(name, [program], False) for name, program in programs]
    built = windows
    if windows:
        windows = shipped_copies(args.windows, windows)

    xvfb, display = start_xvfb()
    runtime = tempfile.mkdtemp(prefix='dentaku-startup-')
    env = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM='xcb', XDG_RUNTIME_DIR=runtime)
    for variable in ('DENTAKU_SHOWCMD', 'WAYLAND_DISPLAY'):
        env.pop(variable, None)
    if args.lang:
        env['LANG'] = args.lang
        for variable in ('LC_ALL', 'LC_MESSAGES', 'LANGUAGE'):
            env.pop(variable, None)
    rounds = []
    wine_env = keeper = None
    # Each round starts the programs in an order of its own, the same from run to run, so that
    # no program always follows the same one.
    orders = random.Random(1)
    try:
        if windows:
            wine_env = start_wine(os.path.join(os.path.abspath(args.windows), 'wine-bench'), env)
            keeper = keep_wine_desktop(wine_env)
            commands += [(name, [wine_loader(), path], True) for name, path in windows]
        for number in range(args.warmup + args.runs):
            order = orders.sample(commands, len(commands))
            figures = {name: one_start(probe, command, wine_env if on_wine else env)
                       for name, command, on_wine in order}
            if number >= args.warmup:
                rounds.append(figures)
    finally:
        if keeper:
            keeper.stdin.close()
            keeper.wait(timeout=60)
        if wine_env:
            subprocess.run(['wineserver', '-k'], env=wine_env, timeout=60)
        xvfb.terminate()
        xvfb.wait()
        shutil.rmtree(runtime, ignore_errors=True)

    print('%d counted rounds after %d warm-up, interleaved; medians:' % (args.runs, args.warmup))
    print('%-18s %9s %9s %9s %9s %9s %9s' % ('', 'map ms', 'drawn ms', 'CPU ms', 'ticks ms',
                                             'RSS MiB', 'PSS MiB'))
    for name, _, _ in commands:
        m = {f: statistics.median(r[name][f] for r in rounds) for f in FIELDS}
        print('%-18s %9.1f %9.1f %9.1f %9.0f %9.2f %9.2f' % (
            name, m['map_ms'], m['damage_ms'], m['cpu_ms'], m['tick_ms'],
            m['rss_kib'] / 1024, m['pss_kib'] / 1024))

    base = 'bare Qt window'
    print_ratios(rounds, base, [name for name, _ in programs if name != base])
    if windows:
        print_ratios(rounds, 'bare Win32 window',
                     [name for name, _ in windows if name != 'bare Win32 window'])
        print_sizes([path for _, path in built] + [path for _, path in windows] +
                    [os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'dist', name)
                     for name in ('dentaku-1.0-x64.msi', 'dentaku-1.0-x64.zip')])


if __name__ == '__main__':
    main()
