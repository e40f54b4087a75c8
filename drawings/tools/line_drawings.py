"""The engineering line drawings: the spring's dimensions, the three stacking methods, the
load diagram and the two edge details."""

import math

import springs
import svgdraw as sd

LEGEND = 13.0


def method_legend(svg, x, y, letters):
    """The stacking method's letters, a size larger, and the words under the drawing."""
    svg.raw(f'<text x="{sd.fmt(x)}" y="{sd.fmt(y)}" font-family="{sd.FONT}" font-size="12"'
            f' font-weight="bold" text-anchor="middle"><tspan font-size="16">{letters}</tspan>'
            f'  НАЧИН ПАКОВАЊА</text>')


def _stack(file_name, width, height, spring, package, base_y, letters, spacing):
    svg = sd.Svg(width, height)
    axis_x = width / 2
    top_y = base_y - max(p.top for p in package)
    sd.centre_line(svg, (axis_x, top_y - 9), (axis_x, base_y + 9))
    springs.draw_package(svg, package, axis_x, base_y, spacing=spacing, outline=1.4)
    method_legend(svg, axis_x, height - 14, letters)
    svg.save(file_name)


def stack_t(file_name):
    spring = springs.Spring(ri=44, re=92, t=10, h0=20)
    _stack(file_name, 244, 325, spring, springs.alternating(spring, 8), 258, "T", 2.8)


def stack_p(file_name):
    spring = springs.Spring(ri=56, re=118, t=13, h0=31)
    _stack(file_name, 274, 206, spring, springs.nested_groups(spring, 1, 5), 144, "P", 2.8)


def stack_gp(file_name):
    spring = springs.Spring(ri=42, re=90, t=9, h0=20)
    _stack(file_name, 232, 324, spring, springs.nested_groups(spring, 4, 4), 258, "GP", 2.6)


def _page(axis_x, base_y):
    return lambda p, side=1: (axis_x + side * p[0], base_y - p[1])


def dimensions(file_name):
    svg = sd.Svg(458, 236)
    spring = springs.Spring(ri=72, re=160, t=20, h0=32)
    axis_x, top_y = 229, 68
    base_y = top_y + spring.l0
    at = _page(axis_x, base_y)
    c = spring.corners
    phi = spring.phi

    sd.centre_line(svg, (axis_x, 18), (axis_x, 166))
    springs.draw_package(svg, springs.single(spring), axis_x, base_y, spacing=3.6)

    # Di above, between the innermost points (II); De below, between the outermost (IV).
    y_di = 40
    for side in (-1, 1):
        sd.extension(svg, at(c["II"], side), (at(c["II"], side)[0], y_di))
    sd.dimension(svg, (axis_x - spring.ri, y_di), (axis_x + spring.ri, y_di))
    sd.symbol(svg, axis_x - 30, y_di - 4, "D", "i")
    y_de = base_y + 32
    for side in (-1, 1):
        sd.extension(svg, at(c["IV"], side), (at(c["IV"], side)[0], y_de))
    sd.dimension(svg, (axis_x - spring.re, y_de), (axis_x + spring.re, y_de))
    sd.symbol(svg, axis_x - 50, y_de - 4, "D", "e")

    # l0 on the left, from the lowest point (III) to the highest (I).
    x_l0 = axis_x - spring.re - 26
    sd.extension(svg, at(c["I"], -1), (x_l0, at(c["I"])[1]))
    sd.extension(svg, at(c["III"], -1), (x_l0, base_y))
    sd.dimension(svg, (x_l0, at(c["I"])[1]), (x_l0, base_y))
    sd.symbol(svg, x_l0 - 5, (at(c["I"])[1] + base_y) / 2 + 5, "l", "0", anchor="end")

    # h0 on the right, the drop of the top face from I to IV.
    x_h0 = axis_x + spring.re + 26
    sd.extension(svg, at(c["I"]), (x_h0, at(c["I"])[1]))
    sd.extension(svg, at(c["IV"]), (x_h0, at(c["IV"])[1]))
    sd.dimension(svg, (x_h0, at(c["I"])[1]), (x_h0, at(c["IV"])[1]))
    sd.symbol(svg, x_h0 + 5, (at(c["I"])[1] + at(c["IV"])[1]) / 2 + 5, "h", "0",
              anchor="start")

    # t square to the faces, on the upper right, arrows from outside.
    top = sd.lerp(at(c["I"]), at(c["IV"]), 0.7)
    normal = (math.sin(phi), -math.cos(phi))  # out of the top face, on the page
    bottom = sd.sub(top, sd.scale(normal, spring.t))
    sd.dimension(svg, bottom, top, outside=True, tail=7)
    label = sd.add(top, sd.scale(normal, 17))
    sd.symbol(svg, label[0] + 4, label[1] + 2, "t", anchor="start")

    svg.text(229, 206, "КАРАКТЕРИСТИЧНЕ МЕРЕ ОПРУГЕ", LEGEND, bold=True)
    svg.save(file_name)


def _force(svg, tip, towards, length=38.0):
    """A force vector: a heavier shaft than a dimension line and a larger head."""
    d = sd.unit(towards)
    tail = sd.sub(tip, sd.scale(d, length))
    svg.line(tail, sd.sub(tip, sd.scale(d, 8)), width=1.6)
    sd.arrowhead(svg, tip, d, size=10, half_width=3.4)
    return tail


def _point(svg, p, name, dx, dy, anchor):
    svg.raw(f'<circle cx="{sd.fmt(p[0])}" cy="{sd.fmt(p[1])}" r="2.3" fill="black"/>')
    svg.text(p[0] + dx, p[1] + dy, name, 12, anchor=anchor, bold=True)


def load_diagram(file_name):
    svg = sd.Svg(422, 276)
    spring = springs.Spring(ri=66, re=170, t=24, h0=44)
    axis_x, top_y = 211, 88
    base_y = top_y + spring.l0
    at = _page(axis_x, base_y)
    c = spring.corners

    sd.centre_line(svg, (axis_x, top_y - 26), (axis_x, base_y + 34))
    springs.draw_package(svg, springs.single(spring), axis_x, base_y, spacing=3.6)

    # The load: down at the upper inner edges, up at the lower outer edges.
    for side in (-1, 1):
        tail = _force(svg, at(c["I"], side), (0, 1))
        sd.symbol(svg, tail[0] + side * 7, tail[1] + 12, "F",
                  anchor="end" if side < 0 else "start")
        tail = _force(svg, at(c["III"], side), (0, -1))
        sd.symbol(svg, tail[0] + 7, tail[1] - 2, "F", anchor="start")

    # The stress points on the left half.
    _point(svg, at(c["I"], -1), "I", 6, -5, "start")
    _point(svg, at(c["II"], -1), "II", 6, 15, "start")
    _point(svg, at(c["III"], -1), "III", -7, 15, "end")
    _point(svg, at(c["IV"], -1), "IV", -7, -4, "end")
    middle = sd.lerp(at(c["I"], -1), at(c["III"], -1), 0.5)
    knee = (middle[0] - 10, top_y - 4)  # the leader runs up out of the section
    svg.line(middle, knee)
    _point(svg, middle, "OM", knee[0] - middle[0] - 2, knee[1] - middle[1] - 3, "end")

    # The lever arm, between the lines of action on the right half.
    y_arm = base_y + 54
    inner_x = at(c["I"])[0]
    outer_x = at(c["III"])[0]
    # The inner line of action leaves the section through its lower face.
    exit_z = c["II"][1] - (c["I"][0] - c["II"][0]) * math.tan(spring.phi)
    sd.extension(svg, (inner_x, base_y - exit_z), (inner_x, y_arm))
    sd.extension(svg, (outer_x, base_y + 38), (outer_x, y_arm), gap=0)
    sd.dimension(svg, (inner_x, y_arm), (outer_x, y_arm))
    svg.text((inner_x + outer_x) / 2, y_arm + 16, "КРАК МОМЕНТА СИЛЕ", 11, bold=True)
    svg.save(file_name)


def _fillet(corner, before, after, radius, steps=6):
    """Points rounding the corner between the directions from before and to after."""
    a = sd.add(corner, sd.scale(sd.unit(sd.sub(before, corner)), radius))
    b = sd.add(corner, sd.scale(sd.unit(sd.sub(after, corner)), radius))
    out = []
    for i in range(steps + 1):
        k = i / steps
        out.append(sd.lerp(sd.lerp(a, corner, k), sd.lerp(corner, b, k), k))
    return out


def _break_line(top, bottom, amplitude=4.0, steps=16):
    """A freehand break: one full wave across the cut-off end of the band."""
    along = sd.sub(bottom, top)
    across = sd.unit((-along[1], along[0]))
    return [sd.add(sd.lerp(top, bottom, i / steps),
                   sd.scale(across, amplitude * math.sin(2 * math.pi * i / steps)))
            for i in range(steps + 1)]


def _edge(svg, start, angle_deg, length, t, flat=0.0, nominal_t=None):
    """The outer edge of a spring, enlarged: the band from a break line down to its square
    end face, hatched. With flat, the lower outer corner is ground to a contact flat square
    to the axis; nominal_t then draws the unreduced top face as a phantom line.
    Returns the band's direction, its top face's normal and the sharp lower outer corner,
    from which the thickness dimensions start."""
    a = math.radians(angle_deg)
    d = (math.cos(a), math.sin(a))  # down the band, towards the edge
    n = (math.sin(a), -math.cos(a))  # out of the top face
    top_end = sd.add(start, sd.scale(d, length))
    bottom_start = sd.sub(start, sd.scale(n, t))
    bottom_end = sd.sub(top_end, sd.scale(n, t))

    outline = _fillet(top_end, start, bottom_end, 3.0)
    if flat:
        y = bottom_end[1] - flat
        on_end = sd.lerp(top_end, bottom_end, (y - top_end[1]) / (bottom_end[1] - top_end[1]))
        k = (y - bottom_start[1]) / (bottom_end[1] - bottom_start[1])
        on_bottom = sd.lerp(bottom_start, bottom_end, k)
        outline += _fillet(on_end, top_end, on_bottom, 1.5, 3)
        outline += _fillet(on_bottom, on_end, bottom_start, 1.5, 3)
    else:
        outline += _fillet(bottom_end, top_end, bottom_start, 3.0)
    wave = _break_line(start, bottom_start)
    region = [start] + outline + [bottom_start] + list(reversed(wave))[1:-1]
    svg.lines(sd.hatch_segments(region, 45, 4.0), width=sd.HATCH)
    svg.polyline([start] + outline + [bottom_start], width=sd.OUTLINE)
    svg.polyline(wave, width=sd.THIN)

    if flat:  # the corner that the flat took away, as thin lines to where it was
        svg.line(on_bottom, bottom_end, width=sd.THIN * 0.8)
        svg.line(on_end, bottom_end, width=sd.THIN * 0.8)
    if nominal_t:
        rise = sd.scale(n, nominal_t - t)
        svg.polyline([sd.add(sd.add(start, sd.scale(d, 12)), rise), sd.add(top_end, rise),
                      top_end], extra=' stroke-dasharray="16 2.5 2 2.5 2 2.5"')
    return d, n, bottom_end


def _thickness(svg, d, n, bottom_corner, length, beyond, label):
    """A thickness square to the faces, beyond the end face, on extension lines that continue
    the faces."""
    foot = sd.add(bottom_corner, sd.scale(d, beyond))
    head = sd.add(foot, sd.scale(n, length))
    sd.extension(svg, bottom_corner, foot)
    sd.extension(svg, sd.add(bottom_corner, sd.scale(n, length)), head)
    sd.dimension(svg, foot, head)
    middle = sd.lerp(foot, head, 0.5)
    svg.text(middle[0] + 6, middle[1] + 5, label, 14, anchor="start", italic=True)


def edge_group12(file_name):
    svg = sd.Svg(344, 188)
    d, n, bottom_end = _edge(svg, (34, 34), 15, 222, 46)
    _thickness(svg, d, n, bottom_end, 46, 34, "t")
    svg.text(172, 176, "ГРУПЕ 1 И 2", LEGEND, bold=True)
    svg.save(file_name)


def edge_group3(file_name):
    svg = sd.Svg(374, 216)
    # The screen shows this picture through a window of about 290 x 186 pixels starting 30
    # pixels down, so everything that matters lies there.
    d, n, bottom_end = _edge(svg, (18, 64), 15, 196, 40, flat=9, nominal_t=50)
    _thickness(svg, d, n, bottom_end, 40, 22, "t'")
    _thickness(svg, d, n, bottom_end, 50, 48, "t")
    svg.text(140, 202, "ГРУПА 3", LEGEND, bold=True)
    svg.save(file_name)
