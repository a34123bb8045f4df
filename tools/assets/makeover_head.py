"""Make-over head items: the hair styles 2-10, the head ornaments, and the small head that carries a
hair style on its thumbnail. Drawn in the head frame (makeover_frame) and written for both levels.
"""
import math

from style import (mix, lighter, darker, alpha, linear, radial, set_paint, fill_stroke, stroke, outlined_stroke,
                   gloss, sparkle, ellipse, circle, star, heart, polygon, SKIN, SKIN_SHADE, HAIR, HAIR_LIGHT, PINK,
                   LILAC, SKY, MINT, YELLOW, ORANGE, CORAL, WHITE, OUTLINE)
from makeover_frame import (BERRY, GOLD, SILVER, MU_E_LAYER, DU_E_LAYER, HEAD_MU, HEAD_DU, HEAD_C, HEAD_RX,
                            HEAD_RY, EYES, EARS, MOUTH, CHEEKS, MU_HAIR_AT, MU_HEADER_AT, DU_HAIR_AT,
                            DU_HEADOVER_ON_HAIR, W, grad_v, flower, bow, worn)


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


# ------------------------------------------------------------------ head ornaments

HEADER = {1: "bow", 2: "tiara", 3: "flower crown", 4: "crown", 5: "headband bow", 6: "beret",
          7: "cat ears", 8: "star tiara", 9: "flower hat", 10: "heart crown"}
# Ornaments stand on the hair above the fringe: their foot is at HEADER_BASE and nothing rises above
# HEADER_TOP, which in the make-up level is 20 units below the top of the window (1024), so no crown
# touches the screen's edge.
HEADER_BASE = -262.0
HEADER_TOP = -318.0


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
    outlined_stroke(c, col, W(width), W(width + 3))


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
            y = HEAD_C[1] + 6 + (HEAD_RY - 20) * math.sin(a)
            ellipse(c, x + 18, y + 10, 17, 8, 0.5)
            fill_stroke(c, MINT, OUTLINE, W(0.6))
            flower(c, x, y, 32 if i % 2 == 0 else 26, [PINK, YELLOW, LILAC][i % 3], ORANGE if i % 3 == 1 else YELLOW)
    elif kind == "headband bow":
        band(c, SKY, 2, 10)
        bow(c, cx + 112, base - 8, 44, SKY)
    elif kind == "beret":
        ellipse(c, cx - 16, base - 22, 196, 34, -0.1)
        fill_stroke(c, grad_v(base - 80, base + 12, LILAC), OUTLINE, W())
        ellipse(c, cx - 16, base - 4, 160, 14, -0.1)
        fill_stroke(c, darker(LILAC, 0.2), OUTLINE, W(0.8))
        c.move_to(cx - 10, base - 62)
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


def hair_pictures(out_dir, level, E, P, s, px_outline, size, why):
    """Hair styles 2-10 as worn in a level ("MakeUp" or "DressUp"), all of one size."""
    return [worn(out_dir, f"{level}_Hair_{n}.png", E, P, s, lambda c, n=n: draw_hair(c, n), why(n), px_outline,
                 size=size) for n in range(2, 11)]


def makeup_pictures(out_dir):
    rows = hair_pictures(out_dir, "MakeUp", MU_E_LAYER, MU_HAIR_AT, HEAD_MU, 3.0, MU_HAIR_SIZE,
                         lambda n: f"hair style {n} ({HAIR_STYLES[n][2]}) at (380, 592): x 60-700, y 152-1032, every "
                                   f"style the same size; covers the head top, leaves face and ears free")
    for n in range(1, 11):
        rows.append(worn(out_dir, f"MakeUp_Header_{n}.png", MU_E_LAYER, MU_HEADER_AT, HEAD_MU,
                         lambda c, n=n: draw_header(c, n),
                         f"head ornament {n} ({HEADER[n]}); centred at (324, 874), drawn on the hair top (y 950-1020)",
                         3.0))
    return rows


def dressup_pictures(out_dir):
    rows = hair_pictures(out_dir, "DressUp", DU_E_LAYER, DU_HAIR_AT, HEAD_DU, 1.2, DU_HAIR_SIZE,
                         lambda n: f"hair style {n}, the make-up hair {n} at the dress-up head size, at (380, 875); "
                                   f"every style the same size, so the head ornament at (60, 220) on it stays on "
                                   f"the head")
    du_head_at = (DU_HAIR_AT[0] - DU_HAIR_SIZE[0] / 2.0 + DU_HEADOVER_ON_HAIR[0],
                  DU_HAIR_AT[1] - DU_HAIR_SIZE[1] / 2.0 + DU_HEADOVER_ON_HAIR[1])
    for n in range(1, 10):
        design = 10 if n == 1 else n   # the make-up level's ornament 10 shows dress-up picture 1
        rows.append(worn(out_dir, f"DressUp_HeadOver_{n}.png", DU_E_LAYER, du_head_at, HEAD_DU,
                         lambda c, d=design: draw_header(c, d),
                         f"head ornament {design} ({HEADER[design]}) at (60, 220) on the dress-up hair", 1.2))
    return rows
