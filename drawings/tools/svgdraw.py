"""Drafting primitives that write SVG Tiny 1.2, the profile that QtSvg renders.

QtSvg draws neither <pattern> nor clip paths, so section hatching is computed here as
explicit line segments clipped to each region. Coordinates are pixels of the finished
picture, y pointing down.
"""

import math

FONT = "DejaVu Sans"

# Line weights in pixels, after the usual drawing-office ratio of about 2 : 1.
OUTLINE = 1.8
THIN = 1.0
HATCH = 0.6

# Advance widths of DejaVu Sans in em, for the few glyphs that sit next to a subscript.
_ADVANCE = {"D": 0.770, "F": 0.575, "h": 0.634, "l": 0.278, "t": 0.392, "'": 0.275}


def fmt(v):
    text = f"{v:.2f}".rstrip("0").rstrip(".")
    return "0" if text in ("-0", "") else text


def add(p, q):
    return (p[0] + q[0], p[1] + q[1])


def sub(p, q):
    return (p[0] - q[0], p[1] - q[1])


def scale(p, k):
    return (p[0] * k, p[1] * k)


def length(v):
    return math.hypot(v[0], v[1])


def unit(v):
    n = length(v)
    return (v[0] / n, v[1] / n)


def lerp(p, q, k):
    return (p[0] + (q[0] - p[0]) * k, p[1] + (q[1] - p[1]) * k)


def escape(text):
    return text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")


class Svg:
    def __init__(self, width, height, background="white"):
        self.width = width
        self.height = height
        self.defs = []
        self.items = []
        if background:
            self.items.append(
                f'<rect width="{width}" height="{height}" fill="{background}"/>')

    def raw(self, item):
        self.items.append(item)

    def path(self, d, stroke="black", width=THIN, fill="none", extra=""):
        self.items.append(
            f'<path d="{d}" fill="{fill}" stroke="{stroke}" stroke-width="{fmt(width)}"'
            f'{extra}/>')

    def polyline(self, points, width=THIN, closed=False, fill="none", stroke="black",
                 extra=""):
        d = "M" + " L".join(f"{fmt(x)} {fmt(y)}" for x, y in points) + (" Z" if closed else "")
        self.path(d, stroke, width, fill, ' stroke-linejoin="round"' + extra)

    def line(self, p, q, width=THIN, dash=None):
        p, q = snap_pair(p, q, width)
        extra = f' stroke-dasharray="{dash}"' if dash else ""
        self.path(f"M{fmt(p[0])} {fmt(p[1])} L{fmt(q[0])} {fmt(q[1])}", width=width,
                  extra=extra)

    def lines(self, segments, width=THIN):
        """Many thin segments as one path: cheap to parse and to render."""
        if segments:
            d = " ".join(f"M{fmt(p[0])} {fmt(p[1])} L{fmt(q[0])} {fmt(q[1])}"
                         for p, q in segments)
            self.path(d, width=width, extra=' stroke-linecap="butt"')

    def text(self, x, y, text, size, anchor="middle", italic=False, bold=False,
             fill="black"):
        style = ' font-style="italic"' if italic else ""
        style += ' font-weight="bold"' if bold else ""
        self.items.append(
            f'<text x="{fmt(x)}" y="{fmt(y)}" font-family="{FONT}" font-size="{fmt(size)}"'
            f' text-anchor="{anchor}" fill="{fill}"{style}>{escape(text)}</text>')

    def save(self, file_name):
        head = (f'<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny"'
                f' width="{self.width}" height="{self.height}"'
                f' viewBox="0 0 {self.width} {self.height}">')
        body = [head]
        if self.defs:
            body.append("<defs>")
            body += self.defs
            body.append("</defs>")
        body += self.items
        body.append("</svg>")
        with open(file_name, "w", encoding="utf-8") as out:
            out.write("\n".join(body) + "\n")


def snap(v, width=THIN):
    """The nearest coordinate at which an upright or level line of this width covers whole
    rows of pixels: a pixel centre for odd widths, a pixel edge for even ones."""
    if round(width) % 2 == 1:
        return math.floor(v) + 0.5
    return float(round(v))


def snap_pair(p, q, width):
    if abs(p[0] - q[0]) < 1e-6:
        x = snap(p[0], width)
        return (x, p[1]), (x, q[1])
    if abs(p[1] - q[1]) < 1e-6:
        y = snap(p[1], width)
        return (p[0], y), (q[0], y)
    return p, q


def hatch_segments(polygon, angle_deg=45.0, spacing=3.5):
    """Parallel lines at angle_deg (counter-clockwise from the x axis, as seen on the page)
    filling the polygon, which may be concave. The lines lie on a grid fixed to the page, so
    neighbouring regions of one part hatch in step."""
    a = math.radians(angle_deg)
    u = (math.cos(a), -math.sin(a))  # along the hatch lines
    v = (math.sin(a), math.cos(a))  # across them
    rotated = [(x * u[0] + y * u[1], x * v[0] + y * v[1]) for x, y in polygon]
    lo = min(p[1] for p in rotated)
    hi = max(p[1] for p in rotated)
    segments = []
    k = math.ceil(lo / spacing)
    while k * spacing <= hi:
        s = k * spacing
        crossings = []
        for i, p in enumerate(rotated):
            q = rotated[(i + 1) % len(rotated)]
            if (p[1] <= s < q[1]) or (q[1] <= s < p[1]):
                crossings.append(p[0] + (s - p[1]) * (q[0] - p[0]) / (q[1] - p[1]))
        crossings.sort()
        for t0, t1 in zip(crossings[0::2], crossings[1::2]):
            if t1 - t0 > 0.3:
                segments.append(((t0 * u[0] + s * v[0], t0 * u[1] + s * v[1]),
                                 (t1 * u[0] + s * v[0], t1 * u[1] + s * v[1])))
        k += 1
    return segments


def section(svg, polygon, angle_deg=45.0, spacing=3.5, outline=OUTLINE, hatch=HATCH):
    """A cut wall: white ground, 45 degree hatching, outline on top."""
    svg.polyline(polygon, width=0, closed=True, fill="white", stroke="none")
    svg.lines(hatch_segments(polygon, angle_deg, spacing), width=hatch)
    svg.polyline(polygon, width=outline, closed=True)


def arrowhead(svg, tip, towards, size=7.0, half_width=2.1, fill="black"):
    """A solid arrowhead whose point is at tip, pointing along the vector towards."""
    d = unit(towards)
    n = (-d[1], d[0])
    base = sub(tip, scale(d, size))
    pts = [tip, add(base, scale(n, half_width)), add(base, scale(n, -half_width))]
    svg.polyline(pts, width=0.3, closed=True, fill=fill, stroke=fill)


def dimension(svg, p, q, outside=False, tail=10.0, size=7.0):
    """A dimension line from p to q with arrowheads touching p and q. Outside arrows come
    from beyond the ends and point inwards, for spans too short to hold two arrowheads."""
    if abs(p[0] - q[0]) < 1e-6 or abs(p[1] - q[1]) < 1e-6:
        p, q = (snap(p[0]), snap(p[1])), (snap(q[0]), snap(q[1]))
    d = unit(sub(q, p))
    if outside:
        svg.line(sub(p, scale(d, tail + size)), p)
        svg.line(q, add(q, scale(d, tail + size)))
        arrowhead(svg, p, d, size)
        arrowhead(svg, q, scale(d, -1), size)
    else:
        svg.line(add(p, scale(d, size * 0.6)), sub(q, scale(d, size * 0.6)))
        arrowhead(svg, p, scale(d, -1), size)
        arrowhead(svg, q, d, size)


def extension(svg, feature, foot, gap=2.0, overshoot=3.0):
    """An extension line from a feature to just past the dimension line at foot."""
    d = unit(sub(foot, feature))
    svg.line(add(feature, scale(d, gap)), add(foot, scale(d, overshoot)))


def centre_line(svg, p, q, width=THIN):
    svg.line(p, q, width, dash="14 3 2 3")


def symbol(svg, x, y, letter, subscript="", size=14.0, anchor="middle"):
    """An italic quantity symbol with an upright subscript, such as h0 or De, placed as one
    word: anchor "middle", "start" or "end" applies to the whole of it."""
    main_w = _ADVANCE.get(letter, 0.6) * size
    sub_size = size * 0.68
    sub_w = 0.62 * sub_size * len(subscript)
    total = main_w + sub_w
    left = {"start": x, "middle": x - total / 2, "end": x - total}[anchor]
    svg.text(left, y, letter, size, anchor="start", italic=True)
    if subscript:
        svg.text(left + main_w + 0.3, y + size * 0.22, subscript, sub_size, anchor="start")
