#!/usr/bin/env python3
"""Holds the committed desktop icons to their one source, ui/MAINICON.xpm.

Checks that packaging/icons/hicolor holds exactly what render_icons.py makes of the XPM, that the
32 x 32 PNG is the XPM pixel for pixel, that each whole-multiple size repeats every pixel, and,
where rsvg-convert is present, that the SVG renders to the same pixels as those PNGs.
"""

import os
import shutil
import struct
import subprocess
import sys
import tempfile
import unittest
import zlib

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), '..', '..'))
ICONS = os.path.join(ROOT, 'packaging', 'icons')
sys.path.insert(0, ICONS)
sys.dont_write_bytecode = True  # leave the source tree as it was
import render_icons  # noqa: E402


def read_png(data):
    """Decodes an 8-bit RGBA or RGB, non-interlaced PNG into rows of RGBA bytes."""
    assert data[:8] == b'\x89PNG\r\n\x1a\n', 'not a PNG'
    pos, idat, header = 8, b'', None
    while pos < len(data):
        length, kind = struct.unpack('>I4s', data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b'IHDR':
            header = struct.unpack('>IIBBBBB', body)
        elif kind == b'IDAT':
            idat += body
        pos += 12 + length
    width, height, depth, colour, _, _, interlace = header
    assert depth == 8 and colour in (2, 6) and interlace == 0, f'unsupported PNG {header}'
    channels = 4 if colour == 6 else 3
    stride = width * channels
    raw = zlib.decompress(idat)
    rows, previous = [], bytearray(stride)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            left = line[i - channels] if i >= channels else 0
            up = previous[i]
            upper_left = previous[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + left) & 0xff
            elif kind == 2:
                line[i] = (line[i] + up) & 0xff
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 0xff
            elif kind == 4:
                p = left + up - upper_left
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - upper_left)
                predictor = left if pa <= pb and pa <= pc else up if pb <= pc else upper_left
                line[i] = (line[i] + predictor) & 0xff
        previous = line
        if channels == 3:
            line = bytearray(b''.join(bytes(line[i:i + 3]) + b'\xff' for i in range(0, stride, 3)))
        rows.append(bytes(line))
    return width, height, rows


def pixel(rows, x, y):
    r, g, b, a = rows[y][4 * x:4 * x + 4]
    return None if a == 0 else (r, g, b) if a == 255 else (r, g, b, a)


class IconsTest(unittest.TestCase):
    def setUp(self):
        self.source = render_icons.read_xpm(render_icons.SOURCE)
        self.expected = render_icons.icon_files()

    def committed(self, name):
        with open(os.path.join(ICONS, 'hicolor', name), 'rb') as f:
            return f.read()

    def test_committed_files_are_the_renderer_output(self):
        on_disk = set()
        for folder, _, files in os.walk(os.path.join(ICONS, 'hicolor')):
            on_disk |= {os.path.relpath(os.path.join(folder, f), os.path.join(ICONS, 'hicolor'))
                        for f in files}
        self.assertEqual(on_disk, set(self.expected),
                         'run packaging/icons/render_icons.py and commit its output')
        for name, content in self.expected.items():
            with self.subTest(name=name):
                if name.endswith('.png'):
                    self.assertEqual(read_png(self.committed(name)), read_png(content))
                else:
                    self.assertEqual(self.committed(name), content)

    def test_whole_multiples_repeat_every_source_pixel(self):
        for size in (32, 64, 128, 256):
            with self.subTest(size=size):
                width, height, rows = read_png(
                    self.committed(f'{size}x{size}/apps/{render_icons.APP_ID}.png'))
                self.assertEqual((width, height), (size, size))
                scale = size // 32
                for y in range(size):
                    for x in range(size):
                        self.assertEqual(pixel(rows, x, y), self.source[y // scale][x // scale],
                                         f'pixel ({x}, {y})')

    def test_reduced_sizes_keep_the_outline_and_transparency(self):
        for size in (16, 24, 48):
            with self.subTest(size=size):
                _, _, rows = read_png(self.committed(f'{size}x{size}/apps/{render_icons.APP_ID}.png'))
                self.assertIsNone(pixel(rows, 0, 0), 'corner stays transparent')
                self.assertEqual(pixel(rows, size // 2, size // 2)[3:], (), 'centre is opaque')

    @unittest.skipUnless(shutil.which('rsvg-convert'), 'rsvg-convert is not installed')
    def test_svg_renders_as_the_png_of_each_whole_multiple(self):
        svg = os.path.join(ICONS, 'hicolor', 'scalable', 'apps', f'{render_icons.APP_ID}.svg')
        with tempfile.TemporaryDirectory() as scratch:
            for size in (32, 64, 256):
                with self.subTest(size=size):
                    out = os.path.join(scratch, f'{size}.png')
                    subprocess.run(['rsvg-convert', '-w', str(size), '-h', str(size), '-o', out, svg],
                                   check=True)
                    with open(out, 'rb') as f:
                        rendered = read_png(f.read())
                    png = read_png(self.committed(f'{size}x{size}/apps/{render_icons.APP_ID}.png'))
                    self.assertEqual(rendered, png)


if __name__ == '__main__':
    unittest.main()
