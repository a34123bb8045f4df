"""What every make-over picture module shares: the colours mixed from the palette, where the two
scenes put the princess's head and body, the outline width the drawings use, the canvases that centre
a worn picture on its anchor, and two small shapes (flower, bow) found on many items.

One design per item number is drawn once and rendered in both levels, so that hair 5 or lipstick 4
looks the same on the big make-up head and on the small dress-up figure. Head items are drawn in a
"head frame": origin between the two eyes, x right, y down, one unit = one make-up picture pixel; the
dress-up head is the same head at HEAD_DU = 48/193 (the eye distance of the dress-up face over that of
the make-up face). Every worn picture is centred on the point the scene places it at, so the drawing
inside it is offset by where that point lies relative to the eyes.

Body items (necklaces, the make-up top, dresses, skirts, shoes, bracelets) are drawn in the local
pixels of the body picture they sit on.
"""
import math
import pathlib

from style import (Canvas, cairo, mix, lighter, darker, linear, radial, fill_stroke, ellipse, circle,
                   SKIN_SHADE, PINK, LILAC, SKY, MINT, YELLOW, ORANGE, CORAL, WHITE, OUTLINE)


HERE = pathlib.Path(__file__).resolve().parent
CONTACT = HERE / "contact"

# ------------------------------------------------------------------ colours (mixes of the palette)
BERRY = mix(PINK, OUTLINE, 0.35)
ROSE = mix(PINK, CORAL, 0.5)
PEACH = mix(ORANGE, WHITE, 0.35)
GOLD = mix(YELLOW, ORANGE, 0.3)
GOLD_DARK = mix(ORANGE, OUTLINE, 0.3)
TEAL = mix(SKY, MINT, 0.5)
VIOLET = mix(LILAC, OUTLINE, 0.25)
RED = mix(CORAL, OUTLINE, 0.12)
NUDE = mix(SKIN_SHADE, PINK, 0.35)
INK = mix(OUTLINE, (0.1, 0.05, 0.1, 1.0), 0.55)
SILVER = mix(SKY, WHITE, 0.6)
PEARL = mix(WHITE, LILAC, 0.12)
CREAM = mix(WHITE, YELLOW, 0.12)


# ------------------------------------------------------------------ geometry of the two heads
# Make-up level: the face "char1_face.png" (452 x 596) stands at (372, 696) in the character layer;
# the eye whites at (280, 678) and (473, 677), so the eye midpoint is (376.5, 677.5) in the layer and
# (230.5, 279.5) inside the face picture. Dress-up: the face "DressUp_Face.png" (110 x 140) at
# (377, 902); its eye balls at (31, 66) and (79, 67) in the face, midpoint (55, 66.5).
MU_FACE_SIZE = (452, 596)
DU_FACE_SIZE = (110, 140)
MU_E_FACE = (376.5 - 372 + MU_FACE_SIZE[0] / 2.0, 677.5 - 696 + MU_FACE_SIZE[1] / 2.0)
MU_E_LAYER = (376.5, 677.5)
DU_E_FACE = (55.0, 66.5)
DU_E_LAYER = (377 - DU_FACE_SIZE[0] / 2.0 + DU_E_FACE[0], 902 - DU_FACE_SIZE[1] / 2.0 + DU_E_FACE[1])
HEAD_MU = 1.0
HEAD_DU = 48.0 / 193.0

# head frame landmarks (origin eye midpoint, y down, make-up pixels)
HEAD_C = (0.0, -20.0)            # centre of the head oval (the face is 2 D = 386 wide)
HEAD_RX, HEAD_RY = 193.0, 296.0
HEAD_TOP = HEAD_C[1] - HEAD_RY
EYES = ((-96.5, 1.0), (96.5, 2.0))
EYE_RX, EYE_RY = 62.0, 46.0     # the eye opening (the eye whites are 130 x 100)
EARS = ((-193.0, 106.0), (193.0, 106.0))   # ear lobes: D either side, 0.55 D below the eyes
MOUTH = (0.0, 170.0)
CHEEKS = ((-120.0, 100.0), (120.0, 100.0))

# where each scene puts the make-up pictures (parent-local, y up), from the element tables
MU_FACE_ANCHOR = {"shadow": (230, 280), "liner": (225, 280), "lash": (230, 284), "lips": (222, 110),
                  "blush": (220, 120), "earrings": (255, 110)}
DU_FACE_ANCHOR = {"shadow": (55, 70), "liner": (55, 70), "lash": (55, 70), "lips": (55, 28),
                  "blush": (54, 30), "earrings": (65, 25)}
MU_HAIR_AT = (380, 592)      # layer
MU_HEADER_AT = (324, 874)    # layer
DU_HAIR_AT = (380, 875)      # layer
DU_HEADOVER_ON_HAIR = (60, 220)

# eye balls (the lens pictures are the coloured eye balls themselves)
MU_EYEBALL = 66   # picture size, square: the size of Char_Eyes_1 / DressUp_Eyes_1
DU_EYEBALL = 15

# Make-up body "MakeUp_Body.png" at (385, 192): the necklace sits at (355, 310) on it, the fixed top
# at (360, 262). Dress-up body "DressUp_Body.png" at (380, 490): necklace (125, 660), dress (146, 507),
# skirt (142, 331), shoes (125, 160); the bracelet at (60, 20) on the hand.
MU_NECK_AT = (355, 310)
DU_NECK_AT = (125, 660)
DU_DRESS_AT = (146, 507)
DU_SKIRT_AT = (142, 331)
DU_SHOES_AT = (125, 160)
DU_BRACELET_AT = (60, 20)

OW = 3.0   # outline width in the units of the frame being drawn (set per picture)


def W(k=1.0):
    return OW * k


def use_outline(width):
    """Set the outline width W() draws with (in units of the frame being drawn); returns the old one."""
    global OW
    old, OW = OW, width
    return old


# ------------------------------------------------------------------ canvases

def anchored_canvas(E, P, s, bbox, pad=3, size=None):
    """A canvas whose centre is the anchor P (parent-local, y up) for a drawing made in a frame whose
    origin lies at E (same parent-local coordinates) with y down and `s` pixels per unit. bbox is the
    drawing's extent (x0, y0, x1, y1) in frame units; `size` forces the canvas size (the drawing is
    then clipped to it). Returns the canvas with the frame set up."""
    ox, oy = E[0] - P[0], P[1] - E[1]
    if size is None:
        x0, y0, x1, y1 = bbox
        hw = max(abs(ox + x0 * s), abs(ox + x1 * s)) + pad
        hh = max(abs(oy + y0 * s), abs(oy + y1 * s)) + pad
        w, h = int(math.ceil(hw)) * 2, int(math.ceil(hh)) * 2
    else:
        w, h = size
    cv = Canvas(w, h)
    cv.ctx.translate(w / 2.0 + ox, h / 2.0 + oy)
    cv.ctx.scale(s, s)
    return cv


def measure(fn, ow, pad=0.0):
    """Ink extent (x0, y0, x1, y1) of a drawing in its own frame units, drawn with outline width ow."""
    global OW
    rec = cairo.RecordingSurface(cairo.CONTENT_COLOR_ALPHA, None)
    c = cairo.Context(rec)
    c.set_line_join(cairo.LINE_JOIN_ROUND)
    c.set_line_cap(cairo.LINE_CAP_ROUND)
    saved, OW = OW, ow
    fn(c)
    OW = saved
    x, y, w, h = rec.ink_extents()
    return (x - pad, y - pad, x + w + pad, y + h + pad)


def fit_into(c, bbox, x, y, w, h):
    """Transform so that a drawing with extent bbox fills the box (x, y, w, h), centred."""
    x0, y0, x1, y1 = bbox
    s = min(w / float(x1 - x0), h / float(y1 - y0))
    c.translate(x + w / 2.0 - (x0 + x1) / 2.0 * s, y + h / 2.0 - (y0 + y1) / 2.0 * s)
    c.scale(s, s)
    return s


def grad_v(y0, y1, col, top=0.35, bottom=0.15):
    return linear(0, y0, 0, y1, lighter(col, top), col, darker(col, bottom))


def outline_of(col):
    return mix(col, OUTLINE, 0.65)


def flower(c, x, y, r, petal, heart_col, petals=5, rot=0.0):
    for i in range(petals):
        a = rot + 2 * math.pi * i / petals
        ellipse(c, x + r * 0.62 * math.cos(a), y + r * 0.62 * math.sin(a), r * 0.5, r * 0.38, a)
        fill_stroke(c, radial(x, y, r * 1.2, lighter(petal, 0.5), petal), OUTLINE, W(0.7))
    circle(c, x, y, r * 0.3)
    fill_stroke(c, heart_col, OUTLINE, W(0.7))


def bow(c, x, y, s, col):
    for d in (-1, 1):
        c.new_path()
        c.move_to(x, y)
        c.curve_to(x + d * s * 0.6, y - s * 1.0, x + d * s * 1.4, y - s * 0.7, x + d * s * 1.3, y)
        c.curve_to(x + d * s * 1.4, y + s * 0.7, x + d * s * 0.6, y + s * 1.0, x, y)
        c.close_path()
        fill_stroke(c, grad_v(y - s, y + s, col), OUTLINE, W())
    ellipse(c, x, y, s * 0.35, s * 0.42)
    fill_stroke(c, darker(col, 0.1), OUTLINE, W(0.9))


# ------------------------------------------------------------------ worn pictures

def worn(out_dir, name, E, P, s, fn, why, px_outline, size=None):
    """Write a worn picture centred on its anchor P, for a drawing fn made in a frame at E (y down,
    s pixels per unit). The canvas is just big enough for the drawing unless `size` is forced."""
    global OW
    ow = px_outline / s
    bbox = measure(fn, ow, pad=1.5 / s) if size is None else None
    cv = anchored_canvas(E, P, s, bbox, pad=1, size=size)
    OW = ow
    fn(cv.ctx)
    return cv.save(out_dir, name, why)


def head_anchor_in_frame(level, P):
    """A face-local anchor P as a point of the head frame."""
    E, s = (MU_E_FACE, HEAD_MU) if level == "mu" else (DU_E_FACE, HEAD_DU)
    return ((P[0] - E[0]) / s, (E[1] - P[1]) / s)


def face_item(out_dir, name, level, key, fn, why):
    E, s, anchors = (MU_E_FACE, HEAD_MU, MU_FACE_ANCHOR) if level == "mu" else (DU_E_FACE, HEAD_DU, DU_FACE_ANCHOR)
    return worn(out_dir, name, E, anchors[key], s, fn, why, 2.6 if level == "mu" else 0.9)
