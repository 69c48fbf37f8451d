#!/usr/bin/env python3
"""Reads the screen of the end-to-end test and checks what the window shows there.

Screenshots are `xwd -root -silent` dumps; the clipboard image is a PNG. Both are decoded here with the
standard library only. Every check prints one line with what it found; a failed check prints what it
expected and what it found instead, and exits with status 1 (status 2 means the call itself was wrong).

All positions are given in the coordinates of one control of the window (see CONTROLS) and turned into
screen positions with the window's client origin, passed as --origin X,Y.
"""

import argparse
import math
import struct
import sys
import zlib

# The controls the test looks at or presses: parent, left, top, width, height, relative to the parent.
CONTROLS = {
    "Form1": (None, 0, 0, 1001, 713),
    "PaintBox1": ("Form1", 8, 8, 600, 601),
    "ScrollBar1": ("Form1", 608, 8, 9, 601),
    "Button3": ("Form1", 584, 584, 20, 20),
    "GroupBox1": ("Form1", 8, 624, 609, 89),
    "Button4": ("GroupBox1", 196, 20, 261, 57),
    "Button2": ("GroupBox1", 496, 52, 89, 25),
    "GroupBox5": ("Form1", 624, 8, 377, 553),
    "Panel5": ("GroupBox5", 16, 32, 345, 242),
    "PaintBox3": ("Panel5", 10, 16, 327, 217),
    "Panel6": ("GroupBox5", 16, 290, 345, 242),
    "PaintBox4": ("Panel6", 10, 16, 327, 217),
    "Panel7": ("Panel6", 192, 24, 141, 30),
    "Button8": ("Panel7", 3, 3, 137, 25),
    "Panel4": ("Form1", 8, 8, 609, 609),
    "PaintBox5": ("Panel4", 4, 8, 600, 450),
    "Panel8": ("Panel4", 456, 480, 136, 120),
    "Button10": ("Panel8", 22, 48, 91, 25),
    "Panel2": ("Form1", 8, 8, 993, 705),
    "Button9": ("Panel2", 400, 679, 201, 21),
    "Image1": ("Panel2", 13, 4, 968, 670),
    "LanguageGerman": ("Panel2", 224, 679, 80, 21),
    "LanguageEnglish": ("Panel2", 308, 679, 80, 21),
    "Panel1": ("Form1", 624, 568, 377, 145),
    "Button7": ("Panel1", 304, 7, 65, 129),
}

COLOURS = {
    "black": (0, 0, 0),
    "white": (255, 255, 255),
    "yellow": (255, 255, 0),
    "blue": (0, 0, 255),
    "red": (255, 0, 0),
    "cube-grey": (100, 100, 100),
    "dark-grey": (98, 98, 98),
    "diagram-grey": (93, 93, 93),
    "aqua": (0, 255, 255),
    "window": (40, 40, 40),
}

# Face-on map: one grid unit per pixel, centre at (300, 300) of PaintBox1.
PIXEL_TO_METRES = (1e20, 0.03425925925925926)
DIAGRAM_METRES_TO_PIXEL = 2.6e-19
KILOPARSEC = 3.08577e19


class CheckFailed(Exception):
    pass


class UsageError(Exception):
    pass


# ---------------------------------------------------------------------------------------------- images


class Image:
    """An RGB picture, row by row, three bytes a pixel."""

    def __init__(self, width, height, rgb):
        self.width, self.height, self.rgb = width, height, rgb

    def pixel(self, x, y):
        if not (0 <= x < self.width and 0 <= y < self.height):
            return None
        i = 3 * (y * self.width + x)
        return tuple(self.rgb[i : i + 3])


def mask_shift(mask):
    shift = 0
    while mask and not mask & 1:
        mask >>= 1
        shift += 1
    return shift, mask


def read_xwd(path):
    with open(path, "rb") as f:
        data = f.read()
    if len(data) < 100:
        raise CheckFailed(f"{path}: not a screenshot ({len(data)} bytes)")
    fields = struct.unpack(">25I", data[:100])
    header_size, version, pixmap_format, depth, width, height = fields[:6]
    byte_order, bits_per_pixel, bytes_per_line = fields[7], fields[11], fields[12]
    red_mask, green_mask, blue_mask = fields[14:17]
    ncolors = fields[19]
    if version != 7 or pixmap_format != 2 or bits_per_pixel not in (24, 32):
        raise CheckFailed(
            f"{path}: unsupported screenshot (version {version}, format {pixmap_format}, "
            f"depth {depth}, {bits_per_pixel} bits a pixel)"
        )
    start = header_size + 12 * ncolors
    pixels = data[start : start + bytes_per_line * height]
    if len(pixels) < bytes_per_line * height:
        raise CheckFailed(f"{path}: screenshot is cut short")
    step = bits_per_pixel // 8
    rgb = bytearray(width * height * 3)
    channels = []
    for mask in (red_mask, green_mask, blue_mask):
        shift, bits = mask_shift(mask)
        if bits != 0xFF or shift % 8:
            raise CheckFailed(f"{path}: colour mask {mask:#x} is not one byte")
        index = shift // 8 if byte_order == 0 else step - 1 - shift // 8
        channels.append(index)
    for y in range(height):
        row = pixels[y * bytes_per_line : y * bytes_per_line + width * step]
        out = y * width * 3
        for c, index in enumerate(channels):
            rgb[out + c : out + 3 * width : 3] = row[index::step]
    return Image(width, height, rgb)


def paeth(a, b, c):
    p = a + b - c
    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
    if pa <= pb and pa <= pc:
        return a
    return b if pb <= pc else c


def read_png(path):
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise CheckFailed(f"{path}: not a PNG image (starts with {data[:8]!r})")
    pos, idat, palette, header = 8, [], None, None
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos : pos + 8])
        body = data[pos + 8 : pos + 8 + length]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"PLTE":
            palette = body
        elif kind == b"IDAT":
            idat.append(body)
        elif kind == b"IEND":
            break
        pos += 12 + length
    width, height, bit_depth, colour_type, _, _, interlace = header
    samples = {0: 1, 2: 3, 3: 1, 4: 2, 6: 4}.get(colour_type)
    if bit_depth != 8 or samples is None or interlace:
        raise CheckFailed(f"{path}: unsupported PNG (depth {bit_depth}, colour type {colour_type})")
    raw = zlib.decompress(b"".join(idat))
    stride = width * samples
    rows, previous = [], bytearray(stride)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1 : (y + 1) * (stride + 1)])
        for i in range(stride):
            left = line[i - samples] if i >= samples else 0
            up = previous[i]
            if kind == 1:
                line[i] = (line[i] + left) & 0xFF
            elif kind == 2:
                line[i] = (line[i] + up) & 0xFF
            elif kind == 3:
                line[i] = (line[i] + ((left + up) >> 1)) & 0xFF
            elif kind == 4:
                upleft = previous[i - samples] if i >= samples else 0
                line[i] = (line[i] + paeth(left, up, upleft)) & 0xFF
        rows.append(line)
        previous = line
    rgb = bytearray(width * height * 3)
    for y, line in enumerate(rows):
        out = y * width * 3
        if colour_type in (2, 6):
            for c in range(3):
                rgb[out + c : out + 3 * width : 3] = line[c::samples]
        elif colour_type in (0, 4):
            for c in range(3):
                rgb[out + c : out + 3 * width : 3] = line[0::samples]
        else:
            for x, index in enumerate(line):
                rgb[out + 3 * x : out + 3 * x + 3] = palette[3 * index : 3 * index + 3]
    return Image(width, height, rgb)


def write_png(image, path):
    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))

    stride = image.width * 3
    raw = b"".join(b"\x00" + image.rgb[y * stride : (y + 1) * stride] for y in range(image.height))
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(chunk(b"IHDR", struct.pack(">IIBBBBB", image.width, image.height, 8, 2, 0, 0, 0)))
        f.write(chunk(b"IDAT", zlib.compress(bytes(raw), 6)))
        f.write(chunk(b"IEND", b""))


# ---------------------------------------------------------------------------------------------- places


class Screen:
    """A screenshot seen through the window's controls."""

    def __init__(self, image, origin, scale=1):
        self.image, self.origin, self.scale = image, origin, scale

    def control_origin(self, name):
        """The control's top left corner in screen pixels; the window's layout is in logical pixels,
        each `scale` screen pixels wide on a scaled screen."""
        x, y = 0, 0
        while name is not None:
            if name not in CONTROLS:
                raise UsageError(f"unknown control {name}")
            parent, left, top, _, _ = CONTROLS[name]
            x, y, name = x + left, y + top, parent
        return self.origin[0] + self.scale * x, self.origin[1] + self.scale * y

    def at(self, control, x, y):
        cx, cy = self.control_origin(control)
        return self.image.pixel(cx + x, cy + y)

    def size(self, control):
        return CONTROLS[control][3:5]


def parse_origin(text):
    try:
        x, y = (int(v) for v in text.split(","))
    except ValueError:
        raise UsageError(f"origin must be X,Y, not {text!r}")
    return x, y


def parse_colour(text):
    if text in COLOURS:
        return COLOURS[text]
    try:
        r, g, b = (int(v) for v in text.split(","))
    except ValueError:
        raise UsageError(f"colour must be a name ({', '.join(COLOURS)}) or R,G,B, not {text!r}")
    return r, g, b


def parse_point(text):
    try:
        x, y = (int(v) for v in text.split(","))
    except ValueError:
        raise UsageError(f"point must be X,Y, not {text!r}")
    return x, y


def parse_rectangle(text):
    try:
        left, top, width, height = (int(v) for v in text.split(","))
    except ValueError:
        raise UsageError(f"rectangle must be LEFT,TOP,WIDTH,HEIGHT, not {text!r}")
    return left, top, width, height


def name_of(colour):
    for name, value in COLOURS.items():
        if value == colour:
            return name
    return "outside the screen" if colour is None else "%d,%d,%d" % colour


def probe_radius_metres(x, y):
    return math.sqrt((x - 300) ** 2 + (300 - y) ** 2) * PIXEL_TO_METRES[0] * PIXEL_TO_METRES[1]


def diagram_column(x, y):
    """Column of a probe press's dots in the force and speed diagrams (round half to even)."""
    return round(probe_radius_metres(x, y) * DIAGRAM_METRES_TO_PIXEL)


def fit_column(x, y):
    """Column of a probe press's mark in the fitting diagram."""
    return round(12.5 * probe_radius_metres(x, y) / KILOPARSEC + 30)


# ---------------------------------------------------------------------------------------------- checks


def check_colours(screen, control, colour, points, allowed=None, allowed_count=0):
    """Every point shows `colour`; at most `allowed_count` of them may show `allowed` instead."""
    wrong, substituted = [], []
    for x, y in points:
        found = screen.at(control, x, y)
        if found == colour:
            continue
        if found == allowed and len(substituted) < allowed_count:
            substituted.append((x, y))
            continue
        wrong.append(f"({x},{y}) is {name_of(found)}")
    if wrong:
        raise CheckFailed(
            f"{control}: expected {name_of(colour)} at {len(points)} points"
            + (f" ({allowed_count} may be {name_of(allowed)})" if allowed_count else "")
            + f", but {'; '.join(wrong)}"
        )
    note = f", {len(substituted)} covered by {name_of(allowed)}" if substituted else ""
    return f"{control}: {len(points)} points are {name_of(colour)}{note}"


def check_absent(screen, control, colour, left, top, width, height):
    """No pixel of `colour` anywhere in a rectangle of a control."""
    hits = [
        (x, y)
        for y in range(top, top + height)
        for x in range(left, left + width)
        if screen.at(control, x, y) == colour
    ]
    if hits:
        raise CheckFailed(
            f"{control}: expected no {name_of(colour)} pixel in ({left},{top})-({left + width - 1},"
            f"{top + height - 1}), found {len(hits)}, e.g. at {hits[0]}"
        )
    return f"{control}: no {name_of(colour)} pixel in ({left},{top})-({left + width - 1},{top + height - 1})"


def count_in_square(screen, control, colour, x, y, half):
    return sum(
        screen.at(control, x + dx, y + dy) == colour
        for dx in range(-half, half + 1)
        for dy in range(-half, half + 1)
    )


def check_rings(screen, control, colour, points, minimum=6):
    """A marker ring: several pixels of `colour` close around each pressed point."""
    found = []
    for x, y in points:
        n = count_in_square(screen, control, colour, x, y, 4)
        if n < minimum:
            raise CheckFailed(
                f"{control}: expected a {name_of(colour)} ring at ({x},{y}) (at least {minimum} pixels "
                f"in the 9x9 square around it), found {n} pixels"
            )
        found.append(f"({x},{y}):{n}")
    return f"{control}: {name_of(colour)} rings at {' '.join(found)}"


def vertical_run(screen, control, colour, x, y):
    """First and last row of the run of `colour` in column x that contains row y."""
    top = bottom = y
    while screen.at(control, x, top - 1) == colour:
        top -= 1
    while screen.at(control, x, bottom + 1) == colour:
        bottom += 1
    return top, bottom


def horizontal_run(screen, control, colour, x, y):
    left = right = x
    while screen.at(control, left - 1, y) == colour:
        left -= 1
    while screen.at(control, right + 1, y) == colour:
        right += 1
    return left, right


def find_dot(screen, control, colour, column):
    """Row of a diagram dot, a solid disc five pixels across centred in `column`; None if there is none."""
    _, height = screen.size(control)
    y = 0
    while y < height:
        if screen.at(control, column, y) != colour:
            y += 1
            continue
        top, bottom = vertical_run(screen, control, colour, column, y)
        centre = (top + bottom) // 2
        if bottom - top == 4 and horizontal_run(screen, control, colour, column, centre) == (
            column - 2,
            column + 2,
        ):
            return centre
        y = bottom + 1
    return None


def describe_column(screen, control, colour, column):
    _, height = screen.size(control)
    rows = [y for y in range(height) if screen.at(control, column, y) == colour]
    return f"{name_of(colour)} rows in column {column}: {rows[:20] if rows else 'none'}"


def check_dots(screen, control, colour, presses):
    found = []
    for press in presses:
        column = diagram_column(*press)
        row = find_dot(screen, control, colour, column)
        if row is None:
            raise CheckFailed(
                f"{control}: expected a {name_of(colour)} dot five pixels across centred in column {column} "
                f"for the press at {press}; {describe_column(screen, control, colour, column)}"
            )
        found.append(f"({column},{row})")
    return f"{control}: {name_of(colour)} dots at {' '.join(found)}"


def check_fit(screen, earlier, presses):
    """The fit panel: a red mark for each press, where its speed puts it, and the theory curve at the
    default sliders."""
    lines = []
    for press in presses:
        # The speed diagram of the earlier screenshot gives the speed to within half a pixel row.
        column = diagram_column(*press)
        speed_row = find_dot(earlier, "PaintBox4", COLOURS["red"], column)
        if speed_row is None:
            raise CheckFailed(f"PaintBox4: no speed dot in column {column} in the earlier screenshot")
        slowest = (216 - speed_row - 0.5) / 1.2
        fastest = (216 - speed_row + 0.5) / 1.2
        rows = range(420 - round(2.2 * fastest), 420 - round(2.2 * slowest) + 1)
        c = fit_column(*press)
        hits = [y for y in range(450) if screen.at("PaintBox5", c, y) == COLOURS["red"]]
        if not hits:
            raise CheckFailed(
                f"PaintBox5: expected a red mark in column {c} for the press at {press}, found none"
            )
        nearest = min(hits, key=lambda y: abs(y - rows[0]))
        top, bottom = vertical_run(screen, "PaintBox5", COLOURS["red"], c, nearest)
        middle = (top + bottom) / 2
        left, right = horizontal_run(screen, "PaintBox5", COLOURS["red"], c, round(middle))
        if not (rows[0] - 0.5 <= middle <= rows[-1] + 0.5) or abs((left + right) / 2 - c) > 0.5:
            raise CheckFailed(
                f"PaintBox5: expected the red mark of the press at {press} centred on column {c}, row "
                f"{rows[0]}..{rows[-1]} (speed {slowest:.1f}..{fastest:.1f} km/s); "
                f"found rows {top}..{bottom}, columns {left}..{right}"
            )
        lines.append(f"({c},{middle:g})")
    black = COLOURS["black"]
    for x, y in ((32, 411), (591, 342)):
        if count_in_square(screen, "PaintBox5", black, x, y, 1) == 0:
            raise CheckFailed(
                f"PaintBox5: expected the black curve at ({x},{y}), found no black pixel within 1"
            )
    for column in (115, 126, 137):
        top = next((y for y in range(100, 419) if screen.at("PaintBox5", column, y) == black), None)
        if top is None or not 248 <= top <= 251:
            raise CheckFailed(
                f"PaintBox5: expected the curve's highest row (250) in column {column}, "
                f"found its first black pixel below row 100 at {top}"
            )
    return f"PaintBox5: red marks at {' '.join(lines)}; black curve through (32,411), row 250, (591,342)"


def check_scaled(big, small, control, skip=None):
    """Every logical pixel of a control in the 1x screenshot `small` appears in `big` as a sharp block of
    scale x scale screen pixels of the same colour; `skip` (LEFT,TOP,WIDTH,HEIGHT) leaves out a part
    covered by a control that the scale factor redraws in its own way (repeatable)."""
    scale = big.scale
    width, height = small.size(control)
    bx, by = big.control_origin(control)
    sx, sy = small.control_origin(control)
    if not (0 <= bx and bx + scale * width <= big.image.width and by + scale * height <= big.image.height):
        raise CheckFailed(f"{control}: at {scale}x it does not fit on the screen from {bx},{by}")
    wrong, first = 0, None
    for y in range(height):
        row_segments = [(0, width)]
        for left, top, w, h in skip or []:
            if top <= y < top + h:
                row_segments = [piece for a, b in row_segments for piece in ((a, min(b, left)), (max(a, left + w), b))]
        small_row = 3 * ((sy + y) * small.image.width + sx)
        for j in range(scale):
            big_row = 3 * ((by + scale * y + j) * big.image.width + bx)
            for start, end in row_segments:
                if end <= start:
                    continue
                for i in range(scale):
                    for c in range(3):
                        expected = small.image.rgb[small_row + 3 * start + c : small_row + 3 * end + c : 3]
                        found = big.image.rgb[
                            big_row + 3 * (scale * start + i) + c : big_row + 3 * (scale * end) + c : 3 * scale
                        ]
                        if expected == found:
                            continue
                        for x in range(start, end):
                            if expected[x - start] != found[x - start]:
                                wrong += 1
                                if first is None:
                                    first = (x, y, small.at(control, x, y),
                                             big.image.pixel(bx + scale * x + i, by + scale * y + j))
                                break
    if wrong:
        x, y, expected, found = first
        raise CheckFailed(
            f"{control}: the {scale}x screen differs from the 1x one in {wrong} places, first at logical "
            f"pixel ({x},{y}): {name_of(expected)} at 1x, {name_of(found)} at {scale}x"
        )
    return f"{control}: every pixel of the 1x screen is a sharp {scale}x{scale} block of the same colour"


def check_changed(before, after, control, minimum):
    width, height = after.size(control)
    differ = sum(
        before.at(control, x, y) != after.at(control, x, y)
        for y in range(0, height, 2)
        for x in range(0, width, 2)
    )
    if differ < minimum:
        raise CheckFailed(
            f"{control}: expected the picture to change, but only {differ} sampled pixels differ"
        )
    return f"{control}: {differ} sampled pixels changed"


def find_thumb(screen, control, position, minimum, maximum):
    """Middle of a vertical scroll bar's thumb: among the runs along the bar's centre line whose colour
    differs from the groove's, the one nearest where the position puts it."""
    width, height = screen.size(control)
    column = width // 2
    line = [screen.at(control, column, y) for y in range(height)]
    groove = max(set(line), key=line.count)
    runs, start = [], None
    for y, colour in enumerate(line + [groove]):
        if colour != groove and start is None:
            start = y
        elif colour == groove and start is not None:
            runs.append((start, y - 1))
            start = None
    inner = [(a, b) for a, b in runs if a > 0 and b < height - 1]
    if not inner:
        raise CheckFailed(f"{control}: no thumb found along column {column} (runs {runs}, groove {groove})")
    expected = (position - minimum) / (maximum - minimum) * height
    a, b = min(inner, key=lambda run: abs((run[0] + run[1]) / 2 - expected))
    return column, (a + b) // 2


def check_clipboard(clip, screen):
    if (clip.width, clip.height) != (604, 458):
        raise CheckFailed(f"clipboard: expected a 604x458 image, found {clip.width}x{clip.height}")
    white = COLOURS["white"]
    strip = [(x, y) for y in range(458) for x in range(604) if (x < 4 or y < 8) and clip.pixel(x, y) != white]
    if strip:
        x, y = strip[0]
        raise CheckFailed(
            f"clipboard: expected the left 4 columns and top 8 rows white, {len(strip)} pixels are not, "
            f"e.g. ({x},{y}) is {name_of(clip.pixel(x, y))}"
        )
    wrong = []
    for y in range(8, 458):
        for x in range(4, 604):
            shown = screen.at("PaintBox5", x - 4, y - 8)
            if clip.pixel(x, y) != shown:
                wrong.append((x, y, clip.pixel(x, y), shown))
    if wrong:
        x, y, got, shown = wrong[0]
        raise CheckFailed(
            f"clipboard: expected the diagram as shown on the screen, {len(wrong)} of 270000 pixels differ, "
            f"e.g. ({x},{y}) is {name_of(got)} but the screen shows {name_of(shown)}"
        )
    return "clipboard: 604x458, white strips, diagram equals the screen"


# ---------------------------------------------------------------------------------------------- commands


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--origin", type=parse_origin, default=(0, 0), help="window client origin X,Y")
    parser.add_argument("--scale", type=int, default=1, help="screen pixels per logical pixel")
    commands = parser.add_subparsers(dest="command", required=True)

    where = commands.add_parser("where", help="screen position of a point of a control (default: its middle)")
    where.add_argument("control")
    where.add_argument("point", nargs="?", type=parse_point)

    png = commands.add_parser("png", help="save a screenshot as PNG")
    png.add_argument("shot")
    png.add_argument("out")

    colours = commands.add_parser("colours", help="points of a control show one colour")
    colours.add_argument("shot")
    colours.add_argument("control")
    colours.add_argument("colour", type=parse_colour)
    colours.add_argument("points", nargs="+", type=parse_point)
    colours.add_argument("--or", dest="allowed", type=parse_colour, help="colour allowed in place of it")
    colours.add_argument("--at-most", type=int, default=0, help="how many points may show the other colour")

    rings = commands.add_parser("rings", help="a marker ring of a colour around each point")
    rings.add_argument("shot")
    rings.add_argument("control")
    rings.add_argument("colour", type=parse_colour)
    rings.add_argument("points", nargs="+", type=parse_point)

    absent = commands.add_parser("absent", help="no pixel of a colour in a rectangle of a control")
    absent.add_argument("shot")
    absent.add_argument("control")
    absent.add_argument("colour", type=parse_colour)
    absent.add_argument("rectangle", type=parse_rectangle, help="LEFT,TOP,WIDTH,HEIGHT")

    dots = commands.add_parser("dots", help="a diagram dot for each probe press on the map")
    dots.add_argument("shot")
    dots.add_argument("control")
    dots.add_argument("colour", type=parse_colour)
    dots.add_argument("presses", nargs="+", type=parse_point)

    fit = commands.add_parser("fit", help="marks and theory curve of the fit panel")
    fit.add_argument("shot")
    fit.add_argument("earlier", help="a screenshot with the speed diagram's dots")
    fit.add_argument("presses", nargs="+", type=parse_point)

    changed = commands.add_parser("changed", help="a control's picture differs between two screenshots")
    changed.add_argument("before")
    changed.add_argument("after")
    changed.add_argument("control")
    changed.add_argument("--minimum", type=int, default=200)

    thumb = commands.add_parser("thumb", help="screen position of a vertical scroll bar's thumb")
    thumb.add_argument("shot")
    thumb.add_argument("control")
    thumb.add_argument("position", type=int)
    thumb.add_argument("minimum", type=int)
    thumb.add_argument("maximum", type=int)

    scaled = commands.add_parser("scaled", help="a control at --scale shows the 1x screen's pixels as blocks")
    scaled.add_argument("shot")
    scaled.add_argument("reference", help="a screenshot of the program at 1x")
    scaled.add_argument("reference_origin", type=parse_origin, help="the window's client origin there")
    scaled.add_argument("control")
    scaled.add_argument("--skip", type=parse_rectangle, action="append",
                        help="LEFT,TOP,WIDTH,HEIGHT of the control to leave out (may be repeated)")

    clip = commands.add_parser("clipboard", help="the clipboard image equals the fitting diagram on screen")
    clip.add_argument("png")
    clip.add_argument("shot")

    args = parser.parse_args(argv)
    load = lambda path: Screen(read_xwd(path), args.origin, args.scale)
    try:
        if args.command == "where":
            screen = Screen(None, args.origin, args.scale)
            x, y = screen.control_origin(args.control)
            width, height = screen.size(args.control)
            dx, dy = args.point if args.point else (width // 2, height // 2)
            # On a scaled screen: the last screen pixel of the logical pixel, which lies in its lower right
            # part, where a press must still count for that logical pixel.
            print(x + args.scale * dx + args.scale - 1, y + args.scale * dy + args.scale - 1)
        elif args.command == "png":
            write_png(read_xwd(args.shot), args.out)
        elif args.command == "colours":
            screen = load(args.shot)
            print(check_colours(screen, args.control, args.colour, args.points, args.allowed, args.at_most))
        elif args.command == "rings":
            print(check_rings(load(args.shot), args.control, args.colour, args.points))
        elif args.command == "absent":
            print(check_absent(load(args.shot), args.control, args.colour, *args.rectangle))
        elif args.command == "dots":
            print(check_dots(load(args.shot), args.control, args.colour, args.presses))
        elif args.command == "fit":
            print(check_fit(load(args.shot), load(args.earlier), args.presses))
        elif args.command == "changed":
            print(check_changed(load(args.before), load(args.after), args.control, args.minimum))
        elif args.command == "thumb":
            screen = load(args.shot)
            column, row = find_thumb(screen, args.control, args.position, args.minimum, args.maximum)
            x, y = screen.control_origin(args.control)
            print(x + column, y + row)
        elif args.command == "scaled":
            reference = Screen(read_xwd(args.reference), args.reference_origin)
            print(check_scaled(load(args.shot), reference, args.control, args.skip))
        elif args.command == "clipboard":
            print(check_clipboard(read_png(args.png), load(args.shot)))
    except CheckFailed as failure:
        print(f"FAILED: {failure}")
        return 1
    except UsageError as error:
        print(f"usage error: {error}", file=sys.stderr)
        return 2
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
