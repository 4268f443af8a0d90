#!/usr/bin/env python3
"""Checks the resources windres compiled into a Windows dentaku.exe, read back with icoutils'
wrestool: the icon MAINICON is ui/MAINICON.ico's pictures, TFORM1 is ui/TFORM1.json byte for byte,
the manifest is app/dentaku.manifest, and the version block names the product, its version, its
publisher and the licence's copyright line.

    windows_resources_test.py PATH/TO/dentaku.exe
"""

import os
import shutil
import struct
import subprocess
import sys
import unittest

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.realpath(__file__))))
sys.path.insert(0, os.path.dirname(os.path.realpath(__file__)))
sys.dont_write_bytecode = True  # leave the source tree as it was
from icons_test import read_ico  # noqa: E402

PROGRAM = None
RT_ICON_GROUP, RT_VERSION, RT_MANIFEST, RT_RCDATA = 14, 16, 24, 10


def resource(kind, name, raw=True):
    """The bytes of one resource; with raw=False, wrestool rebuilds an icon group as an ICO."""
    command = ['wrestool', '-x', f'--type={kind}', f'--name={name}', PROGRAM]
    if raw:
        command.insert(2, '--raw')
    return subprocess.run(command, check=True, capture_output=True).stdout


def version_nodes(data, offset=0, end=None):
    """Walks a VS_VERSIONINFO tree: yields (path of keys, value bytes, type) for every node."""
    end = len(data) if end is None else end

    def align(position):
        return (position + 3) & ~3

    def walk(position, limit, parents):
        while position + 6 <= limit:
            length, value_length, kind = struct.unpack('<HHH', data[position:position + 6])
            if length == 0:
                break
            key_end = position + 6
            while data[key_end:key_end + 2] != b'\0\0':
                key_end += 2
            key = data[position + 6:key_end].decode('utf-16-le')
            value_start = align(key_end + 2)
            # Text values count UTF-16 characters, binary ones bytes.
            value_bytes = value_length * 2 if kind == 1 else value_length
            value = data[value_start:value_start + value_bytes]
            path = parents + (key,)
            yield path, value, kind
            yield from walk(align(value_start + value_bytes), position + length, path)
            position = align(position + length)

    yield from walk(offset, end, ())


def licence_copyright():
    with open(os.path.join(ROOT, 'LICENSE'), encoding='utf-8') as f:
        return next(line.strip() for line in f if line.startswith('Copyright '))


class WindowsResourcesTest(unittest.TestCase):
    def test_resources_are_the_ones_named_by_the_rc_files(self):
        listing = subprocess.run(['wrestool', '-l', PROGRAM], check=True, capture_output=True,
                                 text=True).stdout
        for expected in (f"--type={RT_ICON_GROUP} --name='MAINICON'",
                         f"--type={RT_RCDATA} --name='TFORM1'",
                         f'--type={RT_VERSION} --name=1',
                         f'--type={RT_MANIFEST} --name=1'):
            with self.subTest(resource=expected):
                self.assertIn(expected, listing)
        # One manifest: a second from the tool chain would make Windows refuse to start it.
        self.assertEqual(listing.count(f'--type={RT_MANIFEST} '), 1, listing)

    def test_icon_is_the_committed_ico(self):
        with open(os.path.join(ROOT, 'ui', 'MAINICON.ico'), 'rb') as f:
            committed = read_ico(f.read())
        embedded = read_ico(resource(RT_ICON_GROUP, 'MAINICON', raw=False))
        self.assertEqual(sorted(embedded), sorted(committed))
        for size in committed:
            with self.subTest(size=size):
                self.assertEqual(embedded[size][1], committed[size][1])

    def test_layout_and_manifest_are_the_source_files(self):
        for kind, name, source in ((RT_RCDATA, 'TFORM1', 'ui/TFORM1.json'),
                                   (RT_MANIFEST, '1', 'app/dentaku.manifest')):
            with self.subTest(source=source):
                with open(os.path.join(ROOT, source), 'rb') as f:
                    self.assertEqual(resource(kind, name), f.read())

    def test_version_block(self):
        nodes = list(version_nodes(resource(RT_VERSION, '1')))
        fixed = nodes[0][1]
        signature, _, file_ms, file_ls, product_ms, product_ls = struct.unpack('<6I', fixed[:24])
        self.assertEqual(signature, 0xFEEF04BD)
        self.assertEqual((file_ms, file_ls, product_ms, product_ls), (0x10000, 0, 0x10000, 0),
                         'file and product version 1.0.0.0')
        strings = {path[-1]: value.decode('utf-16-le').rstrip('\0')
                   for path, value, kind in nodes if kind == 1 and 'StringFileInfo' in path}
        expected = {
            'ProductName': 'Dentaku',
            'ProductVersion': '1.0',
            'FileVersion': '1.0',
            'CompanyName': 'The Dentaku developers',
            'LegalCopyright': licence_copyright(),
            'OriginalFilename': 'dentaku.exe',
        }
        for key, value in expected.items():
            with self.subTest(key=key):
                self.assertEqual(strings.get(key), value)


if __name__ == '__main__':
    if len(sys.argv) < 2 or not shutil.which('wrestool'):
        print('usage: windows_resources_test.py PATH/TO/dentaku.exe (needs wrestool, from icoutils)')
        sys.exit(2)
    PROGRAM = sys.argv.pop(1)
    unittest.main()
