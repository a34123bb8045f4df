"""Make-over thumbnails: the product icons (pencil, lipstick, compact, eye, mascara), the card every
thumbnail sits on, and the thumbnail of every item of both levels.
"""
import math

from style import (Canvas, mix, lighter, darker, linear, radial, set_paint, fill_stroke, stroke, shadow, gloss,
                   sparkle, rounded_rect, ellipse, circle, star, heart, polygon, HAIR_LIGHT, PINK, LILAC, SKY,
                   YELLOW, ORANGE, WHITE, OUTLINE)
from makeover_frame import (BERRY, PEACH, GOLD, INK, SILVER, CREAM, EYE_RX, EYE_RY, W, use_outline, measure,
                            fit_into, SCREEN_EDGE, on_screen_x)
from makeover_head import draw_hair, draw_mini_face, draw_header
from makeover_face import LIPS, SHADOW_COL, BLUSH, LINER, draw_eyeball, draw_lashes, draw_lips, draw_earring
from makeover_body import draw_necklace, draw_dress, draw_skirt, draw_shoes, draw_bracelet_loop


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
        draw_lashes(c, lashes, eyes=((0.001, 0.0),), under_brows=False)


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


def thumb_card(c, x0, w, h, colours):
    """Rounded card from x0, w wide and as tall as the thumbnail, with a soft shadow."""
    m = max(2.0, min(w, h) * 0.04)
    r = min(w, h) * 0.22
    shadow(c, lambda cc: rounded_rect(cc, x0 + m, m, w - 2 * m, h - 2 * m - 2, r), dy=2, spread=2)
    rounded_rect(c, x0 + m, m, w - 2 * m, h - 2 * m - 2, r)
    fill_stroke(c, linear(0, 0, 0, h, colours[0], colours[1]), OUTLINE, max(2.0, W()))
    rounded_rect(c, x0 + m + w * 0.08, m + h * 0.05, w - 2 * m - w * 0.16, h * 0.18, r * 0.5)
    c.set_source_rgba(1, 1, 1, 0.5)
    c.fill()


def card_width(w, scale, layer_x):
    """How wide a thumbnail w wide, at its column's scale and centred at layer_x, may draw its card
    from its left edge so that the card ends short of the window's edge (SCREEN_EDGE)."""
    return min(float(w), w / 2.0 + (SCREEN_EDGE - on_screen_x(layer_x)) / scale)


def make_thumb(out_dir, name, w, h, card, draw, why, inner=0.8, card_w=None):
    """A thumbnail: card plus a drawing made by draw(c, box) in the inner box (x, y, w, h); the card is
    card_w wide from the thumbnail's left edge (all of it by default)."""
    cv = Canvas(w, h)
    c = cv.ctx
    use_outline(max(2.0, w / 45.0))
    cw = w if card_w is None else card_w
    thumb_card(c, 0, cw, h, card)
    bw, bh = cw * inner, (h - 4) * inner
    c.save()
    draw(c, ((cw - bw) / 2.0, (h - 4 - bh) / 2.0, bw, bh))
    c.restore()
    return cv.save(out_dir, name, why)


def fitted(bbox, fn, px_outline=2.6):
    """A thumbnail drawing: fit the frame drawing fn into the box. bbox None: use the drawing's ink."""
    def draw(c, box):
        ext = bbox
        if ext is None:
            ext = measure(fn, 3.0)
            guess = min(box[2] / (ext[2] - ext[0]), box[3] / (ext[3] - ext[1]))
            ext = measure(fn, px_outline / guess)
        s = fit_into(c, ext, *box)
        saved = use_outline(px_outline / s)
        fn(c)
        use_outline(saved)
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


def makeup_thumbnails(out_dir):
    rows = []
    # 80 wide on screen so they fit the 120-wide column left of centre (x 40 +- 40)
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
            why = (f"thumbnail at scale {sc:.3g}: {w * sc:.0f} x {h * sc:.0f} on screen{note}, centred at "
                   f"x 40 of the 120-wide column, 140-160 apart")
            rows.append(make_thumb(out_dir, pattern % n, w, h, MU_CARD, fn(n), why,
                                   inner=0.92 if "HeadOver" in pattern else 0.8,
                                   card_w=card_width(w, sc, 695 if "Hair" in pattern else 690)))
    return rows


def dressup_thumbnails(out_dir):
    rows = []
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
            why = (f"thumbnail at scale {sc:.3g}: {w * sc:.0f} x {h * sc:.0f} on screen, centred at x 40 of "
                   + ("the 60-wide bracelet column (so at most 40 wide)" if narrow else "the 120-wide column")
                   + ", 120-170 apart")
            rows.append(make_thumb(out_dir, pattern % n, w, h, DU_CARD, fn(n), why, inner=0.86 if narrow else 0.8,
                                   card_w=card_width(w, sc, 690)))
    return rows
