#!/usr/bin/env python3
"""The replay driver's answers and memory stay bounded however many errors a line raises.

Each line is sent to a driver of its own, followed by a short line while the input stays open:
both must be answered, the first within the answer's documented size, and the driver's peak
memory (VmHWM, read while it waits for more input) must stay under the documented figure.
Usage: bounded_answer_test.py DRIVER [--no-memory-figure]
  --no-memory-figure  skip the memory figure (a sanitizer's run-time library takes its own)
"""
import json
import subprocess
import sys
import threading

driver = sys.argv[1]
check_memory = "--no-memory-figure" not in sys.argv[2:]

MAX_LINE = 16 * 1024 * 1024
MAX_DISPLAY = 32767
MAX_LISTED_ERRORS = 1000
MAX_LISTED_ERROR_BYTES = MAX_LINE
MAX_ANSWER = MAX_LINE + 256 * 1024
MAX_MEMORY_KIB = 128 * 1024  # eight times the line limit


def steps(*items):
    return json.dumps(list(items), ensure_ascii=False).encode()


def not_a_number(text):
    return "'%s' は浮動小数点数ではありません." % text


def listed_then_counted(keys, display, listed=None):
    """`keys` failing "+" keys on `display`: the first errors listed, as many as the bounds let
    in (exactly `listed` when given), the rest counted; the display and the state unchanged."""
    def check(answer, raw):
        errors = answer.get("errors", [])
        omitted = answer.get("errors_omitted", 0)
        problems = []
        if answer.get("display") != display or answer["state"]["OperatorCode"] != 0.0:
            problems.append("display or state changed")
        if [e["step"] for e in errors] != list(range(1, len(errors) + 1)):
            problems.append("not the first errors")
        if any(e["text"] != not_a_number(display) for e in errors):
            problems.append("an error text differs")
        if len(errors) + omitted != keys:
            problems.append("%d listed + %d omitted, not %d" % (len(errors), omitted, keys))
        if listed is not None and len(errors) != listed:
            problems.append("%d listed, not %d" % (len(errors), listed))
        # The listed errors fill their bytes: one more would not have fitted.
        start = raw.index(b'"errors":[') + len(b'"errors":[')
        listed_bytes = raw.index(b'],"errors_omitted":') - start if omitted else 0
        last = len(json.dumps(errors[-1], ensure_ascii=False, separators=(",", ":")).encode())
        if listed is None and (listed_bytes > MAX_LISTED_ERROR_BYTES or
                               listed_bytes + 1 + last <= MAX_LISTED_ERROR_BYTES):
            problems.append("%d bytes of errors listed, entries of %d" % (listed_bytes, last))
        return problems
    return check


def bounds_only(answer, raw):
    return []


def bad_step(quote):
    """The error of a bad first step, quoting its start."""
    def check(answer, raw):
        prefix = 'step 0: expected a key name or {"type": TEXT}, got ' + quote
        return [] if answer.get("error", "").startswith(prefix) else ["not the bad step's error"]
    return check


plus = ["+"] * 10**5
cases = [
    # Each "+" quotes the whole display: the listed errors reach their byte bound first.
    ("10^5 '+' on a full display", steps({"type": "x" * MAX_DISPLAY}, *plus),
     listed_then_counted(10**5, "x" * MAX_DISPLAY)),
    # A character written in 6 bytes ("\u0001") and one in 3: the largest errors there are.
    ("10^5 '+' on a full display of control characters",
     steps({"type": "\x01" * MAX_DISPLAY}, *plus), listed_then_counted(10**5, "\x01" * MAX_DISPLAY)),
    ("10^5 '+' on a full display of double-byte characters",
     steps({"type": "表" * MAX_DISPLAY}, *plus), listed_then_counted(10**5, "表" * MAX_DISPLAY)),
    # Short errors: the count is the bound. Up to it, the answer is as it always was.
    ("1000 errors", steps({"type": ""}, *["+"] * 1000), listed_then_counted(1000, "", 1000)),
    ("1001 errors", steps({"type": ""}, *["+"] * 1001), listed_then_counted(1001, "", 1000)),
    # The largest lines there are, for the memory figure.
    ("16 MiB typed text", b'[{"type": "' + b"1" * (MAX_LINE - 14) + b'"}]', bounds_only),
    ("16 MiB unknown key", b'["' + b"1" * (MAX_LINE - 4) + b'"]', bounds_only),
    # Steps of millions of members, which no step can have.
    ("16 MiB array step", b"[[" + b",".join([b"0"] * (MAX_LINE // 2 - 2)) + b"]]",
     bad_step("[0,0,0")),
    ("16 MiB object step",
     b"[{" + b",".join(b'"%07d":0' % i for i in range(MAX_LINE // 12)) + b"}]",
     bad_step('{"0000000":0,"0000001":0')),
]


def answer_one_then_another(line):
    """The raw answers to `line` and to a short line after it, and the driver's peak memory."""
    talk = subprocess.Popen([driver], stdin=subprocess.PIPE, stdout=subprocess.PIPE)
    # Written beside the reading, so that neither side waits on a full pipe.
    writer = threading.Thread(target=lambda: (talk.stdin.write(line + b"\n"), talk.stdin.flush()))
    writer.start()
    first = talk.stdout.readline()
    writer.join()
    talk.stdin.write(b'["1", "+", "2", "="]\n')
    talk.stdin.flush()
    second = talk.stdout.readline()
    with open("/proc/%d/status" % talk.pid) as status:
        peak_kib = next(int(field.split()[1]) for field in status if field.startswith("VmHWM:"))
    talk.stdin.close()
    return first, second, peak_kib, talk.wait(timeout=60)


failures = []
for name, line, check in cases:
    first, second, peak_kib, status = answer_one_then_another(line)
    problems = []
    if not first.endswith(b"\n") or len(first) - 1 > MAX_ANSWER:
        problems.append("answer of %d bytes" % len(first))
    else:
        answer = json.loads(first)
        problems += check(answer, first)
        # "errors_omitted" only where errors were left out, right after the list.
        if answer.get("errors_omitted") == 0 or (
                "errors_omitted" in answer and list(answer)[2] != "errors_omitted"):
            problems.append("errors_omitted out of place")
    if json.loads(second or b"{}").get("display") != "3":
        problems.append("next line answered %r" % second[:100])
    if check_memory and peak_kib > MAX_MEMORY_KIB:
        problems.append("peak memory %d KiB" % peak_kib)
    if status != 0:
        problems.append("exit status %d" % status)
    print("%s: answer of %d bytes, peak memory %d KiB" % (name, len(first), peak_kib))
    failures += ["%s: %s" % (name, problem) for problem in problems]

for failure in failures:
    print("FAIL", failure)
print("%d lines, %d failures" % (len(cases), len(failures)))
sys.exit(1 if failures else 0)
