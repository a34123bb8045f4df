"""Make-over items: everything the princess can wear in the make-up and dress-up levels, their
thumbnails, the category buttons, the side panels, the two room backgrounds and the next / previous
buttons.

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
import os
import pathlib
import random

from style import (Canvas, cairo, hex_rgb, mix, lighter, darker, alpha, linear, radial, set_paint,
                   fill_stroke, soft_fill, stroke, shadow, gloss, sparkle, rounded_rect, ellipse, circle,
                   star, heart, polygon, smooth_closed, label, round_button,
                   SKIN, SKIN_SHADE, HAIR, HAIR_LIGHT, PINK, LILAC, SKY, MINT, YELLOW, ORANGE, CORAL,
                   WHITE, OUTLINE, SHADOW)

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

# the colour of item n where a category simply changes colour
ITEM_COLOUR = {1: NUDE, 2: PINK, 3: LILAC, 4: SKY, 5: MINT, 6: YELLOW, 7: ORANGE, 8: CORAL, 9: BERRY,
               10: TEAL}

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


def set_ow(device_px, s):
    global OW
    OW = device_px / s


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


# ------------------------------------------------------------------ hair styles 2-10
HAIR_STYLES = {
    # n: (colour, light, description); style 2 is the princess's own hair, as in the spa levels
    2: (HAIR, HAIR_LIGHT, "her own brown hair: shoulder length with a scalloped fringe"),
    3: (HAIR_LIGHT, mix(HAIR_LIGHT, YELLOW, 0.45), "light brown high ponytail with a side fringe"),
    4: (GOLD, mix(YELLOW, WHITE, 0.4), "golden pigtails with pink heart ties"),
    5: (mix(HAIR, OUTLINE, 0.3), HAIR, "dark curly bob"),
    6: (PINK, mix(PINK, WHITE, 0.45), "long wavy pink hair parted in the middle"),
    7: (mix(ORANGE, HAIR, 0.35), mix(ORANGE, YELLOW, 0.4), "ginger side braid"),
    8: (LILAC, mix(LILAC, WHITE, 0.45), "lilac space buns"),
    9: (mix(YELLOW, WHITE, 0.1), mix(YELLOW, WHITE, 0.6), "short blonde pixie cut"),
    10: (SKY, mix(SKY, WHITE, 0.5), "long sky-blue ringlets with a flower clip"),
}
# Every hair picture of a level has one size: 640 x 880 at (380, 592) in the make-up level, 150 x 280
# at (380, 875) in the dress-up level (the head ornament hangs on the latter at (60, 220), so it must
# not move when the style changes). Both reach about 280 units either side of the head centre.
MU_HAIR_SIZE = (640, 880)
DU_HAIR_SIZE = (150, 280)
HAIR_HALF = 278.0      # widest reach of any style from the head centre
LOCK_IN = 218.0        # side locks start here, outside the ears and earrings


def hair_paint(col, light, y0=-340, y1=480):
    return linear(0, y0, 0, y1, (0, light), (0.35, col), (1, darker(col, 0.12)))


def hair_cap_path(c, vol, line_y=-30, top=-215, inner=204):
    """The crown of hair: an arc round the top of the head, open below the hairline."""
    cx, cy = HEAD_C
    rx, ry = HEAD_RX + vol, HEAD_RY + vol
    d = math.asin(max(-1, min(1, (line_y - cy) / ry)))
    c.new_sub_path()
    c.save()
    c.translate(cx, cy)
    c.scale(rx, ry)
    c.arc(0, 0, 1, math.pi - d, 2 * math.pi + d)
    c.restore()
    c.line_to(cx + inner, line_y)
    c.curve_to(cx + inner * 0.9, top + 40, cx + inner * 0.45, top, cx, top)
    c.curve_to(cx - inner * 0.45, top, cx - inner * 0.9, top + 40, cx - inner, line_y)
    c.close_path()


def hair_shape(c, path_fn, col, light, strands=()):
    path_fn(c)
    fill_stroke(c, hair_paint(col, light), OUTLINE, W())
    c.save()
    path_fn(c)
    c.clip()
    set_paint(c, alpha(darker(col, 0.35), 0.55))
    c.set_line_width(W(0.8))
    for pts in strands:
        c.move_to(*pts[0])
        c.curve_to(*pts[1], *pts[2], *pts[3])
        c.stroke()
    c.restore()


def lock_path(side, x_in, x_out, y0, y1, wave=0.0, tip_in=0.0):
    """A side lock from y0 down to y1 between x_in and x_out (distances from the head centre); a wavy
    edge when wave > 0; the tip curls inwards by tip_in."""
    cx = HEAD_C[0]
    X = lambda d: cx + side * d

    def f(c):
        n = 4
        seg = (y1 - y0) / float(n)
        c.new_sub_path()
        c.move_to(X(x_in), y0 - 30)
        for i in range(n):
            ya, yb = y0 + seg * i, y0 + seg * (i + 1)
            w = wave if i % 2 == 0 else -wave
            c.curve_to(X(x_in + w), ya + seg * 0.35, X(x_in + w), yb - seg * 0.35, X(x_in), yb)
        c.curve_to(X(x_in - tip_in), y1 + 30, X((x_in + x_out) / 2.0 - tip_in), y1 + 42, X(x_out), y1)
        for i in range(n - 1, -1, -1):
            ya, yb = y0 + seg * i, y0 + seg * (i + 1)
            w = wave if i % 2 == 0 else -wave
            c.curve_to(X(x_out + w), yb - seg * 0.35, X(x_out + w), ya + seg * 0.35, X(x_out), ya)
        c.line_to(X(x_out), y0 - 60)
        c.close_path()
    return f


def lock_strands(side, x_in, x_out, y0, y1):
    cx = HEAD_C[0]
    m = (x_in + x_out) / 2.0
    return [((cx + side * m, y0), (cx + side * (m + 8), y0 + (y1 - y0) * 0.3),
             (cx + side * (m - 8), y0 + (y1 - y0) * 0.7), (cx + side * m, y1))]


def fringe_path(kind):
    cx = HEAD_C[0]

    def straight(c):
        c.new_sub_path()
        c.move_to(cx - 206, -40)
        c.curve_to(cx - 196, -220, cx - 90, -262, cx, -262)
        c.curve_to(cx + 90, -262, cx + 196, -220, cx + 206, -40)
        pts = [(cx + 206, -40), (cx + 150, -112), (cx + 75, -100), (cx, -114), (cx - 75, -100),
               (cx - 150, -112), (cx - 206, -40)]
        for (xa, ya), (xb, yb) in zip(pts, pts[1:]):
            c.curve_to(xa - 10, ya + 22, (xa + xb) / 2, max(ya, yb) + 25, xb, yb)
        c.close_path()

    def side(c):
        c.new_sub_path()
        c.move_to(cx + 208, -60)
        c.curve_to(cx + 204, -240, cx + 60, -272, cx - 40, -262)
        c.curve_to(cx - 150, -248, cx - 214, -160, cx - 214, -40)
        c.curve_to(cx - 172, -84, cx - 122, -104, cx - 60, -114)
        c.curve_to(cx + 40, -134, cx + 132, -156, cx + 208, -60)
        c.close_path()

    def parted(c):
        c.new_sub_path()
        c.move_to(cx, -262)
        c.curve_to(cx - 40, -214, cx - 140, -200, cx - 214, -40)
        c.curve_to(cx - 220, -196, cx - 132, -282, cx, -282)
        c.curve_to(cx + 132, -282, cx + 220, -196, cx + 214, -40)
        c.curve_to(cx + 140, -200, cx + 40, -214, cx, -262)
        c.close_path()

    return {"straight": straight, "side": side, "parted": parted}[kind]


def fringe_strands(kind):
    cx = HEAD_C[0]
    if kind == "straight":
        return [((cx + d, -255), (cx + d * 1.05, -190), (cx + d * 1.1, -140), (cx + d * 1.1, -104))
                for d in (-150, -75, 0, 75, 150)]
    if kind == "side":
        return [((cx + 150, -226), (cx + 60, -184), (cx - 40, -160), (cx - 150, -104)),
                ((cx + 80, -252), (cx, -214), (cx - 100, -190), (cx - 196, -104))]
    return [((cx, -268), (cx - 60, -214), (cx - 140, -180), (cx - 204, -60)),
            ((cx, -268), (cx + 60, -214), (cx + 140, -180), (cx + 204, -60))]


def tie(c, x, y, r, col):
    ellipse(c, x, y, r, r * 0.7)
    fill_stroke(c, grad_v(y - r, y + r, col), OUTLINE, W(0.8))
    gloss(c, x - r * 0.3, y - r * 0.3, r * 0.3, r * 0.15, 0.7)


def curl(c, x, y, rx, ry, col, light, angle=0.0):
    ellipse(c, x, y, rx, ry, angle)
    fill_stroke(c, hair_paint(col, light, y - ry, y + ry * 3), OUTLINE, W(0.9))
    c.new_path()
    c.arc(x, y, min(rx, ry) * 0.5, 0.6, 4.0)
    stroke(c, alpha(darker(col, 0.35), 0.6), W(0.7))


def draw_hair(c, n):
    col, light, _ = HAIR_STYLES[n]
    cx = HEAD_C[0]
    cap = lambda vol, **kw: (lambda cc: hair_cap_path(cc, vol, **kw))
    if n == 2:      # her own hair: to the shoulders, the ends flicked outwards
        for s in (-1, 1):
            def side(cc, s=s):
                cc.new_sub_path()
                cc.move_to(cx + s * LOCK_IN, -80)
                cc.curve_to(cx + s * (LOCK_IN + 4), 80, cx + s * (LOCK_IN + 2), 220, cx + s * (LOCK_IN + 8), 300)
                cc.curve_to(cx + s * 250, 330, cx + s * 285, 340, cx + s * HAIR_HALF, 300)
                cc.curve_to(cx + s * 268, 280, cx + s * 268, 250, cx + s * 268, 200)
                cc.curve_to(cx + s * 270, 60, cx + s * 262, -60, cx + s * 240, -120)
                cc.close_path()
            hair_shape(c, side, col, light, [((cx + s * 240, -60), (cx + s * 246, 60), (cx + s * 244, 200),
                                             (cx + s * 252, 300))])
        hair_shape(c, cap(30), col, light)
        hair_shape(c, fringe_path("straight"), col, light, fringe_strands("straight"))
    elif n == 3:      # high ponytail swinging to the right
        def tail(cc):
            cc.new_sub_path()
            cc.move_to(cx + 120, -300)
            cc.curve_to(cx + 250, -330, cx + 285, -200, cx + 276, -40)
            cc.curve_to(cx + 270, 80, cx + 280, 200, cx + 262, 330)
            cc.curve_to(cx + 236, 250, cx + 226, 120, cx + 222, 0)
            cc.curve_to(cx + 218, -120, cx + 200, -230, cx + 120, -300)
            cc.close_path()
        hair_shape(c, tail, col, light, [((cx + 170, -290), (cx + 262, -220), (cx + 252, 0), (cx + 250, 300))])
        hair_shape(c, cap(24), col, light)
        hair_shape(c, fringe_path("side"), col, light, fringe_strands("side"))
        tie(c, cx + 170, -300, 28, PINK)
    elif n == 4:    # pigtails tied at the sides, hanging over the shoulders
        for s in (-1, 1):
            def pig(cc, s=s):
                cc.new_sub_path()
                cc.move_to(cx + s * 222, -120)
                cc.curve_to(cx + s * 282, -110, cx + s * 282, 60, cx + s * 276, 200)
                cc.curve_to(cx + s * 272, 300, cx + s * 250, 380, cx + s * 222, 430)
                cc.curve_to(cx + s * 226, 340, cx + s * 218, 200, cx + s * 218, 60)
                cc.curve_to(cx + s * 218, -20, cx + s * 216, -80, cx + s * 222, -120)
                cc.close_path()
            hair_shape(c, pig, col, light, [((cx + s * 246, -90), (cx + s * 266, 60), (cx + s * 256, 250),
                                            (cx + s * 236, 400))])
        hair_shape(c, cap(28), col, light)
        hair_shape(c, fringe_path("straight"), col, light, fringe_strands("straight"))
        for s in (-1, 1):
            heart(c, cx + s * 236, -112, 24)
            fill_stroke(c, grad_v(-136, -88, PINK), OUTLINE, W(0.9))
    elif n == 5:    # curly bob down to the jaw
        hair_shape(c, cap(30, line_y=40, inner=206), col, light)
        for s in (-1, 1):
            for k in range(5):
                curl(c, cx + s * (236 + (k % 2) * 8), -200 + k * 70, 40, 44, col, light)
        for i in range(9):     # curls along the fringe
            x = cx - 176 + i * 44
            y = -150 - 52 * math.cos((i - 4) / 4.0 * 1.25)
            curl(c, x, y, 34, 34, col, light)
        for i in range(7):     # curls on the crown
            a = math.pi * (1.15 + 0.7 * i / 6.0)
            curl(c, HEAD_C[0] + (HEAD_RX + 8) * math.cos(a), HEAD_C[1] + (HEAD_RY + 6) * math.sin(a), 40, 36,
                 col, light)
    elif n == 6:    # long wavy, middle parting
        for s in (-1, 1):
            hair_shape(c, lock_path(s, LOCK_IN, HAIR_HALF - 6, -60, 430, wave=16), col, light,
                       lock_strands(s, LOCK_IN, HAIR_HALF, -60, 430))
        hair_shape(c, cap(30), col, light)
        hair_shape(c, fringe_path("parted"), col, light, fringe_strands("parted"))
    elif n == 7:    # side braid over the right shoulder
        hair_shape(c, lock_path(-1, LOCK_IN, 262, -60, 150, tip_in=-6), col, light)
        hair_shape(c, cap(26), col, light)
        for i in range(8):
            y = -50 + i * 56
            x = cx + 244 - i * 3
            ellipse(c, x, y, 36 - i * 1.5, 36, 0.5 if i % 2 else -0.5)
            fill_stroke(c, hair_paint(col, light), OUTLINE, W(0.9))
            c.move_to(x - 20, y - 10 if i % 2 else y + 10)
            c.line_to(x + 20, y + 10 if i % 2 else y - 10)
            stroke(c, alpha(darker(col, 0.35), 0.6), W(0.7))
        tie(c, cx + 222, 400, 22, MINT)

        def tuft(cc):
            cc.new_sub_path()
            cc.move_to(cx + 210, 414)
            cc.curve_to(cx + 200, 460, cx + 222, 490, cx + 216, 505)
            cc.curve_to(cx + 236, 480, cx + 246, 456, cx + 234, 414)
            cc.close_path()
        hair_shape(c, tuft, col, light)
        hair_shape(c, fringe_path("side"), col, light, fringe_strands("side"))
    elif n == 8:    # space buns
        for s in (-1, 1):
            circle(c, cx + s * 190, -272, 66)
            fill_stroke(c, hair_paint(col, light, -340, -200), OUTLINE, W())
            c.new_path()
            c.arc(cx + s * 190, -272, 40, 0.3, 4.2)
            stroke(c, alpha(darker(col, 0.3), 0.6), W(0.8))
            hair_shape(c, lock_path(s, LOCK_IN, 262, -60, 180, wave=8), col, light)
        hair_shape(c, cap(26), col, light)
        hair_shape(c, fringe_path("straight"), col, light, fringe_strands("straight"))
        for s in (-1, 1):
            for k in range(3):
                sparkle(c, cx + s * (150 + k * 28), -226 - k * 24, 13, YELLOW)
    elif n == 9:    # pixie
        hair_shape(c, cap(20, line_y=10, top=-215, inner=214), col, light)
        hair_shape(c, fringe_path("side"), col, light, fringe_strands("side"))
        for s in (-1, 1):
            def sideburn(cc, s=s):
                cc.new_sub_path()
                cc.move_to(cx + s * 208, -60)
                cc.curve_to(cx + s * 240, 0, cx + s * 236, 40, cx + s * 222, 72)
                cc.curve_to(cx + s * 212, 30, cx + s * 204, 0, cx + s * 204, -40)
                cc.close_path()
            hair_shape(c, sideburn, col, light)
    elif n == 10:   # ringlets
        for s in (-1, 1):
            for k, d in enumerate((236, 254)):
                for i in range(7):
                    y = -40 + i * 66 + k * 30
                    curl(c, cx + s * (d + 6 * math.sin(i * 1.7 + k)), y, 26, 36, col, light, 0.3 * s)
        hair_shape(c, cap(30), col, light)
        hair_shape(c, fringe_path("side"), col, light, fringe_strands("side"))
        flower(c, cx + 150, -222, 30, PINK, YELLOW)
    # shine on the crown
    c.new_path()
    c.arc(HEAD_C[0] - 30, HEAD_C[1] - 10, HEAD_RY + 2, math.pi * 1.24, math.pi * 1.42)
    c.set_source_rgba(1, 1, 1, 0.35)
    c.set_line_width(W(5))
    c.stroke()


def flower(c, x, y, r, petal, heart_col, petals=5, rot=0.0):
    for i in range(petals):
        a = rot + 2 * math.pi * i / petals
        ellipse(c, x + r * 0.62 * math.cos(a), y + r * 0.62 * math.sin(a), r * 0.5, r * 0.38, a)
        fill_stroke(c, radial(x, y, r * 1.2, lighter(petal, 0.5), petal), OUTLINE, W(0.7))
    circle(c, x, y, r * 0.3)
    fill_stroke(c, heart_col, OUTLINE, W(0.7))


# ------------------------------------------------------------------ mini head (thumbnails, buttons)

def draw_mini_face(c):
    """A simple version of the princess's face to carry a hair style on a thumbnail."""
    cx, cy = HEAD_C
    for ex, ey in EARS:
        ellipse(c, ex + (10 if ex < 0 else -8), ey - 30, 30, 46)
        fill_stroke(c, SKIN, OUTLINE, W())
    ellipse(c, cx, cy, HEAD_RX, HEAD_RY)
    fill_stroke(c, radial(cx - 40, cy - 60, 330, lighter(SKIN, 0.3), SKIN, SKIN_SHADE), OUTLINE, W())
    for ex, ey in EYES:
        ellipse(c, ex, ey, 36, 44)
        fill_stroke(c, radial(ex - 8, ey - 12, 50, lighter(HAIR_LIGHT, 0.2), HAIR), OUTLINE, W())
        circle(c, ex - 10, ey - 14, 12)
        c.set_source_rgba(1, 1, 1, 1)
        c.fill()
    for ex, ey in CHEEKS:
        ellipse(c, ex, ey - 10, 40, 24)
        c.set_source_rgba(*alpha(PINK, 0.45))
        c.fill()
    c.new_path()
    c.arc(MOUTH[0], MOUTH[1] - 40, 50, 0.35, math.pi - 0.35)
    stroke(c, OUTLINE, W(1.4))


# ------------------------------------------------------------------ eyes: lenses, liner, lashes, shadow

LENS = {
    # n: (iris colour, pattern)
    1: (HAIR_LIGHT, "plain"),
    2: (SKY, "plain"),
    3: (MINT, "plain"),
    4: (LILAC, "plain"),
    5: (PINK, "heart"),
    6: (GOLD, "star"),
    7: (mix(ORANGE, HAIR, 0.3), "flower"),
    8: (TEAL, "ring"),
    9: (CORAL, "sparkle"),
    10: (VIOLET, "galaxy"),
}


def draw_eyeball(c, n, r):
    """Iris of radius r centred on (0, 0), with pupil and shine."""
    col, pattern = LENS[n]
    circle(c, 0, 0, r)
    if pattern == "galaxy":
        g = radial(0, 0, r, (0, PINK), (0.5, LILAC), (1, darker(SKY, 0.2)))
    else:
        g = radial(0, r * 0.25, r, (0, lighter(col, 0.55)), (0.6, col), (1, darker(col, 0.35)))
    fill_stroke(c, g, OUTLINE, W(0.8))
    # iris rays
    c.save()
    circle(c, 0, 0, r * 0.92)
    c.clip()
    for i in range(16):
        a = 2 * math.pi * i / 16
        c.move_to(r * 0.45 * math.cos(a), r * 0.45 * math.sin(a))
        c.line_to(r * 0.85 * math.cos(a), r * 0.85 * math.sin(a))
    stroke(c, alpha(lighter(col, 0.6), 0.5), W(0.5))
    c.restore()
    pr = r * 0.42
    pupil = alpha(INK, 1.0)
    if pattern == "heart":
        heart(c, 0, 0, pr * 1.1)
    elif pattern == "star":
        star(c, 0, 0, pr * 1.25, pr * 0.6)
    elif pattern == "flower":
        c.new_path()
        for i in range(5):
            a = 2 * math.pi * i / 5 - math.pi / 2
            circle(c, pr * 0.55 * math.cos(a), pr * 0.55 * math.sin(a), pr * 0.5)
    else:
        circle(c, 0, 0, pr)
    set_paint(c, pupil)
    c.fill()
    if pattern == "ring":
        circle(c, 0, 0, r * 0.7)
        stroke(c, alpha(WHITE, 0.7), W(0.6))
    if pattern == "galaxy":
        for (x, y, rr) in ((-0.5, 0.3, 0.14), (0.45, 0.45, 0.1), (0.5, -0.2, 0.08)):
            sparkle(c, x * r, y * r, rr * r * 2.2, WHITE)
    circle(c, -r * 0.35, -r * 0.38, r * 0.24)
    c.set_source_rgba(1, 1, 1, 0.95)
    c.fill()
    circle(c, r * 0.33, r * 0.3, r * 0.1)
    c.set_source_rgba(1, 1, 1, 0.8)
    c.fill()
    if pattern == "sparkle":
        sparkle(c, r * 0.35, -r * 0.35, r * 0.45, WHITE)


def lid_point(ex, ey, t, grow=0.0):
    """Point of the upper lid of the eye at (ex, ey): t=0 inner-left ... t=1 right corner."""
    a = math.pi * (1 - t)
    return ex + (EYE_RX + grow) * math.cos(a), ey - (EYE_RY + grow) * math.sin(a)


LINER = {
    # n: (colour, thickness, wing length)
    1: (INK, 5, 0),
    2: (INK, 7, 18),
    3: (INK, 10, 38),
    4: (mix(HAIR, OUTLINE, 0.4), 9, 30),
    5: (darker(SKY, 0.25), 10, 34),
    6: (VIOLET, 10, 34),
    7: (darker(PINK, 0.2), 10, 34),
    8: (darker(MINT, 0.3), 10, 34),
    9: (GOLD_DARK, 11, 40),
    10: (darker(TEAL, 0.3), 12, 46),
}


def draw_liner(c, n):
    col, th, wing = LINER[n]
    for i, (ex, ey) in enumerate(EYES):
        side = -1 if i == 0 else 1          # outer corner is away from the nose
        c.new_path()
        steps = 24
        top = []
        bot = []
        for k in range(steps + 1):
            t = k / float(steps)
            tt = t if side > 0 else 1 - t   # tt runs from inner to outer corner
            w_here = th * (0.35 + 0.65 * tt)
            top.append(lid_point(ex, ey, t, w_here))
            bot.append(lid_point(ex, ey, t, -1.0))
        c.move_to(*bot[0])
        for p in bot[1:]:
            c.line_to(*p)
        for p in reversed(top):
            c.line_to(*p)
        c.close_path()
        if wing:
            ox, oy = lid_point(ex, ey, 1.0 if side > 0 else 0.0)
            c.move_to(ox - side * 4, oy - th * 0.2)
            c.line_to(ox + side * wing, oy - wing * 0.55)
            c.line_to(ox - side * 10, oy - th * 1.1)
            c.close_path()
        set_paint(c, col)
        c.fill()
        if n == 10:   # white dots along the wing
            for k in range(3):
                x, y = lid_point(ex, ey, 0.6 + 0.15 * k if side > 0 else 0.4 - 0.15 * k, th + 12)
                circle(c, x, y, 4)
                c.set_source_rgba(1, 1, 1, 0.95)
                c.fill()
        if n == 9:
            for k in range(4):
                x, y = lid_point(ex, ey, 0.2 + 0.2 * k, th * 0.6)
                sparkle(c, x, y, 6, WHITE, 0.9)


LASH = {
    # n: (colour, count, length, curl, tip colour)
    1: (INK, 5, 14, 0.3, None),
    2: (INK, 6, 22, 0.5, None),
    3: (INK, 7, 32, 0.6, None),
    4: (INK, 9, 26, 0.4, None),
    5: (INK, 7, 28, 0.6, SKY),
    6: (darker(PINK, 0.35), 7, 28, 0.6, None),
    7: (VIOLET, 7, 30, 0.6, None),
    8: (INK, 7, 28, 0.6, YELLOW),
    9: (mix(HAIR, OUTLINE, 0.3), 8, 36, 0.7, None),
}


def draw_lashes(c, n, eyes=EYES):
    col, count, length, curl, tip = LASH[n]
    for i, (ex, ey) in enumerate(eyes):
        side = -1 if ex < 0 else 1
        for k in range(count):
            t = 0.15 + 0.85 * k / (count - 1.0) if side > 0 else 0.85 - 0.85 * k / (count - 1.0)
            tt = t if side > 0 else 1 - t
            x0, y0 = lid_point(ex, ey, t, 1)
            nx, ny = x0 - ex, y0 - ey
            d = math.hypot(nx, ny) or 1
            nx, ny = nx / d, ny / d
            L = length * (0.6 + 0.6 * tt)
            x1, y1 = x0 + nx * L, y0 + ny * L
            # curl outward (towards the outer corner)
            cxp, cyp = x0 + nx * L * 0.6 + side * L * curl * 0.5, y0 + ny * L * 0.6
            c.move_to(x0, y0)
            c.curve_to(x0 + nx * L * 0.3, y0 + ny * L * 0.3, cxp, cyp, x1 + side * L * curl * 0.6, y1)
            c.set_line_width(W(1.2) + 2.0 * (1 - k / float(count)) * 0 + 3.5)
            set_paint(c, col)
            c.stroke()
            if tip is not None:
                circle(c, x1 + side * L * curl * 0.6, y1, 4.5)
                set_paint(c, tip)
                c.fill()
        if n == 4:      # lower lashes of a doll
            for k in range(4):
                t = 0.3 + 0.5 * k / 3.0
                a = math.pi * (1 + t)
                x0, y0 = ex + EYE_RX * math.cos(a) * 0.9, ey - EYE_RY * math.sin(a) * 0.95
                c.move_to(x0, y0)
                c.line_to(x0 + (x0 - ex) * 0.12, y0 + 14)
                stroke(c, col, 3)
        # the lash line itself
        c.new_path()
        for k in range(21):
            x, y = lid_point(ex, ey, k / 20.0, 0)
            (c.move_to if k == 0 else c.line_to)(x, y)
        stroke(c, col, 4.5)


SHADOW_COL = {1: alpha(NUDE, 0.5), 2: PINK, 3: LILAC, 4: SKY, 5: MINT, 6: GOLD, 7: PEACH, 8: CORAL,
              9: BERRY, 10: None}


def draw_shadow(c, n):
    for ex, ey in EYES:
        c.new_path()
        for k in range(25):
            x, y = lid_point(ex, ey, k / 24.0, 2)
            (c.move_to if k == 0 else c.line_to)(x, y)
        for k in range(24, -1, -1):
            t = k / 24.0
            x, y = lid_point(ex, ey, t, 2 + 34 * math.sin(math.pi * t) ** 0.7)
            c.line_to(x + (8 if ex > 0 else -8) * t * (1 - t) * 4, y)
        c.close_path()
        if n == 10:
            g = linear(ex - EYE_RX, 0, ex + EYE_RX, 0, PINK, LILAC, SKY)
        else:
            col = SHADOW_COL[n]
            g = linear(0, ey - EYE_RY - 40, 0, ey - EYE_RY + 4,
                       (0, alpha(col, 0.0)), (0.55, alpha(col, 0.75)), (1, alpha(col, 0.9)))
        set_paint(c, g)
        c.fill()
        if n in (6, 9, 10):   # shimmer
            for k in range(5):
                x, y = lid_point(ex, ey, 0.15 + 0.17 * k, 14 + (k % 2) * 10)
                sparkle(c, x, y, 5, WHITE, 0.85)


# ------------------------------------------------------------------ lips, blush, earrings

LIPS = {1: (NUDE, "plain"), 2: (PINK, "plain"), 3: (CORAL, "plain"), 4: (BERRY, "plain"),
        5: (LILAC, "plain"), 6: (PEACH, "plain"), 7: (RED, "plain"), 8: (mix(PINK, WHITE, 0.3), "gloss"),
        9: (ROSE, "glitter"), 10: (darker(PINK, 0.1), "heart")}
LIP_W, LIP_H = 62.0, 30.0   # half width, height of the mouth in head units


def lips_path(c, x, y, kind):
    if kind == "heart":
        heart(c, x, y + 2, 32)
        return
    w, h = LIP_W, LIP_H
    c.new_sub_path()
    c.move_to(x - w, y)
    c.curve_to(x - w * 0.6, y - h * 0.8, x - w * 0.25, y - h * 1.1, x, y - h * 0.6)
    c.curve_to(x + w * 0.25, y - h * 1.1, x + w * 0.6, y - h * 0.8, x + w, y)
    c.curve_to(x + w * 0.6, y + h * 1.3, x - w * 0.6, y + h * 1.3, x - w, y)
    c.close_path()


def draw_lips(c, n, at):
    col, kind = LIPS[n]
    x, y = at
    lips_path(c, x, y, kind)
    fill_stroke(c, linear(0, y - LIP_H, 0, y + LIP_H, lighter(col, 0.2), col, darker(col, 0.2)),
                mix(col, OUTLINE, 0.55), W(0.8))
    if kind != "heart":
        c.move_to(x - LIP_W * 0.92, y + 1)
        c.curve_to(x - LIP_W * 0.4, y + 7, x + LIP_W * 0.4, y + 7, x + LIP_W * 0.92, y + 1)
        stroke(c, mix(col, OUTLINE, 0.6), W(0.7))
    gloss(c, x + 14, y + 17, 16 if kind == "gloss" else 11, 5 if kind == "gloss" else 3.5,
          0.85 if kind == "gloss" else 0.55, 0.0)
    if kind == "glitter":
        rnd = random.Random(9)
        for _ in range(14):
            px, py = x + rnd.uniform(-48, 48), y + rnd.uniform(-16, 22)
            circle(c, px, py, rnd.uniform(1.5, 3.2))
            c.set_source_rgba(1, 1, 1, 0.9)
            c.fill()


BLUSH = {1: (NUDE, "round"), 2: (PINK, "round"), 3: (CORAL, "round"), 4: (PEACH, "round"),
         5: (LILAC, "round"), 6: (ROSE, "round"), 7: (PINK, "heart"), 8: (CORAL, "star"),
         9: (ORANGE, "freckles"), 10: (PINK, "sparkle")}


def draw_blush(c, n):
    col, kind = BLUSH[n]
    for x, y in CHEEKS:
        if kind == "heart":
            heart(c, x, y, 34)
            set_paint(c, alpha(col, 0.75))
            c.fill()
            continue
        if kind == "star":
            star(c, x, y, 36, 18)
            set_paint(c, alpha(col, 0.75))
            c.fill()
            continue
        ellipse(c, x, y, 52, 34)
        set_paint(c, radial(x, y, 52, (0, alpha(col, 0.75)), (0.6, alpha(col, 0.45)), (1, alpha(col, 0.0))))
        c.fill()
        if kind == "freckles":
            for dx, dy in ((-18, -6), (0, 6), (18, -6), (-8, -18), (10, -18)):
                circle(c, x + dx, y + dy, 4)
                set_paint(c, alpha(darker(ORANGE, 0.3), 0.7))
                c.fill()
        if kind == "sparkle":
            for dx, dy, r in ((-20, -10, 9), (14, 6, 7), (24, -16, 5)):
                sparkle(c, x + dx, y + dy, r, WHITE)


EARRING = {1: "stud", 2: "heart", 3: "hoop", 4: "drop", 5: "pearl", 6: "star", 7: "flower",
           8: "dangle", 9: "cherry", 10: "chandelier"}
EARRING_COL = {1: GOLD, 2: PINK, 3: GOLD, 4: SKY, 5: PEARL, 6: YELLOW, 7: MINT, 8: LILAC, 9: CORAL,
               10: PINK}


def draw_earring(c, n, x, y):
    """One earring hanging from the lobe at (x, y); about 60 wide and up to 110 long."""
    kind, col = EARRING[n], EARRING_COL[n]
    circle(c, x, y, 6)
    fill_stroke(c, GOLD, OUTLINE, W(0.6))
    if kind == "stud":
        circle(c, x, y, 9)
        fill_stroke(c, GOLD, OUTLINE, W(0.7))
        return
    if kind == "hoop":
        circle(c, x, y + 32, 30)
        c.set_line_width(W(3.4))
        set_paint(c, OUTLINE)
        c.stroke_preserve()
        c.set_line_width(W(2.2))
        set_paint(c, GOLD)
        c.stroke()
        return
    c.move_to(x, y)
    c.line_to(x, y + 16)
    stroke(c, GOLD_DARK, W(0.9))
    cy = y + 40
    if kind == "heart":
        heart(c, x, cy, 22)
        fill_stroke(c, grad_v(cy - 20, cy + 20, col), OUTLINE, W(0.8))
    elif kind == "drop":
        c.move_to(x, cy - 26)
        c.curve_to(x + 26, cy, x + 22, cy + 30, x, cy + 30)
        c.curve_to(x - 22, cy + 30, x - 26, cy, x, cy - 26)
        c.close_path()
        fill_stroke(c, radial(x - 5, cy, 30, lighter(col, 0.6), col, darker(col, 0.2)), OUTLINE, W(0.8))
    elif kind == "pearl":
        circle(c, x, cy - 2, 18)
        fill_stroke(c, radial(x - 5, cy - 8, 24, WHITE, PEARL, mix(PEARL, LILAC, 0.5)), OUTLINE, W(0.8))
    elif kind == "star":
        star(c, x, cy, 26, 12)
        fill_stroke(c, grad_v(cy - 26, cy + 26, col), OUTLINE, W(0.8))
    elif kind == "flower":
        flower(c, x, cy, 24, col, YELLOW)
    elif kind == "dangle":
        for k in range(3):
            circle(c, x, y + 24 + k * 26, 12 - k)
            fill_stroke(c, radial(x - 3, y + 20 + k * 26, 14, lighter(col, 0.5), col), OUTLINE, W(0.7))
        c.move_to(x, y + 95)
        c.line_to(x - 9, y + 85)
        c.line_to(x + 9, y + 85)
        c.close_path()
        fill_stroke(c, col, OUTLINE, W(0.7))
    elif kind == "cherry":
        for dx in (-14, 14):
            c.move_to(x, y + 14)
            c.curve_to(x + dx * 0.3, y + 22, x + dx, y + 30, x + dx, y + 42)
            stroke(c, darker(MINT, 0.3), W(0.9))
            circle(c, x + dx, y + 52, 14)
            fill_stroke(c, radial(x + dx - 4, y + 47, 18, lighter(CORAL, 0.5), CORAL, RED), OUTLINE, W(0.8))
        ellipse(c, x + 8, y + 14, 10, 5, -0.4)
        fill_stroke(c, MINT, OUTLINE, W(0.6))
    elif kind == "chandelier":
        c.move_to(x - 28, y + 22)
        c.curve_to(x - 20, y + 50, x + 20, y + 50, x + 28, y + 22)
        c.close_path()
        fill_stroke(c, grad_v(y + 16, y + 50, GOLD), OUTLINE, W(0.8))
        for k, dx in enumerate((-20, 0, 20)):
            L = 30 if k == 1 else 18
            c.move_to(x + dx, y + 42)
            c.line_to(x + dx, y + 42 + L)
            stroke(c, GOLD_DARK, W(0.7))
            heart(c, x + dx, y + 52 + L, 10 if k == 1 else 8)
            fill_stroke(c, PINK, OUTLINE, W(0.7))
    gloss(c, x - 6, cy - 8, 5, 3, 0.8)


def draw_earrings(c, n):
    for x, y in EARS:
        draw_earring(c, n, x, y)




# ------------------------------------------------------------------ head ornaments

HEADER = {1: "bow", 2: "tiara", 3: "flower crown", 4: "crown", 5: "headband bow", 6: "beret",
          7: "cat ears", 8: "star tiara", 9: "flower hat", 10: "heart crown"}
# Ornaments stand on the hair above the fringe: their foot is at HEADER_BASE and nothing rises above
# HEADER_TOP, which in the make-up level is the top of the window (1024).
HEADER_BASE = -262.0
HEADER_TOP = -344.0


def head_arc(c, grow, a0=1.1, a1=1.9):
    """An arc over the head (a headband) `grow` units outside the head outline."""
    c.new_path()
    c.save()
    c.translate(HEAD_C[0], HEAD_C[1] + 6)
    c.scale(HEAD_RX + grow, HEAD_RY + grow - 14)
    c.arc(0, 0, 1, math.pi * a0, math.pi * a1)
    c.restore()


def band(c, col, grow=18, width=9):
    head_arc(c, grow)
    c.set_line_width(W(width + 3))
    set_paint(c, OUTLINE)
    c.stroke_preserve()
    c.set_line_width(W(width))
    set_paint(c, col)
    c.stroke()


def draw_header(c, n):
    """Head ornament n on the top of the hair (head frame)."""
    kind = HEADER[n]
    cx = HEAD_C[0]
    base = HEADER_BASE
    if kind == "bow":
        bow(c, cx + 118, base + 18, 38, PINK)
        return
    if kind in ("tiara", "star tiara", "crown", "heart crown"):
        col = {"tiara": GOLD, "star tiara": SILVER, "crown": GOLD, "heart crown": mix(PINK, GOLD, 0.45)}[kind]
        hgt = base - HEADER_TOP - 8
        wid = 120 if kind == "crown" else 168
        spikes = 5 if kind != "crown" else 3
        pts = []
        for i in range(spikes * 2 + 1):
            x = cx - wid + 2 * wid * i / (spikes * 2.0)
            if kind == "crown":
                y = base - (hgt if i % 2 == 1 else hgt * 0.42)
            else:
                rise = 0.35 + 0.65 * (1 - abs(i - spikes) / float(spikes))
                y = base - hgt * rise * (1.0 if i % 2 == 1 else 0.5)
            pts.append((x, y))
        c.new_path()
        c.move_to(cx - wid, base + 6)
        for p in pts:
            c.line_to(*p)
        c.line_to(cx + wid, base + 6)
        c.curve_to(cx + wid * 0.5, base + 22, cx - wid * 0.5, base + 22, cx - wid, base + 6)
        c.close_path()
        fill_stroke(c, grad_v(base - hgt, base + 20, col, 0.55, 0.2), OUTLINE, W())
        c.move_to(cx - wid + 8, base + 2)
        c.curve_to(cx - wid * 0.5, base + 14, cx + wid * 0.5, base + 14, cx + wid - 8, base + 2)
        stroke(c, alpha(WHITE, 0.6), W(1.2))
        for i in range(1, spikes * 2, 2):
            x, y = pts[i]
            if kind == "star tiara":
                star(c, x, y, 15, 7)
                fill_stroke(c, YELLOW, OUTLINE, W(0.7))
            elif kind == "heart crown":
                heart(c, x, y + 2, 12)
                fill_stroke(c, PINK, OUTLINE, W(0.7))
            else:
                circle(c, x, y, 9)
                fill_stroke(c, [SKY, PINK, MINT, PINK, SKY][(i // 2) % 5], OUTLINE, W(0.7))
        gy = base - 16
        if kind == "heart crown":
            heart(c, cx, gy - 2, 24)
            fill_stroke(c, grad_v(gy - 26, gy + 20, PINK), OUTLINE, W(0.8))
        elif kind == "star tiara":
            star(c, cx, gy - 4, 24, 11)
            fill_stroke(c, grad_v(gy - 28, gy + 20, LILAC), OUTLINE, W(0.8))
        else:
            ellipse(c, cx, gy, 18, 22)
            fill_stroke(c, radial(cx - 5, gy - 7, 26, lighter(PINK, 0.6), PINK, BERRY), OUTLINE, W(0.8))
        gloss(c, cx - 7, gy - 8, 6, 3.5, 0.8)
    elif kind == "flower crown":
        head_arc(c, 10, 1.14, 1.86)
        stroke(c, darker(MINT, 0.3), W(3.0))
        for i in range(7):
            a = math.pi * (1.16 + 0.68 * i / 6.0)
            x = HEAD_C[0] + (HEAD_RX + 10) * math.cos(a)
            y = HEAD_C[1] + 6 + (HEAD_RY - 4) * math.sin(a)
            ellipse(c, x + 18, y + 10, 17, 8, 0.5)
            fill_stroke(c, MINT, OUTLINE, W(0.6))
            flower(c, x, y, 32 if i % 2 == 0 else 26, [PINK, YELLOW, LILAC][i % 3], ORANGE if i % 3 == 1 else YELLOW)
    elif kind == "headband bow":
        band(c, SKY, 16, 10)
        bow(c, cx + 112, base - 20, 44, SKY)
    elif kind == "beret":
        ellipse(c, cx - 16, base - 34, 196, 46, -0.1)
        fill_stroke(c, grad_v(base - 80, base + 12, LILAC), OUTLINE, W())
        ellipse(c, cx - 16, base - 4, 160, 14, -0.1)
        fill_stroke(c, darker(LILAC, 0.2), OUTLINE, W(0.8))
        c.move_to(cx - 10, base - 78)
        c.line_to(cx - 4, HEADER_TOP + 2)
        stroke(c, OUTLINE, W(2))
        flower(c, cx + 116, base - 34, 28, PINK, YELLOW)
    elif kind == "cat ears":
        band(c, PINK, 14, 8)
        for s in (-1, 1):
            x = cx + s * 122
            y = base - 8
            polygon(c, [(x - 46, y + 4), (x + s * 8, HEADER_TOP + 4), (x + 46, y - 4)])
            fill_stroke(c, grad_v(HEADER_TOP, y, PINK), OUTLINE, W())
            polygon(c, [(x - 24, y - 6), (x + s * 7, HEADER_TOP + 24), (x + 24, y - 10)])
            fill_stroke(c, lighter(PINK, 0.55), None, 0)
    elif kind == "flower hat":
        ellipse(c, cx, base + 4, 246, 36)
        fill_stroke(c, grad_v(base - 30, base + 40, CORAL, 0.4), OUTLINE, W())
        c.new_path()
        c.move_to(cx - 140, base)
        c.curve_to(cx - 140, HEADER_TOP - 10, cx + 140, HEADER_TOP - 10, cx + 140, base)
        c.close_path()
        fill_stroke(c, grad_v(HEADER_TOP, base, CORAL, 0.45), OUTLINE, W())
        c.move_to(cx - 138, base - 20)
        c.curve_to(cx - 60, base - 4, cx + 60, base - 4, cx + 138, base - 20)
        stroke(c, YELLOW, W(6))
        flower(c, cx - 150, base - 14, 44, PINK, YELLOW, petals=6)
    for dx, dy in ((-150, -30), (160, -50)):
        sparkle(c, cx + dx, base + dy, 12, WHITE, 0.95)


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


# ------------------------------------------------------------------ necklaces (worn on a neck)
# Drawn in a "neck frame": origin at the hollow of the throat, y down, 1 unit = 1 make-up pixel,
# the necklace hangs on a U from (-NECK_HALF, -30) round to (NECK_HALF, -30).
NECKLACE = {1: "chain", 2: "heart", 3: "pearls", 4: "gem", 5: "flowers", 6: "star", 7: "choker",
            8: "beads", 9: "double", 10: "royal"}
NECK_HALF = 78


def chain_pt(t, half=NECK_HALF, depth=70, y0=-30):
    """Point on the necklace curve, t in 0..1 left to right."""
    a = math.pi * (1 - t)
    return half * math.cos(a), y0 + depth * math.sin(a)


def draw_necklace(c, n):
    kind = NECKLACE[n]
    col = ITEM_COLOUR[n]
    depth = 40 if kind == "choker" else 70
    if kind in ("pearls", "beads", "choker", "flowers", "double", "royal"):
        rows = [(depth, 0)] if kind != "double" else [(50, 0), (80, 1)]
        for dep, row in rows:
            cnt = 15 if kind != "flowers" else 9
            for i in range(cnt + 1):
                x, y = chain_pt(i / float(cnt), depth=dep)
                if kind == "flowers":
                    flower(c, x, y, 14, [MINT, PINK, YELLOW][i % 3], WHITE)
                    continue
                r = 8.5 if kind in ("pearls", "double") else 7.5
                bc = {"pearls": PEARL, "beads": [CORAL, YELLOW, CORAL, WHITE][i % 4],
                      "choker": LILAC, "double": [PEARL, PINK][row], "royal": GOLD}[kind]
                circle(c, x, y, r)
                fill_stroke(c, radial(x - 2, y - 3, r * 1.3, WHITE, bc, darker(bc, 0.15)), OUTLINE, W(0.6))
        if kind == "royal":
            for i, t in enumerate((0.3, 0.5, 0.7)):
                x, y = chain_pt(t)
                c.move_to(x - 12, y)
                c.line_to(x, y + 32)
                c.line_to(x + 12, y)
                c.close_path()
                fill_stroke(c, [SKY, PINK, SKY][i], OUTLINE, W(0.7))
        if kind == "choker":
            heart(c, 0, depth - 30 + 20, 12)
            fill_stroke(c, PINK, OUTLINE, W(0.7))
        return
    # a fine chain with a pendant
    c.new_path()
    for i in range(41):
        x, y = chain_pt(i / 40.0)
        (c.move_to if i == 0 else c.line_to)(x, y)
    c.set_line_width(W(1.4))
    set_paint(c, OUTLINE)
    c.stroke_preserve()
    c.set_line_width(W(0.7))
    set_paint(c, GOLD)
    c.stroke()
    py = -30 + 70 + 22
    if kind == "chain":
        circle(c, 0, py - 12, 6)
        fill_stroke(c, GOLD, OUTLINE, W(0.6))
    elif kind == "heart":
        heart(c, 0, py, 22)
        fill_stroke(c, grad_v(py - 20, py + 20, PINK), OUTLINE, W(0.8))
        gloss(c, -7, py - 6, 5, 3, 0.8)
    elif kind == "gem":
        polygon(c, [(0, py - 20), (17, py - 4), (0, py + 24), (-17, py - 4)])
        fill_stroke(c, radial(-4, py - 6, 26, lighter(SKY, 0.6), SKY, darker(SKY, 0.3)), OUTLINE, W(0.8))
        gloss(c, -5, py - 6, 4, 3, 0.8)
    elif kind == "star":
        star(c, 0, py, 24, 11)
        fill_stroke(c, grad_v(py - 24, py + 24, YELLOW), OUTLINE, W(0.8))


# ------------------------------------------------------------------ dress-up clothes (body frame)
# Dress-up clothes are drawn in a "body frame": origin at the middle of the waist, y down, 1 unit = 1
# pixel of "DressUp_Body.png" (256 x 720 at (380, 490)). The figure there: the middle line at x 125,
# the waist at y 510 (body-local, y up); BODY gives the rest relative to the waist: shoulders 172
# above it and 52 either side, hips 80 below, knees 220, ankles 345, feet 360 below, legs 16.5 either
# side of the middle. The dress anchor (146, 507) is the waist, so a dress runs from the shoulders to
# the knees; the "skirt" anchor (142, 331) lies half way from the waist to the feet: the skirt category
# is tights (the request voice asks for stockings) with a little petticoat that shows under the dress.
DU_WAIST = (125, 510)
BODY = {
    "shoulder_y": -172, "shoulder_half": 52, "waist_half": 28, "hip_y": 80, "hip_half": 46,
    "knee_y": 220, "ankle_y": 345, "feet_y": 360, "leg_dx": 16.5, "leg_half": 13.0,
}
DU_FEET = (125, 150)           # shoes: frame origin at the feet (body pixels), front view
DU_BRACELET_SCALE = 0.62

DRESS = {1: (mix(PINK, WHITE, 0.35), "tee", 150), 2: (LILAC, "puff", 176), 3: (SKY, "bow", 168),
         4: (MINT, "flowers", 180), 5: (YELLOW, "ballgown", 196), 6: (PEACH, "ruffles", 160),
         7: (CORAL, "heart", 150), 8: (WHITE, "sash", 182), 9: (BERRY, "gold", 190),
         10: (PINK, "rainbow", 176)}


def dress_path(c, n):
    col, kind, hem = DRESS[n]
    b = BODY
    sh, sy, wh = b["shoulder_half"], b["shoulder_y"], b["waist_half"]
    flare = 62 + (hem - 150) * 0.7 + (14 if kind in ("ballgown", "ruffles") else 0)
    top = sy + (18 if kind in ("ballgown",) else 0)
    c.new_path()
    c.move_to(-sh + 6, top + 4)
    c.curve_to(-20, top - 2, 20, top - 2, sh - 6, top + 4)
    c.curve_to(sh, top + 50, wh + 8, -60, wh, -4)
    c.curve_to(wh + 24, 40, flare - 6, hem - 50, flare, hem)
    if kind in ("ruffles", "flowers", "ballgown"):
        k = 6
        for i in range(k):
            x0 = flare - 2 * flare * i / k
            x1 = flare - 2 * flare * (i + 1) / k
            c.curve_to(x0 - 4, hem + 16, x1 + 4, hem + 16, x1, hem)
    else:
        c.curve_to(flare * 0.4, hem + 14, -flare * 0.4, hem + 14, -flare, hem)
    c.curve_to(-flare + 6, hem - 50, -wh - 24, 40, -wh, -4)
    c.curve_to(-wh - 8, -60, -sh, top + 50, -sh + 6, top + 4)
    c.close_path()


def draw_dress(c, n):
    col, kind, hem = DRESS[n]
    b = BODY
    sh, sy, wh = b["shoulder_half"], b["shoulder_y"], b["waist_half"]
    if kind == "rainbow":
        paint = linear(0, sy, 0, hem, (0, PINK), (0.35, YELLOW), (0.65, MINT), (1, SKY))
    else:
        paint = grad_v(sy, hem, col, 0.3, 0.15)
    # sleeves first, under the bodice
    if kind in ("puff", "bow", "heart", "gold", "tee"):
        for s in (-1, 1):
            ellipse(c, s * (sh - 2), sy + 16, 20 if kind == "puff" else 15, 18 if kind == "puff" else 14)
            fill_stroke(c, paint, OUTLINE, W())
    dress_path(c, n)
    path = c.copy_path()
    fill_stroke(c, paint, OUTLINE, W())
    c.save()
    c.new_path()
    c.append_path(path)
    c.clip()
    # waist band or sash
    band_col = {"sash": PINK, "gold": GOLD, "ballgown": lighter(col, 0.5)}.get(kind, darker(col, 0.18))
    rounded_rect(c, -wh - 30, -10, 2 * wh + 60, 16, 6)
    set_paint(c, band_col)
    c.fill()
    # folds of the skirt part
    for x in (-30, 0, 30):
        c.move_to(x * 0.4, 12)
        c.curve_to(x * 0.6, hem * 0.5, x * 1.2, hem * 0.8, x * 1.6, hem + 10)
        stroke(c, alpha(darker(col, 0.3), 0.35), W(0.8))
    # patterns
    if kind == "flowers":
        for (x, y) in ((-20, -110), (18, -80), (-30, 60), (30, 100), (0, 140), (-50, 150), (50, 150)):
            flower(c, x, y, 10, WHITE, YELLOW)
    elif kind == "sash":
        for (x, y) in ((-20, -120), (22, -80), (-40, 60), (40, 90), (0, 130), (-20, 160)):
            star(c, x, y, 8, 3.5)
            fill_stroke(c, YELLOW, OUTLINE, W(0.5))
    elif kind == "rainbow":
        for (x, y) in ((-18, -110), (20, -60), (-30, 80), (32, 130)):
            sparkle(c, x, y, 11, WHITE)
    elif kind == "gold":
        c.move_to(-120, hem - 14)
        c.curve_to(-40, hem + 2, 40, hem + 2, 120, hem - 14)
        stroke(c, GOLD, W(2.4))
        c.move_to(-120, hem - 30)
        c.curve_to(-40, hem - 14, 40, hem - 14, 120, hem - 30)
        stroke(c, GOLD, W(1.2))
    elif kind == "ruffles":
        for y in (40, 95):
            c.move_to(-90, y + 20)
            for i in range(9):
                x0 = -90 + 20 * i
                c.curve_to(x0 + 4, y + 32, x0 + 16, y + 32, x0 + 20, y + 20)
            stroke(c, WHITE, W(1.2))
    elif kind == "ballgown":
        for i in range(5):
            x = -60 + 30 * i
            c.move_to(x * 0.3, 20)
            c.curve_to(x * 0.5, 90, x * 1.0, 150, x * 1.3, hem + 6)
            stroke(c, alpha(WHITE, 0.6), W(1.0))
    c.restore()
    # neckline
    if kind == "ballgown":
        for s in (-1, 1):
            ellipse(c, s * (sh - 4), sy + 30, 20, 12, s * 0.35)
            fill_stroke(c, lighter(col, 0.4), OUTLINE, W())
    else:
        c.move_to(-15, sy - 1)
        c.curve_to(-10, sy + 18, 10, sy + 18, 15, sy - 1)
        fill_stroke(c, SKIN, OUTLINE, W(0.8))
    if kind == "bow":
        bow(c, 0, -4, 18, WHITE)
    elif kind == "heart":
        heart(c, 0, -90, 20)
        fill_stroke(c, lighter(PINK, 0.3), OUTLINE, W(0.8))
    elif kind == "gold":
        polygon(c, [(0, -110), (11, -94), (0, -78), (-11, -94)])
        fill_stroke(c, GOLD, OUTLINE, W(0.7))
    elif kind == "tee":
        for x in (-4, 4):
            circle(c, x * 0 + 0, -120 + (x + 4) * 5, 3.5)
            fill_stroke(c, WHITE, OUTLINE, W(0.5))
    elif kind == "puff":
        bow(c, 0, -4, 14, PINK)
    # shine
    c.move_to(-sh + 18, sy + 26)
    c.curve_to(-wh, -100, -wh + 2, -60, -wh + 6, -30)
    stroke(c, alpha(WHITE, 0.45), W(2.2))


SKIRT = {
    # n: (tights colour, pattern, petticoat colour, petticoat kind)
    1: (mix(WHITE, PINK, 0.12), "plain", WHITE, "lace"),
    2: (mix(PINK, WHITE, 0.3), "plain", PINK, "tutu"),
    3: (SKY, "stripes", WHITE, "frill"),
    4: (MINT, "dots", mix(MINT, WHITE, 0.4), "frill"),
    5: (YELLOW, "hearts", WHITE, "lace"),
    6: (CORAL, "stripes", mix(CORAL, WHITE, 0.4), "tutu"),
    7: (LILAC, "stars", mix(LILAC, WHITE, 0.4), "tutu"),
    8: (TEAL, "bows", WHITE, "frill"),
    9: (BERRY, "glitter", mix(PINK, WHITE, 0.3), "lace"),
}


def legs_path(c):
    b = BODY
    L, h = b["leg_dx"], b["leg_half"]
    c.new_path()
    c.move_to(-b["waist_half"] - 2, -6)
    c.line_to(b["waist_half"] + 2, -6)
    c.curve_to(b["hip_half"] - 8, 30, L + h + 2, b["hip_y"] - 10, L + h, b["hip_y"] + 20)
    c.line_to(L + h - 1, b["ankle_y"])
    c.curve_to(L + h - 2, b["ankle_y"] + 12, L - h + 2, b["ankle_y"] + 12, L - h + 1, b["ankle_y"])
    c.line_to(3, b["hip_y"] + 40)
    c.line_to(-3, b["hip_y"] + 40)
    c.line_to(-L + h - 1, b["ankle_y"])
    c.curve_to(-L + h - 2, b["ankle_y"] + 12, -L - h + 2, b["ankle_y"] + 12, -L - h + 1, b["ankle_y"])
    c.line_to(-L - h, b["hip_y"] + 20)
    c.curve_to(-L - h - 2, b["hip_y"] - 10, -b["hip_half"] + 8, 30, -b["waist_half"] - 2, -6)
    c.close_path()


def draw_skirt(c, n):
    """Tights from the waist to the ankles and a petticoat that peeks out under the dress."""
    col, pattern, pcol, pkind = SKIRT[n]
    b = BODY
    legs_path(c)
    path = c.copy_path()
    fill_stroke(c, linear(-30, 0, 30, 0, darker(col, 0.08), lighter(col, 0.3), darker(col, 0.08)), OUTLINE, W())
    c.save()
    c.new_path()
    c.append_path(path)
    c.clip()
    deco = lighter(col, 0.7) if pattern != "glitter" else WHITE
    if pattern == "stripes":
        for y in range(20, int(b["ankle_y"]) + 10, 18):
            c.rectangle(-60, y, 120, 8)
        set_paint(c, alpha(WHITE, 0.85))
        c.fill()
    elif pattern in ("dots", "hearts", "stars", "bows", "glitter"):
        rnd = random.Random(n)
        for y in range(30, int(b["ankle_y"]), 24):
            for s in (-1, 1):
                x = s * b["leg_dx"] + rnd.uniform(-5, 5)
                if pattern == "dots":
                    circle(c, x, y, 3.5)
                    set_paint(c, WHITE)
                    c.fill()
                elif pattern == "hearts":
                    heart(c, x, y, 5)
                    set_paint(c, PINK)
                    c.fill()
                elif pattern == "stars":
                    star(c, x, y, 6, 2.6)
                    set_paint(c, YELLOW)
                    c.fill()
                elif pattern == "glitter":
                    circle(c, x + rnd.uniform(-4, 4), y + rnd.uniform(-8, 8), 1.6)
                    set_paint(c, deco)
                    c.fill()
        if pattern == "bows":
            for s in (-1, 1):
                bow(c, s * b["leg_dx"], b["knee_y"] + 20, 8, PINK)
    c.move_to(-b["leg_dx"] - 6, 40)
    c.line_to(-b["leg_dx"] - 8, b["ankle_y"] - 10)
    stroke(c, alpha(WHITE, 0.5), W(1.6))
    c.restore()
    # the petticoat: from the hips to just under a knee-length dress
    top, hem = b["hip_y"] - 30, 206
    flare = 74 if pkind != "tutu" else 92
    c.new_path()
    c.move_to(-b["hip_half"], top)
    c.line_to(b["hip_half"], top)
    c.curve_to(flare - 10, hem - 60, flare, hem - 20, flare, hem - 6)
    k = 10
    for i in range(k):
        x0 = flare - 2 * flare * i / k
        x1 = flare - 2 * flare * (i + 1) / k
        dip = 12 if pkind == "lace" else (8 if pkind == "frill" else -10 * ((i % 2) * 2 - 1))
        c.curve_to(x0 - 3, hem + dip, x1 + 3, hem + dip, x1, hem - 6)
    c.curve_to(-flare, hem - 20, -flare + 10, hem - 60, -b["hip_half"], top)
    c.close_path()
    fill_stroke(c, grad_v(top, hem, pcol, 0.3, 0.1), OUTLINE, W())
    if pkind == "lace":
        for i in range(10):
            x = -flare + 2 * flare * (i + 0.5) / 10
            circle(c, x, hem - 2, 2.4)
            set_paint(c, alpha(WHITE, 0.95))
            c.fill()
    elif pkind == "tutu":
        for x in range(-80, 81, 20):
            c.move_to(x * 0.4, top + 8)
            c.line_to(x, hem - 8)
            stroke(c, alpha(WHITE, 0.6), W(0.8))


SHOES = {1: (mix(PINK, WHITE, 0.35), "flat"), 2: (mix(SKY, WHITE, 0.4), "glass"), 3: (CORAL, "maryjane"),
         4: (YELLOW, "sneaker"), 5: (LILAC, "bow"), 6: (MINT, "boot"), 7: (ORANGE, "sandal"),
         8: (WHITE, "ballet"), 9: (BERRY, "glitter"), 10: (GOLD, "gem")}


def draw_shoe(c, n, x):
    """One shoe seen from the front on the foot at (x, 0): about 34 wide, from the ankle to the sole."""
    col, kind = SHOES[n]
    paint = grad_v(-20, 12, col, 0.45, 0.15)
    if kind == "boot":
        rounded_rect(c, x - 13, -62, 26, 60, 8)
        fill_stroke(c, grad_v(-62, 0, col, 0.4, 0.1), OUTLINE, W())
        rounded_rect(c, x - 15, -66, 30, 12, 5)
        fill_stroke(c, WHITE, OUTLINE, W(0.8))
    c.new_path()
    c.move_to(x - 15, -4)
    c.curve_to(x - 17, -16, x - 10, -20, x, -20)
    c.curve_to(x + 10, -20, x + 17, -16, x + 15, -4)
    c.curve_to(x + 19, 6, x + 12, 12, x, 12)
    c.curve_to(x - 12, 12, x - 19, 6, x - 15, -4)
    c.close_path()
    if kind == "glass":
        fill_stroke(c, linear(x - 15, -20, x + 15, 12, alpha(WHITE, 0.95), alpha(SKY, 0.85)), OUTLINE, W())
        sparkle(c, x + 6, -8, 6, WHITE)
    else:
        fill_stroke(c, paint, OUTLINE, W())
    # the opening over the foot
    if kind not in ("boot", "sneaker"):
        ellipse(c, x, -14, 9, 5)
        fill_stroke(c, SKIN, OUTLINE, W(0.6))
    if kind == "maryjane":
        c.move_to(x - 12, -15)
        c.line_to(x + 12, -15)
        stroke(c, darker(col, 0.35), W(1.8))
        circle(c, x + 9, -15, 2.2)
        fill_stroke(c, YELLOW, OUTLINE, W(0.4))
    elif kind == "sneaker":
        rounded_rect(c, x - 17, 4, 34, 9, 4)
        fill_stroke(c, WHITE, OUTLINE, W(0.7))
        for k in range(3):
            c.move_to(x - 6, -16 + k * 5)
            c.line_to(x + 6, -16 + k * 5)
            stroke(c, WHITE, W(1.1))
    elif kind == "bow":
        bow(c, x, -12, 7, PINK)
    elif kind == "sandal":
        for k in range(2):
            c.move_to(x - 13, -12 + k * 8)
            c.line_to(x + 13, -12 + k * 8)
            stroke(c, darker(ORANGE, 0.3), W(1.5))
        flower(c, x, -14, 6, WHITE, YELLOW)
    elif kind == "ballet":
        for k in range(3):
            c.move_to(x - 7, -18 - k * 12)
            c.line_to(x + 7, -26 - k * 12)
            c.move_to(x + 7, -18 - k * 12)
            c.line_to(x - 7, -26 - k * 12)
            stroke(c, PINK, W(1.4))
        bow(c, x, -16, 5, PINK)
    elif kind == "glitter":
        rnd = random.Random(int(x) + 40)
        for _ in range(7):
            circle(c, x + rnd.uniform(-11, 11), rnd.uniform(-4, 8), 1.5)
            c.set_source_rgba(1, 1, 1, 0.95)
            c.fill()
    elif kind == "gem":
        polygon(c, [(x, -6), (x + 6, 0), (x, 6), (x - 6, 0)])
        fill_stroke(c, PINK, OUTLINE, W(0.6))
    elif kind == "flat":
        circle(c, x, -2, 3.4)
        fill_stroke(c, WHITE, OUTLINE, W(0.5))
    gloss(c, x - 6, 2, 4, 2, 0.55, 0)


def draw_shoes(c, n):
    for s in (-1, 1):
        draw_shoe(c, n, s * BODY["leg_dx"])


BRACELET = {1: (GOLD, "bangle"), 2: (PINK, "beads"), 3: (GOLD, "gold"), 4: (SKY, "gems"), 5: (PEARL, "pearls"),
            6: (YELLOW, "star"), 7: (MINT, "flower"), 8: (LILAC, "beads"), 9: (CORAL, "hearts"),
            10: (None, "rainbow")}


def draw_bracelet(c, n):
    """A bracelet round a wrist of half width 20 centred on (0, 0), seen from the front."""
    col, kind = BRACELET[n]
    rw, rh = 24, 9
    if kind in ("bangle", "gold"):
        ellipse(c, 0, 0, rw, rh)
        c.set_line_width(W(3.2 if kind == "gold" else 2.4))
        set_paint(c, OUTLINE)
        c.stroke_preserve()
        c.set_line_width(W(2.0 if kind == "gold" else 1.4))
        set_paint(c, GOLD)
        c.stroke()
        if kind == "gold":
            circle(c, 0, rh, 6)
            fill_stroke(c, PINK, OUTLINE, W(0.5))
        return
    cnt = 9
    for i in range(cnt):
        a = math.pi * (0.05 + 0.9 * i / (cnt - 1.0))   # front half of the ring
        x, y = -rw * math.cos(a), rh * math.sin(a)
        bc = col
        if kind == "rainbow":
            bc = [PINK, ORANGE, YELLOW, MINT, SKY, LILAC][i % 6]
        if kind == "hearts":
            heart(c, x, y, 6.5)
        elif kind == "gems" and i % 2 == 0:
            polygon(c, [(x, y - 7), (x + 6, y), (x, y + 7), (x - 6, y)])
        else:
            circle(c, x, y, 5.5)
        fill_stroke(c, radial(x - 1.5, y - 2, 8, WHITE, bc if bc else PINK), OUTLINE, W(0.5))
    if kind == "star":
        star(c, 0, rh + 14, 10, 4.5)
        fill_stroke(c, YELLOW, OUTLINE, W(0.6))
    if kind == "flower":
        flower(c, 0, rh + 6, 9, PINK, YELLOW)


# ------------------------------------------------------------------ product icons for thumbnails

def icon_pencil(c, col, size=100):
    """An eyeliner pencil drawn diagonally in a size x size box at the origin."""
    c.save()
    c.translate(size * 0.5, size * 0.5)
    c.rotate(-math.pi / 4)
    L, R = size * 0.48, size * 0.09
    rounded_rect(c, -L, -R, L * 1.5, 2 * R, R * 0.5)
    fill_stroke(c, linear(0, -R, 0, R, lighter(col, 0.4), col, darker(col, 0.2)), OUTLINE, W())
    polygon(c, [(L * 0.5, -R), (L, 0), (L * 0.5, R)])
    fill_stroke(c, CREAM, OUTLINE, W())
    polygon(c, [(L * 0.82, -R * 0.36), (L, 0), (L * 0.82, R * 0.36)])
    fill_stroke(c, darker(col, 0.2), None, 0)
    rounded_rect(c, -L - 2, -R - 1, 12, 2 * R + 2, 3)
    fill_stroke(c, GOLD, OUTLINE, W(0.8))
    c.restore()


def icon_lipstick(c, col, size=100, heart_tip=False):
    w = size * 0.34
    x = size / 2.0 - w / 2
    rounded_rect(c, x - 3, size * 0.58, w + 6, size * 0.38, 6)
    fill_stroke(c, linear(x, 0, x + w, 0, lighter(GOLD, 0.5), GOLD, darker(GOLD, 0.2)), OUTLINE, W())
    rounded_rect(c, x + 3, size * 0.44, w - 6, size * 0.16, 3)
    fill_stroke(c, linear(x, 0, x + w, 0, WHITE, SILVER), OUTLINE, W())
    c.new_path()
    c.move_to(x + 7, size * 0.45)
    c.line_to(x + 7, size * 0.2)
    c.curve_to(x + 9, size * 0.08, x + w - 9, size * 0.02, x + w - 7, size * 0.06)
    c.line_to(x + w - 7, size * 0.45)
    c.close_path()
    fill_stroke(c, linear(x, 0, x + w, 0, lighter(col, 0.4), col, darker(col, 0.2)), OUTLINE, W())
    gloss(c, x + 12, size * 0.25, 3, 8, 0.6, 0)


def icon_compact(c, colours, size=100, shape="round", brush=False, sparkly=False):
    cx = cy = size / 2.0
    r = size * 0.4
    circle(c, cx, cy, r)
    fill_stroke(c, linear(0, cy - r, 0, cy + r, WHITE, mix(PINK, WHITE, 0.6)), OUTLINE, W())
    k = len(colours)
    for i, col in enumerate(colours):
        if k == 1:
            px, py, pr = cx, cy, r * 0.72
        else:
            a = 2 * math.pi * i / k - math.pi / 2
            px, py, pr = cx + r * 0.42 * math.cos(a), cy + r * 0.42 * math.sin(a), r * 0.36
        if shape == "heart":
            heart(c, px, py, pr * 0.9)
        elif shape == "star":
            star(c, px, py, pr, pr * 0.5)
        else:
            circle(c, px, py, pr)
        fill_stroke(c, radial(px - pr * 0.3, py - pr * 0.3, pr * 1.3, lighter(col, 0.45), col), OUTLINE, W(0.8))
    gloss(c, cx - r * 0.4, cy - r * 0.5, r * 0.2, r * 0.1, 0.8)
    if sparkly:
        for dx, dy, rr in ((-0.3, 0.2, 0.16), (0.25, -0.25, 0.12), (0.3, 0.3, 0.1)):
            sparkle(c, cx + dx * r, cy + dy * r, rr * r, WHITE)
    if brush:
        c.save()
        c.translate(cx + r * 0.75, cy + r * 0.7)
        c.rotate(-0.7)
        rounded_rect(c, -5, -2, 10, size * 0.3, 4)
        fill_stroke(c, HAIR_LIGHT, OUTLINE, W(0.8))
        ellipse(c, 0, -8, 10, 14)
        fill_stroke(c, CREAM, OUTLINE, W(0.8))
        c.restore()


def icon_eye(c, lens=1, lashes=None):
    """One open eye (head units, centred on the origin): white, iris and the given lashes."""
    ellipse(c, 0, 0, EYE_RX, EYE_RY)
    fill_stroke(c, WHITE, OUTLINE, W())
    c.save()
    ellipse(c, 0, 0, EYE_RX, EYE_RY)
    c.clip()
    c.translate(0, 4)
    draw_eyeball(c, lens, 34)
    c.restore()
    if lashes is not None:
        draw_lashes(c, lashes, eyes=((0.001, 0.0),))


def icon_mascara(c, size=100):
    c.save()
    c.translate(size * 0.5, size * 0.5)
    c.rotate(-math.pi / 5)
    rounded_rect(c, -size * 0.12, -size * 0.05, size * 0.24, size * 0.48, 8)
    fill_stroke(c, linear(-size * 0.12, 0, size * 0.12, 0, lighter(PINK, 0.5), PINK, BERRY), OUTLINE, W())
    rounded_rect(c, -size * 0.04, -size * 0.42, size * 0.08, size * 0.4, 3)
    fill_stroke(c, SILVER, OUTLINE, W(0.8))
    ellipse(c, 0, -size * 0.38, size * 0.07, size * 0.14)
    fill_stroke(c, INK, OUTLINE, W(0.8))
    for k in range(6):
        y = -size * 0.48 + k * size * 0.04
        c.move_to(-size * 0.1, y)
        c.line_to(size * 0.1, y)
        stroke(c, INK, W(0.7))
    c.restore()


# ------------------------------------------------------------------ thumbnails

MU_CARD = (mix(WHITE, PINK, 0.12), mix(WHITE, PINK, 0.35))
DU_CARD = (mix(WHITE, LILAC, 0.12), mix(WHITE, LILAC, 0.38))


def thumb_card(c, w, h, colours, ring=None):
    """Rounded card filling a w x h thumbnail, with a soft shadow."""
    m = max(2.0, min(w, h) * 0.04)
    r = min(w, h) * 0.22
    shadow(c, lambda cc: rounded_rect(cc, m, m, w - 2 * m, h - 2 * m - 2, r), dy=2, spread=2)
    rounded_rect(c, m, m, w - 2 * m, h - 2 * m - 2, r)
    fill_stroke(c, linear(0, 0, 0, h, colours[0], colours[1]), OUTLINE, max(2.0, OW))
    rounded_rect(c, m + w * 0.08, m + h * 0.05, w - 2 * m - w * 0.16, h * 0.18, r * 0.5)
    c.set_source_rgba(1, 1, 1, 0.5)
    c.fill()
    if ring is not None:
        rounded_rect(c, m + 4, m + 4, w - 2 * m - 8, h - 2 * m - 10, r * 0.8)
        stroke(c, alpha(ring, 0.8), 2.5)


def make_thumb(out_dir, name, w, h, card, draw, why, inner=0.8):
    """A thumbnail: card plus a drawing made by draw(c, box) in the inner box (x, y, w, h)."""
    global OW
    cv = Canvas(w, h)
    c = cv.ctx
    OW = max(2.0, w / 45.0)
    thumb_card(c, w, h, card)
    bw, bh = w * inner, (h - 4) * inner
    c.save()
    draw(c, ((w - bw) / 2.0, (h - 4 - bh) / 2.0, bw, bh))
    c.restore()
    return cv.save(out_dir, name, why)


def fitted(bbox, fn, px_outline=2.6):
    """A thumbnail drawing: fit the frame drawing fn into the box. bbox None: use the drawing's ink."""
    def draw(c, box):
        global OW
        ext = bbox
        if ext is None:
            ext = measure(fn, 3.0)
            guess = min(box[2] / (ext[2] - ext[0]), box[3] / (ext[3] - ext[1]))
            ext = measure(fn, px_outline / guess)
        s = fit_into(c, ext, *box)
        saved = OW
        OW = px_outline / s
        fn(c)
        OW = saved
    return draw


def in_box(fn, size=100.0, px_outline=2.6):
    """A thumbnail drawing for icons drawn in a size x size box at the origin."""
    return fitted((0, 0, size, size), fn, px_outline)


def hair_thumb(n):
    return fitted((-300, -370, 290, 330), lambda c: (draw_mini_face(c), draw_hair(c, n)), 2.2)


def header_thumb(n):
    return fitted(None, lambda c: draw_header(c, n), 2.4)


def earrings_thumb(n):
    def fn(c):
        draw_earring(c, n, -36, 0)
        draw_earring(c, n, 36, 0)
    return fitted(None, fn, 2.4)


def necklace_thumb(n):
    return fitted(None, lambda c: draw_necklace(c, n), 2.2)


def lips_thumb(n):
    def fn(c):
        icon_lipstick(c, LIPS[n][0], 100)
        c.save()
        c.translate(74, 84)
        c.scale(0.3, 0.3)
        draw_lips(c, n, (0, 0))
        c.restore()
    return in_box(fn)


def shadow_thumb(n):
    cols = {10: [PINK, LILAC, SKY], 9: [BERRY, PINK], 6: [GOLD, YELLOW, WHITE]}.get(n, [SHADOW_COL[n]])
    return in_box(lambda c: icon_compact(c, cols, 100, sparkly=n in (6, 9, 10)))


def blush_thumb(n):
    col, kind = BLUSH[n]
    shape = {"heart": "heart", "star": "star"}.get(kind, "round")
    cols = {"freckles": [ORANGE, PEACH], "sparkle": [PINK, WHITE, PINK]}.get(kind, [col])
    return in_box(lambda c: icon_compact(c, cols, 100, shape, brush=True))


def liner_thumb(n):
    col = LINER[n][0]

    def fn(c):
        icon_pencil(c, col, 100)
        c.new_path()          # a winged stroke sample
        c.move_to(8, 88)
        c.curve_to(24, 80, 40, 80, 52, 84)
        c.line_to(64, 72)
        c.line_to(50, 92)
        c.curve_to(36, 90, 22, 92, 8, 88)
        set_paint(c, col)
        c.fill()
    return in_box(fn)


def lash_thumb(n):
    return fitted(None, lambda c: icon_eye(c, 1, n), 2.4)


def lens_thumb(n):
    def fn(c):
        circle(c, 0, 0, 44)
        fill_stroke(c, radial(-10, -10, 60, WHITE, mix(WHITE, SKY, 0.25)), OUTLINE, W())
        draw_eyeball(c, n, 34)
    return fitted((-46, -46, 46, 46), fn, 2.4)


def dress_thumb(n):
    return fitted(None, lambda c: draw_dress(c, n), 2.0)


def skirt_thumb(n):
    return fitted(None, lambda c: draw_skirt(c, n), 2.0)


def shoes_thumb(n):
    return fitted(None, lambda c: draw_shoes(c, n), 2.2)


def bracelet_thumb(n):
    return fitted(None, lambda c: draw_bracelet_loop(c, n), 1.6)


def draw_bracelet_loop(c, n):
    """Bracelet n laid out as a whole upright loop (for the narrow thumbnails and the button)."""
    col, kind = BRACELET[n]
    rx, ry = 14, 36
    if kind in ("bangle", "gold"):
        ellipse(c, 0, 0, rx, ry)
        c.set_line_width(W(3.4))
        set_paint(c, OUTLINE)
        c.stroke_preserve()
        c.set_line_width(W(2.2))
        set_paint(c, GOLD)
        c.stroke()
        if kind == "gold":
            circle(c, 0, ry, 6)
            fill_stroke(c, PINK, OUTLINE, W(0.6))
        return
    cnt = 14
    for i in range(cnt):
        a = 2 * math.pi * i / cnt
        x, y = rx * math.cos(a), ry * math.sin(a)
        bc = col if kind != "rainbow" else [PINK, ORANGE, YELLOW, MINT, SKY, LILAC][i % 6]
        if kind == "hearts":
            heart(c, x, y, 5.5)
        elif kind == "gems" and i % 2 == 0:
            polygon(c, [(x, y - 6), (x + 5, y), (x, y + 6), (x - 5, y)])
        else:
            circle(c, x, y, 5)
        fill_stroke(c, radial(x - 1.5, y - 2, 7, WHITE, bc), OUTLINE, W(0.5))
    if kind == "star":
        star(c, 0, ry + 9, 9, 4)
        fill_stroke(c, YELLOW, OUTLINE, W(0.6))
    if kind == "flower":
        flower(c, 0, ry + 4, 9, PINK, YELLOW)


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


# necklaces: the hollow of the throat in body-local pixels (y up) and the size of the neck frame there
MU_NECK_HOLLOW = (341, 450)     # (376, 382) in the layer: the neck runs from the shoulders (322) to the chin (398)
MU_NECK_SCALE = 1.05
DU_NECK_HOLLOW = (125, 694)     # (377, 824) in the layer, under the chin at 832
DU_NECK_SCALE = 0.32


# The make-up top: a white robe with pink lapels (the one she wears in the spa), drawn in the pixels of
# "MakeUp_Body.png" (700 x 520 at (385, 192)) with y down from its top edge: the neck runs down x 278-405
# to the shoulders at y 130-150, the left shoulder curves out to x 42 at y 205, the right one slopes to
# x 640 at y 210.
MU_BODY_TOP = (0, 520)


def draw_mu_cloth(c):
    c.new_path()
    c.move_to(30, 520)
    c.line_to(34, 205)
    c.curve_to(40, 160, 110, 140, 180, 138)
    c.curve_to(230, 136, 262, 128, 274, 116)
    c.line_to(341, 262)
    c.line_to(410, 116)
    c.curve_to(430, 134, 480, 138, 522, 142)
    c.curve_to(570, 156, 630, 180, 650, 205)
    c.line_to(660, 520)
    c.close_path()
    fill_stroke(c, linear(0, 110, 0, 520, WHITE, mix(WHITE, LILAC, 0.18)), OUTLINE, W())
    # the pink lapels, crossing into a V under the neck
    for s in (-1, 1):
        x0 = 341 + s * 70
        c.new_path()
        c.move_to(x0, 114)
        c.line_to(341 + s * 2, 270)
        c.line_to(341 + s * 36, 330)
        c.line_to(x0 + s * 34, 126)
        c.close_path()
        fill_stroke(c, grad_v(110, 330, PINK, 0.3, 0.1), OUTLINE, W())
    # soft folds
    for x0, x1 in ((150, 170), (540, 520)):
        c.move_to(x0, 230)
        c.curve_to(x0 + 6, 300, x1 - 6, 380, x1, 470)
        stroke(c, alpha(LILAC, 0.6), W(1.2))
    heart(c, 480, 250, 16)
    fill_stroke(c, PINK, OUTLINE, W(0.8))



# ------------------------------------------------------------------ buttons, panels, backgrounds

def category_button(out_dir, name, w, h, col, icon, why):
    global OW
    cv = Canvas(w, h)
    c = cv.ctx
    OW = 3.0 if w > 120 else 2.5
    m = 4
    shadow(c, lambda cc: rounded_rect(cc, m, m, w - 2 * m, h - 2 * m - 3, min(w, h) * 0.3), dy=3)
    rounded_rect(c, m, m, w - 2 * m, h - 2 * m - 3, min(w, h) * 0.3)
    fill_stroke(c, linear(0, 0, 0, h, lighter(col, 0.55), lighter(col, 0.15), col), OUTLINE, OW)
    rounded_rect(c, m + w * 0.1, m + h * 0.06, w * 0.8 - 2 * m, h * 0.22, min(w, h) * 0.12)
    c.set_source_rgba(1, 1, 1, 0.45)
    c.fill()
    bw, bh = w * 0.72, h * 0.72
    c.save()
    icon(c, ((w - bw) / 2.0, (h - bh) / 2.0 - 2, bw, bh))
    c.restore()
    return cv.save(out_dir, name, why)


def round_category_button(out_dir, name, d, col, icon, why):
    global OW
    cv = Canvas(d, d)
    c = cv.ctx
    OW = 3.0
    round_button(c, d / 2.0, d / 2.0 - 2, d / 2.0 - 6, col)
    circle(c, d / 2.0, d / 2.0 - 2, d / 2.0 - 16)
    set_paint(c, alpha(WHITE, 0.75))
    c.fill()
    bw = d * 0.6
    c.save()
    icon(c, ((d - bw) / 2.0, (d - bw) / 2.0 - 2, bw, bw))
    c.restore()
    return cv.save(out_dir, name, why)


def arrow_button(out_dir, name, d, col, direction, why):
    global OW
    cv = Canvas(d, d)
    c = cv.ctx
    OW = 3.0
    r = d / 2.0 - 6
    round_button(c, d / 2.0, d / 2.0 - 2, r, col)
    s = direction
    cx, cy = d / 2.0, d / 2.0 - 2
    polygon(c, [(cx - s * r * 0.45, cy - r * 0.22), (cx + s * r * 0.05, cy - r * 0.22), (cx + s * r * 0.05, cy - r * 0.5),
                (cx + s * r * 0.55, cy), (cx + s * r * 0.05, cy + r * 0.5), (cx + s * r * 0.05, cy + r * 0.22),
                (cx - s * r * 0.45, cy + r * 0.22)])
    fill_stroke(c, WHITE, OUTLINE, 3.0)
    return cv.save(out_dir, name, why)


def comb_icon(c, box):
    x, y, w, h = box
    c.save()
    c.translate(x + w / 2, y + h / 2)
    c.rotate(-0.35)
    bw, bh = w * 0.85, h * 0.22
    rounded_rect(c, -bw / 2, -bh, bw, bh, bh * 0.4)
    fill_stroke(c, linear(0, -bh, 0, 0, lighter(PINK, 0.5), PINK), OUTLINE, 3.0)
    for i in range(13):
        tx = -bw / 2 + 8 + i * (bw - 16) / 12.0
        rounded_rect(c, tx - 2.5, -3, 5, h * 0.32, 2.5)
        fill_stroke(c, PINK, OUTLINE, 1.6)
    gloss(c, -bw * 0.25, -bh * 0.65, bw * 0.18, 3, 0.7, 0)
    c.restore()


def lensbox_icon(c, box):
    x, y, w, h = box
    rounded_rect(c, x + w * 0.06, y + h * 0.25, w * 0.88, h * 0.5, h * 0.2)
    fill_stroke(c, linear(0, y, 0, y + h, WHITE, mix(SKY, WHITE, 0.5)), OUTLINE, 2.5)
    for i, col in enumerate((SKY, PINK)):
        cx = x + w * (0.29 + 0.42 * i)
        circle(c, cx, y + h * 0.5, h * 0.2)
        fill_stroke(c, WHITE, OUTLINE, 2.5)
        c.save()
        c.translate(cx, y + h * 0.5)
        global OW
        saved = OW
        OW = 1.4 / (h * 0.15 / 34.0)
        c.scale(h * 0.15 / 34.0, h * 0.15 / 34.0)
        draw_eyeball(c, 2 if i == 0 else 5, 34)
        OW = saved
        c.restore()


def tiara_icon(c, box):
    fitted((-200, -445, 190, -240), lambda cc: draw_header(cc, 2), 2.4)(c, box)


def blusher_icon(c, box):
    in_box(lambda cc: icon_compact(cc, [PINK], 100, brush=True), px_outline=2.4)(c, box)


def eyeshadow_icon(c, box):
    in_box(lambda cc: icon_compact(cc, [PINK, LILAC, SKY, MINT], 100), px_outline=2.4)(c, box)


def liner_icon(c, box):
    in_box(lambda cc: icon_pencil(cc, INK, 100), px_outline=2.4)(c, box)


def mascara_icon(c, box):
    in_box(lambda cc: icon_mascara(cc, 100), px_outline=2.4)(c, box)


def lipstick_icon(c, box):
    in_box(lambda cc: icon_lipstick(cc, PINK, 100), px_outline=2.4)(c, box)


def earring_icon(c, box):
    def fn(cc):
        draw_earring(cc, 2, -30, 0)
        draw_earring(cc, 2, 30, 0)
    fitted((-70, -15, 70, 70), fn, 2.4)(c, box)


def necklace_icon(c, box):
    fitted((-NECK_HALF - 16, -40, NECK_HALF + 16, 110), lambda cc: draw_necklace(cc, 2), 2.4)(c, box)


def hair_icon(c, box):
    hair_thumb(6)(c, box)


def dress_icon(c, box):
    fitted(None, lambda cc: draw_dress(cc, 5), 2.2)(c, box)


def bracelet_icon(c, box):
    fitted(None, lambda cc: draw_bracelet(cc, 4), 2.0)(c, box)


def skirt_icon(c, box):
    fitted((-140, -20, 140, 280), lambda cc: draw_skirt(cc, 2), 2.2)(c, box)


def shoes_icon(c, box):
    fitted(None, lambda cc: draw_shoes(cc, 5), 2.4)(c, box)


def draw_panel(out_dir, name, w, h, why):
    """The make-up table drawer under the category strip, with swipe arrows at both ends."""
    global OW
    cv = Canvas(w, h)
    c = cv.ctx
    OW = 3.0
    wood = mix(PINK, WHITE, 0.45)
    rounded_rect(c, 4, 10, w - 8, h - 14, 36)
    fill_stroke(c, linear(0, 0, 0, h, lighter(wood, 0.4), wood, darker(wood, 0.12)), OUTLINE, 3.5)
    rounded_rect(c, 26, 30, w - 52, h - 56, 26)
    fill_stroke(c, linear(0, 30, 0, h - 26, mix(WHITE, PINK, 0.08), mix(WHITE, LILAC, 0.25)), OUTLINE, 2.5)
    # scallops along the top edge
    for i in range(14):
        x = 40 + i * (w - 80) / 13.0
        circle(c, x, 14, 9)
        fill_stroke(c, PINK, OUTLINE, 2.0)
    for s, x in ((-1, 100), (1, w - 100)):
        cy = h * 0.55
        polygon(c, [(x - s * 12, cy - 26), (x + s * 12, cy), (x - s * 12, cy + 26)])
        fill_stroke(c, PINK, OUTLINE, 2.5)
    for x in (170, w - 170):
        heart(c, x, h * 0.55, 12)
        fill_stroke(c, lighter(PINK, 0.3), OUTLINE, 2.0)
    return cv.save(out_dir, name, why)


def draw_side_panel(out_dir, name, w, h, col, why):
    global OW
    cv = Canvas(w, h)
    c = cv.ctx
    OW = 3.0
    rounded_rect(c, 4, 4, w + 40, h - 8, 40)
    fill_stroke(c, linear(0, 0, w, 0, lighter(col, 0.35), col), OUTLINE, 3.5)
    rounded_rect(c, 16, 22, w + 40, h - 44, 30)
    fill_stroke(c, linear(0, 0, 0, h, mix(WHITE, col, 0.1), mix(WHITE, col, 0.3)), OUTLINE, 2.5)
    for i in range(0, h - 60, 56):
        heart(c, 10, 40 + i, 4)
        c.set_source_rgba(1, 1, 1, 0.9)
        c.fill()
    return cv.save(out_dir, name, why)


def draw_room(out_dir, name, w, h, wall, accent, why, wardrobe=False):
    """A room background; drawn for a 1.25 vertical stretch (circles are drawn squashed)."""
    global OW
    cv = Canvas(w, h)
    c = cv.ctx
    OW = 3.0
    k = 1 / 1.25       # y factor that makes circles look round under the 1.25 stretch (the 1.1 across is the canvas narrowing's)
    c.rectangle(0, 0, w, h)
    set_paint(c, linear(0, 0, 0, h, lighter(wall, 0.55), lighter(wall, 0.3)))
    c.fill()
    for x in range(0, w + 1, 64):       # stripes
        c.rectangle(x, 0, 30, h)
        c.set_source_rgba(1, 1, 1, 0.25)
        c.fill()
    # floor
    fy = h * 0.78
    c.rectangle(0, fy, w, h - fy)
    set_paint(c, linear(0, fy, 0, h, lighter(accent, 0.35), accent))
    c.fill()
    c.move_to(0, fy)
    c.line_to(w, fy)
    stroke(c, OUTLINE, 3)
    if not wardrobe:
        # a big mirror with bulbs behind the princess
        cx, cy, rx = w / 2.0, h * 0.34, 300
        ry = rx * k * 1.05
        ellipse(c, cx, cy, rx + 26, ry + 26 * k)
        fill_stroke(c, grad_v(cy - ry, cy + ry, GOLD, 0.5, 0.2), OUTLINE, 3.5)
        ellipse(c, cx, cy, rx, ry)
        fill_stroke(c, linear(cx - rx, cy - ry, cx + rx, cy + ry, mix(WHITE, SKY, 0.35), mix(WHITE, SKY, 0.6)),
                    OUTLINE, 3)
        for i in range(14):
            a = math.pi * 2 * i / 14.0
            bx, by = cx + (rx + 14) * math.cos(a), cy + (ry + 14 * k) * math.sin(a)
            ellipse(c, bx, by, 13, 13 * k)
            fill_stroke(c, radial(bx, by, 16, WHITE, YELLOW), OUTLINE, 2)
        for dx, dy in ((-180, -120), (-150, -80)):
            c.move_to(cx + dx, cy + dy)
            c.line_to(cx + dx + 70, cy + dy - 60)
            stroke(c, alpha(WHITE, 0.7), 10)
        # shelves with bottles at the sides
        for sx in (20, w - 150):
            for j, sy in enumerate((h * 0.2, h * 0.45)):
                rounded_rect(c, sx, sy, 130, 14, 6)
                fill_stroke(c, mix(PINK, WHITE, 0.3), OUTLINE, 2.5)
                for b in range(3):
                    bx = sx + 22 + b * 42
                    colb = [LILAC, MINT, PINK, SKY, YELLOW, CORAL][(b + j * 3 + (sx > 100)) % 6]
                    rounded_rect(c, bx - 13, sy - 46, 26, 46, 8)
                    fill_stroke(c, grad_v(sy - 46, sy, colb), OUTLINE, 2.2)
                    rounded_rect(c, bx - 6, sy - 58, 12, 14, 3)
                    fill_stroke(c, WHITE, OUTLINE, 2)
    else:
        # wardrobe doors at both sides, a window with curtains in the middle
        cx = w / 2.0
        rounded_rect(c, cx - 150, 90, 300, 260, 20)
        fill_stroke(c, linear(0, 90, 0, 350, mix(SKY, WHITE, 0.3), mix(SKY, WHITE, 0.7)), OUTLINE, 3.5)
        c.move_to(cx, 90)
        c.line_to(cx, 350)
        c.move_to(cx - 150, 220)
        c.line_to(cx + 150, 220)
        stroke(c, OUTLINE, 3)
        for s in (-1, 1):
            c.new_path()
            c.move_to(cx + s * 170, 70)
            c.curve_to(cx + s * 110, 180, cx + s * 160, 300, cx + s * 120, 380)
            c.line_to(cx + s * 190, 380)
            c.line_to(cx + s * 190, 70)
            c.close_path()
            fill_stroke(c, grad_v(70, 380, PINK), OUTLINE, 3)
        ellipse(c, cx - 60, 150, 40, 22)
        c.set_source_rgba(1, 1, 1, 0.95)
        c.fill()
        for x0 in (0, w - 170):
            rounded_rect(c, x0 - 10, 40, 180, fy - 20, 18)
            fill_stroke(c, grad_v(40, fy, mix(LILAC, WHITE, 0.3), 0.3, 0.1), OUTLINE, 3.5)
            c.move_to(x0 + 80, 60)
            c.line_to(x0 + 80, fy - 10)
            stroke(c, OUTLINE, 2.5)
            for hx in (x0 + 64, x0 + 96):
                ellipse(c, hx, fy * 0.55, 6, 14 * k)
                fill_stroke(c, GOLD, OUTLINE, 2)
            heart(c, x0 + 80, 110, 22)
            fill_stroke(c, PINK, OUTLINE, 2.5)
    # rug
    ellipse(c, w / 2.0, h * 0.9, 300, 50)
    fill_stroke(c, alpha(lighter(PINK, 0.3), 0.9), OUTLINE, 2.5)
    return cv.save(out_dir, name, why)


# ------------------------------------------------------------------ the catalogue of files

def mu_thumb_size(scale):
    """Raw thumbnail size so that, at the column's scale, a thumbnail is 80 x 96 on screen."""
    return int(round(80 / scale)), int(round(96 / scale))


def generate(out_dir):
    rows = []
    add = rows.append
    # ---------------- make-up level: scene pictures
    add(draw_room(out_dir, "MakeUp_I-pad.png", 768, 820, PINK, LILAC,
                  "make-up room background; shown 1 x 1.25 so 768 x 820 covers the 768 x 1024 window"))
    add(draw_panel(out_dir, "Panel.png", 780, 262,
                   "drawer under the category strip at (370, 138): covers y 7-269 behind the buttons at y 200"))
    add(draw_side_panel(out_dir, "Side-panel.png", 170, 720, PINK,
                        "backdrop at (700, 600): x 615-785, y 240-960 frames the 120 x 670 column at (650-655, 260)"))

    add(arrow_button(out_dir, "next.png", 100, MINT, 1,
                     "next button at (94, 817), shown 1.1 x 1: the size of the menu button above it"))
    add(arrow_button(out_dir, "previous.png", 100, SKY, -1,
                     "previous button at (224, 937) beside the menu button; also the level selection home button"))
    # category buttons (shown 170 x 140 at their scale, centred at (420, 200) on each page)
    buttons = [
        ("Comb.png", 1.0, PINK, comb_icon), ("Eye-Box.png", 1.5, SKY, lensbox_icon),
        ("MakeUp_Panel2_EyeLiner.png", 1.0, LILAC, liner_icon),
        ("MakeUp_Panel2_EyeLash.png", 1.0, MINT, mascara_icon),
        ("MakeUp_Panel2_EyeShadow.png", 1.0, YELLOW, eyeshadow_icon),
        ("MakeUp_Panel2_LipStick.png", 1.0, CORAL, lipstick_icon),
        ("MakeUp_Panel2_Blusher.png", 1.0, PEACH, blusher_icon),
        ("Ear-ring-Button.png", 1.2, LILAC, earring_icon),
        ("MakeUp_Panel2_Neckless.png", 1.0, SKY, necklace_icon),
        ("Tiara-Button.png", 1.5, PINK, tiara_icon),
    ]
    for name, sc, col, icon in buttons:
        w, h = int(round(170 / sc)), int(round(140 / sc))
        add(category_button(out_dir, name, w, h, col, icon,
                            f"category button at scale {sc:g}: 170 x 140 on screen at (420, 200), y 130-270, "
                            f"inside the strip's touch band (10-275) and on the drawer"))

    # thumbnails: 80 wide on screen so they fit the 120-wide column left of centre (x 40 +- 40)
    mu_thumbs = [
        ("MakeUp_Panel_Hair_%d.png", range(3, 11), 1 / 1.3, hair_thumb),
        ("MakeUp_Panel_EyeButton_%d.png", range(2, 11), 1 / 1.3, lens_thumb),
        ("MakeUp_Panel_EyeLiner_%d.png", range(2, 11), 1 / 1.3, liner_thumb),
        ("MakeUp_Panel_EyeLash_%d.png", range(2, 10), 1 / 1.5, lash_thumb),
        ("MakeUp_Panel_EyeShadow_%d.png", range(2, 11), 1 / 1.3, shadow_thumb),
        ("MakeUp_Panel_Lips_%d.png", range(2, 11), 1.0, lips_thumb),
        ("MakeUp_Panel_Blusher_%d.png", range(2, 11), 1 / 1.3, blush_thumb),
        ("MakeUp_Panel_EarRings_%d.png", range(2, 11), 1.0, earrings_thumb),
        ("MakeUp_Panel_Neckless_%d.png", range(2, 11), 1.0, necklace_thumb),
        ("MakeUp_Panel_HeadOver_%d.png", range(2, 11), 1.0, header_thumb),
    ]
    for pattern, numbers, sc, fn in mu_thumbs:
        w, h = int(round(80 / sc)), int(round(96 / sc))
        note = ""
        if "EyeButton" in pattern:   # tapped lens thumbnails grow to 0.885: 80 wide then
            w, h, note = 90, 108, ", 80 x 96 once tapped (scale 0.885)"
        for n in numbers:
            add(make_thumb(out_dir, pattern % n, w, h, MU_CARD, fn(n),
                           f"thumbnail at scale {sc:.3g}: {w * sc:.0f} x {h * sc:.0f} on screen{note}, centred at "
                           f"x 40 of the 120-wide column, 140-160 apart", inner=0.92 if "HeadOver" in pattern else 0.8))

    # worn make-up pictures
    for n in range(2, 11):
        add(worn(out_dir, f"MakeUp_Hair_{n}.png", MU_E_LAYER, MU_HAIR_AT, HEAD_MU, lambda c, n=n: draw_hair(c, n),
                 f"hair style {n} ({HAIR_STYLES[n][2]}) at (380, 592): x 60-700, y 152-1032, every style the "
                 f"same size; covers the head top, leaves face and ears free", 3.0, size=MU_HAIR_SIZE))
    for n in range(1, 11):
        add(worn(out_dir, f"MakeUp_Header_{n}.png", MU_E_LAYER, MU_HEADER_AT, HEAD_MU,
                 lambda c, n=n: draw_header(c, n),
                 f"head ornament {n} ({HEADER[n]}); centred at (324, 874), drawn on the hair top (y 950-1020)", 3.0))
    for n in range(1, 11):
        add(face_item(out_dir, f"MakeUp_EyeShadow_{n}.png", "mu", "shadow", lambda c, n=n: draw_shadow(c, n),
                      f"eye shadow {n} on both upper lids; centred at (230, 280) in the face, on the eyes"))
        add(face_item(out_dir, f"MakeUp_EyeLiner_{n}.png", "mu", "liner", lambda c, n=n: draw_liner(c, n),
                      f"eyeliner {n} along both upper lids; centred at (225, 280) in the face"))
        at = head_anchor_in_frame("mu", MU_FACE_ANCHOR["lips"])
        add(face_item(out_dir, f"MakeUp_Lips_{n}.png", "mu", "lips", lambda c, n=n, at=at: draw_lips(c, n, at),
                      f"lips {n} ({LIPS[n][1]}); centred on the mouth at (222, 110) in the face"))
        add(face_item(out_dir, f"MakeUp_Blush_{n}.png", "mu", "blush", lambda c, n=n: draw_blush(c, n),
                      f"blush {n} ({BLUSH[n][1]}) on both cheeks; centred at (220, 120) in the face"))
        add(face_item(out_dir, f"MakeUp_EarRings_{n}.png", "mu", "earrings", lambda c, n=n: draw_earrings(c, n),
                      f"earrings {n} ({EARRING[n]}) from both ear lobes; centred at (255, 110) in the face"))
    for n in range(1, 10):
        add(face_item(out_dir, f"MakeUp_EyeLash_{n}.png", "mu", "lash", lambda c, n=n: draw_lashes(c, n),
                      f"eyelashes {n} on both upper lids; centred at (230, 284) in the face"))
    for n in range(2, 11):
        add(eyeball_picture(out_dir, f"Char_Eyes_{n}.png", MU_EYEBALL, n,
                            f"eye ball with lens {n}; the size of Char_Eyes_1, inside the 130 x 100 eye white with "
                            f"room to glance 10 units"))
    add(worn(out_dir, "MakeUp_Cloth.png", MU_BODY_TOP, (360, 262), 1.0, draw_mu_cloth,
             "the fixed top: a white robe with pink lapels over the shoulders of the body, centred at (360, 262) "
             "on it", 3.0))
    for n in range(1, 11):
        add(worn(out_dir, f"MakeUp_Neckless_{n}.png", MU_NECK_HOLLOW, MU_NECK_AT, MU_NECK_SCALE,
                 lambda c, n=n: draw_necklace(c, n),
                 f"necklace {n} ({NECKLACE[n]}); centred at (355, 310) on the body, hangs from the neck under "
                 f"the chin (y 400) to about y 300, above the drawer", 3.0))

    # ---------------- dress-up level: scene pictures
    add(draw_room(out_dir, "I-pad.png", 768, 820, LILAC, PINK,
                  "dress-up room background; shown 1 x 1.25 so 768 x 820 covers the window", wardrobe=True))
    add(draw_side_panel(out_dir, "DressUp_Panel.png", 170, 780, LILAC,
                        "backdrop at (685, 555): x 600-770, y 165-945 frames the 120 x 745 column at (650, 180)"))
    du_buttons = [
        ("10_0005_Hair-Button.png", PINK, hair_icon), ("10_0004_Neck-less-Button.png", SKY, necklace_icon),
        ("10_0003_Dress-Button.png", YELLOW, dress_icon), ("10_0002_Bracelet-Button.png", MINT, bracelet_icon),
        ("10_0001_Skirt-Button.png", LILAC, skirt_icon), ("10_0000_Shoes-Button.png", CORAL, shoes_icon),
    ]
    for name, col, icon in du_buttons:
        add(round_category_button(out_dir, name, 120, col, icon,
                                  "category button at x 100 in the left column, 130 apart: 120 x 120 leaves a gap"))
    du_thumbs = [
        ("DressUp_Panel_Hair_%d.png", range(3, 11), 1 / 1.3, hair_thumb, (104, 125)),
        ("DressUp_Panel_Neckless_%d.png", range(2, 11), 1.0, necklace_thumb, (80, 96)),
        ("DressUp_Panel_Dress_%d.png", range(2, 11), 1.0, dress_thumb, (80, 100)),
        ("DressUp_Panel_Bracelet_%d.png", range(2, 11), 1.0, bracelet_thumb, (40, 96)),
        ("DressUp_Panel_Skirt_%d.png", range(2, 10), 1 / 1.2, skirt_thumb, (96, 115)),
        ("DressUp_Panel_Shoes_%d.png", range(2, 11), 1 / 1.7, shoes_thumb, (136, 163)),
    ]
    for pattern, numbers, sc, fn, (w, h) in du_thumbs:
        narrow = "Bracelet" in pattern
        for n in numbers:
            add(make_thumb(out_dir, pattern % n, w, h, DU_CARD, fn(n),
                           f"thumbnail at scale {sc:.3g}: {w * sc:.0f} x {h * sc:.0f} on screen, centred at x 40 of "
                           + ("the 60-wide bracelet column (so at most 40 wide)" if narrow else "the 120-wide column")
                           + ", 120-170 apart", inner=0.86 if narrow else 0.8))

    # worn dress-up pictures: head
    for n in range(2, 11):
        add(worn(out_dir, f"DressUp_Hair_{n}.png", DU_E_LAYER, DU_HAIR_AT, HEAD_DU, lambda c, n=n: draw_hair(c, n),
                 f"hair style {n}, the make-up hair {n} at the dress-up head size, at (380, 875); every style "
                 f"the same size, so the head ornament at (60, 220) on it stays on the head", 1.2, size=DU_HAIR_SIZE))
    du_head_at = (DU_HAIR_AT[0] - DU_HAIR_SIZE[0] / 2.0 + DU_HEADOVER_ON_HAIR[0],
                  DU_HAIR_AT[1] - DU_HAIR_SIZE[1] / 2.0 + DU_HEADOVER_ON_HAIR[1])
    for n in range(1, 10):
        design = 10 if n == 1 else n   # the make-up level's ornament 10 shows dress-up picture 1
        add(worn(out_dir, f"DressUp_HeadOver_{n}.png", DU_E_LAYER, du_head_at, HEAD_DU,
                 lambda c, d=design: draw_header(c, d),
                 f"head ornament {design} ({HEADER[design]}) at (60, 220) on the dress-up hair", 1.2))
    for n in range(1, 11):
        add(face_item(out_dir, f"DressUp_EyeShadow_{n}.png", "du", "shadow", lambda c, n=n: draw_shadow(c, n),
                      f"eye shadow {n}, centred at (55, 70) in the dress-up face"))
        add(face_item(out_dir, f"DressUp_EyeLiner_{n}.png", "du", "liner", lambda c, n=n: draw_liner(c, n),
                      f"eyeliner {n}, centred at (55, 70) in the dress-up face"))
        at = head_anchor_in_frame("du", DU_FACE_ANCHOR["lips"])
        add(face_item(out_dir, f"DressUp_Lips_{n}.png", "du", "lips", lambda c, n=n, at=at: draw_lips(c, n, at),
                      f"lips {n} on the mouth at (55, 28) in the dress-up face"))
        add(face_item(out_dir, f"DressUp_Blush_{n}.png", "du", "blush", lambda c, n=n: draw_blush(c, n),
                      f"blush {n}, centred at (54, 30) in the dress-up face"))
        add(face_item(out_dir, f"DressUp_EarRings_{n}.png", "du", "earrings", lambda c, n=n: draw_earrings(c, n),
                      f"earrings {n}, centred at (65, 25) in the dress-up face"))
    for n in range(1, 10):
        add(face_item(out_dir, f"DressUp_EyeLash_{n}.png", "du", "lash", lambda c, n=n: draw_lashes(c, n),
                      f"eyelashes {n}, centred at (55, 70) in the dress-up face"))
    for n in range(2, 11):
        add(eyeball_picture(out_dir, f"DressUp_Eyes_{n}.png", DU_EYEBALL, n,
                            f"eye ball with lens {n}; the size of DressUp_Eyes_1, in the dress-up face"))
    # worn dress-up pictures: body
    for n in range(1, 11):
        add(worn(out_dir, f"DressUp_Neckless_{n}.png", DU_NECK_HOLLOW, DU_NECK_AT, DU_NECK_SCALE,
                 lambda c, n=n: draw_necklace(c, n), f"necklace {n}, centred at (125, 660) on the body, round the "
                 f"neck under the chin", 1.2))
        add(worn(out_dir, f"DressUp_Dress_{n}.png", DU_WAIST, DU_DRESS_AT, 1.0, lambda c, n=n: draw_dress(c, n),
                 f"dress {n} ({DRESS[n][1]}), shoulders to knees; centred at (146, 507) on the body", 2.0))
        add(worn(out_dir, f"DressUp_Shoes_{n}.png", DU_FEET, DU_SHOES_AT, 1.0,
                 lambda c, n=n: draw_shoes(c, n), f"shoes {n} ({SHOES[n][1]}) on both feet at y 150; "
                 f"centred at (125, 160) on the body", 1.6))
        add(worn(out_dir, f"DressUp_Bracelet_{n}.png", DU_BRACELET_AT, DU_BRACELET_AT, DU_BRACELET_SCALE,
                 lambda c, n=n: draw_bracelet(c, n), f"bracelet {n} ({BRACELET[n][1]}) round the wrist at (60, 20) "
                 f"on the hand", 1.2))
    for n in range(1, 10):
        add(worn(out_dir, f"DressUp_Skirt_{n}.png", DU_WAIST, DU_SKIRT_AT, 1.0, lambda c, n=n: draw_skirt(c, n),
                 f"skirt {n}: {SKIRT[n][1]} tights with a {SKIRT[n][3]} petticoat, waist to ankles; centred at "
                 f"(142, 331) on the body", 1.6))
    write_contact_sheets(out_dir, rows)
    write_previews(out_dir)
    return rows


def eyeball_picture(out_dir, name, size, n, why):
    global OW
    cv = Canvas(size, size)
    c = cv.ctx
    r = size / 2.0 - 1
    c.translate(size / 2.0, size / 2.0)
    s = r / 34.0
    c.scale(s, s)
    OW = max(1.0, size / 30.0) / s
    draw_eyeball(c, n, 34)
    return cv.save(out_dir, name, why)


# ------------------------------------------------------------------ contact sheets

def sheet(out_dir, names, path, cell=(140, 170), cols=10, bg=(0.93, 0.93, 0.95), scale_max=1.0):
    cw, ch = cell
    rows_n = (len(names) + cols - 1) // cols
    surf = cairo.ImageSurface(cairo.FORMAT_ARGB32, cw * cols, ch * rows_n)
    c = cairo.Context(surf)
    c.set_source_rgb(*bg)
    c.paint()
    for i, name in enumerate(names):
        x, y = (i % cols) * cw, (i // cols) * ch
        # checker behind each cell so transparency shows
        for yy in range(0, ch - 20, 10):
            for xx in range(0, cw, 10):
                if (xx // 10 + yy // 10) % 2:
                    c.rectangle(x + xx, y + yy, 10, 10)
        c.set_source_rgba(0, 0, 0, 0.04)
        c.fill()
        p = os.path.join(out_dir, name)
        if os.path.exists(p):
            img = cairo.ImageSurface.create_from_png(p)
            iw, ih = img.get_width(), img.get_height()
            s = min((cw - 8) / float(iw), (ch - 28) / float(ih), scale_max)
            c.save()
            c.translate(x + (cw - iw * s) / 2.0, y + 4 + (ch - 28 - ih * s) / 2.0)
            c.scale(s, s)
            c.set_source_surface(img, 0, 0)
            c.paint()
            c.restore()
        c.set_source_rgb(0.2, 0.2, 0.25)
        c.select_font_face("DejaVu Sans", cairo.FONT_SLANT_NORMAL, cairo.FONT_WEIGHT_NORMAL)
        c.set_font_size(9)
        short = name.replace(".png", "")
        ext = c.text_extents(short)
        c.move_to(x + max(2, (cw - ext.x_advance) / 2.0), y + ch - 8)
        c.show_text(short)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    surf.write_to_png(path)


def write_contact_sheets(out_dir, rows):
    names = [r[0] for r in rows]
    pick = lambda *keys: [n for n in names if any(n.startswith(k) for k in keys)]
    sheets = {
        "makeover_buttons.png": [n for n in names if n in (
            "Comb.png", "Eye-Box.png", "Ear-ring-Button.png", "Tiara-Button.png", "next.png", "previous.png")
            or n.startswith("MakeUp_Panel2_") or n.startswith("10_000")],
        "makeover_makeup_thumbs.png": pick("MakeUp_Panel_"),
        "makeover_dressup_thumbs.png": pick("DressUp_Panel_"),
        "makeover_makeup_face.png": pick("MakeUp_EyeShadow", "MakeUp_EyeLiner", "MakeUp_EyeLash", "MakeUp_Lips",
                                         "MakeUp_Blush", "MakeUp_EarRings", "Char_Eyes"),
        "makeover_makeup_head_body.png": pick("MakeUp_Hair", "MakeUp_Header", "MakeUp_Neckless", "MakeUp_Cloth"),
        "makeover_dressup_face.png": pick("DressUp_EyeShadow", "DressUp_EyeLiner", "DressUp_EyeLash", "DressUp_Lips",
                                          "DressUp_Blush", "DressUp_EarRings", "DressUp_Eyes", "DressUp_HeadOver",
                                          "DressUp_Hair"),
        "makeover_dressup_body.png": pick("DressUp_Dress", "DressUp_Skirt", "DressUp_Shoes", "DressUp_Bracelet",
                                          "DressUp_Neckless"),
        "makeover_panels.png": ["MakeUp_I-pad.png", "I-pad.png", "Panel.png", "Side-panel.png", "DressUp_Panel.png"],
    }
    for fname, group in sheets.items():
        cell = (200, 230) if fname == "makeover_panels.png" else (140, 170)
        scale_max = 1.0 if "dressup_face" not in fname else 3.0
        sheet(out_dir, group, str(CONTACT / fname), cell=cell, cols=10 if cell[0] == 140 else 5,
              scale_max=scale_max)


# ------------------------------------------------------------------ scene previews
# Composites of the two make-over scenes built from the element tables with the pictures in the output
# folder (the princess's base pictures included when they are there), for a person to check the fit.

def node(pic=None, pos=(0, 0), z=0, scale=(1.0, 1.0), children=(), clip=None):
    return {"pic": pic, "pos": pos, "z": z, "scale": scale, "children": list(children), "clip": clip}


def render_node(c, n, out_dir, cache):
    c.save()
    x, y = n["pos"]
    c.translate(x, y)
    if n["pic"] is None:                      # a layer: scales about the window centre
        c.translate(384, 512)
        c.scale(*n["scale"])
        c.translate(-384, -512)
        w = h = 0
        img = None
    else:
        if n["pic"] not in cache:
            p = os.path.join(out_dir, n["pic"])
            cache[n["pic"]] = cairo.ImageSurface.create_from_png(p) if os.path.exists(p) else None
        img = cache[n["pic"]]
        w, h = (img.get_width(), img.get_height()) if img is not None else (0, 0)
        c.scale(*n["scale"])
        c.translate(-w / 2.0, -h / 2.0)
    if n["clip"] is not None:
        c.rectangle(*n["clip"])
        c.clip()
    kids = sorted(enumerate(n["children"]), key=lambda t: (t[1]["z"], t[0]))
    for _, k in kids:
        if k["z"] < 0:
            render_node(c, k, out_dir, cache)
    if img is not None:
        c.save()
        c.translate(0, h)
        c.scale(1, -1)
        c.set_source_surface(img, 0, 0)
        c.paint()
        c.restore()
    for _, k in kids:
        if k["z"] >= 0:
            render_node(c, k, out_dir, cache)
    c.restore()


def render_scene(out_dir, root, path):
    surf = cairo.ImageSurface(cairo.FORMAT_ARGB32, 768, 1024)
    c = cairo.Context(surf)
    c.set_source_rgb(0.2, 0.2, 0.22)
    c.paint()
    c.translate(0, 1024)
    c.scale(1, -1)
    render_node(c, root, out_dir, {})
    os.makedirs(os.path.dirname(path), exist_ok=True)
    surf.write_to_png(path)


def column(pos, size, pattern, numbers, scale, ys):
    """A thumbnail column (scroll view at pos, anchored bottom-left, clipped to its size)."""
    kids = [node(pattern % n, (40, y), 1, (scale, scale)) for n, y in zip(numbers, ys)]
    holder = node(None, (0, 0), 0, children=kids, clip=(0, 0, size[0], size[1]))
    holder["pos"] = pos
    return holder


def makeup_scene(look, open_column=None):
    """The make-up scene of the element table; look maps a category to its item number."""
    face_kids = []
    fa = MU_FACE_ANCHOR
    if look.get("shadow"):
        face_kids.append(node(f"MakeUp_EyeShadow_{look['shadow']}.png", fa["shadow"], 2))
    if look.get("liner"):
        face_kids.append(node(f"MakeUp_EyeLiner_{look['liner']}.png", fa["liner"], 3))
    face_kids.append(node(f"MakeUp_EyeLash_{look.get('lash', 1)}.png", fa["lash"], 4))
    if look.get("lips"):
        face_kids.append(node(f"MakeUp_Lips_{look['lips']}.png", fa["lips"], 10))
    if look.get("blush"):
        face_kids.append(node(f"MakeUp_Blush_{look['blush']}.png", fa["blush"], 5))
    if look.get("earrings"):
        face_kids.append(node(f"MakeUp_EarRings_{look['earrings']}.png", fa["earrings"], 20))
    body_kids = [node("MakeUp_Cloth.png", (360, 262), 1)]
    if look.get("necklace"):
        body_kids.append(node(f"MakeUp_Neckless_{look['necklace']}.png", MU_NECK_AT, 7))
    eyes = f"Char_Eyes_{look.get('lens', 1)}.png"
    char = [
        node("MakeUp_Body.png", (385, 192), 1, children=body_kids),
        node("MakeUp_Eye-Liner.png", (377, 678), 6),
        node("char1_face.png", (372, 696), 5, children=face_kids),
        node("char1_eyeback_R.png", (473, 677), 3), node("char1_eyeback_L.png", (280, 678), 3),
        node(eyes, (284, 681), 4), node(eyes, (473, 681), 4),
        node(f"MakeUp_Hair_{look.get('hair', 2)}.png", MU_HAIR_AT, 11),
    ]
    if look.get("header"):
        char.append(node(f"MakeUp_Header_{look['header']}.png", MU_HEADER_AT, 16))
    kids = [node("MakeUp_I-pad.png", (384, 512), 0, (1.0, 1.25)), node("Panel.png", (370, 138), 2),
            node(None, (0, 0), 0, children=char),
            node("Comb.png", (420, 200), 20),
            node("menu.png", (94, 937), 50, (1.1, 1.0)), node("next.png", (94, 817), 50, (1.1, 1.0))]
    if open_column:
        pattern, numbers, scale, ys = open_column
        kids.append(node("Side-panel.png", (700, 600), 22))
        kids.append(dict(column((655, 260), (120, 670), pattern, numbers, scale, ys), z=40))
    return node(None, (0, 0), 0, (1.1, 1.0), children=kids)


def dressup_scene(look, open_column=None):
    s = look
    face_kids = [node("DressUp_Eye-Liner.png", (55, 67), 1),
                 node(f"DressUp_Eyes_{s.get('lens', 1)}.png", (79, 67), 4),
                 node(f"DressUp_Eyes_{s.get('lens', 1)}.png", (31, 66), 4),
                 node(f"DressUp_EyeLash_{s.get('lash', 1)}.png", (55, 70), 3),
                 node(f"DressUp_Lips_{s.get('lips', 1)}.png", (55, 28), 2)]
    for key, pic, pos, z in (("blush", "DressUp_Blush_%d.png", (54, 30), 2),
                             ("earrings", "DressUp_EarRings_%d.png", (65, 25), 3),
                             ("shadow", "DressUp_EyeShadow_%d.png", (55, 70), 2),
                             ("liner", "DressUp_EyeLiner_%d.png", (55, 70), 2)):
        if s.get(key):
            face_kids.append(node(pic % s[key], pos, z))
    body_kids = [node(f"DressUp_Dress_{s.get('dress', 1)}.png", DU_DRESS_AT, 6),
                 node(f"DressUp_Shoes_{s.get('shoes', 1)}.png", DU_SHOES_AT, 6),
                 node(f"DressUp_Skirt_{s.get('skirt', 1)}.png", DU_SKIRT_AT, 4)]
    if s.get("necklace"):
        body_kids.append(node(f"DressUp_Neckless_{s['necklace']}.png", DU_NECK_AT, 7))
    hand_kids = [node(f"DressUp_Bracelet_{s['bracelet']}.png", DU_BRACELET_AT, 7)] if s.get("bracelet") else []
    hair_kids = []
    if s.get("header"):
        hair_kids.append(node(f"DressUp_HeadOver_{1 if s['header'] == 10 else s['header']}.png",
                              DU_HEADOVER_ON_HAIR, 66))
    char = [node("DressUp_Body.png", (380, 490), 1, children=body_kids),
            node("DressUp_Face.png", (377, 902), 2, children=face_kids),
            node("DressUp_HAND.png", (314, 661), 6, children=hand_kids),
            node(f"DressUp_Hair_{s.get('hair', 2)}.png", DU_HAIR_AT, 6, children=hair_kids)]
    kids = [node("I-pad.png", (384, 512), 0, (1.0, 1.25)), node(None, (0, 0), 0, children=char)]
    for name, y in (("10_0005_Hair-Button.png", 817), ("10_0004_Neck-less-Button.png", 685),
                    ("10_0003_Dress-Button.png", 555), ("10_0002_Bracelet-Button.png", 425),
                    ("10_0001_Skirt-Button.png", 295), ("10_0000_Shoes-Button.png", 165)):
        kids.append(node(name, (100, y), 3))
    kids += [node("menu.png", (94, 937), 50), node("previous.png", (224, 937), 50)]
    if open_column:
        pattern, numbers, scale, ys, width = open_column
        kids.append(node("DressUp_Panel.png", (685, 555), 20))
        kids.append(dict(column((650, 180), (width, 745), pattern, numbers, scale, ys), z=40))
    return node(None, (0, 0), 0, (1.1, 1.0), children=kids)


def write_previews(out_dir):
    mu_look = {"hair": 6, "lens": 4, "liner": 3, "lash": 3, "shadow": 3, "lips": 2, "blush": 2,
               "earrings": 2, "necklace": 2, "header": 2}
    render_scene(out_dir, makeup_scene(mu_look, ("MakeUp_Panel_Hair_%d.png", range(3, 11), 1 / 1.3,
                                                 [60 + 160 * k for k in range(8)])),
                 str(CONTACT / "makeover_preview_makeup.png"))
    du_look = dict(mu_look, dress=3, skirt=2, shoes=5, bracelet=2)
    render_scene(out_dir, dressup_scene(du_look, ("DressUp_Panel_Dress_%d.png", range(2, 11), 1.0,
                                                  [60 + 150 * k for k in range(9)], 120)),
                 str(CONTACT / "makeover_preview_dressup.png"))
