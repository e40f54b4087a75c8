"""The splash picture: a toothed pulley carrying a toothed belt, with a second belt coiled in
front, rendered like a studio photograph by ray marching distance fields.

Writes drawings/splash.png at the picture's 264 x 340 pixels. Needs numpy
(Debian: python3-numpy); takes about a minute.
"""

import math
import os
import struct
import sys
import zlib

import numpy as np

WIDTH, HEIGHT = 264, 340
SUPERSAMPLE = 4

# The pulley, in its own frame: axis along z, towards the camera; unit outer radius.
TEETH = 22
OUTER = 1.0
GROOVE = 0.075
FACE = 0.62
FLANGE_R, FLANGE_T = 1.13, 0.05
HUB_R, HUB_L = 0.44, 0.34
BORE_R = 0.17
# The belt on it: back thickness, tooth height, width between the flanges.
BELT_T, BELT_W = 0.085, FACE - 0.05
PITCH = 2 * math.pi * OUTER / TEETH


def normalize(v):
    return v / np.linalg.norm(v, axis=-1, keepdims=True)


def smoothstep(e0, e1, x):
    t = np.clip((x - e0) / (e1 - e0), 0.0, 1.0)
    return t * t * (3 - 2 * t)


def box2(u, v, hu, hv):
    """Distance to a centred rectangle of half sizes hu, hv."""
    qu, qv = np.abs(u) - hu, np.abs(v) - hv
    outside = np.sqrt(np.maximum(qu, 0) ** 2 + np.maximum(qv, 0) ** 2)
    return outside + np.minimum(np.maximum(qu, qv), 0)


def tooth_profile(s, u, height, root, tip):
    """A trapezoidal tooth standing on u = 0 towards negative u, one per pitch along s."""
    phase = s / PITCH - np.floor(s / PITCH) - 0.5
    ds = np.abs(phase) * PITCH
    k = np.clip(-u / height, 0, 1)
    half = root + (tip - root) * k
    return np.maximum(np.maximum(ds - half, -u - height), u - 0.02) * 0.85


def pulley(p):
    x, y, z = p[..., 0], p[..., 1], p[..., 2]
    r = np.sqrt(x * x + y * y)
    theta = np.arctan2(y, x)
    s = theta * OUTER
    # The rim: lands between grooves that take the belt's teeth.
    groove = tooth_profile(s, r - OUTER, GROOVE, 0.30 * PITCH, 0.19 * PITCH)
    rim = np.maximum(np.maximum(r - OUTER, np.abs(z) - FACE / 2), -groove)
    # One flange, at the back; the hub stands out of the open face, whose teeth show.
    flange = box2(r - FLANGE_R / 2, z + (FACE / 2 + FLANGE_T / 2), FLANGE_R / 2,
                  FLANGE_T / 2) - 0.006
    hub = box2(r - HUB_R / 2, z - (FACE / 2 + HUB_L / 2), HUB_R / 2, HUB_L / 2) - 0.01
    body = np.minimum(np.minimum(rim, flange), hub)
    # The bore with its keyway, and the set screw hole through the hub.
    bore = np.minimum(r - BORE_R, box2(x, y - BORE_R, 0.045, 0.07))
    hole = np.sqrt(x * x + (z - (FACE / 2 + HUB_L * 0.5)) ** 2) - 0.05
    hole = np.where(y > 0, hole, 1.0)
    return np.maximum(body, -np.minimum(bore, hole))


def belt_on_pulley(p, drop):
    """The belt over the top half of the pulley, running straight down both sides."""
    x, y, z = p[..., 0], p[..., 1], p[..., 2]
    r = np.sqrt(x * x + y * y)
    theta = np.arctan2(y, x)
    upper = y >= 0
    right = x >= 0
    u = np.where(upper, r - OUTER, np.abs(x) - OUTER)
    s = np.where(upper, theta * OUTER, np.where(right, y, math.pi * OUTER - y))
    back = box2(u - BELT_T / 2, z, BELT_T / 2, BELT_W / 2)
    teeth = np.maximum(tooth_profile(s, u, GROOVE * 0.92, 0.27 * PITCH, 0.17 * PITCH),
                       np.abs(z) - BELT_W / 2)
    belt = np.minimum(back, teeth)
    return np.maximum(belt, -y - drop)


def coiled_belt(q):
    """A loose belt lying in a loop around its local y axis, teeth inwards."""
    x, y, z = q[..., 0], q[..., 1], q[..., 2]
    radius = 0.95
    u = np.sqrt(x * x + z * z) - radius
    s = np.arctan2(z, x) * radius
    half_width = BELT_W * 0.42
    back = box2(u - BELT_T / 2, y, BELT_T / 2, half_width)
    teeth = np.maximum(tooth_profile(s, u, GROOVE * 0.9, 0.26 * PITCH, 0.16 * PITCH),
                       np.abs(y) - half_width)
    return np.minimum(back, teeth)


def rotation(yaw, pitch):
    cy, sy = math.cos(yaw), math.sin(yaw)
    cp, sp = math.cos(pitch), math.sin(pitch)
    ry = np.array([[cy, 0, sy], [0, 1, 0], [-sy, 0, cy]])
    rx = np.array([[1, 0, 0], [0, cp, -sp], [0, sp, cp]])
    return ry @ rx


# World placement: the world's y is up, the camera looks along -z.
PULLEY_TURN = rotation(math.radians(-40), math.radians(20))
PULLEY_AT = np.array([-0.12, 0.74, 0.0])
COIL_TURN = rotation(math.radians(25), math.radians(62))
COIL_AT = np.array([-0.75, -1.8, 1.3])


def scene(p):
    """Distances to the pulley, its belt and the coiled belt, and which is nearest."""
    local = (p - PULLEY_AT) @ PULLEY_TURN
    d_pulley = pulley(local)
    d_belt = belt_on_pulley(local, 3.5)
    coil = (p - COIL_AT) @ COIL_TURN
    d_coil = coiled_belt(coil)
    d = np.minimum(np.minimum(d_pulley, d_belt), d_coil)
    material = np.where(d == d_pulley, 0, 1)
    return d, material


def march(origin, direction, steps=160, far=14.0):
    t = np.full(origin.shape[:-1], 0.0)
    hit = np.zeros(t.shape, bool)
    active = np.ones(t.shape, bool)
    for _ in range(steps):
        idx = np.nonzero(active)[0]
        if idx.size == 0:
            break
        p = origin[idx] + direction[idx] * t[idx, None]
        d, _ = scene(p)
        t[idx] += d * 0.8
        done = d < 0.0008
        hit[idx[done]] = True
        gone = t[idx] > far
        active[idx[done | gone]] = False
    return t, hit


def normals(p):
    e = 0.0015
    n = np.zeros_like(p)
    for k in range(3):
        off = np.zeros(3)
        off[k] = e
        n[:, k] = scene(p + off)[0] - scene(p - off)[0]
    return normalize(n)


def occlusion(p, n):
    ao = np.zeros(p.shape[0])
    for i in range(1, 6):
        h = 0.03 * i
        d, _ = scene(p + n * h)
        ao += (h - d) / (2 ** i)
    return np.clip(1 - 3.0 * ao, 0, 1)


def shadow(p, light, k=7.0):
    res = np.ones(p.shape[0])
    t = np.full(p.shape[0], 0.02)
    for _ in range(48):
        d, _ = scene(p + light * t[:, None])
        res = np.minimum(res, k * d / t)
        t += np.clip(d, 0.01, 0.25)
    return np.clip(res, 0, 1)


def studio(direction):
    """The room the metal reflects: a soft box above left, a bright strip right, a dark floor
    and dim walls between, for the contrast that makes a surface read as metal."""
    y = direction[:, 1]
    x = direction[:, 0]
    walls = 0.38 + 0.3 * smoothstep(-0.1, 0.9, y)
    softbox = 1.5 * smoothstep(0.45, 0.85, y) * smoothstep(0.3, -0.5, x)
    strip = 1.1 * smoothstep(0.7, 0.92, x) * smoothstep(-0.5, 0.0, y)
    floor = 0.18 * smoothstep(-0.05, -0.5, y)
    return np.clip(walls + softbox + strip - floor, 0.04, 2.5)


def shade(p, view, material):
    n = normals(p)
    key = normalize(np.array([-0.5, 0.62, 0.8]))
    fill = normalize(np.array([0.8, 0.1, 0.6]))
    ao = occlusion(p, n)
    sh = shadow(p + n * 0.003, key)
    diff_key = np.clip(n @ key, 0, 1) * sh
    diff_fill = np.clip(n @ fill, 0, 1)
    refl = view - 2 * (view * n).sum(-1, keepdims=True) * n
    half = normalize(key - view)
    specular = np.clip((n * half).sum(-1), 0, 1)
    fresnel = (1 - np.clip(-(view * n).sum(-1), 0, 1)) ** 4

    # Turned aluminium: fine rings on the faces square to the axis.
    local = (p - PULLEY_AT) @ PULLEY_TURN
    axial = np.abs(n @ PULLEY_TURN[:, 2]) > 0.9
    radius = np.hypot(local[:, 0], local[:, 1])
    rings = np.where(axial, 0.94 + 0.06 * np.sin(radius * 410.0), 1.0)[:, None]
    metal = np.array([0.74, 0.76, 0.80]) * rings
    env = studio(refl)[:, None]
    c_metal = (metal * (0.12 + 0.5 * diff_key[:, None] + 0.14 * diff_fill[:, None])
               + metal * env * 0.62 + 1.3 * (specular ** 70 * sh)[:, None])
    rubber = np.array([0.075, 0.075, 0.08])
    c_rubber = (rubber * (0.5 + 1.6 * diff_key[:, None] + 0.8 * diff_fill[:, None])
                + 0.09 * env * (0.3 + fresnel[:, None])
                + 0.35 * (specular ** 14 * sh)[:, None])
    colour = np.where(material[:, None] == 0, c_metal, c_rubber)
    return colour * (0.35 + 0.65 * ao[:, None])


def background(px, py):
    """A studio sweep, light at the top and a little darker towards the bottom corners."""
    g = 0.97 - 0.16 * py ** 1.5 - 0.05 * (px - 0.5) ** 2
    return np.stack([g * 0.985, g * 0.99, g], -1)


def render(width=WIDTH, height=HEIGHT, supersample=SUPERSAMPLE):
    w, h = width * supersample, height * supersample
    ys, xs = np.mgrid[0:h, 0:w]
    px = (xs + 0.5) / w
    py = (ys + 0.5) / h
    # A long lens from in front: little perspective, as product photographs have.
    aspect = w / h
    half_h = 2.75
    origin = np.stack([(px - 0.5) * 2 * half_h * aspect * 0.35,
                       (0.5 - py) * 2 * half_h * 0.35, np.full(px.shape, 9.0)], -1)
    target = np.stack([(px - 0.5) * 2 * half_h * aspect, (0.5 - py) * 2 * half_h,
                       np.zeros(px.shape)], -1)
    direction = normalize(target - origin)
    origin = origin.reshape(-1, 3)
    direction = direction.reshape(-1, 3)

    image = background(px, py).reshape(-1, 3)
    t, hit = march(origin, direction)
    idx = np.nonzero(hit)[0]
    p = origin[idx] + direction[idx] * t[idx, None]
    _, material = scene(p)
    image[idx] = shade(p, direction[idx], material)
    image = image.reshape(h, w, 3)
    image = image.reshape(height, supersample, width, supersample, 3).mean(axis=(1, 3))
    # Film response: a gentle shoulder, then gamma.
    image = 1 - np.exp(-1.6 * image)
    image = image / (1 - math.exp(-1.6))
    return np.clip(image, 0, 1) ** (1 / 1.15)


def write_png(file_name, rgb):
    data = (np.clip(rgb, 0, 1) * 255 + 0.5).astype(np.uint8)
    raw = b"".join(b"\x00" + row.tobytes() for row in data)

    def chunk(kind, body):
        return (struct.pack(">I", len(body)) + kind + body
                + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF))

    h, w = data.shape[:2]
    png = (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 2, 0, 0, 0))
           + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))
    with open(file_name, "wb") as out:
        out.write(png)


if __name__ == "__main__":
    here = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    target = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "splash.png")
    write_png(target, render())
