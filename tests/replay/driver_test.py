#!/usr/bin/env python3
"""The replay driver against hostile input and its command line.

Every input line gets exactly one answer, in order, and the driver goes on after a bad one. The
large inputs are made here, not stored.
Usage: driver_test.py DRIVER VERSION
"""
import json
import subprocess
import sys

driver, version = sys.argv[1], sys.argv[2]

MAX_LINE = 16 * 1024 * 1024
MAX_DISPLAY = 32767
STEP = 'expected a key name or {"type": TEXT}, got '
STATE_KEYS = ["EntryFlag", "SumRegister", "DifferenceRegister", "ProductRegister",
              "DividendRegister", "OperatorCode", "SecondOperand", "PointFlag"]


def steps(*items):
    return json.dumps(list(items), ensure_ascii=False).encode()


def error(reason):
    return {"error": reason}


def shows(text, **state):
    """An answer whose display is `text`, with no errors; `state` pins some of its values."""
    def check(answer):
        return (answer.get("display") == text and answer.get("errors") == []
                and all(answer["state"][k] == v for k, v in state.items()))
    check.describe = "display of %d characters: %r..." % (len(text), text[:20])
    return check


def quoted_error(prefix, quote):
    """A bad-step error quoting at most 64 bytes of the step, cut at a character."""
    def check(answer):
        reason = answer.get("error", "")
        if not reason.startswith(prefix) or not reason.endswith("..."):
            return False
        shown = reason[len(prefix):-3]
        return 40 < len(shown.encode()) <= 64 and quote.startswith(shown)
    check.describe = "error starting %r with a short quote" % prefix
    return check


def padded(line, size):
    """`line`, a JSON array, padded with spaces after its "[" to exactly `size` bytes."""
    return line[:1] + b" " * (size - len(line)) + line[1:]


long_type = steps({"type": "1" * (10 * 1024 * 1024)})
cases = [
    # Nesting: refused before anything recurses, quoted not at all.
    ("70000 nested arrays", b"[" * 70001 + b"]" * 70001,
     error("step 0: " + STEP + "a value nested deeper than that")),
    ("nested arrays never closed", b"[" * 70001, error("not JSON")),
    ("array in a typed step", steps({"type": [["1"]]}),
     error("step 0: " + STEP + "a value nested deeper than that")),
    ("shallow array step", steps(["1"]), error('step 0: ' + STEP + '["1"]')),
    ("first bad step before a deep one", steps("X", [[1]]), error('step 0: unknown key "X"')),
    ("deep step after a good one", b'["1", {"a": {"b": 1}}]',
     error("step 1: " + STEP + "a value nested deeper than that")),
    ("object of deep values", b'{"a": [[[1]]]}', error("expected a JSON array of steps")),
    # Long bad steps: a short quote, cut between characters.
    ("10 MB bad step", steps({"type": "1", "x": "a" * (10 * 1024 * 1024)}),
     quoted_error("step 0: " + STEP, '{"type":"1","x":"' + "a" * 100)),
    ("10 MB unknown key of double-byte text", steps("表" * (3 * 1024 * 1024)),
     quoted_error("step 0: unknown key ", '"' + "表" * 100)),
    # Long lines: the limit is on the bytes before the line break.
    ("line one byte over the limit", padded(steps("1"), MAX_LINE + 1),
     error("line longer than %d bytes" % MAX_LINE)),
    ("line at the limit", padded(steps("1"), MAX_LINE), shows("1")),
    ("line at the limit, CRLF", padded(steps("1"), MAX_LINE) + b"\r", shows("1")),
    ("line one byte over the limit, CRLF", padded(steps("1"), MAX_LINE + 1) + b"\r",
     error("line longer than %d bytes" % MAX_LINE)),
    ("17 MB line", b'["' + b"1" * (17 * 1024 * 1024) + b'"]',
     error("line longer than %d bytes" % MAX_LINE)),
    # The display's maximum length, for keys and for typed text.
    ("10^6 digit keys", b"[" + b",".join([b'"1"'] * 10**6) + b"]",
     shows("1" * MAX_DISPLAY, EntryFlag=1.0)),
    ("digits after a full typed display", steps("1", {"type": "2" * MAX_DISPLAY}, "3", ".", "0"),
     shows("2" * MAX_DISPLAY, EntryFlag=1.0, PointFlag=1.0)),
    ("10 MB typed text", long_type, shows("1" * MAX_DISPLAY)),
    ("typed double-byte text counts characters", steps({"type": "表" * 40000}),
     shows("表" * MAX_DISPLAY)),
    ("typed pair cut in half", steps({"type": "1" * (MAX_DISPLAY - 1) + "\U0001F600"}),
     shows("1" * (MAX_DISPLAY - 1) + "?")),
    ("digit after double-byte text", steps("1", {"type": "表" * (MAX_DISPLAY - 1)}, "2", "3"),
     shows("表" * (MAX_DISPLAY - 1) + "2")),
    # Lines that are not scenarios.
    ("invalid UTF-8", b'["\xff"]', error("not JSON")),
    ("NUL byte", b'["1"\x00]', error("not JSON")),
    ("NUL in a typed text", b'[{"type": "1\\u0000"}]', shows("1\x00")),
    ("CRLF", b'["1", "2"]\r', shows("12")),
    ("empty line", b"", error("not JSON")),
    ("unknown key", steps("1", "X"), error('step 1: unknown key "X"')),
    ("not an array", b'{"steps": ["1"]}', error("expected a JSON array of steps")),
]
many_lines = 10**6

lines = [line for _, line, _ in cases] + [b'["1"]'] * many_lines
result = subprocess.run([driver], input=b"\n".join(lines) + b"\n", capture_output=True)
answers = result.stdout.split(b"\n")
failures = []
if result.returncode != 0 or answers[-1] != b"":
    failures.append("exit status %d, output not ended by a line break; stderr: %s"
                    % (result.returncode, result.stderr[-500:]))
answers = answers[:-1]
if len(answers) != len(lines):
    failures.append("%d answers to %d lines" % (len(answers), len(lines)))
for (name, _, expected), raw in zip(cases, answers):
    try:
        answer = json.loads(raw.decode("utf-8"))
    except (UnicodeDecodeError, json.JSONDecodeError) as e:
        failures.append("%s: answer is not JSON (%s): %r" % (name, e, raw[:200]))
        continue
    ok = expected(answer) if callable(expected) else answer == expected
    if not ok:
        want = expected.describe if callable(expected) else expected
        failures.append("%s:\n  got  %r\n  want %r" % (name, raw[:300], want))
one = shows("1")
rest = answers[len(cases):]
if rest and (not one(json.loads(rest[0])) or rest.count(rest[0]) != len(rest)):
    failures.append("10^6 lines of one key: not every answer shows 1")

# A driving program waits for each answer before it sends the next line.
talk = subprocess.Popen([driver], stdin=subprocess.PIPE, stdout=subprocess.PIPE)
for line, display in [(b'["1"]', "1"), (b'["2", "3"]', "23")]:
    talk.stdin.write(line + b"\n")
    talk.stdin.flush()
    answer = json.loads(talk.stdout.readline())
    if answer.get("display") != display:
        failures.append("answer while the input stays open: %r" % answer)
talk.stdin.close()
if talk.wait(timeout=60) != 0:
    failures.append("exit status %d after an input kept open" % talk.returncode)

# The command line: answers on standard output with status 0, errors on standard error with 2.
options = [
    (["--help"], 0, lambda out: out.startswith(b"Usage: dentaku-replay") and
     str(MAX_LINE).encode() in out and str(MAX_DISPLAY).encode() in out
     and b"errors_omitted" in out, b""),
    (["--version"], 0, lambda out: out == b"dentaku-replay " + version.encode() + b"\n", b""),
    (["--bogus"], 2, lambda out: out == b"", b"unknown option '--bogus'"),
    (["--decimal-separator"], 2, lambda out: out == b"", b"needs a value"),
    (["stray"], 2, lambda out: out == b"", b"unexpected argument 'stray'"),
]
for arguments, status, stdout_ok, stderr_part in options:
    run = subprocess.run([driver] + arguments, input=b"", capture_output=True)
    if (run.returncode != status or not stdout_ok(run.stdout) or stderr_part not in run.stderr
            or (status == 0) != (run.stderr == b"")):
        failures.append("%s: status %d, stdout %r, stderr %r"
                        % (" ".join(arguments), run.returncode, run.stdout[:200], run.stderr))

for failure in failures:
    print("FAIL", failure)
print("%d lines, %d command lines, %d failures" % (len(lines), len(options), len(failures)))
sys.exit(1 if failures else 0)
