#!/usr/bin/env python3
"""Writes a stored layout's JSON file as a C++ table of its values (forms/stored_value.h).

    forms/store_layout.py LAYOUT.json OUTPUT.cpp NAME [HEADER]

OUTPUT.cpp defines `const forms::StoredValue NAME` (a qualified name, as "ui::storedTForm1",
declared in HEADER) holding every value of the file: the program reads its layout from it with
the layout reader's own rules (forms::readFormLayout), and reads no text at start. Numbers keep
the text the file writes them with, so that the reader tells an integer from a floating-point
number as it does in the file; of a name an object repeats, the last value counts, as when the
file's text is read. What is not JSON stops the build.
"""
import argparse
import json
import os
import sys


class Number(str):
    """A number as the file writes it."""


def reject_constant(name):
    raise ValueError('%s is not a JSON number' % name)


def literal(text):
    """A C++ string literal of `text`'s UTF-8 bytes; every byte outside printable ASCII (and the
    quote, the backslash and the question mark) as an octal escape, which takes at most three
    digits, so that no escape runs into the next character."""
    out = []
    for byte in text.encode('utf-8'):
        if 0x20 <= byte < 0x7f and chr(byte) not in '"\\?':
            out.append(chr(byte))
        else:
            out.append('\\%03o' % byte)
    return '"%s"' % ''.join(out)


class Writer:
    def __init__(self):
        self.arrays = []  # definitions, each before the first that uses it

    def value(self, value):
        """The initializer of a forms::StoredValue for `value`, every member named."""
        text, items, members, count = '{}', 'nullptr', 'nullptr', 0
        if value is None:
            kind = 'Null'
        elif value is True:
            kind = 'True'
        elif value is False:
            kind = 'False'
        elif isinstance(value, Number):
            kind, text = 'Number', '{%s, %d}' % (literal(value), len(value))
        elif isinstance(value, str):
            kind, text = 'Text', '{%s, %d}' % (literal(value), len(value.encode('utf-8')))
        elif isinstance(value, list):
            kind, count = 'List', len(value)
            if value:
                items = self.define('forms::StoredValue', [self.value(item) for item in value])
        else:
            kind, count = 'Object', len(value)
            if value:
                members = self.define('forms::StoredMember', [
                    '{%s, %s}' % (literal(key), self.value(item)) for key, item in value.items()])
        return '{Kind::%s, %s, %s, %s, %d}' % (kind, text, items, members, count)

    def define(self, kind, initializers):
        name = 'values%d' % len(self.arrays)
        self.arrays.append('constexpr %s %s[] = {\n%s};\n' % (
            kind, name, ''.join('    %s,\n' % item for item in initializers)))
        return name


def source(layout, name, header, origin):
    writer = Writer()
    root = writer.value(layout)
    lines = ['// Made at build time by forms/store_layout.py from %s.' % origin]
    if header:
        lines.append('#include "%s"' % header)
    lines += ['#include "forms/stored_value.h"', '', 'namespace {', '',
              'using Kind = forms::StoredValue::Kind;', '']
    lines += writer.arrays
    lines += ['} // namespace', '', 'const forms::StoredValue %s = %s;' % (name, root)]
    return '\n'.join(lines) + '\n'


def main():
    ap = argparse.ArgumentParser(description=__doc__.split('\n')[0])
    ap.add_argument('layout')
    ap.add_argument('output')
    ap.add_argument('name', help='the qualified name of the table, as ui::storedTForm1')
    ap.add_argument('header', nargs='?', help='the header that declares it')
    args = ap.parse_args()
    try:
        with open(args.layout, encoding='utf-8') as f:
            layout = json.load(f, parse_int=Number, parse_float=Number,
                               parse_constant=reject_constant)
    except ValueError as error:
        sys.exit('%s: %s' % (args.layout, error))
    text = source(layout, args.name, args.header, os.path.basename(args.layout))
    # Left as it is when unchanged, so that nothing is built again for nothing.
    if os.path.exists(args.output):
        with open(args.output, encoding='utf-8') as f:
            if f.read() == text:
                return
    with open(args.output, 'w', encoding='utf-8') as f:
        f.write(text)


if __name__ == '__main__':
    main()
