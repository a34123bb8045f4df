"""The make-over levels' furniture: both room backgrounds, the make-up drawer, the side panels behind
the thumbnail columns, the category buttons with their icons and the next / previous buttons.
"""
import math

from style import (Canvas, mix, lighter, darker, alpha, linear, radial, set_paint, fill_stroke, stroke, shadow,
                   gloss, rounded_rect, ellipse, circle, heart, star, polygon, round_button, PINK, LILAC, SKY, MINT,
                   YELLOW, CORAL, WHITE, OUTLINE)
from makeover_frame import PEACH, GOLD, INK, CREAM, W, use_outline, grad_v, bow, PANEL_SPAN, on_screen_x
from makeover_head import draw_header
from makeover_face import draw_eyeball, draw_earring
from makeover_body import NECK_HALF, draw_necklace, draw_dress, draw_bracelet, draw_skirt, draw_shoes
from makeover_thumbs import fitted, in_box, hair_thumb, icon_compact, icon_pencil, icon_mascara, icon_lipstick


def category_button(out_dir, name, w, h, col, icon, why):
    cv = Canvas(w, h)
    c = cv.ctx
    use_outline(3.0 if w > 120 else 2.5)
    m = 4
    shadow(c, lambda cc: rounded_rect(cc, m, m, w - 2 * m, h - 2 * m - 3, min(w, h) * 0.3), dy=3)
    rounded_rect(c, m, m, w - 2 * m, h - 2 * m - 3, min(w, h) * 0.3)
    fill_stroke(c, linear(0, 0, 0, h, lighter(col, 0.55), lighter(col, 0.15), col), OUTLINE, W())
    rounded_rect(c, m + w * 0.1, m + h * 0.06, w * 0.8 - 2 * m, h * 0.22, min(w, h) * 0.12)
    c.set_source_rgba(1, 1, 1, 0.45)
    c.fill()
    bw, bh = w * 0.72, h * 0.72
    c.save()
    icon(c, ((w - bw) / 2.0, (h - bh) / 2.0 - 2, bw, bh))
    c.restore()
    return cv.save(out_dir, name, why)


def round_category_button(out_dir, name, d, col, icon, why):
    cv = Canvas(d, d)
    c = cv.ctx
    use_outline(3.0)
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
    cv = Canvas(d, d)
    c = cv.ctx
    use_outline(3.0)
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
        saved = use_outline(1.4 / (h * 0.15 / 34.0))
        c.scale(h * 0.15 / 34.0, h * 0.15 / 34.0)
        draw_eyeball(c, 2 if i == 0 else 5, 34)
        use_outline(saved)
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


def perfume(c, x, y, s, col):
    """A perfume bottle standing at (x, y) (its foot), s high."""
    rounded_rect(c, x - s * 0.32, y - s * 0.62, s * 0.64, s * 0.62, s * 0.18)
    fill_stroke(c, linear(x - s * 0.3, 0, x + s * 0.3, 0, lighter(col, 0.5), col, darker(col, 0.1)), OUTLINE, 2.5)
    rounded_rect(c, x - s * 0.1, y - s * 0.76, s * 0.2, s * 0.16, 3)
    fill_stroke(c, GOLD, OUTLINE, 2.0)
    circle(c, x, y - s * 0.86, s * 0.12)
    fill_stroke(c, lighter(col, 0.3), OUTLINE, 2.0)
    heart(c, x, y - s * 0.3, s * 0.12)
    fill_stroke(c, WHITE, OUTLINE, 1.5)
    gloss(c, x - s * 0.18, y - s * 0.45, s * 0.05, s * 0.12, 0.7, 0)


def draw_panel(out_dir, name, w, h, why):
    """The make-up table under the category strip: the table top the category button stands on, with
    perfume, lipsticks, a compact and brushes at both ends and a swipe arrow beside them, and the drawer
    front below. It runs past both window edges (x 21-789 of the picture is what shows)."""
    cv = Canvas(w, h, name)     # narrowed as it is drawn, so the table can run on past the canvas's ends
    c = cv.ctx
    use_outline(3.0)
    wood = mix(PINK, WHITE, 0.45)
    top, front = 10, 160                 # the table top's edge, the drawer front's top
    rounded_rect(c, -60, top, w + 120, h - top + 30, 36)
    fill_stroke(c, linear(0, 0, 0, h, lighter(wood, 0.45), wood, darker(wood, 0.1)), OUTLINE, 3.5)
    rounded_rect(c, -60, top + 18, w + 120, front - top - 22, 20)          # the table top
    fill_stroke(c, linear(0, top, 0, front, mix(WHITE, PINK, 0.1), mix(WHITE, LILAC, 0.28)), OUTLINE, 2.5)
    for i in range(18):                                                    # scallops along its edge
        circle(c, -30 + i * (w + 60) / 17.0, top + 4, 9)
        fill_stroke(c, PINK, OUTLINE, 2.0)
    for x0, x1 in ((46, 334), (w - 326, w - 38)):                          # two drawers
        rounded_rect(c, x0, front + 14, x1 - x0, h - front - 30, 16)
        fill_stroke(c, linear(0, front, 0, h, lighter(wood, 0.55), lighter(wood, 0.2)), OUTLINE, 2.5)
        heart(c, (x0 + x1) / 2.0, front + (h - front) / 2.0 - 4, 11)
        fill_stroke(c, GOLD, OUTLINE, 2.0)
    rounded_rect(c, 360, front + 20, w - 720, h - front - 44, 12)          # a plaque between them
    fill_stroke(c, lighter(PINK, 0.35), OUTLINE, 2.0)
    for k in range(3):
        star(c, w / 2.0 - 24 + 24 * k, front + (h - front) / 2.0 - 6, 7)
        fill_stroke(c, YELLOW, OUTLINE, 1.5)
    stand = front - 6                                                      # things on the table top
    perfume(c, 120, stand, 88, LILAC)
    perfume(c, 178, stand, 62, SKY)
    c.save()
    c.translate(218, stand - 74)
    c.scale(0.6, 0.6)
    icon_compact(c, [PINK, LILAC, SKY, MINT], 120)
    c.restore()
    for k, col in enumerate((CORAL, PINK, LILAC)):
        c.save()
        c.translate(560 + k * 30, stand - 84 + (k % 2) * 6)
        c.scale(0.52, 0.8)
        icon_lipstick(c, col, 100)
        c.restore()
    rounded_rect(c, 654, stand - 46, 44, 46, 10)                           # a cup of brushes
    fill_stroke(c, linear(654, 0, 698, 0, lighter(MINT, 0.4), MINT), OUTLINE, 2.5)
    for dx, a, col in ((-10, -0.35, PINK), (0, 0.0, YELLOW), (10, 0.35, LILAC)):
        c.save()
        c.translate(676 + dx, stand - 44)
        c.rotate(a)
        rounded_rect(c, -3.5, -58, 7, 58, 3)
        fill_stroke(c, col, OUTLINE, 2.0)
        ellipse(c, 0, -62, 7, 11)
        fill_stroke(c, CREAM, OUTLINE, 2.0)
        c.restore()
    for s, x in ((-1, 56), (1, w - 26)):                                   # swipe arrows at the ends
        cy = top + 70
        polygon(c, [(x - s * 12, cy - 24), (x + s * 12, cy), (x - s * 12, cy + 24)])
        fill_stroke(c, PINK, OUTLINE, 2.5)
    return cv.save(out_dir, name, why)


def draw_side_panel(out_dir, name, w, h, col, layer_x, why):
    """The backdrop of a thumbnail column, shown centred at layer_x: a whole rounded panel across
    PANEL_SPAN on screen, so it ends inside the window."""
    cv = Canvas(w, h)
    c = cv.ctx
    use_outline(3.0)
    x0, x1 = (w / 2.0 + sx - on_screen_x(layer_x) for sx in PANEL_SPAN)
    rounded_rect(c, x0, 4, x1 - x0, h - 8, 30)
    fill_stroke(c, linear(x0, 0, x1, 0, lighter(col, 0.35), col), OUTLINE, 3.5)
    rounded_rect(c, x0 + 9, 20, x1 - x0 - 18, h - 40, 22)
    fill_stroke(c, linear(0, 0, 0, h, mix(WHITE, col, 0.1), mix(WHITE, col, 0.3)), OUTLINE, 2.5)
    for i in range(0, h - 60, 56):
        for x in (x0 + 5, x1 - 5):
            heart(c, x, 40 + i, 3.5)
            c.set_source_rgba(1, 1, 1, 0.9)
            c.fill()
    return cv.save(out_dir, name, why)


def draw_room(out_dir, name, w, h, wall, accent, why, wardrobe=False):
    """A room background; drawn for a 1.25 vertical stretch (circles are drawn squashed)."""
    cv = Canvas(w, h)
    c = cv.ctx
    use_outline(3.0)
    k = 1 / 1.25       # y factor that makes circles look round under the 1.25 stretch (the 1.1 across is the canvas narrowing's)
    c.rectangle(0, 0, w, h)
    set_paint(c, linear(0, 0, 0, h, lighter(wall, 0.55), lighter(wall, 0.3)))
    c.fill()
    for x in range(0, w + 1, 64):       # stripes
        c.rectangle(x, 0, 30, h)
        c.set_source_rgba(1, 1, 1, 0.25)
        c.fill()
    # floor
    # the dress-up floor comes up to her knees and its rug lies under her feet (soles at y 268 of the
    # window: picture y 605); the make-up room's floor is under the drawer
    fy = 500 if wardrobe else h * 0.78
    c.rectangle(0, fy, w, h - fy)
    set_paint(c, linear(0, fy, 0, h, lighter(accent, 0.35), accent))
    c.fill()
    if wardrobe:          # floorboards running towards us
        for i in range(-8, 9):
            c.move_to(w / 2.0 + i * 46, fy)
            c.line_to(w / 2.0 + i * 110, h)
            stroke(c, alpha(darker(accent, 0.2), 0.35), 2)
        rounded_rect(c, -10, fy, w + 20, 22, 4)         # the skirting board
        fill_stroke(c, lighter(wall, 0.5), OUTLINE, 2.5)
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
    ry = 610 if wardrobe else h * 0.9
    ellipse(c, w / 2.0, ry, 300, 50)
    fill_stroke(c, alpha(lighter(PINK, 0.3), 0.9), OUTLINE, 2.5)
    if wardrobe:          # a hat box with a bow on the floor, clear of the buttons and the column
        bx, by = 560, 760
        rounded_rect(c, bx - 62, by - 56, 124, 70, 14)
        fill_stroke(c, grad_v(by - 56, by + 14, LILAC, 0.4, 0.1), OUTLINE, 3)
        ellipse(c, bx, by - 56, 70, 16)
        fill_stroke(c, lighter(LILAC, 0.5), OUTLINE, 3)
        for x in (bx - 30, bx + 12, bx + 44):
            heart(c, x, by - 18, 8)
            fill_stroke(c, lighter(PINK, 0.4), OUTLINE, 1.5)
        bow(c, bx, by - 64, 18, PINK)
    if wardrobe:          # a border and little hearts round the rug she stands on
        ellipse(c, w / 2.0, ry, 270, 38)
        stroke(c, alpha(WHITE, 0.8), 4)
        for i in range(12):
            a = 2 * math.pi * i / 12
            heart(c, w / 2.0 + 285 * math.cos(a), ry + 44 * math.sin(a), 7)
            fill_stroke(c, lighter(PINK, 0.55), OUTLINE, 1.5)
    return cv.save(out_dir, name, why)


def makeup_room(out_dir):
    """The make-up level's room, drawer, side panel, chrome arrows and category buttons."""
    rows = []
    add = rows.append
    add(draw_room(out_dir, "MakeUp_I-pad.png", 768, 820, PINK, LILAC,
                  "make-up room background; shown 1 x 1.25 so 768 x 820 covers the 768 x 1024 window"))
    add(draw_panel(out_dir, "Panel.png", 780, 262,
                   "make-up table under the category strip at (370, 138): covers y 7-269 behind the buttons at y 200"))
    add(draw_side_panel(out_dir, "Side-panel.png", 170, 720, PINK, 700,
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
    return rows


def dressup_room(out_dir):
    """The dress-up level's room, side panel and category buttons."""
    rows = []
    add = rows.append
    add(draw_room(out_dir, "I-pad.png", 768, 820, LILAC, PINK,
                  "dress-up room background; shown 1 x 1.25 so 768 x 820 covers the window", wardrobe=True))
    add(draw_side_panel(out_dir, "DressUp_Panel.png", 170, 780, LILAC, 685,
                        "backdrop at (685, 555): x 600-770, y 165-945 frames the 120 x 745 column at (650, 180)"))
    du_buttons = [
        ("10_0005_Hair-Button.png", PINK, hair_icon), ("10_0004_Neck-less-Button.png", SKY, necklace_icon),
        ("10_0003_Dress-Button.png", YELLOW, dress_icon), ("10_0002_Bracelet-Button.png", MINT, bracelet_icon),
        ("10_0001_Skirt-Button.png", LILAC, skirt_icon), ("10_0000_Shoes-Button.png", CORAL, shoes_icon),
    ]
    for name, col, icon in du_buttons:
        add(round_category_button(out_dir, name, 120, col, icon,
                                  "category button at x 100 in the left column, 130 apart: 120 x 120 leaves a gap"))
    return rows
