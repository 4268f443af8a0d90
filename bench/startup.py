#!/usr/bin/env python3
"""Start-up time and memory of dentaku against the same window written directly in Qt, in one run.

Starts each program repeatedly on a private Xvfb display, takes the time from exec until its
window is mapped (seen by xdotool) and its peak resident memory at that moment, and prints
the medians and the ratios dentaku / baseline.

    bench/startup.py [--build build] [--runs 15]
"""
import argparse
import os
import shutil
import statistics
import subprocess
import sys
import time


def start_xvfb():
    """A private X server on a free display, once it is ready for clients."""
    number = next(n for n in range(90, 400) if not os.path.exists('/tmp/.X%d-lock' % n)
                  and not os.path.exists('/tmp/.X11-unix/X%d' % n))
    read_end, write_end = os.pipe()
    server = subprocess.Popen(['Xvfb', ':%d' % number, '-displayfd', str(write_end), '-screen', '0',
                               '1280x1024x24', '-nolisten', 'tcp', '-noreset'], pass_fds=(write_end,),
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end) as ready:
        if not ready.readline().strip():
            sys.exit('Xvfb did not start')
    return server, ':%d' % number


def peak_rss_kib(pid):
    with open('/proc/%d/status' % pid) as status:
        for line in status:
            if line.startswith('VmHWM:'):
                return int(line.split()[1])
    return 0


def one_start(program, title, env):
    start = time.perf_counter()
    proc = subprocess.Popen([program], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    try:
        while True:
            found = subprocess.run(['xdotool', 'search', '--onlyvisible', '--name', '^%s$' % title],
                                   env=env, capture_output=True, text=True).stdout.strip()
            if found:
                return time.perf_counter() - start, peak_rss_kib(proc.pid)
            if proc.poll() is not None or time.perf_counter() - start > 20:
                sys.exit('%s did not show its window (exit status %s): %s' % (program, proc.poll(), proc.stderr.read().decode()[-500:]))
            time.sleep(0.002)
    finally:
        proc.terminate()
        proc.wait()


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument('--build', default='build')
    ap.add_argument('--runs', type=int, default=15)
    args = ap.parse_args()
    programs = [('dentaku', os.path.join(args.build, 'app', 'dentaku'), 'Form1'),
                ('plain Qt window', os.path.join(args.build, 'bench', 'bare_window'), 'Baseline')]
    for tool in ('Xvfb', 'xdotool'):
        if not shutil.which(tool):
            sys.exit('%s is missing (scripts/setup.sh installs it)' % tool)

    xvfb, display = start_xvfb()
    env = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM='xcb')
    env.pop('DENTAKU_SHOWCMD', None)
    try:
        results = {name: ([], []) for name, _, _ in programs}
        one_start(programs[0][1], programs[0][2], env)  # warm the file cache
        for _ in range(args.runs):
            for name, program, title in programs:  # interleaved, so both see the same load
                seconds, rss = one_start(program, title, env)
                results[name][0].append(seconds)
                results[name][1].append(rss)
    finally:
        xvfb.terminate()
        xvfb.wait()

    medians = {name: (statistics.median(t), statistics.median(m)) for name, (t, m) in results.items()}
    for name, (seconds, rss) in medians.items():
        print('%-16s start-up %6.1f ms   peak memory %6.1f MiB' % (name, seconds * 1000, rss / 1024))
    ours, base = medians['dentaku'], medians['plain Qt window']
    print('ratio start-up dentaku / plain Qt window: %.2f' % (ours[0] / base[0]))
    print('ratio peak memory dentaku / plain Qt window: %.2f' % (ours[1] / base[1]))


if __name__ == '__main__':
    main()
