"""Make-over face items: the lenses (the eye balls themselves), eyeliners, eyelashes, eye shadows,
lipsticks, blushes and earrings, drawn in the head frame (makeover_frame) and written for both levels.
"""
import math
import random

from style import (Canvas, mix, lighter, darker, alpha, linear, radial, set_paint, fill_stroke, stroke,
                   outlined_stroke, gloss, sparkle, ellipse, circle, star, heart, HAIR, HAIR_LIGHT, PINK, LILAC,
                   SKY, MINT, YELLOW, ORANGE, CORAL, WHITE, OUTLINE)
from makeover_frame import (BERRY, ROSE, PEACH, GOLD, GOLD_DARK, TEAL, VIOLET, RED, NUDE, INK, PEARL, EYES, MU_EYES,
                            DU_EYES, EYE_RX, EYE_RY, EARS, CHEEKS, MU_FACE_ANCHOR, DU_FACE_ANCHOR, MU_EYEBALL,
                            DU_EYEBALL, W, use_outline, grad_v, flower, head_anchor_in_frame, face_item, kept_size)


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


def draw_liner(c, n, eyes):
    col, th, wing = LINER[n]
    for i, (ex, ey) in enumerate(eyes):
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


def brow_floor(x):
    """The lower edge of her eyebrow above x (head frame, y down), or None where no brow is: the brows
    of the face under the lashes (head.Head.brows, a band 0.065 D wide through these points)."""
    D = 2 * EYES[1][0]
    side = 1 if x >= 0 else -1
    pts = [(0.30, 0.34), (0.47, 0.42), (0.57, 0.42), (0.72, 0.36)]
    best = None
    for k in range(41):
        t = k / 40.0
        u = sum(b * p[0] for b, p in zip(((1 - t) ** 3, 3 * t * (1 - t) ** 2, 3 * t * t * (1 - t), t ** 3), pts))
        v = sum(b * p[1] for b, p in zip(((1 - t) ** 3, 3 * t * (1 - t) ** 2, 3 * t * t * (1 - t), t ** 3), pts))
        if best is None or abs(u * D - side * x) < abs(best[0] - side * x):
            best = (u * D, (-v + 0.0325) * D)
    return best[1] if abs(best[0] - side * x) < 0.03 * D else None


def inside(box, x, y, margin):
    """Whether (x, y) lies at least margin inside box (left, top, right), or there is no box."""
    return box is None or (box[0] + margin <= x <= box[2] - margin and y >= box[1] + margin)


def box_of(level, key, name):
    """The left, top and right edges of a face item's kept box, in the head frame."""
    (ax, ay), (w, h) = (MU_FACE_ANCHOR if level == "mu" else DU_FACE_ANCHOR)[key], kept_size(name)
    left, top = head_anchor_in_frame(level, (ax - w / 2.0, ay + h / 2.0))
    return left, top, head_anchor_in_frame(level, (ax + w / 2.0, ay))[0]


def draw_lashes(c, n, eyes=EYES, under_brows=True, box=None):
    """Lashes n along both upper lids. On her face (under_brows) each lash ends short of the brow above
    it, so long lashes sweep out at the corners instead of poking through the brows, and inside `box`
    (left, top, right: the picture's edges), so no tip is cut flat."""
    col, count, length, curl, tip = LASH[n]
    width = W(1.2) + 3.5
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
            while under_brows and L > 6:
                tip_x, tip_y = x0 + nx * L + side * L * curl * 0.6, y0 + ny * L
                floor = brow_floor(tip_x)
                if (floor is None or tip_y >= floor + width) and inside(box, tip_x, tip_y, width):
                    break
                L -= 1.0
            x1, y1 = x0 + nx * L, y0 + ny * L
            # curl outward (towards the outer corner)
            cxp, cyp = x0 + nx * L * 0.6 + side * L * curl * 0.5, y0 + ny * L * 0.6
            c.move_to(x0, y0)
            c.curve_to(x0 + nx * L * 0.3, y0 + ny * L * 0.3, cxp, cyp, x1 + side * L * curl * 0.6, y1)
            c.set_line_width(width)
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


def draw_shadow(c, n, eyes):
    for ex, ey in eyes:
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

# lips 1 is her own little mouth (shown when no lipstick is worn in the dress-up level)
LIPS = {1: (mix(PINK, NUDE, 0.45), "natural"), 2: (PINK, "plain"), 3: (CORAL, "plain"), 4: (BERRY, "plain"),
        5: (LILAC, "plain"), 6: (PEACH, "plain"), 7: (RED, "plain"), 8: (mix(PINK, WHITE, 0.3), "gloss"),
        9: (ROSE, "glitter"), 10: (darker(PINK, 0.1), "heart")}
LIP_W, LIP_H = 62.0, 30.0   # half width, height of the mouth in head units


def lips_path(c, x, y, kind):
    if kind == "heart":
        heart(c, x, y + 2, 32)
        return
    if kind == "natural":       # small, rosy and smiling, a little girl's
        w, h = LIP_W * 0.55, LIP_H * 0.7
        c.new_sub_path()
        c.move_to(x - w, y - 5)
        c.curve_to(x - w * 0.5, y - h * 0.5, x + w * 0.5, y - h * 0.5, x + w, y - 5)
        c.curve_to(x + w * 0.7, y + h * 1.2, x - w * 0.7, y + h * 1.2, x - w, y - 5)
        c.close_path()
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
    if kind == "natural":
        c.move_to(x - LIP_W * 0.48, y - 3)
        c.curve_to(x - LIP_W * 0.2, y + 4, x + LIP_W * 0.2, y + 4, x + LIP_W * 0.48, y - 3)
        stroke(c, mix(col, OUTLINE, 0.6), W(0.7))
    elif kind != "heart":
        c.move_to(x - LIP_W * 0.92, y + 1)
        c.curve_to(x - LIP_W * 0.4, y + 7, x + LIP_W * 0.4, y + 7, x + LIP_W * 0.92, y + 1)
        stroke(c, mix(col, OUTLINE, 0.6), W(0.7))
    k = 0.55 if kind == "natural" else 1.0
    gloss(c, x + 14 * k, y + 17 * k, 16 if kind == "gloss" else 11 * k, 5 if kind == "gloss" else 3.5 * k,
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
        outlined_stroke(c, GOLD, W(2.2), W(3.4))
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


def eyeball_picture(out_dir, name, size, n, why):
    cv = Canvas(size, size)
    c = cv.ctx
    r = size / 2.0 - 1
    c.translate(size / 2.0, size / 2.0)
    s = r / 34.0
    c.scale(s, s)
    use_outline(max(1.0, size / 30.0) / s)
    draw_eyeball(c, n, 34)
    return cv.save(out_dir, name, why)


# What each worn face picture says in the geometry table, per level.
WHY = {
    "mu": {"shadow": "eye shadow {n} on both upper lids; centred at (230, 280) in the face, on the eyes",
           "liner": "eyeliner {n} along both upper lids; centred at (225, 280) in the face",
           "lips": "lips {n} ({lips}); centred on the mouth at (222, 110) in the face",
           "blush": "blush {n} ({blush}) on both cheeks; centred at (220, 120) in the face",
           "earrings": "earrings {n} ({earring}) from both ear lobes; centred at (255, 110) in the face",
           "lash": "eyelashes {n} on both upper lids; centred at (230, 284) in the face",
           "eyes": "eye ball with lens {n}; the size of Char_Eyes_1, inside the 130 x 100 eye white with "
                   "room to glance 10 units"},
    "du": {"shadow": "eye shadow {n}, centred at (55, 70) in the dress-up face",
           "liner": "eyeliner {n}, centred at (55, 70) in the dress-up face",
           "lips": "lips {n} on the mouth at (55, 28) in the dress-up face",
           "blush": "blush {n}, centred at (54, 30) in the dress-up face",
           "earrings": "earrings {n}, centred at (65, 25) in the dress-up face",
           "lash": "eyelashes {n}, centred at (55, 70) in the dress-up face",
           "eyes": "eye ball with lens {n}; the size of DressUp_Eyes_1, in the dress-up face"},
}


def pictures(out_dir, level):
    """Every face item as worn in the make-up ("mu") or dress-up ("du") level."""
    prefix, lens, eyeball, eyes = ("MakeUp", "Char_Eyes", MU_EYEBALL, MU_EYES) if level == "mu" else \
        ("DressUp", "DressUp_Eyes", DU_EYEBALL, DU_EYES)
    anchors = MU_FACE_ANCHOR if level == "mu" else DU_FACE_ANCHOR
    at = head_anchor_in_frame(level, anchors["lips"])

    def why(key, n):
        return WHY[level][key].format(n=n, lips=LIPS[n][1], blush=BLUSH[n][1], earring=EARRING[n])

    rows = []
    add = rows.append
    for n in range(1, 11):
        add(face_item(out_dir, f"{prefix}_EyeShadow_{n}.png", level, "shadow", lambda c, n=n: draw_shadow(c, n, eyes),
                      why("shadow", n)))
        add(face_item(out_dir, f"{prefix}_EyeLiner_{n}.png", level, "liner", lambda c, n=n: draw_liner(c, n, eyes),
                      why("liner", n)))
        add(face_item(out_dir, f"{prefix}_Lips_{n}.png", level, "lips", lambda c, n=n: draw_lips(c, n, at),
                      why("lips", n)))
        add(face_item(out_dir, f"{prefix}_Blush_{n}.png", level, "blush", lambda c, n=n: draw_blush(c, n),
                      why("blush", n)))
        add(face_item(out_dir, f"{prefix}_EarRings_{n}.png", level, "earrings", lambda c, n=n: draw_earrings(c, n),
                      why("earrings", n)))
    for n in range(1, 10):
        name = f"{prefix}_EyeLash_{n}.png"
        add(face_item(out_dir, name, level, "lash", lambda c, n=n, box=box_of(level, "lash", name):
                      draw_lashes(c, n, eyes, box=box), why("lash", n)))
    for n in range(2, 11):
        add(eyeball_picture(out_dir, f"{lens}_{n}.png", eyeball, n, why("eyes", n)))
    return rows
