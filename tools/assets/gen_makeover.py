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
# Make-up level: the face "char1_face.png" (450 x 562) stands at (372, 696) in the character layer;
# the eye whites at (280, 678) and (473, 677), so the eye midpoint is (376.5, 680) in the layer and
# (229.5, 265) inside the face picture. Dress-up: the face "DressUp_Face.png" (110 x 140) at
# (377, 902); its eye balls at (31, 66) and (79, 67) in the face, midpoint (55, 66.5).
MU_FACE_SIZE = (450, 562)
DU_FACE_SIZE = (110, 140)
MU_E_FACE = (376.5 - 372 + MU_FACE_SIZE[0] / 2.0, 680 - 696 + MU_FACE_SIZE[1] / 2.0)
MU_E_LAYER = (376.5, 680.0)
DU_E_FACE = (55.0, 66.5)
DU_E_LAYER = (377 - DU_FACE_SIZE[0] / 2.0 + DU_E_FACE[0], 902 - DU_FACE_SIZE[1] / 2.0 + DU_E_FACE[1])
HEAD_MU = 1.0
HEAD_DU = 48.0 / 193.0

# head frame landmarks (origin eye midpoint, y down, make-up pixels)
HEAD_C = (-4.5, -16.0)          # centre of the head oval
HEAD_RX, HEAD_RY = 215.0, 275.0
HEAD_TOP = HEAD_C[1] - HEAD_RY
EYES = ((-96.5, 1.0), (96.5, 2.0))
EYE_RX, EYE_RY = 56.0, 42.0     # the eye opening
EARS = ((-214.0, 96.0), (205.0, 96.0))   # ear lobes
MOUTH = (-4.5, 155.0)
CHEEKS = ((-124.0, 112.0), (115.0, 112.0))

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
MU_EYEBALL = 62   # picture size, square
DU_EYEBALL = 16

# Make-up body "MakeUp_Body.png" at (385, 192): the necklace sits at (355, 310) on it, the fixed top
# at (360, 262). Dress-up body "DressUp_Body.png" at (380, 490): necklace (125, 660), dress (146, 507),
# skirt (142, 331), shoes (125, 160); the bracelet at (60, 20) on the hand.
MU_NECK_AT = (355, 310)
MU_CLOTH_AT = (360, 262)
DU_NECK_AT = (125, 660)
DU_DRESS_AT = (146, 507)
DU_SKIRT_AT = (142, 331)
DU_SHOES_AT = (125, 160)
DU_BRACELET_AT = (60, 20)

OW = 3.0   # outline width in the units of the frame being drawn (set per picture)


def W(k=1.0):
    return OW * k


# ------------------------------------------------------------------ canvases

def anchored_canvas(E, P, s, bbox, pad=3):
    """A canvas whose centre is the anchor P (parent-local, y up) for a drawing made in a frame whose
    origin lies at E (same parent-local coordinates) with y down and `s` pixels per unit. bbox is the
    drawing's extent (x0, y0, x1, y1) in frame units. Returns the canvas with the frame set up."""
    ox, oy = E[0] - P[0], P[1] - E[1]
    x0, y0, x1, y1 = bbox
    hw = max(abs(ox + x0 * s), abs(ox + x1 * s)) + pad
    hh = max(abs(oy + y0 * s), abs(oy + y1 * s)) + pad
    w, h = int(math.ceil(hw)) * 2, int(math.ceil(hh)) * 2
    cv = Canvas(w, h)
    cv.ctx.translate(w / 2.0 + ox, h / 2.0 + oy)
    cv.ctx.scale(s, s)
    return cv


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
    # n: (colour, light, description)
    2: (HAIR, HAIR_LIGHT, "long straight brown hair with a straight fringe"),
    3: (HAIR_LIGHT, mix(HAIR_LIGHT, YELLOW, 0.45), "light brown high ponytail with a side fringe"),
    4: (GOLD, mix(YELLOW, WHITE, 0.4), "golden pigtails with pink ties"),
    5: (mix(HAIR, OUTLINE, 0.3), HAIR, "dark curly bob"),
    6: (PINK, mix(PINK, WHITE, 0.45), "long wavy pink hair parted in the middle"),
    7: (mix(ORANGE, HAIR, 0.35), mix(ORANGE, YELLOW, 0.4), "ginger side braid"),
    8: (LILAC, mix(LILAC, WHITE, 0.45), "lilac space buns"),
    9: (mix(YELLOW, WHITE, 0.1), mix(YELLOW, WHITE, 0.6), "short blonde pixie cut"),
    10: (SKY, mix(SKY, WHITE, 0.5), "long sky-blue ringlets"),
}
HAIR_BBOX = (-305, -345, 305, 500)


def hair_paint(col, light, y0=-330, y1=480):
    return linear(0, y0, 0, y1, (0, light), (0.35, col), (1, darker(col, 0.12)))


def hair_cap_path(c, vol, line_y=-30, top=-205, inner=200):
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
        if len(pts) == 4:
            c.curve_to(*pts[1], *pts[2], *pts[3])
        else:
            for p in pts[1:]:
                c.line_to(*p)
        c.stroke()
    c.restore()


def lock_path(side, x_in, x_out, y0, y1, wave=0.0, flare=0.0):
    """A side lock falling from y0 to y1 between x_in and x_out (distances from the head centre)."""
    cx = HEAD_C[0]

    def f(c):
        sx = lambda d: cx + side * d
        c.new_sub_path()
        c.move_to(sx(x_in - 10), y0)
        n = 4
        for i in range(1, n + 1):
            yy = y0 + (y1 - y0) * i / n
            xx = x_in + flare * i / n + (wave if i % 2 else -wave) * 0.5
            c.curve_to(sx(x_in + (wave if i % 2 else 0)), yy - (y1 - y0) / n * 0.6,
                       sx(xx), yy - (y1 - y0) / n * 0.3, sx(xx), yy)
        # rounded tip
        mid = (x_in + x_out) / 2.0 + flare
        c.curve_to(sx(x_in + flare), y1 + 30, sx(mid), y1 + 45, sx(x_out + flare), y1)
        for i in range(n - 1, -1, -1):
            yy = y0 - 40 + (y1 - y0 + 40) * i / n
            xx = x_out + flare * i / n + (wave if i % 2 else -wave) * 0.5
            c.curve_to(sx(xx + (wave if i % 2 else 0)), yy + (y1 - y0) / n * 0.6,
                       sx(xx), yy + (y1 - y0) / n * 0.3, sx(xx), yy)
        c.close_path()
    return f


def fringe_path(kind):
    cx = HEAD_C[0]

    def straight(c):
        c.new_sub_path()
        c.move_to(cx - 200, -40)
        c.curve_to(cx - 190, -200, cx - 90, -235, cx, -235)
        c.curve_to(cx + 90, -235, cx + 190, -200, cx + 200, -40)
        # scalloped lower edge, right to left
        pts = [(cx + 200, -40), (cx + 150, -110), (cx + 75, -95), (cx, -108), (cx - 75, -95),
               (cx - 150, -110), (cx - 200, -40)]
        for (xa, ya), (xb, yb) in zip(pts, pts[1:]):
            c.curve_to(xa - 10, ya + 22, (xa + xb) / 2, max(ya, yb) + 25, xb, yb)
        c.close_path()

    def side(c):
        c.new_sub_path()
        c.move_to(cx + 205, -60)
        c.curve_to(cx + 200, -220, cx + 60, -250, cx - 40, -240)
        c.curve_to(cx - 150, -225, cx - 210, -150, cx - 212, -40)
        c.curve_to(cx - 170, -80, cx - 120, -100, cx - 60, -110)
        c.curve_to(cx + 40, -130, cx + 130, -150, cx + 205, -60)
        c.close_path()

    def parted(c):
        c.new_sub_path()
        c.move_to(cx, -245)
        c.curve_to(cx - 40, -200, cx - 140, -190, cx - 212, -40)
        c.curve_to(cx - 215, -180, cx - 130, -262, cx, -262)
        c.curve_to(cx + 130, -262, cx + 215, -180, cx + 212, -40)
        c.curve_to(cx + 140, -190, cx + 40, -200, cx, -245)
        c.close_path()

    return {"straight": straight, "side": side, "parted": parted}[kind]


def fringe_strands(kind):
    cx = HEAD_C[0]
    if kind == "straight":
        return [((cx + d, -230), (cx + d * 1.05, -170), (cx + d * 1.1, -130), (cx + d * 1.1, -100))
                for d in (-150, -75, 0, 75, 150)]
    if kind == "side":
        return [((cx + 150, -210), (cx + 60, -170), (cx - 40, -150), (cx - 150, -100)),
                ((cx + 80, -235), (cx, -200), (cx - 100, -180), (cx - 190, -100))]
    return [((cx, -250), (cx - 60, -200), (cx - 140, -170), (cx - 200, -60)),
            ((cx, -250), (cx + 60, -200), (cx + 140, -170), (cx + 200, -60))]


def tie(c, x, y, r, col):
    ellipse(c, x, y, r, r * 0.7)
    fill_stroke(c, grad_v(y - r, y + r, col), OUTLINE, W(0.8))
    gloss(c, x - r * 0.3, y - r * 0.3, r * 0.3, r * 0.15, 0.7)


def draw_hair(c, n):
    col, light, _ = HAIR_STYLES[n]
    cx = HEAD_C[0]
    cap = lambda vol: (lambda cc: hair_cap_path(cc, vol))
    if n == 2:      # long straight, straight fringe
        for s in (-1, 1):
            hair_shape(c, lock_path(s, 232, 292, -60, 440, wave=0, flare=10), col, light,
                       [((cx + s * 262, -40), (cx + s * 262, 100), (cx + s * 266, 300), (cx + s * 270, 440))])
        hair_shape(c, cap(38), col, light)
        hair_shape(c, fringe_path("straight"), col, light, fringe_strands("straight"))
    elif n == 3:    # high ponytail
        def tail(cc):
            cc.new_sub_path()
            cc.move_to(cx + 150, -250)
            cc.curve_to(cx + 330, -330, cx + 340, -100, cx + 290, 60)
            cc.curve_to(cx + 270, 150, cx + 320, 230, cx + 300, 300)
            cc.curve_to(cx + 230, 230, cx + 240, 120, cx + 245, 20)
            cc.curve_to(cx + 250, -100, cx + 220, -180, cx + 150, -250)
            cc.close_path()
        hair_shape(c, tail, col, light, [((cx + 200, -240), (cx + 300, -200), (cx + 290, 0), (cx + 280, 220))])
        hair_shape(c, cap(26), col, light)
        hair_shape(c, fringe_path("side"), col, light, fringe_strands("side"))
        tie(c, cx + 190, -262, 26, PINK)
    elif n == 4:    # pigtails
        for s in (-1, 1):
            def pig(cc, s=s):
                cc.new_sub_path()
                cc.move_to(cx + s * 215, -150)
                cc.curve_to(cx + s * 340, -170, cx + s * 360, 20, cx + s * 330, 180)
                cc.curve_to(cx + s * 320, 250, cx + s * 290, 300, cx + s * 270, 320)
                cc.curve_to(cx + s * 265, 250, cx + s * 245, 120, cx + s * 240, 40)
                cc.curve_to(cx + s * 238, -40, cx + s * 232, -100, cx + s * 215, -150)
                cc.close_path()
            hair_shape(c, pig, col, light, [((cx + s * 250, -120), (cx + s * 320, -60), (cx + s * 310, 120), (cx + s * 285, 290))])
        hair_shape(c, cap(30), col, light)
        hair_shape(c, fringe_path("straight"), col, light, fringe_strands("straight"))
        for s in (-1, 1):
            tie(c, cx + s * 242, -138, 24, PINK)
            heart(c, cx + s * 242, -138, 18)
            fill_stroke(c, PINK, OUTLINE, W(0.8))
    elif n == 5:    # curly bob
        def bob(cc):
            pts = []
            for i in range(26):
                a = math.pi * (0.95 + 1.1 * i / 25.0)
                r = 1.0 + 0.06 * (1 if i % 2 else -1)
                pts.append((cx + (HEAD_RX + 60) * r * math.cos(a), HEAD_C[1] - 10 + (HEAD_RY + 50) * r * math.sin(a)))
            # down the sides to the jaw
            pts.append((cx + 285, 60))
            pts.append((cx + 255, 150))
            pts.append((cx + 228, 100))
            pts.append((cx + 225, -40))
            pts.append((cx, -170))
            pts.append((cx - 225, -40))
            pts.append((cx - 228, 100))
            pts.append((cx - 255, 150))
            pts.append((cx - 285, 60))
            smooth_closed(cc, pts, 0.7)
        hair_shape(c, bob, col, light)
        for i in range(9):     # curls along the fringe
            x = cx - 180 + i * 45
            y = -150 - 40 * math.cos((i - 4) / 4.0 * 1.2)
            circle(c, x, y + 30, 34)
            fill_stroke(c, hair_paint(col, light), OUTLINE, W(0.9))
            c.arc(x, y + 30, 18, 0.5, 3.8)
            stroke(c, alpha(darker(col, 0.35), 0.6), W(0.7))
    elif n == 6:    # long wavy, middle parting
        for s in (-1, 1):
            hair_shape(c, lock_path(s, 230, 300, -60, 460, wave=28, flare=20), col, light,
                       [((cx + s * 262, -40), (cx + s * 290, 120), (cx + s * 250, 300), (cx + s * 285, 460))])
        hair_shape(c, cap(40), col, light)
        hair_shape(c, fringe_path("parted"), col, light, fringe_strands("parted"))
    elif n == 7:    # side braid over the right shoulder
        hair_shape(c, cap(28), col, light)
        hair_shape(c, lock_path(-1, 230, 268, -60, 120, wave=0, flare=0), col, light)
        for i in range(7):
            y = -60 + i * 62
            x = cx + 262 - i * 4
            ellipse(c, x, y, 44 - i * 2, 40, 0.5 if i % 2 else -0.5)
            fill_stroke(c, hair_paint(col, light), OUTLINE, W(0.9))
        tie(c, cx + 236, 380, 22, MINT)
        def tuft(cc):
            cc.new_sub_path()
            cc.move_to(cx + 225, 400)
            cc.curve_to(cx + 210, 450, cx + 240, 480, cx + 236, 495)
            cc.curve_to(cx + 255, 470, cx + 270, 450, cx + 250, 400)
            cc.close_path()
        hair_shape(c, tuft, col, light)
        hair_shape(c, fringe_path("side"), col, light, fringe_strands("side"))
    elif n == 8:    # space buns
        for s in (-1, 1):
            circle(c, cx + s * 175, -290, 80)
            fill_stroke(c, hair_paint(col, light, -370, -210), OUTLINE, W())
            c.arc(cx + s * 175, -290, 48, 0.3, 4.2)
            stroke(c, alpha(darker(col, 0.3), 0.6), W(0.8))
            hair_shape(c, lock_path(s, 232, 275, -60, 160, wave=10, flare=0), col, light)
        hair_shape(c, cap(28), col, light)
        hair_shape(c, fringe_path("straight"), col, light, fringe_strands("straight"))
        for s in (-1, 1):
            for k in range(3):
                sparkle(c, cx + s * (140 + k * 30), -225 - k * 25, 12, YELLOW)
    elif n == 9:    # pixie
        def pix(cc):
            hair_cap_path(cc, 24, line_y=40, top=-200, inner=212)
        hair_shape(c, pix, col, light)
        hair_shape(c, fringe_path("side"), col, light, fringe_strands("side"))
        for s in (-1, 1):
            def sideburn(cc, s=s):
                cc.new_sub_path()
                cc.move_to(cx + s * 212, -60)
                cc.curve_to(cx + s * 245, 0, cx + s * 240, 40, cx + s * 225, 70)
                cc.curve_to(cx + s * 215, 30, cx + s * 205, 0, cx + s * 205, -40)
                cc.close_path()
            hair_shape(c, sideburn, col, light)
    elif n == 10:   # ringlets
        for s in (-1, 1):
            for k, (d, L) in enumerate(((245, 430), (285, 380))):
                for i in range(6):
                    y = -30 + i * (L + 30) / 6.0
                    ellipse(c, cx + s * (d + 12 * math.sin(i * 1.7 + k)), y, 34, 42, 0.4 * s)
                    fill_stroke(c, hair_paint(col, light), OUTLINE, W(0.9))
                    c.arc(cx + s * d, y, 16, 0.8, 4.0)
                    stroke(c, alpha(darker(col, 0.3), 0.6), W(0.7))
        hair_shape(c, cap(36), col, light)
        hair_shape(c, fringe_path("side"), col, light, fringe_strands("side"))
        # a small flower clip
        flower(c, cx + 150, -205, 26, PINK, YELLOW)
    # shine on the crown
    c.save()
    c.new_path()
    c.arc(HEAD_C[0] - 30, HEAD_C[1] - 10, HEAD_RY + 8, math.pi * 1.22, math.pi * 1.42)
    c.set_source_rgba(1, 1, 1, 0.35)
    c.set_line_width(W(5))
    c.stroke()
    c.restore()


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


EARRINGS_BBOX = (EARS[0][0] - 40, EARS[0][1] - 12, EARS[1][0] + 40, EARS[1][1] + 115)


# ------------------------------------------------------------------ head ornaments

HEADER = {1: "bow", 2: "tiara", 3: "flower crown", 4: "crown", 5: "headband bow", 6: "beret",
          7: "cat ears", 8: "star tiara", 9: "flower cap", 10: "heart crown"}
HEADER_BBOX = (-230, -470, 230, -225)


def draw_header(c, n):
    """Head ornament n sitting on the top of the hair (head frame)."""
    kind = HEADER[n]
    cx = HEAD_C[0]
    top = HEAD_TOP - 30          # the top of the hair
    if kind == "bow":
        bow(c, cx + 120, top + 40, 40, PINK)
    elif kind in ("tiara", "star tiara", "crown", "heart crown"):
        col = {"tiara": GOLD, "star tiara": SILVER, "crown": GOLD, "heart crown": mix(PINK, GOLD, 0.35)}[kind]
        hgt = 140 if kind == "crown" else 95
        wid = 150 if kind == "crown" else 175
        base = top + 42
        c.new_path()
        pts = [(cx - wid, base)]
        spikes = 5
        for i in range(spikes * 2 + 1):
            x = cx - wid + 2 * wid * i / (spikes * 2.0)
            if kind == "crown":
                y = base - (hgt if i % 2 == 1 else hgt * 0.45)
            else:
                y = base - hgt * (0.35 + 0.65 * (1 - abs(i - spikes) / float(spikes))) * (1.0 if i % 2 == 1 else 0.55)
            pts.append((x, y))
        pts.append((cx + wid, base))
        c.move_to(*pts[0])
        for p in pts[1:]:
            c.line_to(*p)
        c.curve_to(cx + wid * 0.5, base + 24, cx - wid * 0.5, base + 24, cx - wid, base)
        c.close_path()
        fill_stroke(c, grad_v(base - hgt, base + 20, col, 0.5, 0.2), OUTLINE, W())
        for i in range(1, spikes * 2, 2):
            x, y = pts[i + 1]
            if kind == "star tiara":
                star(c, x, y, 16, 7)
                fill_stroke(c, YELLOW, OUTLINE, W(0.7))
            elif kind == "heart crown":
                heart(c, x, y, 13)
                fill_stroke(c, PINK, OUTLINE, W(0.7))
            else:
                circle(c, x, y, 10)
                fill_stroke(c, [SKY, PINK, MINT, PINK, SKY][(i // 2) % 5], OUTLINE, W(0.7))
        gy = base - 20
        if kind == "heart crown":
            heart(c, cx, gy - 4, 26)
            fill_stroke(c, grad_v(gy - 30, gy + 20, PINK), OUTLINE, W(0.8))
        else:
            ellipse(c, cx, gy, 22, 26)
            fill_stroke(c, radial(cx - 6, gy - 8, 30, lighter(PINK, 0.6), PINK, BERRY), OUTLINE, W(0.8))
        gloss(c, cx - 8, gy - 10, 7, 4, 0.8)
    elif kind == "flower crown":
        c.new_path()
        c.arc(cx, top + 260, 300, math.pi * 1.28, math.pi * 1.72)
        stroke(c, darker(MINT, 0.3), W(3.2))
        for i in range(7):
            a = math.pi * (1.28 + 0.44 * i / 6.0)
            x, y = cx + 300 * math.cos(a), top + 260 + 300 * math.sin(a)
            ellipse(c, x + 18, y + 8, 18, 9, 0.5)
            fill_stroke(c, MINT, OUTLINE, W(0.6))
            flower(c, x, y - 6, 32 if i % 2 == 0 else 26, [PINK, YELLOW, LILAC][i % 3], YELLOW if i % 3 else ORANGE)
    elif kind == "headband bow":
        c.new_path()
        c.save()
        c.translate(HEAD_C[0], HEAD_C[1])
        c.scale(HEAD_RX + 40, HEAD_RY + 40)
        c.arc(0, 0, 1, math.pi * 1.12, math.pi * 1.88)
        c.restore()
        c.set_line_width(W(10))
        set_paint(c, OUTLINE)
        c.stroke_preserve()
        c.set_line_width(W(6.5))
        set_paint(c, SKY)
        c.stroke()
        bow(c, cx + 110, top + 10, 52, SKY)
    elif kind == "beret":
        ellipse(c, cx - 20, top + 8, 210, 70, -0.12)
        fill_stroke(c, grad_v(top - 60, top + 70, LILAC), OUTLINE, W())
        ellipse(c, cx - 20, top + 50, 170, 18, -0.12)
        fill_stroke(c, darker(LILAC, 0.2), OUTLINE, W(0.8))
        c.move_to(cx - 10, top - 60)
        c.line_to(cx - 2, top - 90)
        stroke(c, OUTLINE, W(2))
        flower(c, cx + 120, top + 10, 30, PINK, YELLOW)
    elif kind == "cat ears":
        c.new_path()
        c.save()
        c.translate(HEAD_C[0], HEAD_C[1])
        c.scale(HEAD_RX + 38, HEAD_RY + 38)
        c.arc(0, 0, 1, math.pi * 1.12, math.pi * 1.88)
        c.restore()
        c.set_line_width(W(9))
        set_paint(c, OUTLINE)
        c.stroke_preserve()
        c.set_line_width(W(5.5))
        set_paint(c, PINK)
        c.stroke()
        for s in (-1, 1):
            x = cx + s * 130
            y = top + 30
            polygon(c, [(x - 55, y), (x + s * 5, y - 120), (x + 55, y - 10)])
            fill_stroke(c, grad_v(y - 120, y, PINK), OUTLINE, W())
            polygon(c, [(x - 30, y - 8), (x + s * 5, y - 85), (x + 30, y - 14)])
            fill_stroke(c, lighter(PINK, 0.5), None, 0)
    elif kind == "flower cap":
        # a sun hat with a big flower at the side
        ellipse(c, cx, top + 40, 250, 48)
        fill_stroke(c, grad_v(top, top + 90, CORAL, 0.4), OUTLINE, W())
        c.new_path()
        c.move_to(cx - 150, top + 40)
        c.curve_to(cx - 150, top - 120, cx + 150, top - 120, cx + 150, top + 40)
        c.close_path()
        fill_stroke(c, grad_v(top - 110, top + 40, CORAL, 0.45), OUTLINE, W())
        c.move_to(cx - 148, top + 10)
        c.curve_to(cx - 60, top + 30, cx + 60, top + 30, cx + 148, top + 10)
        stroke(c, YELLOW, W(5))
        flower(c, cx - 150, top + 0, 48, PINK, YELLOW, petals=6)
    if kind != "bow":
        for dx, dy in ((-150, -40), (160, -70)):
            sparkle(c, cx + dx, top + dy - 40, 13, WHITE, 0.9)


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
NECK_BBOX = (-NECK_HALF - 20, -45, NECK_HALF + 20, 125)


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
# Dress-up clothes are drawn in "body frame" units: origin at the middle of the waist, y down, 1 unit =
# 1 dress-up body pixel. BODY_* give the figure they must fit (shoulders, waist, hips, legs, feet).
BODY = {
    "neck_y": -250, "shoulder_y": -228, "shoulder_half": 70, "waist_half": 38, "hip_y": 70,
    "hip_half": 56, "knee_y": 260, "ankle_y": 400, "feet_y": 430, "foot_dx": 30,
}
DU_WAIST = (146, 400)   # the waist in body-local pixels (y up)

DRESS = {1: (mix(PINK, WHITE, 0.35), "tee"), 2: (LILAC, "puff"), 3: (SKY, "bow"), 4: (MINT, "flowers"),
         5: (YELLOW, "offshoulder"), 6: (PEACH, "ruffles"), 7: (CORAL, "heart"), 8: (WHITE, "sash"),
         9: (BERRY, "gold"), 10: (PINK, "rainbow")}
DRESS_BBOX = (-110, -275, 110, 130)


def draw_dress(c, n):
    col, kind = DRESS[n]
    b = BODY
    sh, sy, wh, hy = b["shoulder_half"], b["shoulder_y"], b["waist_half"], b["hip_y"]
    if kind == "rainbow":
        paint = linear(0, sy, 0, hy + 50, (0, PINK), (0.35, YELLOW), (0.65, MINT), (1, SKY))
    else:
        paint = grad_v(sy, hy + 50, col, 0.3, 0.15)
    # bodice with a flared peplum to the hips
    c.new_path()
    top = sy + (20 if kind == "offshoulder" else 0)
    c.move_to(-sh + 8, top)
    c.curve_to(-30, top - 10 if kind != "offshoulder" else top, 30, top - 10 if kind != "offshoulder" else top, sh - 8, top)
    c.curve_to(sh - 2, top + 60, wh + 6, -60, wh, 0)
    c.curve_to(wh + 30, 40, b["hip_half"] + 40, hy + 20, b["hip_half"] + 45, hy + 55)
    # hem, scalloped for ruffles
    if kind in ("ruffles", "flowers"):
        k = 6
        for i in range(k):
            x0 = b["hip_half"] + 45 - (2 * (b["hip_half"] + 45)) * i / k
            x1 = b["hip_half"] + 45 - (2 * (b["hip_half"] + 45)) * (i + 1) / k
            c.curve_to(x0, hy + 75, x1, hy + 75, x1, hy + 55)
    else:
        c.curve_to(40, hy + 72, -40, hy + 72, -b["hip_half"] - 45, hy + 55)
    c.curve_to(-b["hip_half"] - 40, hy + 20, -wh - 30, 40, -wh, 0)
    c.curve_to(-wh - 6, -60, -sh + 2, top + 60, -sh + 8, top)
    c.close_path()
    path = c.copy_path()
    fill_stroke(c, paint, OUTLINE, W())
    # neckline
    if kind != "offshoulder":
        c.move_to(-26, sy - 4)
        c.curve_to(-18, sy + 26, 18, sy + 26, 26, sy - 4)
        fill_stroke(c, SKIN, OUTLINE, W(0.8))
    # waist band
    c.save()
    c.new_path()
    c.append_path(path)
    c.clip()
    rounded_rect(c, -wh - 20, -12, 2 * wh + 40, 20, 6)
    set_paint(c, darker(col, 0.18) if kind not in ("sash", "gold") else (PINK if kind == "sash" else GOLD))
    c.fill()
    c.restore()
    # sleeves
    if kind in ("puff", "bow", "tee", "heart", "gold"):
        for s in (-1, 1):
            ellipse(c, s * (sh + 4), sy + 22, 24 if kind == "puff" else 18, 26 if kind == "puff" else 20)
            fill_stroke(c, paint, OUTLINE, W())
    if kind == "offshoulder":
        for s in (-1, 1):
            ellipse(c, s * (sh + 2), sy + 34, 26, 16, s * 0.3)
            fill_stroke(c, lighter(col, 0.3), OUTLINE, W())
    # decorations
    if kind == "bow":
        bow(c, 0, -20, 22, WHITE)
    elif kind == "heart":
        heart(c, 0, -95, 26)
        fill_stroke(c, lighter(PINK, 0.3), OUTLINE, W(0.8))
    elif kind == "flowers":
        for (x, y) in ((-30, -150), (25, -110), (-15, -60), (30, 40), (-40, 60)):
            flower(c, x, y, 14, WHITE, YELLOW)
    elif kind == "sash":
        for (x, y) in ((-30, -140), (30, -100), (0, -60), (-40, 50), (40, 40)):
            star(c, x, y, 9, 4)
            fill_stroke(c, YELLOW, OUTLINE, W(0.5))
    elif kind == "gold":
        c.move_to(-60, hy + 40)
        c.curve_to(-20, hy + 52, 20, hy + 52, 60, hy + 40)
        stroke(c, GOLD, W(2.2))
        polygon(c, [(0, -120), (14, -100), (0, -80), (-14, -100)])
        fill_stroke(c, GOLD, OUTLINE, W(0.7))
    elif kind == "ruffles":
        for y in (-120, -80):
            c.move_to(-30, y)
            c.curve_to(-10, y + 10, 10, y + 10, 30, y)
            stroke(c, WHITE, W(1.2))
    elif kind == "rainbow":
        for (x, y) in ((-30, -140), (28, -90), (-20, 40)):
            sparkle(c, x, y, 14, WHITE)
    # shine
    c.move_to(-sh + 24, sy + 30)
    c.curve_to(-wh, -100, -wh + 2, -60, -wh + 6, -30)
    stroke(c, alpha(WHITE, 0.45), W(2.5))


SKIRT = {1: (mix(PINK, WHITE, 0.5), "a-line"), 2: (LILAC, "tutu"), 3: (SKY, "long"), 4: (MINT, "pleated"),
         5: (YELLOW, "layers"), 6: (CORAL, "polka"), 7: (PINK, "mermaid"), 8: (TEAL, "stars"),
         9: (BERRY, "ball")}
SKIRT_BBOX = (-140, -20, 140, 420)
STOCKING = {1: WHITE, 2: WHITE, 3: None, 4: mix(MINT, WHITE, 0.6), 5: WHITE, 6: mix(PINK, WHITE, 0.6),
            7: None, 8: mix(SKY, WHITE, 0.6), 9: None}


def draw_skirt(c, n):
    col, kind = SKIRT[n]
    b = BODY
    st = STOCKING[n]
    if st is not None:   # stockings on both legs, under the skirt
        for s in (-1, 1):
            c.new_path()
            c.move_to(s * 8, b["hip_y"])
            c.line_to(s * 44, b["hip_y"])
            c.curve_to(s * 44, b["knee_y"], s * 40, b["ankle_y"] - 40, s * 38, b["ankle_y"])
            c.line_to(s * 18, b["ankle_y"])
            c.curve_to(s * 16, b["ankle_y"] - 60, s * 10, b["knee_y"], s * 8, b["hip_y"])
            c.close_path()
            fill_stroke(c, grad_v(b["hip_y"], b["ankle_y"], st, 0.2, 0.1), OUTLINE, W(0.8))
            if n == 6:
                for k in range(4):
                    y = b["knee_y"] - 80 + k * 50
                    c.move_to(s * 14, y)
                    c.line_to(s * 42, y)
                    stroke(c, PINK, W(1.2))
    hem = {"a-line": 210, "tutu": 160, "long": 380, "pleated": 220, "layers": 240, "polka": 230,
           "mermaid": 400, "stars": 250, "ball": 360}[kind]
    flare = {"a-line": 95, "tutu": 130, "long": 110, "pleated": 100, "layers": 110, "polka": 100,
             "mermaid": 90, "stars": 105, "ball": 135}[kind]
    wh = b["waist_half"]
    paint = grad_v(0, hem, col, 0.35, 0.15)
    if kind == "layers":
        for k, (hh, ff) in enumerate(((hem, flare), (hem - 70, flare - 15), (hem - 140, flare - 30))):
            c.new_path()
            c.move_to(-wh - 2, 0)
            c.line_to(wh + 2, 0)
            c.curve_to(wh + 20, hh * 0.4, ff, hh * 0.8, ff, hh)
            c.curve_to(ff * 0.4, hh + 18, -ff * 0.4, hh + 18, -ff, hh)
            c.curve_to(-ff, hh * 0.8, -wh - 20, hh * 0.4, -wh - 2, 0)
            c.close_path()
            fill_stroke(c, grad_v(0, hh, [col, lighter(col, 0.25), lighter(col, 0.5)][k]), OUTLINE, W())
    elif kind == "tutu":
        pts = []
        for i in range(15):
            t = i / 14.0
            x = -flare + 2 * flare * t
            pts.append((x, hem + (14 if i % 2 else -6)))
        c.new_path()
        c.move_to(-wh - 2, 0)
        c.line_to(wh + 2, 0)
        c.curve_to(wh + 40, 40, flare, hem * 0.6, flare, hem - 6)
        for p in reversed(pts):
            c.line_to(*p)
        c.curve_to(-flare, hem * 0.6, -wh - 40, 40, -wh - 2, 0)
        c.close_path()
        fill_stroke(c, paint, OUTLINE, W())
        for x in range(-100, 101, 25):
            c.move_to(x * 0.3, 10)
            c.line_to(x, hem - 10)
            stroke(c, alpha(WHITE, 0.5), W(0.8))
    elif kind == "mermaid":
        c.new_path()
        c.move_to(-wh - 2, 0)
        c.line_to(wh + 2, 0)
        c.curve_to(wh + 26, 80, 40, b["knee_y"] - 10, 34, b["knee_y"] + 40)
        c.curve_to(60, hem - 30, flare, hem - 10, flare, hem)
        c.curve_to(40, hem + 16, -40, hem + 16, -flare, hem)
        c.curve_to(-flare, hem - 10, -60, hem - 30, -34, b["knee_y"] + 40)
        c.curve_to(-40, b["knee_y"] - 10, -wh - 26, 80, -wh - 2, 0)
        c.close_path()
        fill_stroke(c, paint, OUTLINE, W())
        for y in range(40, int(b["knee_y"]), 45):
            for x in range(-30, 31, 20):
                c.new_path()
                c.arc(x + (10 if (y // 45) % 2 else 0), y, 9, 0.2, math.pi - 0.2)
                stroke(c, alpha(lighter(col, 0.5), 0.8), W(0.8))
    else:
        c.new_path()
        c.move_to(-wh - 2, 0)
        c.line_to(wh + 2, 0)
        c.curve_to(wh + 24, hem * 0.35, flare, hem * 0.8, flare, hem)
        c.curve_to(flare * 0.4, hem + 22, -flare * 0.4, hem + 22, -flare, hem)
        c.curve_to(-flare, hem * 0.8, -wh - 24, hem * 0.35, -wh - 2, 0)
        c.close_path()
        path = c.copy_path()
        fill_stroke(c, paint, OUTLINE, W())
        c.save()
        c.new_path()
        c.append_path(path)
        c.clip()
        if kind == "pleated":
            for i in range(-4, 5):
                c.move_to(i * 9, 0)
                c.line_to(i * flare / 4.5, hem + 20)
                stroke(c, alpha(darker(col, 0.3), 0.6), W(0.8))
        elif kind == "polka":
            for yy in range(30, hem, 40):
                for xx in range(-120, 121, 36):
                    circle(c, xx + (18 if (yy // 40) % 2 else 0), yy, 7)
                    set_paint(c, alpha(WHITE, 0.9))
                    c.fill()
        elif kind == "stars":
            rnd = random.Random(8)
            for _ in range(12):
                star(c, rnd.uniform(-90, 90), rnd.uniform(30, hem - 10), 9, 4)
                fill_stroke(c, YELLOW, None, 0)
        elif kind == "ball":
            for yy in (hem * 0.55, hem * 0.8):
                c.move_to(-flare, yy)
                for i in range(7):
                    x0 = -flare + 2 * flare * i / 7.0
                    x1 = -flare + 2 * flare * (i + 1) / 7.0
                    c.curve_to(x0 + 5, yy + 24, x1 - 5, yy + 24, x1, yy)
                stroke(c, GOLD, W(1.6))
        elif kind == "long":
            for x in (-40, 0, 40):
                c.move_to(x * 0.4, 10)
                c.curve_to(x * 0.6, hem * 0.5, x * 1.4, hem * 0.7, x * 2.0, hem + 10)
                stroke(c, alpha(darker(col, 0.25), 0.5), W(0.8))
        c.restore()
    # waistband
    rounded_rect(c, -wh - 4, -8, 2 * wh + 8, 18, 8)
    fill_stroke(c, darker(col, 0.15), OUTLINE, W(0.8))


SHOES = {1: (mix(PINK, WHITE, 0.35), "flat"), 2: (mix(SKY, WHITE, 0.4), "glass"), 3: (CORAL, "maryjane"),
         4: (YELLOW, "sneaker"), 5: (LILAC, "bowheel"), 6: (MINT, "boot"), 7: (ORANGE, "sandal"),
         8: (WHITE, "ballet"), 9: (BERRY, "glitter"), 10: (GOLD, "gem")}
SHOES_BBOX = (-85, -95, 85, 30)


def draw_shoe(c, n, x, side):
    """One shoe at foot x (ankle at y=-40, sole at y=+16), toe pointing to `side`."""
    col, kind = SHOES[n]
    s = side
    paint = grad_v(-50, 20, col, 0.4, 0.15)
    if kind == "boot":
        c.new_path()
        c.move_to(x - s * 20, -88)
        c.line_to(x + s * 16, -88)
        c.line_to(x + s * 18, -20)
        c.curve_to(x + s * 50, -14, x + s * 56, 2, x + s * 52, 12)
        c.line_to(x - s * 24, 12)
        c.close_path()
        fill_stroke(c, paint, OUTLINE, W())
        rounded_rect(c, x - 24, -94, 44, 14, 6)
        fill_stroke(c, WHITE, OUTLINE, W(0.8))
        return
    # sole / heel
    heel = kind in ("bowheel", "glitter", "gem", "glass")
    if heel:
        polygon(c, [(x - s * 22, -6), (x - s * 14, -6), (x - s * 16, 16), (x - s * 22, 16)])
        fill_stroke(c, darker(col, 0.25), OUTLINE, W(0.8))
    c.new_path()
    c.move_to(x - s * 26, -30 if heel else -22)
    c.curve_to(x - s * 26, -40, x + s * 10, -34, x + s * 24, -20)
    c.curve_to(x + s * 48, -12, x + s * 50, 6, x + s * 40, 10)
    c.line_to(x - s * 20, 10 if not heel else -4)
    c.curve_to(x - s * 30, 8, x - s * 30, -20, x - s * 26, -30 if heel else -22)
    c.close_path()
    if kind == "glass":
        fill_stroke(c, linear(x - 30, -40, x + 40, 10, alpha(WHITE, 0.9), alpha(SKY, 0.8)), OUTLINE, W())
        sparkle(c, x + s * 20, -22, 8, WHITE)
    else:
        fill_stroke(c, paint, OUTLINE, W())
    # the foot opening
    c.new_path()
    c.move_to(x - s * 22, -30 if heel else -22)
    c.curve_to(x - s * 10, -24, x + s * 4, -24, x + s * 12, -24)
    stroke(c, darker(col, 0.35), W(0.8))
    if kind == "maryjane":
        c.move_to(x - s * 14, -32)
        c.line_to(x + s * 14, -30)
        stroke(c, darker(col, 0.3), W(1.6))
        circle(c, x + s * 12, -30, 3.5)
        fill_stroke(c, YELLOW, OUTLINE, W(0.4))
    elif kind == "sneaker":
        rounded_rect(c, x - 30, 2, 80 if s > 0 else 80, 10, 4)
        c.new_path()
        rounded_rect(c, x - (30 if s > 0 else 50), 2, 80, 10, 4)
        fill_stroke(c, WHITE, OUTLINE, W(0.7))
        for k in range(3):
            c.move_to(x + s * (-4 + k * 9), -30 + k * 3)
            c.line_to(x + s * (4 + k * 9), -24 + k * 3)
            stroke(c, WHITE, W(1.0))
    elif kind == "bowheel":
        bow(c, x + s * 16, -22, 10, PINK)
    elif kind == "sandal":
        for k in range(3):
            c.move_to(x - s * 18 + s * k * 14, -28)
            c.line_to(x - s * 10 + s * k * 14, -8)
            stroke(c, darker(ORANGE, 0.3), W(1.4))
        flower(c, x + s * 24, -16, 9, WHITE, YELLOW)
    elif kind == "ballet":
        for k in range(3):
            c.move_to(x - 4, -30 - k * 18)
            c.line_to(x + 6, -40 - k * 18)
            stroke(c, PINK, W(1.6))
        bow(c, x + s * 12, -24, 7, PINK)
    elif kind == "glitter":
        rnd = random.Random(4 + (s > 0))
        for _ in range(8):
            circle(c, x + s * rnd.uniform(-18, 38), rnd.uniform(-24, 4), 2.2)
            c.set_source_rgba(1, 1, 1, 0.9)
            c.fill()
    elif kind == "gem":
        polygon(c, [(x + s * 14, -32), (x + s * 24, -22), (x + s * 14, -10), (x + s * 4, -22)])
        fill_stroke(c, PINK, OUTLINE, W(0.7))
    elif kind == "flat":
        circle(c, x + s * 20, -20, 5)
        fill_stroke(c, WHITE, OUTLINE, W(0.6))
    gloss(c, x + s * 26, -12, 8, 3, 0.5, 0)


def draw_shoes(c, n):
    for s in (-1, 1):
        draw_shoe(c, n, s * 32, s)


BRACELET = {1: (GOLD, "bangle"), 2: (PINK, "beads"), 3: (GOLD, "gold"), 4: (SKY, "gems"), 5: (PEARL, "pearls"),
            6: (YELLOW, "star"), 7: (MINT, "flower"), 8: (LILAC, "beads"), 9: (CORAL, "hearts"),
            10: (None, "rainbow")}
BRACELET_BBOX = (-30, -24, 30, 32)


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


def icon_compact(c, colours, size=100, shape="round", brush=False):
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
    if brush:
        c.save()
        c.translate(cx + r * 0.75, cy + r * 0.7)
        c.rotate(-0.7)
        rounded_rect(c, -5, -2, 10, size * 0.3, 4)
        fill_stroke(c, HAIR_LIGHT, OUTLINE, W(0.8))
        ellipse(c, 0, -8, 10, 14)
        fill_stroke(c, CREAM, OUTLINE, W(0.8))
        c.restore()


def icon_eye(c, lens=1, lashes=None, size=100):
    """One open eye: white, iris and the given lashes, for eye thumbnails."""
    c.save()
    c.translate(size / 2.0, size * 0.56)
    s = size / 150.0
    c.scale(s, s)
    eye = ((0.0, 0.0),)
    ellipse(c, 0, 0, EYE_RX, EYE_RY)
    fill_stroke(c, WHITE, OUTLINE, W())
    c.save()
    ellipse(c, 0, 0, EYE_RX, EYE_RY)
    c.clip()
    c.translate(0, 4)
    draw_eyeball(c, lens, 34)
    c.restore()
    if lashes is not None:
        global EYES
        saved = EYES
        draw_lashes(c, lashes, eyes=((0.001, 0.0),))
        EYES = saved
    c.restore()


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
    """A thumbnail drawing: fit the frame drawing fn (with its bbox) into the box."""
    def draw(c, box):
        global OW
        s = fit_into(c, bbox, *box)
        saved = OW
        OW = px_outline / s
        fn(c)
        OW = saved
    return draw


def in_box(fn, size=100.0, px_outline=2.6):
    """A thumbnail drawing for icons drawn in a size x size box at the origin."""
    return fitted((0, 0, size, size), fn, px_outline)


def hair_thumb(n):
    bbox = (-320, -380, 320, 420)
    return fitted(bbox, lambda c: (draw_mini_face(c), draw_hair(c, n)), 2.2)


def header_thumb(n):
    return fitted((-245, -480, 245, -170), lambda c: draw_header(c, n), 2.4)


def earrings_thumb(n):
    return fitted((-45, -15, 45, 125), lambda c: draw_earring(c, n, 0, 0), 2.4)


def necklace_thumb(n):
    def fn(c):
        draw_necklace(c, n)
    return fitted((-NECK_HALF - 16, -40, NECK_HALF + 16, 125), fn, 2.2)


def lips_thumb(n):
    def fn(c):
        icon_lipstick(c, LIPS[n][0], 100, heart_tip=(LIPS[n][1] == "heart"))
        c.save()
        c.translate(72, 82)
        c.scale(0.3, 0.3)
        draw_lips(c, n, (0, 0))
        c.restore()
    return in_box(fn)


def shadow_thumb(n):
    cols = [PINK, LILAC, SKY] if n == 10 else [SHADOW_COL[n]]
    if n == 9:
        cols = [BERRY, PINK]
    if n == 6:
        cols = [GOLD, YELLOW, WHITE]
    return in_box(lambda c: icon_compact(c, cols, 100))


def blush_thumb(n):
    col, kind = BLUSH[n]
    shape = {"heart": "heart", "star": "star"}.get(kind, "round")
    cols = [col]
    if kind == "freckles":
        cols = [ORANGE, PEACH]
    if kind == "sparkle":
        cols = [PINK, WHITE, PINK]
    return in_box(lambda c: icon_compact(c, cols, 100, shape, brush=True))


def liner_thumb(n):
    col = LINER[n][0]

    def fn(c):
        icon_pencil(c, col, 100)
        # a winged stroke sample
        c.new_path()
        c.move_to(10, 86)
        c.curve_to(25, 78, 40, 78, 52, 82)
        c.line_to(62, 72)
        c.line_to(50, 90)
        c.curve_to(36, 88, 22, 90, 10, 86)
        set_paint(c, col)
        c.fill()
    return in_box(fn)


def lash_thumb(n):
    return in_box(lambda c: icon_eye(c, 1, n, 100))


def lens_thumb(n):
    def fn(c):
        global OW
        c.save()
        c.translate(50, 50)
        s = 1.0
        circle(c, 0, 0, 44)
        fill_stroke(c, radial(-10, -10, 60, WHITE, mix(WHITE, SKY, 0.25)), OUTLINE, W())
        draw_eyeball(c, n, 34)
        c.restore()
    return in_box(fn)


def dress_thumb(n):
    return fitted(DRESS_BBOX, lambda c: draw_dress(c, n), 2.0)


def skirt_thumb(n):
    return fitted(SKIRT_BBOX, lambda c: draw_skirt(c, n), 2.0)


def shoes_thumb(n):
    return fitted(SHOES_BBOX, lambda c: draw_shoes(c, n), 2.2)


def bracelet_thumb(n):
    return fitted((-32, -28, 32, 36), lambda c: draw_bracelet(c, n), 1.6)


# ------------------------------------------------------------------ worn pictures

def head_item(out_dir, name, level, P, draw, bbox, why, frame="face", px_outline=None):
    """Write a head item for `level` ('mu' or 'du') anchored at P in the parent (face or layer)."""
    global OW
    s = HEAD_MU if level == "mu" else HEAD_DU
    if frame == "face":
        E = MU_E_FACE if level == "mu" else DU_E_FACE
    else:
        E = MU_E_LAYER if level == "mu" else DU_E_LAYER
    cv = anchored_canvas(E, P, s, bbox)
    OW = (px_outline if px_outline is not None else (3.0 if level == "mu" else 1.2)) / s
    draw(cv.ctx)
    return cv.save(out_dir, name, why)


def du_hair_canvas_size():
    cv = anchored_canvas(DU_E_LAYER, DU_HAIR_AT, HEAD_DU, HAIR_BBOX)
    return cv.w, cv.h


def eyes_bbox():
    return (EYES[0][0] - EYE_RX - 50, EYES[0][1] - EYE_RY - 60, EYES[1][0] + EYE_RX + 50, EYES[1][1] + EYE_RY + 14)


def body_item(out_dir, name, E, P, s, bbox, draw, why, px_outline):
    global OW
    cv = anchored_canvas(E, P, s, bbox)
    OW = px_outline / s
    draw(cv.ctx)
    return cv.save(out_dir, name, why)


# make-up body: the neck hollow in body-local pixels (y up), and the frame scale of necklaces there
MU_NECK_HOLLOW = (355, 330)
MU_NECK_SCALE = 1.25
DU_NECK_HOLLOW = (125, 670)
DU_NECK_SCALE = 0.36
DU_BODY_SCALE = 1.0


def draw_mu_cloth(c):
    """The fixed make-up top: a soft pink cape-collar top over the shoulders (neck frame)."""
    c.new_path()
    c.move_to(-300, 40)
    c.curve_to(-250, -20, -150, -40, -70, -40)
    c.curve_to(-40, 30, 40, 30, 70, -40)
    c.curve_to(150, -40, 250, -20, 300, 40)
    c.line_to(320, 200)
    c.line_to(-320, 200)
    c.close_path()
    fill_stroke(c, grad_v(-40, 200, mix(PINK, WHITE, 0.35), 0.3, 0.1), OUTLINE, W())
    # collar
    c.new_path()
    c.move_to(-70, -40)
    c.curve_to(-40, 30, 40, 30, 70, -40)
    c.curve_to(100, 20, 40, 70, 0, 70)
    c.curve_to(-40, 70, -100, 20, -70, -40)
    c.close_path()
    fill_stroke(c, WHITE, OUTLINE, W())
    for x in (-180, 180):
        flower(c, x, 60, 22, WHITE, YELLOW)


MU_CLOTH_BBOX = (-325, -48, 325, 205)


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
    fitted(DRESS_BBOX, lambda cc: draw_dress(cc, 5), 2.2)(c, box)


def bracelet_icon(c, box):
    fitted((-32, -28, 32, 36), lambda cc: draw_bracelet(cc, 2), 2.0)(c, box)


def skirt_icon(c, box):
    fitted((-140, -20, 140, 280), lambda cc: draw_skirt(cc, 2), 2.2)(c, box)


def shoes_icon(c, box):
    fitted((-50, -95, 60, 30), lambda cc: draw_shoe(cc, 5, 0, 1), 2.4)(c, box)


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
    for s, x in ((-1, 52), (1, w - 52)):
        cy = h * 0.55
        polygon(c, [(x - s * 12, cy - 26), (x + s * 12, cy), (x - s * 12, cy + 26)])
        fill_stroke(c, PINK, OUTLINE, 2.5)
    for x in (130, w - 130):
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
    k = 1.1 / 1.25     # y factor that makes circles look round once stretched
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
    add(draw_panel(out_dir, "Panel.png", 780, 272,
                   "drawer under the category strip at (370, 138): covers y 2-274, the pager's touch band (10-275)"))
    add(draw_side_panel(out_dir, "Side-panel.png", 170, 720, PINK,
                        "backdrop at (700, 600): x 615-785, y 240-960 frames the 120 x 670 column at (650-655, 260)"))
    add(arrow_button(out_dir, "next.png", 100, MINT, 1,
                     "next button at (94, 817), shown 1.1 x 1: 110 x 100 below the menu button, fits the left edge"))
    add(arrow_button(out_dir, "previous.png", 100, SKY, -1,
                     "previous button at (224, 937) beside the menu button (also the level selection home button)"))

    # category buttons (shown about 170 x 150 at their scale, centred at (420, 200) on each page)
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
        w, h = int(round(170 / sc)), int(round(150 / sc))
        add(category_button(out_dir, name, w, h, col, icon,
                            f"category button shown at scale {sc:g}: about 170 x 150 at (420, 200), inside the "
                            f"strip's touch band (y 125-275)"))

    # thumbnails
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
        w, h = mu_thumb_size(sc)
        if "EyeButton" in pattern:   # the lens thumbnails grow to 0.885 when tapped: keep them 80 wide then
            w, h = 90, 108
        for n in numbers:
            add(make_thumb(out_dir, pattern % n, w, h, MU_CARD, fn(n),
                           f"thumbnail at scale {sc:.3g}: {w * sc:.0f} x {h * sc:.0f} in the 120-wide column "
                           f"(centred at x 40), fits the 140-160 spacing"))

    # worn make-up pictures
    fa = MU_FACE_ANCHOR
    for n in range(2, 11):
        add(head_item(out_dir, f"MakeUp_Hair_{n}.png", "mu", MU_HAIR_AT, lambda c, n=n: draw_hair(c, n), HAIR_BBOX,
                      f"hair style {n} ({HAIR_STYLES[n][2]}) at (380, 592): covers the head top (y ~1000) and "
                      f"falls to the shoulders, leaving the face and ears free", frame="layer"))
    for n in range(1, 11):
        add(head_item(out_dir, f"MakeUp_Header_{n}.png", "mu", MU_HEADER_AT, lambda c, n=n: draw_header(c, n),
                      HEADER_BBOX, f"head ornament {n} ({HEADER[n]}) placed at (324, 874), drawn on the top of "
                      f"the hair", frame="layer"))
    for n in range(1, 11):
        add(head_item(out_dir, f"MakeUp_EyeShadow_{n}.png", "mu", fa["shadow"], lambda c, n=n: draw_shadow(c, n),
                      eyes_bbox(), f"eye shadow {n} over both upper lids, at (230, 280) in the face"))
        add(head_item(out_dir, f"MakeUp_EyeLiner_{n}.png", "mu", fa["liner"], lambda c, n=n: draw_liner(c, n),
                      eyes_bbox(), f"eyeliner {n} along both upper lids, at (225, 280) in the face"))
        add(head_item(out_dir, f"MakeUp_Lips_{n}.png", "mu", fa["lips"],
                      lambda c, n=n: draw_lips(c, n, (fa["lips"][0] - MU_E_FACE[0], MU_E_FACE[1] - fa["lips"][1])),
                      (-80, 105, 70, 205), f"lips {n}, centred on the mouth at (222, 110) in the face"))
        add(head_item(out_dir, f"MakeUp_Blush_{n}.png", "mu", fa["blush"], lambda c, n=n: draw_blush(c, n),
                      (CHEEKS[0][0] - 56, CHEEKS[0][1] - 38, CHEEKS[1][0] + 56, CHEEKS[1][1] + 38),
                      f"blush {n} on both cheeks, at (220, 120) in the face"))
        add(head_item(out_dir, f"MakeUp_EarRings_{n}.png", "mu", fa["earrings"], lambda c, n=n: draw_earrings(c, n),
                      EARRINGS_BBOX, f"earrings {n} hanging from both ear lobes, at (255, 110) in the face"))
    for n in range(1, 10):
        add(head_item(out_dir, f"MakeUp_EyeLash_{n}.png", "mu", fa["lash"], lambda c, n=n: draw_lashes(c, n),
                      eyes_bbox(), f"eyelashes {n} on both upper lids, at (230, 284) in the face"))
    for n in range(2, 11):
        add(eyeball_picture(out_dir, f"Char_Eyes_{n}.png", MU_EYEBALL, n,
                            f"eye ball with lens {n}: same size as Char_Eyes_1, inside the eye white with room "
                            f"to glance 10 units"))
    for n in range(1, 11):
        add(body_item(out_dir, f"MakeUp_Neckless_{n}.png", MU_NECK_HOLLOW, MU_NECK_AT, MU_NECK_SCALE, NECK_BBOX,
                      lambda c, n=n: draw_necklace(c, n),
                      f"necklace {n} round the neck, at (355, 310) on the make-up body", 3.0))
    add(body_item(out_dir, "MakeUp_Cloth.png", MU_NECK_HOLLOW, MU_CLOTH_AT, 1.0, MU_CLOTH_BBOX, draw_mu_cloth,
                  "the fixed top over the shoulders, at (360, 262) on the make-up body", 3.0))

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
                           f"thumbnail at scale {sc:.3g}: {w * sc:.0f} x {h * sc:.0f} centred at x 40 of the "
                           + ("60-wide bracelet column (so at most 40 wide)" if narrow else "120-wide column")
                           + ", fits the 120-170 spacing", inner=0.84 if narrow else 0.8))

    # worn dress-up pictures: head
    da = DU_FACE_ANCHOR
    for n in range(2, 11):
        add(head_item(out_dir, f"DressUp_Hair_{n}.png", "du", DU_HAIR_AT, lambda c, n=n: draw_hair(c, n), HAIR_BBOX,
                      f"hair style {n} at (380, 875), the make-up hair {n} at the dress-up head size", frame="layer"))
    hw, hh = du_hair_canvas_size()
    du_head_at = (DU_HAIR_AT[0] - hw / 2.0 + DU_HEADOVER_ON_HAIR[0], DU_HAIR_AT[1] - hh / 2.0 + DU_HEADOVER_ON_HAIR[1])
    for n in range(1, 10):
        design = 10 if n == 1 else n   # the make-up level's ornament 10 shows dress-up picture 1
        add(head_item(out_dir, f"DressUp_HeadOver_{n}.png", "du", du_head_at,
                      lambda c, d=design: draw_header(c, d), HEADER_BBOX,
                      f"head ornament {design} at (60, 220) on the dress-up hair", frame="layer"))
    for n in range(1, 11):
        add(head_item(out_dir, f"DressUp_EyeShadow_{n}.png", "du", da["shadow"], lambda c, n=n: draw_shadow(c, n),
                      eyes_bbox(), f"eye shadow {n} at (55, 70) in the dress-up face"))
        add(head_item(out_dir, f"DressUp_EyeLiner_{n}.png", "du", da["liner"], lambda c, n=n: draw_liner(c, n),
                      eyes_bbox(), f"eyeliner {n} at (55, 70) in the dress-up face"))
        add(head_item(out_dir, f"DressUp_Lips_{n}.png", "du", da["lips"],
                      lambda c, n=n: draw_lips(c, n, ((da["lips"][0] - DU_E_FACE[0]) / HEAD_DU,
                                                      (DU_E_FACE[1] - da["lips"][1]) / HEAD_DU)),
                      (-80, 105, 70, 205), f"lips {n} on the mouth at (55, 28) in the dress-up face"))
        add(head_item(out_dir, f"DressUp_Blush_{n}.png", "du", da["blush"], lambda c, n=n: draw_blush(c, n),
                      (CHEEKS[0][0] - 56, CHEEKS[0][1] - 38, CHEEKS[1][0] + 56, CHEEKS[1][1] + 38),
                      f"blush {n} at (54, 30) in the dress-up face"))
        add(head_item(out_dir, f"DressUp_EarRings_{n}.png", "du", da["earrings"],
                      lambda c, n=n: draw_earrings(c, n), EARRINGS_BBOX,
                      f"earrings {n} at (65, 25) in the dress-up face"))
    for n in range(1, 10):
        add(head_item(out_dir, f"DressUp_EyeLash_{n}.png", "du", da["lash"], lambda c, n=n: draw_lashes(c, n),
                      eyes_bbox(), f"eyelashes {n} at (55, 70) in the dress-up face", px_outline=0.9))
    for n in range(2, 11):
        add(eyeball_picture(out_dir, f"DressUp_Eyes_{n}.png", DU_EYEBALL, n,
                            f"eye ball with lens {n}, same size as DressUp_Eyes_1, in the dress-up face"))
    # worn dress-up pictures: body
    for n in range(1, 11):
        add(body_item(out_dir, f"DressUp_Neckless_{n}.png", DU_NECK_HOLLOW, DU_NECK_AT, DU_NECK_SCALE, NECK_BBOX,
                      lambda c, n=n: draw_necklace(c, n), f"necklace {n} at (125, 660) on the dress-up body", 1.5))
        add(body_item(out_dir, f"DressUp_Dress_{n}.png", DU_WAIST, DU_DRESS_AT, DU_BODY_SCALE, DRESS_BBOX,
                      lambda c, n=n: draw_dress(c, n), f"dress {n}: bodice to the hips, at (146, 507) on the body", 2.0))
        add(body_item(out_dir, f"DressUp_Shoes_{n}.png", (DU_SHOES_AT[0], DU_SHOES_AT[1]), DU_SHOES_AT,
                      DU_BODY_SCALE, SHOES_BBOX, lambda c, n=n: draw_shoes(c, n),
                      f"shoes {n} on both feet, at (125, 160) on the body", 2.0))
        add(body_item(out_dir, f"DressUp_Bracelet_{n}.png", DU_BRACELET_AT, DU_BRACELET_AT, 1.0, BRACELET_BBOX,
                      lambda c, n=n: draw_bracelet(c, n), f"bracelet {n} round the wrist, at (60, 20) on the hand", 1.2))
    for n in range(1, 10):
        add(body_item(out_dir, f"DressUp_Skirt_{n}.png", DU_WAIST, DU_SKIRT_AT, DU_BODY_SCALE, SKIRT_BBOX,
                      lambda c, n=n: draw_skirt(c, n), f"skirt {n} from the waist, with stockings, at (142, 331) on "
                      f"the body", 2.0))
    write_contact_sheets(out_dir, rows)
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
