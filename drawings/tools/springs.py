"""Cross-sections of disc springs and of packages of them, cut through the axis.

A disc spring is a coned annulus. Its section on each side of the axis is a thin rectangle
tilted by the cone angle, its end faces square to the faces, because the blank is cut flat
and coned afterwards. Points are (r, z): radius from the axis and height above the package's
base, in pixels. The corners carry the standard's names: I upper inner, II lower inner,
III lower outer, IV upper outer.
"""

import math

import svgdraw as sd


class Spring:
    """The section of one spring seated on its outer edge (cone up), III at height 0."""

    def __init__(self, ri, re, t, h0):
        self.ri, self.re, self.t, self.h0 = ri, re, t, h0
        # The cone angle for which the top face drops by h0 from I to IV.
        phi = math.atan(h0 / (re - ri))
        for _ in range(20):
            phi = math.atan(h0 / (re - ri - t * math.sin(phi)))
        self.phi = phi
        s, c = math.sin(phi), math.cos(phi)
        self.corners = {
            "I": (ri + t * s, t * c + h0),
            "II": (ri, h0),
            "III": (re - t * s, 0.0),
            "IV": (re, t * c),
        }
        self.l0 = t * c + h0
        # Axial step between springs nested face to face.
        self.nest_step = t / c


class Placed:
    """One spring of a package: its corners after turning and lifting, and its hatching."""

    def __init__(self, spring, base, turned, hatch_angle):
        self.spring = spring
        self.hatch_angle = hatch_angle
        if turned:  # mirrored so that the inner edge is at the bottom, at height base
            self.corners = {k: (r, base + spring.l0 - z) for k, (r, z) in
                            spring.corners.items()}
        else:
            self.corners = {k: (r, base + z) for k, (r, z) in spring.corners.items()}
        self.top = base + spring.l0

    def polygon(self):
        return [self.corners[k] for k in ("I", "IV", "III", "II")]


def single(spring):
    return [Placed(spring, 0.0, False, 45)]


def alternating(spring, count):
    """Single springs, each turned against its neighbour, meeting edge on edge."""
    return [Placed(spring, k * spring.l0, k % 2 == 1, 45 if k % 2 == 0 else 135)
            for k in range(count)]


def nested_groups(spring, groups, per_group):
    """Groups of springs nested face to face, each group turned against its neighbour.
    One group is a plain nested package."""
    placed = []
    group_height = spring.l0 + (per_group - 1) * spring.nest_step
    for g in range(groups):
        turned = g % 2 == 1
        for k in range(per_group):
            # Within a turned group the order is reversed so that the group mirrors its
            # neighbour about their common inner edge.
            lift = (per_group - 1 - k if turned else k) * spring.nest_step
            angle = 45 if (g * per_group + k) % 2 == 0 else 135
            placed.append(Placed(spring, g * group_height + lift, turned, angle))
    return placed


def _interior_span(polygon, z):
    """The radii at which height z passes through the inside of a polygon: a scanline with
    half-open edges, so that a vertex where the outline turns back is not counted."""
    z = round(z, 6)
    xs = []
    for i, (r0, z0) in enumerate(polygon):
        r1, z1 = polygon[(i + 1) % len(polygon)]
        z0, z1 = round(z0, 6), round(z1, 6)
        if (z0 <= z < z1) or (z1 <= z < z0):
            xs.append(r0 + (z - z0) * (r1 - r0) / (z1 - z0))
    if len(xs) < 2 or max(xs) - min(xs) < 1e-6:
        return None
    return min(xs), max(xs)


def edge_lines(package, merge=2.5):
    """The edge circles of the far half that show through the cut, as spans of |x| at each
    height. A circle of radius R at height z shows at |x| where the ray from the cut plane
    towards it, which passes every radius from |x| to R at that height, meets no section.
    Circles closer in height than merge are drawn as one line: the inner edges of nested
    springs step by only t sin(phi) tan(phi)."""
    found = []
    for p in package:
        for r, z in p.corners.values():
            start = 0.0
            for q in package:
                span = _interior_span(q.polygon(), z)
                if span and span[0] < r - 0.05:
                    start = max(start, span[1])
            if start < r - 1e-6:
                found.append((z, start, r))
    lines = []
    for z, start, r in sorted(found):
        if lines and z - lines[-1][0] < merge:
            z0, s0, r0 = lines[-1]
            lines[-1] = (z0, min(s0, start), max(r0, r))
        else:
            lines.append((z, start, r))
    return lines


def draw_package(svg, package, axis_x, base_y, spacing=3.0, outline=sd.OUTLINE):
    """Both halves of every section, hatched, and the far edges between and beyond them."""
    def page(r, z, side):
        return (axis_x + side * r, base_y - z)

    for z, start, r in edge_lines(package):
        y = base_y - z
        if start <= 1e-6:
            svg.line((axis_x - r, y), (axis_x + r, y), outline)
        else:
            svg.line((axis_x - r, y), (axis_x - start, y), outline)
            svg.line((axis_x + start, y), (axis_x + r, y), outline)
    for p in package:
        for side in (-1, 1):
            poly = [page(r, z, side) for r, z in p.polygon()]
            # One part, so one hatching direction on both sides of the axis.
            sd.section(svg, poly, p.hatch_angle, spacing, outline)
