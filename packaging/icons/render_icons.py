#!/usr/bin/env python3
"""Renders the desktop icons from the window's own 32 x 32 icon, ui/MAINICON.xpm.

Writes hicolor/scalable/apps/ID.svg, the same picture drawn on its 32 x 32 pixel grid, and
hicolor/NxN/apps/ID.png for the sizes that panels and software centres use. A PNG whose size is
a whole multiple of 32 repeats every pixel; the others average, for each of their pixels, the
icon's pixels by the area they cover. It also writes ui/MAINICON.ico, the Windows program's
icon resource, with the 16 to 64 px pictures as 32-bit bitmaps and the 256 px one as PNG,
as Windows Vista and later store it. Everything is integer arithmetic, so the output depends on
nothing but the XPM. After changing the icon, run

    packaging/icons/render_icons.py

and commit what it writes; a test fails while the committed files differ from its output.

With --pictures FILE it writes only FILE, a C++ source that defines ui::programIcon(): the
Windows icon's pictures as ARGB pixels, which the build makes for the Linux program's window.
"""

import argparse
import os
import struct
import zlib

APP_ID = 'io.github.dentaku.Dentaku'
PNG_SIZES = (16, 24, 32, 48, 64, 128, 256)
HERE = os.path.dirname(os.path.abspath(__file__))
SOURCE = os.path.join(HERE, '..', '..', 'ui', 'MAINICON.xpm')
ICO = os.path.join(HERE, '..', '..', 'ui', 'MAINICON.ico')
# The sizes Windows draws the program's icon at: 100 % to 200 % of 16 and 32 px, and 48 and 256.
ICO_SIZES = (16, 20, 24, 32, 40, 48, 64, 256)
ICO_PNG_FROM = 256  # sizes from here on are stored PNG-compressed

TRANSPARENT = None  # a pixel of colour "None"


def read_xpm(path):
    """Returns the rows of an XPM picture as lists of (r, g, b) or TRANSPARENT."""
    with open(path, encoding='ascii') as f:
        strings = [line.split('"')[1] for line in f if line.lstrip().startswith('"')]
    width, height, ncolors, chars = (int(v) for v in strings[0].split()[:4])
    palette = {}
    for entry in strings[1:1 + ncolors]:
        key, rest = entry[:chars], entry[chars:].split()
        value = rest[rest.index('c') + 1]
        if value.lower() == 'none':
            palette[key] = TRANSPARENT
        elif value.startswith('#') and len(value) == 7:
            palette[key] = tuple(int(value[i:i + 2], 16) for i in (1, 3, 5))
        else:
            raise ValueError(f'{path}: colour {value!r} is not #RRGGBB or None')
    rows = strings[1 + ncolors:1 + ncolors + height]
    if len(rows) != height or any(len(row) != width * chars for row in rows):
        raise ValueError(f'{path}: the pixel rows do not match {width} x {height}')
    return [[palette[row[i:i + chars]] for i in range(0, len(row), chars)] for row in rows]


def svg_text(pixels):
    """One path per colour, made of the horizontal runs of that colour, on the pixel grid."""
    height, width = len(pixels), len(pixels[0])
    runs = {}
    for y, row in enumerate(pixels):
        x = 0
        while x < width:
            end = x
            while end < width and row[end] == row[x]:
                end += 1
            if row[x] is not TRANSPARENT:
                runs.setdefault(row[x], []).append(f'M{x} {y}h{end - x}v1h-{end - x}z')
            x = end
    lines = ['<?xml version="1.0" encoding="UTF-8"?>',
             f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
             f'viewBox="0 0 {width} {height}" shape-rendering="crispEdges">']
    for colour in sorted(runs):
        lines.append('<path fill="#%02x%02x%02x" d="%s"/>' % (*colour, ''.join(runs[colour])))
    lines.append('</svg>')
    return '\n'.join(lines) + '\n'


def scaled_rgba(pixels, size):
    """The picture at size x size as RGBA rows, by the area each source pixel covers."""
    height, width = len(pixels), len(pixels[0])
    if width != height:
        raise ValueError('the icon is not square')
    n = width
    # An output pixel spans n units and a source pixel size units along each axis.

    def spans(out):
        start, end = out * n, out * n + n
        return [(i, min(end, i * size + size) - max(start, i * size))
                for i in range(start // size, (end - 1) // size + 1)]

    rows = []
    for oy in range(size):
        row = bytearray()
        for ox in range(size):
            alpha = red = green = blue = 0
            for sy, wy in spans(oy):
                for sx, wx in spans(ox):
                    colour = pixels[sy][sx]
                    if colour is TRANSPARENT:
                        continue
                    weight = wx * wy
                    alpha += weight
                    red += weight * colour[0]
                    green += weight * colour[1]
                    blue += weight * colour[2]
            if alpha == 0:
                row += bytes(4)
            else:
                area = n * n
                row += bytes((
                    (2 * red + alpha) // (2 * alpha),
                    (2 * green + alpha) // (2 * alpha),
                    (2 * blue + alpha) // (2 * alpha),
                    (2 * 255 * alpha + area) // (2 * area)))
        rows.append(bytes(row))
    return rows


def png_bytes(rows):
    def chunk(kind, data):
        return (struct.pack('>I', len(data)) + kind + data
                + struct.pack('>I', zlib.crc32(kind + data) & 0xffffffff))
    size = len(rows)
    header = struct.pack('>IIBBBBB', size, size, 8, 6, 0, 0, 0)  # 8-bit RGBA
    data = b''.join(b'\0' + row for row in rows)  # filter "none" on every row
    return (b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', header)
            + chunk(b'IDAT', zlib.compress(data, 9)) + chunk(b'IEND', b''))


def ico_bitmap(rows):
    """An icon image as Windows stores it uncompressed: a BITMAPINFOHEADER of twice the height,
    the BGRA pixels bottom-up, then the 1-bit mask (set where transparent), rows padded to 4 bytes."""
    size = len(rows)
    header = struct.pack('<IiiHHIIiiII', 40, size, 2 * size, 1, 32, 0, 0, 0, 0, 0, 0)
    colour = bytearray()
    mask = bytearray()
    mask_stride = (size + 31) // 32 * 4
    for row in reversed(rows):
        bits = bytearray(mask_stride)
        for x in range(size):
            r, g, b, a = row[4 * x:4 * x + 4]
            colour += bytes((b, g, r, a))
            if a == 0:
                bits[x // 8] |= 0x80 >> (x % 8)
        mask += bits
    return header + bytes(colour) + bytes(mask)


def ico_bytes(pixels):
    """An ICO file holding the picture at each of ICO_SIZES."""
    images = []
    for size in ICO_SIZES:
        rows = scaled_rgba(pixels, size)
        images.append((size, png_bytes(rows) if size >= ICO_PNG_FROM else ico_bitmap(rows)))
    directory = struct.pack('<HHH', 0, 1, len(images))
    offset = len(directory) + 16 * len(images)
    for size, data in images:
        # A width or height of 0 means 256.
        directory += struct.pack('<BBBBHHII', size % 256, size % 256, 0, 0, 1, 32, len(data), offset)
        offset += len(data)
    return directory + b''.join(data for _, data in images)


def pictures_source(pixels):
    """A C++ source defining ui::programIcon() (ui/program_icon.h) as the picture at each of
    ICO_SIZES: its pixels row by row from the top, each 0xAARRGGBB, alpha not premultiplied."""
    lines = ['// Made by packaging/icons/render_icons.py from ui/MAINICON.xpm at build time.',
             '#include "ui/program_icon.h"', '', '#include <cstdint>', '', 'namespace {', '']
    for size in ICO_SIZES:
        words = ['0x%02x%02x%02x%02x' % (row[x + 3], row[x], row[x + 1], row[x + 2])
                 for row in scaled_rgba(pixels, size) for x in range(0, 4 * size, 4)]
        lines.append(f'constexpr std::uint32_t pixels{size}[] = {{')
        lines += ['    ' + ', '.join(words[i:i + 8]) + ',' for i in range(0, len(words), 8)]
        lines += ['};', '']
    lines.append('constexpr forms::IconPicture pictures[] = {')
    lines += [f'    {{{size}, pixels{size}}},' for size in ICO_SIZES]
    lines += ['};', '', '} // namespace', '',
              'std::span<const forms::IconPicture> ui::programIcon()', '{', '    return pictures;',
              '}']
    return '\n'.join(lines) + '\n'


def icon_files(source=SOURCE):
    """Maps each path below hicolor/ to the bytes it should hold."""
    pixels = read_xpm(source)
    files = {f'scalable/apps/{APP_ID}.svg': svg_text(pixels).encode('ascii')}
    for size in PNG_SIZES:
        files[f'{size}x{size}/apps/{APP_ID}.png'] = png_bytes(scaled_rgba(pixels, size))
    return files


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument('--output', default=os.path.join(HERE, 'hicolor'),
                        help='the hicolor folder to write (default: the one beside this script)')
    parser.add_argument('--ico', default=ICO,
                        help='the Windows icon to write (default: ui/MAINICON.ico)')
    parser.add_argument('--pictures', metavar='FILE',
                        help='write only FILE, the C++ source of the window icon\'s pictures')
    args = parser.parse_args()
    if args.pictures:
        text = pictures_source(read_xpm(SOURCE))
        # Left as it is when unchanged, so that nothing is built again for nothing.
        if not os.path.exists(args.pictures) or open(args.pictures).read() != text:
            with open(args.pictures, 'w') as f:
                f.write(text)
        return
    for name, content in icon_files().items():
        path = os.path.join(args.output, name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, 'wb') as f:
            f.write(content)
    with open(args.ico, 'wb') as f:
        f.write(ico_bytes(read_xpm(SOURCE)))


if __name__ == '__main__':
    main()
