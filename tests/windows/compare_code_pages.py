#!/usr/bin/env python3
"""Compares two code-page tables that code_page_table writes, line by line, and prints every
difference with its characters. Exits with 1 when a difference is not among the known ones.

    compare_code_pages.py HOST_TABLE WINDOWS_TABLE KNOWN_DIFFERENCES

The known differences are lines of the form "A 80" or "U 00A5" (the side and the input, as
the tables write them), each explained by a comment above it; "#" starts a comment."""

import sys
import unicodedata


def read_table(path):
    table = {}
    with open(path, encoding="ascii") as lines:
        for line in lines:
            fields = line.split()
            if fields[0] == "A":
                split = next(i for i, f in enumerate(fields) if f.startswith("U+"))
                table[("A", " ".join(fields[1:split]))] = fields[split:]
            else:
                table[("U", fields[1])] = fields[2:]
    return table


def read_known(path):
    known = set()
    with open(path, encoding="utf-8") as lines:
        for line in lines:
            line = line.split("#", 1)[0].strip()
            if line:
                side, rest = line.split(None, 1)
                known.add((side, rest.upper()))
    return known


def describe_code_points(points):
    described = []
    for point in points:
        code = int(point[2:], 16)
        if code == 0xFFFD:
            described.append("none")
        else:
            name = unicodedata.name(chr(code), "<control or unassigned>")
            shown = chr(code) if chr(code).isprintable() else ""
            described.append(f"{point} {shown} {name}".replace("  ", " "))
    return ", ".join(described)


def describe_bytes(fields, host_bytes_of=None):
    if not fields:
        return "(nothing)"
    if fields == ["3F"]:
        return "3F (none: '?')"
    return " ".join(fields)


def main():
    host_path, windows_path, known_path = sys.argv[1:4]
    host = read_table(host_path)
    windows = read_table(windows_path)
    known = read_known(known_path)
    if host.keys() != windows.keys():
        print("The two tables do not hold the same inputs")
        return 1

    unexplained = 0
    seen_known = set()
    for key in host:
        if host[key] == windows[key]:
            continue
        side, source = key
        mark = "known  " if key in known else "NEW    "
        if key in known:
            seen_known.add(key)
        else:
            unexplained += 1
        if side == "A":
            print(f"{mark}bytes {source}: host {describe_code_points(host[key])}; "
                  f"Windows {describe_code_points(windows[key])}")
        else:
            character = chr(int(source, 16))
            name = unicodedata.name(character, "<control or unassigned>")
            shown = character if character.isprintable() else ""
            print(f"{mark}U+{source} {shown} {name}: host {describe_bytes(host[key])}; "
                  f"Windows {describe_bytes(windows[key])}")
    for key in sorted(known - seen_known):
        print(f"gone   {key[0]} {key[1]}: listed as a known difference, now the same")
    print(f"{len(host)} conversions compared, {sum(host[k] != windows[k] for k in host)} differ, "
          f"{unexplained} not among the known differences")
    return 1 if unexplained else 0


if __name__ == "__main__":
    sys.exit(main())
