"""Make-over body items: the necklaces of both levels, the make-up level's fixed top, and the
dress-up level's dresses, skirts (tights with a petticoat), shoes and bracelets.
"""
import math
import random

from style import (mix, lighter, darker, alpha, linear, radial, set_paint, fill_stroke, stroke, outlined_stroke,
                   gloss, sparkle, rounded_rect, ellipse, circle, star, heart, polygon, SKIN, PINK, LILAC, SKY,
                   MINT, YELLOW, ORANGE, CORAL, WHITE, OUTLINE)
from makeover_frame import (BERRY, PEACH, GOLD, TEAL, PEARL, MU_NECK_AT, DU_NECK_AT, DU_DRESS_AT, DU_SKIRT_AT,
                            DU_SHOES_AT, DU_BRACELET_AT, DU_WAIST, DU_FEET, BODY, KEPT_SIZES, W, grad_v, flower, bow, worn,
                            legs_path, figure_shift)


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
    outlined_stroke(c, GOLD, W(0.7), W(1.4))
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
# Drawn in the body frame of makeover_frame (origin at the middle of her waist, y down). The dress
# anchor (146, 507) is the waist, so a dress runs from the shoulders to the knees; the "skirt" anchor
# (142, 331) lies half way from the waist to the feet: the skirt category is tights (the request voice
# asks for stockings) with a little petticoat that shows under the dress.
DU_BRACELET_SCALE = 0.55      # round her wrist (22 wide), inside its box with the figure_shift

# n: (colour, kind, hem below the waist): down to her knees, as a little girl's dresses are
DRESS = {1: (mix(PINK, WHITE, 0.35), "tee", 162), 2: (LILAC, "puff", 175), 3: (SKY, "bow", 167),
         4: (MINT, "flowers", 179), 5: (YELLOW, "ballgown", 195), 6: (PEACH, "ruffles", 165),
         7: (CORAL, "heart", 167), 8: (WHITE, "sash", 182), 9: (BERRY, "gold", 190),
         10: (PINK, "rainbow", 175)}


def dress_flare(n):
    """Half width of dress n at the hem: flared with its length, as wide as its box lets it be (the
    box is centred 21 right of her middle)."""
    _, kind, hem = DRESS[n]
    room = KEPT_SIZES["DressUp_Dress"][n][0] / 2.0 - (DU_DRESS_AT[0] - DU_WAIST[0]) - 7
    return min(62 + (hem - 150) * 0.7 + (14 if kind in ("ballgown", "ruffles") else 0), room)


# Her dresses are a little girl's: a short bodice down to a high waist, then a full skirt to the knees.
DRESS_WAIST = -55


def dress_path(c, n):
    col, kind, hem = DRESS[n]
    b = BODY
    sh, sy, wh, wy = b["shoulder_half"], b["shoulder_y"], b["waist_half"], DRESS_WAIST
    flare = dress_flare(n)
    top = sy + (18 if kind in ("ballgown",) else 0)
    c.new_path()
    c.move_to(-sh + 6, top + 4)
    c.curve_to(-20, top - 2, 20, top - 2, sh - 6, top + 4)
    c.curve_to(sh - 5, top + 40, wh + 6, wy - 30, wh + 2, wy)
    c.curve_to(wh + 24, wy + 40, flare - 6, hem - 50, flare, hem)
    if kind in ("ruffles", "flowers", "ballgown"):
        k = 6
        for i in range(k):
            x0 = flare - 2 * flare * i / k
            x1 = flare - 2 * flare * (i + 1) / k
            c.curve_to(x0 - 4, hem + 16, x1 + 4, hem + 16, x1, hem)
    else:
        c.curve_to(flare * 0.4, hem + 14, -flare * 0.4, hem + 14, -flare, hem)
    c.curve_to(-flare + 6, hem - 50, -wh - 24, wy + 40, -wh - 2, wy)
    c.curve_to(-wh - 6, wy - 30, -sh + 5, top + 40, -sh + 6, top + 4)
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
            # over her shoulder, ending above DressUp_HAND (y 781), whose arm lies in front of the dress
            ellipse(c, s * (sh + 3), sy + 9, 19 if kind == "puff" else 15, 13 if kind == "puff" else 11)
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
    rounded_rect(c, -wh - 30, DRESS_WAIST - 8, 2 * wh + 60, 16, 6)
    set_paint(c, band_col)
    c.fill()
    # folds of the skirt part
    for x in (-30, 0, 30):
        c.move_to(x * 0.4, DRESS_WAIST + 14)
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
            ellipse(c, s * (sh - 2), sy + 12, 20, 10, s * 0.35)
            fill_stroke(c, lighter(col, 0.4), OUTLINE, W())
    else:
        c.move_to(-15, sy - 1)
        c.curve_to(-10, sy + 18, 10, sy + 18, 15, sy - 1)
        fill_stroke(c, SKIN, OUTLINE, W(0.8))
    if kind == "bow":
        bow(c, 0, DRESS_WAIST, 18, WHITE)
    elif kind == "heart":
        heart(c, 0, -110, 18)
        fill_stroke(c, lighter(PINK, 0.3), OUTLINE, W(0.8))
    elif kind == "gold":
        polygon(c, [(0, -124), (10, -110), (0, -96), (-10, -110)])
        fill_stroke(c, GOLD, OUTLINE, W(0.7))
    elif kind == "tee":
        for x in (-4, 4):
            circle(c, x * 0 + 0, -120 + (x + 4) * 5, 3.5)
            fill_stroke(c, WHITE, OUTLINE, W(0.5))
    elif kind == "puff":
        bow(c, 0, DRESS_WAIST, 14, PINK)
    # shine
    c.move_to(-sh + 18, sy + 26)
    c.curve_to(-wh, -120, -wh + 2, -90, -wh + 8, DRESS_WAIST - 10)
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
    top, hem = b["hip_y"] - 30, 214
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
        draw_shoe(c, n, s * (BODY["leg_dx"] - 1.5))


BRACELET = {1: (GOLD, "bangle"), 2: (PINK, "beads"), 3: (GOLD, "gold"), 4: (SKY, "gems"), 5: (PEARL, "pearls"),
            6: (YELLOW, "star"), 7: (MINT, "flower"), 8: (LILAC, "beads"), 9: (CORAL, "hearts"),
            10: (None, "rainbow")}


def draw_bracelet(c, n):
    """A bracelet round a wrist of half width 20 centred on (0, 0), seen from the front."""
    col, kind = BRACELET[n]
    rw, rh = 24, 9
    if kind in ("bangle", "gold"):
        ellipse(c, 0, 0, rw, rh)
        outlined_stroke(c, GOLD, W(2.0 if kind == "gold" else 1.4), W(3.2 if kind == "gold" else 2.4))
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


def draw_bracelet_loop(c, n):
    """Bracelet n laid out as a whole upright loop (for the narrow thumbnails and the button)."""
    col, kind = BRACELET[n]
    rx, ry = 14, 36
    if kind in ("bangle", "gold"):
        ellipse(c, 0, 0, rx, ry)
        outlined_stroke(c, GOLD, W(2.2), W(3.4))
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


def makeup_pictures(out_dir):
    rows = [worn(out_dir, "MakeUp_Cloth.png", MU_BODY_TOP, (360, 262), 1.0, draw_mu_cloth,
                 "the fixed top: a white robe with pink lapels over the shoulders of the body, centred at (360, 262) "
                 "on it", 3.0)]
    for n in range(1, 11):
        rows.append(worn(out_dir, f"MakeUp_Neckless_{n}.png", MU_NECK_HOLLOW, MU_NECK_AT, MU_NECK_SCALE,
                         lambda c, n=n: draw_necklace(c, n),
                         f"necklace {n} ({NECKLACE[n]}); centred at (355, 310) on the body, hangs from the neck under "
                         f"the chin (y 400) to about y 300, above the drawer", 3.0))
    return rows


def dressup_pictures(out_dir):
    on_body = lambda at: figure_shift(380 - 128 + at[0])       # body-local x to the shift of its layer x
    on_hand = figure_shift(314 - 48 + DU_BRACELET_AT[0])
    rows = []
    add = rows.append
    for n in range(1, 11):
        add(worn(out_dir, f"DressUp_Neckless_{n}.png", DU_NECK_HOLLOW, DU_NECK_AT, DU_NECK_SCALE,
                 lambda c, n=n: draw_necklace(c, n), f"necklace {n}, centred at (125, 660) on the body, round the "
                 f"neck under the chin", 1.2, shift=on_body(DU_NECK_AT)))
        add(worn(out_dir, f"DressUp_Dress_{n}.png", DU_WAIST, DU_DRESS_AT, 1.0, lambda c, n=n: draw_dress(c, n),
                 f"dress {n} ({DRESS[n][1]}), shoulders to knees; centred at (146, 507) on the body", 2.0,
                 shift=on_body(DU_DRESS_AT)))
        add(worn(out_dir, f"DressUp_Shoes_{n}.png", DU_FEET, DU_SHOES_AT, 1.0,
                 lambda c, n=n: draw_shoes(c, n), f"shoes {n} ({SHOES[n][1]}) on both feet at y 150; "
                 f"centred at (125, 160) on the body", 1.6, shift=on_body(DU_SHOES_AT)))
        add(worn(out_dir, f"DressUp_Bracelet_{n}.png", DU_BRACELET_AT, DU_BRACELET_AT, DU_BRACELET_SCALE,
                 lambda c, n=n: draw_bracelet(c, n), f"bracelet {n} ({BRACELET[n][1]}) round the wrist at (60, 20) "
                 f"on the hand", 1.2, shift=on_hand))
    for n in range(1, 10):
        add(worn(out_dir, f"DressUp_Skirt_{n}.png", DU_WAIST, DU_SKIRT_AT, 1.0, lambda c, n=n: draw_skirt(c, n),
                 f"skirt {n}: {SKIRT[n][1]} tights with a {SKIRT[n][3]} petticoat, waist to ankles; centred at "
                 f"(142, 331) on the body", 1.6, shift=on_body(DU_SKIRT_AT)))
    return rows
