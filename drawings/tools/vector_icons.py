"""The scalable program icon (a grey double open-end spanner) and the tip icon (a light bulb
with an exclamation mark)."""

import math

import svgdraw as sd


def _spanner_outline(c1, c2, r1, r2, half_width, slot1, slot2, open_deg=15):
    """The outline of a double open-end spanner from the head at c1 to the head at c2, each
    jaw opening along the handle turned by open_deg, as spanners have it."""
    axis = sd.sub(c2, c1)
    length = sd.length(axis)
    ux = sd.unit(axis)
    uy = (ux[1], -ux[0])
    points = []

    def put(x, y):
        points.append((c1[0] + x * ux[0] + y * uy[0], c1[1] + x * ux[1] + y * uy[1]))

    def arc(cx, r, a0, a1):
        steps = max(2, int(abs(a1 - a0) / (2 * math.pi) * 72))
        for i in range(steps + 1):
            a = a0 + (a1 - a0) * i / steps
            put(cx + r * math.cos(a), r * math.sin(a))

    def jaw(cx, r, width, alpha):
        d = (math.cos(alpha), math.sin(alpha))
        n = (-d[1], d[0])
        mouth = math.sqrt(r * r - (width / 2) ** 2)
        bottom = 0.1 * r
        half = width / 2
        put(cx + mouth * d[0] - half * n[0], mouth * d[1] - half * n[1])
        put(cx + bottom * d[0] - half * n[0], bottom * d[1] - half * n[1])
        for i in range(1, 16):  # the rounded bottom of the jaw
            a = -math.pi / 2 - math.pi * i / 16
            u, v = bottom + half * math.cos(a), half * math.sin(a)
            put(cx + u * d[0] + v * n[0], u * d[1] + v * n[1])
        put(cx + bottom * d[0] + half * n[0], bottom * d[1] + half * n[1])
        put(cx + mouth * d[0] + half * n[0], mouth * d[1] + half * n[1])

    tilt = math.radians(open_deg)
    b2, g2 = math.asin(half_width / r2), math.asin(slot2 / 2 / r2)
    arc(length, r2, math.pi + b2, 2 * math.pi + tilt - g2)
    jaw(length, r2, slot2, tilt)
    arc(length, r2, tilt + g2, math.pi - b2)
    b1, g1 = math.asin(half_width / r1), math.asin(slot1 / 2 / r1)
    arc(0, r1, b1, math.pi + tilt - g1)
    jaw(0, r1, slot1, math.pi + tilt)
    arc(0, r1, math.pi + tilt + g1, 2 * math.pi - b1)
    return points


def program_icon(file_name):
    svg = sd.Svg(64, 64, background=None)
    outline = _spanner_outline((15, 49), (49.5, 14.5), 12.5, 11.5, 4.4, 10.5, 9.5)
    # Brushed steel: bands of light across the handle, lit from the upper left.
    svg.defs.append(
        '<linearGradient id="steel" gradientUnits="userSpaceOnUse" x1="22" y1="22" x2="42"'
        ' y2="42"><stop offset="0" stop-color="#f2f2f2"/><stop offset="0.38"'
        ' stop-color="#c4c4c4"/><stop offset="0.5" stop-color="#e6e6e6"/><stop offset="0.62"'
        ' stop-color="#9a9a9a"/><stop offset="1" stop-color="#6e6e6e"/></linearGradient>')
    svg.polyline(outline, width=1.6, closed=True, fill="url(#steel)", stroke="#3a3a3a")
    # The shallow groove down the handle, its lower lip catching the light.
    svg.path("M23 41 L41.5 22.5", stroke="#7c7c7c", width=3.6, extra=' stroke-linecap="round"')
    svg.path("M23 41 L41.5 22.5", stroke="#b4b4b4", width=2.2, extra=' stroke-linecap="round"')
    svg.path("M24.2 41.2 L41.7 23.7", stroke="#f4f4f4", width=0.7,
             extra=' stroke-linecap="round"')
    svg.save(file_name)


def tip_icon(file_name):
    svg = sd.Svg(32, 32, background=None)
    svg.defs.append(
        '<radialGradient id="glass" gradientUnits="userSpaceOnUse" cx="13" cy="9" r="13">'
        '<stop offset="0" stop-color="#fffde8"/><stop offset="0.35" stop-color="#fff36a"/>'
        '<stop offset="0.8" stop-color="#f2c200"/><stop offset="1" stop-color="#c98f00"/>'
        '</radialGradient>')
    svg.defs.append(
        '<linearGradient id="screw" gradientUnits="userSpaceOnUse" x1="11" y1="0" x2="21"'
        ' y2="0"><stop offset="0" stop-color="#707070"/><stop offset="0.35"'
        ' stop-color="#f0f0f0"/><stop offset="1" stop-color="#6a6a6a"/></linearGradient>')
    glass = ("M11.5 22.5 C11.5 19.6 6.5 17.4 6.5 12 C6.5 6.6 10.8 2.5 16 2.5"
             " C21.2 2.5 25.5 6.6 25.5 12 C25.5 17.4 20.5 19.6 20.5 22.5 Z")
    svg.path(glass, stroke="#6b4a00", width=1, fill="url(#glass)")
    svg.path("M9.6 9.4 C10.2 6.8 12.2 5.2 14.4 4.8", stroke="white", width=1.6,
             extra=' stroke-linecap="round" stroke-opacity="0.9"')
    # The exclamation mark.
    svg.path("M16 6.4 L16 14.4", stroke="#9a1000", width=2.4, extra=' stroke-linecap="round"')
    svg.raw('<circle cx="16" cy="18.2" r="1.6" fill="#9a1000"/>')
    # The screw base: three threads and the contact.
    svg.path("M11.5 22.5 L20.5 22.5 L20.5 27.5 L11.5 27.5 Z", stroke="#404040", width=1,
             fill="url(#screw)")
    for y in (24.2, 26.0):
        svg.path(f"M11.5 {y} L20.5 {y - 0.9}", stroke="#505050", width=0.9)
    svg.path("M13.5 27.5 L18.5 27.5 L17.5 29.8 L14.5 29.8 Z", stroke="#303030", width=1,
             fill="#5a5a5a")
    svg.save(file_name)
