"""Shared look of every Sorvane picture: the palette and a few cairo drawing helpers.

All picture modules draw with these so the game has one soft, bright cartoon style:
filled shapes with a rounded outline of OUTLINE colour, gentle gradients, a soft shadow,
a white gloss. Pictures are drawn in image coordinates (origin top-left, y down).

    from style import *
    with Canvas(120, 80) as cv:
        c = cv.ctx
        rounded_rect(c, 4, 4, 112, 72, 16)
        fill_stroke(c, PINK)
    rows.append(cv.save(out_dir, "pink_box.png", "why it has this size"))
"""
import math
import os
import sys

try:
    import cairo
except ImportError:  # a python3 other than Debian's (pyenv, venv): use Debian's python3-cairo
    sys.path.append("/usr/lib/python3/dist-packages")
    import cairo


def hex_rgb(h, a=1.0):
    h = h.lstrip("#")
    return (int(h[0:2], 16) / 255.0, int(h[2:4], 16) / 255.0, int(h[4:6], 16) / 255.0, a)


# Palette (r, g, b, a) in 0..1
SKIN = hex_rgb("#FFD9C2")
SKIN_SHADE = hex_rgb("#F2B89C")
HAIR = hex_rgb("#7B4A2E")
HAIR_LIGHT = hex_rgb("#A86B45")
PINK = hex_rgb("#FF7EB6")
LILAC = hex_rgb("#C39BFF")
SKY = hex_rgb("#7FD3FF")
MINT = hex_rgb("#7FE0C0")
YELLOW = hex_rgb("#FFD966")
ORANGE = hex_rgb("#FFA04D")
CORAL = hex_rgb("#FF6B6B")
WHITE = hex_rgb("#FFFFFF")
OUTLINE = hex_rgb("#5A3A4A")
WOOD = hex_rgb("#E8B27A")
STEEL = hex_rgb("#C9D3E3")
SHADOW = (90 / 255.0, 58 / 255.0, 74 / 255.0, 0.18)
CLEAR = (0, 0, 0, 0)

PALETTE = {
    "skin": SKIN, "skin_shade": SKIN_SHADE, "hair": HAIR, "hair_light": HAIR_LIGHT,
    "pink": PINK, "lilac": LILAC, "sky": SKY, "mint": MINT, "yellow": YELLOW,
    "orange": ORANGE, "coral": CORAL, "white": WHITE, "outline": OUTLINE,
}

OUTLINE_W = 3.0  # default outline width (the house style is 2-4 px)


def mix(c1, c2, t):
    """Blend two colours; t=0 gives c1, t=1 gives c2."""
    return tuple(a + (b - a) * t for a, b in zip(c1, c2))


def lighter(c, t=0.35):
    return mix(c, WHITE, t)[:3] + (c[3],)


def darker(c, t=0.25):
    return mix(c, OUTLINE, t)[:3] + (c[3],)


def alpha(c, a):
    return c[:3] + (a,)


# ---------------------------------------------------------------- canvas and PNG writing

# ---------------------------------------------------------------- how the scenes stretch pictures

# Every level scene widens its whole layer by LEVEL_STRETCH across, so a level picture is drawn
# narrower by that much inside its canvas (same size, same box) and looks as designed on screen.
LEVEL_STRETCH = 1.1
# Shown outside the levels: the splash, the title, level selection (which draws for its own squash)
# and the app icon.
OUTSIDE_LEVELS = {
    "splash_plumora.png", "bg.png", "sorvane.png", "play.png", "main_sound-on.png", "sound-on.png",
    "sound-off.png", "character.png", "Icon-72.png", "Level_bg.png", "Level_curtain.png",
} | {"LevelSelect_%d.png" % i for i in range(1, 6)}


# Shown both in a level and as level selection's home button (squashed there to 0.85 of the
# height): drawn for the geometric middle, so it is off by 3 to 5 % either way.
SHARED_STRETCH = {"previous.png": math.sqrt(LEVEL_STRETCH / 0.85)}


def across_stretch(name):
    """How much the scene showing this picture widens it on screen, relative to its height."""
    if name in SHARED_STRETCH:
        return SHARED_STRETCH[name]
    return 1.0 if name is None or name in OUTSIDE_LEVELS else LEVEL_STRETCH


class Canvas:
    """A transparent ARGB surface of exactly w x h pixels.

    Given the picture's name, the drawing is narrowed at once for the scene's stretch; a canvas made
    without it is narrowed when saved (resampled, for modules that draw on their own canvases)."""

    def __init__(self, w, h, name=None):
        self.w, self.h = int(w), int(h)
        self.surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, self.w, self.h)
        self.ctx = cairo.Context(self.surface)
        self.ctx.set_line_join(cairo.LINE_JOIN_ROUND)
        self.ctx.set_line_cap(cairo.LINE_CAP_ROUND)
        self.ctx.set_antialias(cairo.ANTIALIAS_BEST)
        self.narrowed = name is not None
        k = across_stretch(name)
        if k != 1.0:
            self.ctx.translate(self.w / 2.0, 0)
            self.ctx.scale(1.0 / k, 1.0)
            self.ctx.translate(-self.w / 2.0, 0)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        return False

    def save(self, out_dir, name, why):
        """Write the PNG and return its row (name, width, height, why)."""
        surface = self.surface
        k = 1.0 if self.narrowed else across_stretch(name)
        if k != 1.0:
            surface = narrowed(surface, k)
        w, h = write_png(surface, os.path.join(out_dir, name))
        return (name, w, h, why)


def narrowed(surface, k):
    """The same picture squeezed across by 1/k about its centre, on a canvas of the same size."""
    surface.flush()
    w, h = surface.get_width(), surface.get_height()
    out = cairo.ImageSurface(cairo.FORMAT_ARGB32, w, h)
    c = cairo.Context(out)
    c.translate(w / 2.0, 0)
    c.scale(1.0 / k, 1.0)
    c.translate(-w / 2.0, 0)
    c.set_source_surface(surface, 0, 0)
    c.get_source().set_filter(cairo.FILTER_BEST)
    c.paint()
    return out


def write_png(surface, path):
    """Write a cairo surface as PNG (cairo writes no timestamp, so bytes are stable); return (w, h)."""
    surface.flush()
    d = os.path.dirname(path)
    if d:
        os.makedirs(d, exist_ok=True)
    surface.write_to_png(path)
    return surface.get_width(), surface.get_height()


def blank(out_dir, name, w, h, why):
    """A fully transparent picture (used for invisible hit zones and empty layers)."""
    return Canvas(w, h).save(out_dir, name, why)


# ---------------------------------------------------------------- paths

def rounded_rect(c, x, y, w, h, r):
    r = max(0.0, min(r, w / 2.0, h / 2.0))
    c.new_sub_path()
    c.arc(x + w - r, y + r, r, -math.pi / 2, 0)
    c.arc(x + w - r, y + h - r, r, 0, math.pi / 2)
    c.arc(x + r, y + h - r, r, math.pi / 2, math.pi)
    c.arc(x + r, y + r, r, math.pi, 3 * math.pi / 2)
    c.close_path()


def ellipse(c, cx, cy, rx, ry, angle=0.0):
    c.save()
    c.translate(cx, cy)
    if angle:
        c.rotate(angle)
    c.scale(max(rx, 1e-3), max(ry, 1e-3))
    c.new_sub_path()
    c.arc(0, 0, 1, 0, 2 * math.pi)
    c.restore()


def circle(c, cx, cy, r):
    c.new_sub_path()
    c.arc(cx, cy, r, 0, 2 * math.pi)


def star(c, cx, cy, r_out, r_in=None, points=5, rot=-math.pi / 2):
    r_in = r_out * 0.45 if r_in is None else r_in
    c.new_sub_path()
    for i in range(points * 2):
        r = r_out if i % 2 == 0 else r_in
        a = rot + i * math.pi / points
        (c.move_to if i == 0 else c.line_to)(cx + r * math.cos(a), cy + r * math.sin(a))
    c.close_path()


def heart(c, cx, cy, s):
    """Heart of width about 2s centred on (cx, cy)."""
    c.new_sub_path()
    c.move_to(cx, cy + s * 0.9)
    c.curve_to(cx - s * 1.3, cy + s * 0.1, cx - s * 0.9, cy - s * 1.1, cx, cy - s * 0.35)
    c.curve_to(cx + s * 0.9, cy - s * 1.1, cx + s * 1.3, cy + s * 0.1, cx, cy + s * 0.9)
    c.close_path()


def polygon(c, pts, close=True):
    c.new_sub_path()
    c.move_to(*pts[0])
    for p in pts[1:]:
        c.line_to(*p)
    if close:
        c.close_path()


def smooth_closed(c, pts, tension=0.5):
    """Closed Catmull-Rom style curve through the points (for blobs, hair, clouds)."""
    n = len(pts)
    c.new_sub_path()
    c.move_to(*pts[0])
    for i in range(n):
        p0, p1, p2, p3 = pts[i - 1], pts[i], pts[(i + 1) % n], pts[(i + 2) % n]
        c1 = (p1[0] + (p2[0] - p0[0]) * tension / 3, p1[1] + (p2[1] - p0[1]) * tension / 3)
        c2 = (p2[0] - (p3[0] - p1[0]) * tension / 3, p2[1] - (p3[1] - p1[1]) * tension / 3)
        c.curve_to(c1[0], c1[1], c2[0], c2[1], p2[0], p2[1])
    c.close_path()


def blob(c, cx, cy, r, n=9, wobble=0.15, seed=1, ry=None):
    """A soft irregular round blob (cream, foam, mud); deterministic by seed."""
    import random
    rnd = random.Random(seed)
    ry = r if ry is None else ry
    pts = []
    for i in range(n):
        a = 2 * math.pi * i / n
        k = 1.0 + rnd.uniform(-wobble, wobble)
        pts.append((cx + r * k * math.cos(a), cy + ry * k * math.sin(a)))
    smooth_closed(c, pts)


# ---------------------------------------------------------------- paints

def linear(x0, y0, x1, y1, *stops):
    """Linear gradient; stops are colours spread evenly or (offset, colour) pairs."""
    g = cairo.LinearGradient(x0, y0, x1, y1)
    _add_stops(g, stops)
    return g


def radial(cx, cy, r, *stops, fx=None, fy=None):
    g = cairo.RadialGradient(cx if fx is None else fx, cy if fy is None else fy, 0, cx, cy, r)
    _add_stops(g, stops)
    return g


def _add_stops(g, stops):
    n = len(stops)
    for i, s in enumerate(stops):
        if isinstance(s[0], (int, float)) and len(s) == 2:
            off, col = s
        else:
            off, col = (i / (n - 1) if n > 1 else 0), s
        g.add_color_stop_rgba(off, *col)


def set_paint(c, paint):
    if isinstance(paint, cairo.Pattern):
        c.set_source(paint)
    else:
        c.set_source_rgba(*paint)


def fill_stroke(c, fill, outline=OUTLINE, width=OUTLINE_W):
    """Fill the current path (colour or pattern) and outline it with rounded joins; path is consumed."""
    if fill is not None:
        set_paint(c, fill)
        if outline is not None and width > 0:
            c.fill_preserve()
        else:
            c.fill()
            return
    if outline is not None and width > 0:
        set_paint(c, outline)
        c.set_line_width(width)
        c.set_line_join(cairo.LINE_JOIN_ROUND)
        c.set_line_cap(cairo.LINE_CAP_ROUND)
        c.stroke()
    else:
        c.new_path()


def soft_fill(c, base, cx, cy, r, outline=OUTLINE, width=OUTLINE_W, light=0.45):
    """Fill with a soft radial shading: lighter near the upper-left, the base colour at the rim."""
    g = radial(cx - r * 0.3, cy - r * 0.35, r * 1.35, lighter(base, light), base, darker(base, 0.12))
    fill_stroke(c, g, outline, width)


def stroke(c, colour=OUTLINE, width=OUTLINE_W):
    set_paint(c, colour)
    c.set_line_width(width)
    c.stroke()


def outlined_stroke(c, colour, width, outline_width, outline=OUTLINE):
    """Stroke the current path in `colour` over a wider stroke of it in `outline`; path is consumed."""
    c.set_line_width(outline_width)
    set_paint(c, outline)
    c.stroke_preserve()
    stroke(c, colour, width)


def shadow(c, draw_path, dx=0, dy=4, colour=SHADOW, spread=3, steps=4):
    """A soft drop shadow under a shape: draw_path(c) must build the shape's path."""
    c.save()
    c.translate(dx, dy)
    for i in range(steps, 0, -1):
        draw_path(c)
        c.set_source_rgba(colour[0], colour[1], colour[2], colour[3] / steps)
        c.set_line_width(spread * i * 2.0 / steps)
        c.fill_preserve()
        c.stroke()
    c.restore()


def gloss(c, cx, cy, rx, ry, a=0.6, angle=-0.5):
    """A small white shine spot."""
    ellipse(c, cx, cy, rx, ry, angle)
    c.set_source_rgba(1, 1, 1, a)
    c.fill()


def sparkle(c, cx, cy, r, colour=WHITE, a=1.0):
    """A four-pointed twinkle."""
    c.new_sub_path()
    c.move_to(cx, cy - r)
    c.curve_to(cx + r * 0.12, cy - r * 0.12, cx + r * 0.12, cy - r * 0.12, cx + r, cy)
    c.curve_to(cx + r * 0.12, cy + r * 0.12, cx + r * 0.12, cy + r * 0.12, cx, cy + r)
    c.curve_to(cx - r * 0.12, cy + r * 0.12, cx - r * 0.12, cy + r * 0.12, cx - r, cy)
    c.curve_to(cx - r * 0.12, cy - r * 0.12, cx - r * 0.12, cy - r * 0.12, cx, cy - r)
    c.close_path()
    c.set_source_rgba(colour[0], colour[1], colour[2], a)
    c.fill()


# ---------------------------------------------------------------- text

FONT = "DejaVu Sans"


def text_path(c, s, x, y, size, bold=True, align="center", font=FONT):
    """Build the path of a text whose baseline starts at y; align: left, center, right on x."""
    c.select_font_face(font, cairo.FONT_SLANT_NORMAL,
                       cairo.FONT_WEIGHT_BOLD if bold else cairo.FONT_WEIGHT_NORMAL)
    c.set_font_size(size)
    ext = c.text_extents(s)
    if align == "center":
        x -= ext.x_advance / 2.0
    elif align == "right":
        x -= ext.x_advance
    c.move_to(x, y)
    c.text_path(s)
    return ext


def label(c, s, x, y, size, fill=WHITE, outline=OUTLINE, width=None, bold=True, align="center"):
    """Outlined cartoon text: the outline is drawn first and thick, then the fill on top."""
    width = size * 0.16 if width is None else width
    text_path(c, s, x, y, size, bold, align)
    set_paint(c, outline)
    c.set_line_width(width * 2)
    c.stroke()
    text_path(c, s, x, y, size, bold, align)
    set_paint(c, fill)
    c.fill()


# ---------------------------------------------------------------- composite shapes

def bubble_button(c, x, y, w, h, colour, r=None, outline=OUTLINE, width=OUTLINE_W):
    """A glossy rounded candy button filling (x, y, w, h) with room for its shadow."""
    r = min(w, h) * 0.3 if r is None else r
    shadow(c, lambda cc: rounded_rect(cc, x, y, w, h - 3, r), dy=3)
    rounded_rect(c, x, y, w, h - 3, r)
    fill_stroke(c, linear(0, y, 0, y + h, lighter(colour, 0.35), colour, darker(colour, 0.15)),
                outline, width)
    rounded_rect(c, x + w * 0.1, y + h * 0.08, w * 0.8, h * 0.32, r * 0.6)
    c.set_source_rgba(1, 1, 1, 0.35)
    c.fill()


def round_button(c, cx, cy, r, colour, outline=OUTLINE, width=OUTLINE_W):
    """A glossy round candy button centred on (cx, cy)."""
    shadow(c, lambda cc: circle(cc, cx, cy, r), dy=3)
    circle(c, cx, cy, r)
    fill_stroke(c, radial(cx, cy - r * 0.3, r * 1.2, lighter(colour, 0.4), colour, darker(colour, 0.15)),
                outline, width)
    ellipse(c, cx, cy - r * 0.5, r * 0.6, r * 0.28)
    c.set_source_rgba(1, 1, 1, 0.4)
    c.fill()


# ---------------------------------------------------------------- picture tables

def make(out_dir, name, w, h, why, draw=None, **kw):
    """Draw one picture of exactly w x h with draw(ctx, w, h, **kw) and return its row."""
    cv = Canvas(w, h, name)
    if draw is None:
        placeholder(cv.ctx, w, h, name)
    else:
        draw(cv.ctx, w, h, **kw)
    return cv.save(out_dir, name, why)


def placeholder(c, w, h, text, colour=LILAC):
    """A plain labelled card, for a picture not drawn yet."""
    m = min(w, h) * 0.06 + 1
    rounded_rect(c, m, m, w - 2 * m, h - 2 * m, min(w, h) * 0.2)
    fill_stroke(c, alpha(colour, 0.85), OUTLINE, max(1.0, min(3.0, min(w, h) / 20)))
    size = max(6.0, min(h * 0.25, w * 1.6 / max(1, len(text))))
    label(c, text.replace(".png", ""), w / 2, h / 2 + size * 0.35, size, WHITE, OUTLINE, size * 0.08)


def world(c, w, h, cx, cy, sx=1.0, sy=1.0):
    """Make design-space coordinates (y up) the drawing space of a picture of w x h that the game
    shows centred at (cx, cy) with scale (sx, sy). Line widths are then in design units too."""
    c.translate(w / 2.0, h / 2.0)
    c.scale(1.0 / sx, -1.0 / sy)
    c.translate(-cx, -cy)


def at(cx, cy, sx=1.0, sy=1.0):
    """Decorator: the drawing function draws in design coordinates of a picture shown at (cx, cy)."""
    def wrap(fn):
        def draw(c, w, h):
            world(c, w, h, cx, cy, sx, sy)
            fn(c)
        draw.place = (cx, cy, sx, sy, fn)
        return draw
    return wrap
