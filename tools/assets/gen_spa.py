"""Spa level pictures: backgrounds, the tool panel, every tool, and the targets, spots and markers
that the face, hair and back spa put on the princess (she herself is gen_princess's).

Tool geometry (design units, y up, offsets from the finger = the sprite's anchor point):
- ear bud: tip at (-90, +100) from the centre; picture 200 x 220, tip at its top-left corner;
- pimple plucker: rotated 80 deg while dragged; its tip must then be at (+60, +145), so unrotated
  it is at (-132, +84) from the centre: picture 290 x 190;
- tweezer: tip at (-50, +55): picture 130 x 140;
- eyebrow gel applier at scale 1/1.3: tip at (-65, +71.5) picture pixels = (-50, +55) on screen;
- green / pink face appliers paint at (-20, +25) / (-45, +60); back appliers at (-10, +65);
- shower: anchor (0.2, 0.8), its head just above-right of the finger, spraying up-left towards the
  wash spot at (-150, +130);
- spray bottle: anchor (0.4, 0.4); nozzle at (+75, +135).
"""
import math
import random

from style import *
from head import FS, FS_BANG
from rooms import face_room, hair_room, back_room, bed

FACE_TOOLS = [
    ("FaceSpa_I-pad.png", 768, 1024, "face spa room, whole window"),
    ("HairSpa_Panel.png", 768, 284, "tool shelf at (384, 142/138): covers y 0..284, the pager's touch strip 10..285"),
    ("FaceSpa_Mask_1.png", 380, 440, "face zone at (375, 610) x 0.93: box x 198..552, y 405..815 = the whole face"),
    ("FaceSpa_DirtyMask.png", 340, 400, "dirt on the face at (370, 620): x 200..540, y 420..820"),
    ("FaceSpa_Pimple.png", 30, 40, "pimple on a face spot; its hint sits at (15, 20) = its centre"),
    ("FaceSpa_Dots.png", 30, 40, "blackhead dots over the pimple spots, same size as the pimple"),
    ("hint.png", 120, 120, "pulsing ring at scale 0.3..0.4: 36..48 around a spot"),
    ("green-dot.png", 18, 18, "green mask stamp, x 4 across: strokes 72 wide"),
    ("Pink_Brush.png", 24, 24, "pink mask stamp x 2.5: strokes 60 wide"),
    ("red_dot.png", 12, 12, "tool tip target: a small dot at the tip"),
    ("Left-Eye-Brow-Cream.png", 120, 50, "gel on the left eyebrow at (468, 728)"),
    ("Right-Eye-Brow-Cream.png", 120, 50, "gel on the right eyebrow at (288, 730)"),
    ("FaceSpa_Panel_Orange-Bowl.png", 240, 150, "orange bowl on page 1 at (400, 200)"),
    ("FaceSpa_Orange.png", 110, 110, "orange slice, dragged; meets the face zone"),
    ("FaceSpa_Panel_Cream.png", 130, 120, "green mask jar at (200, 230)"),
    ("FaceSpa_Panel_Applier.png", 150, 170, "green mask spatula: paddle at (-20, +25), where it paints"),
    ("FaceSpa_Panel_Shower.png", 220, 320, "shower icon, anchor (0.2, 0.8): the same picture as the dragged shower"),
    ("HairSpa_Shower.png", 220, 320, "dragged shower, anchor (0.2, 0.8) at the finger; head just above the finger, "
                                     "spray towards the wash spot (-150, +130)"),
    ("FaceSpa_Panel_Cream-1.png", 130, 120, "pink mask jar, anchor (0.4, 0.4) at (180, 200)"),
    ("FaceSpa_Panel_Applier-1.png", 160, 180, "pink mask brush: bristles at (-45, +60), where it paints"),
    ("FaceSpa_Panel_Dots-Remove-Cream.png", 120, 110, "dots remover cream, anchor (0.4, 0.4) at (500, 200)"),
    ("FaceSpa_Panel_Dots-Remover.png", 200, 220, "ear bud: its creamy tip at the top-left corner = (-90, +100)"),
    ("FaceSpa_Panel_Pimple-Plucker.png", 290, 190, "plucker: loop at (-132, +84) unrotated = (+60, +145) at 80 deg"),
    ("FaceSpa_Panel_Tweezer.png", 130, 140, "tweezer icon on page 5, anchor (0.4, 0.4); same size as the dragged one"),
    ("FaceSpa_Panel_Tweezer-2.png", 130, 140, "dragged tweezer (open): tips at (-50, +55)"),
    ("FaceSpa_Tweezer-1.png", 130, 140, "tweezer closed, other frame of the pluck animation: same size"),
    ("FaceSpa_Panel_Eye-Brow-Cream.png", 140, 130, "eyebrow gel tube at scale 1/1.3"),
    ("FaceSpa_Panel_Eye-Brow-Cream-Applier.png", 160, 170, "gel wand at scale 1/1.3: tip (-65, +71.5) = (-50, +55)"),
    ("FaceSpa_Panel_Glow-Cream.png", 130, 120, "glow cream jar at (200, 230)"),
    ("FaceSpa_Panel_Glow-Applier.png", 120, 150, "glow powder brush, anchor (0.4, 0.4); its box meets the face zone"),
    ("FaceSpa_Panel_Spunch.png", 140, 100, "sponge; its box meets the face zone"),
]
FACE_TOOLS += [("%s-EyeBrowHair_%d.png" % (side, i), 24, 40,
                "stray eyebrow hair; 24 x 40 so the tweezer's 12 x 12 tip can catch it")
               for side in ("Left", "Right") for i in (1, 2, 3)]

HAIR_TOOLS = [
    ("HairSpa_I-pad.png", 768, 1024, "hair spa room, whole window"),
    ("shampoo_bubbles.png", 100, 90, "foam on a hair spot; the applier's box and the 72 x 72 wash spot reach it"),
    ("Hair-Spa-00.png", 440, 300, "hair-spa hood at (370, 909) x 1.1: over the top of the head"),
    ("Hair-Spa-2.png", 600, 900, "hair-spa stand behind the princess at (370, 510) x 1.1"),
    ("HairSpa_Panel_Shower.png", 220, 320, "hair spa shower icon, anchor (0.2, 0.8), same as the dragged shower"),
    ("HairSpa_Panel_Shampoo.png", 110, 170, "shampoo bottle at (130, 280)"),
    ("HairSpa_Panel_Applier.png", 120, 160, "shampoo applier; its box grows the bubbles it meets"),
    ("HairSpa_Panel_Hair-Cream.png", 110, 150, "hair colour bottle at (130, 180)"),
    ("HairSpa_Panel_Hair-Cream-Applier.png", 120, 160, "hair colour brush; its box paints the cream spots it meets"),
    ("HairSpa_Spray-Bottle.png", 190, 260, "serum spray, anchor (0.4, 0.4): nozzle at (+75, +135)"),
    ("HairSpa_Hair-Bounding.png", 230, 110, "curling iron at (600, 240)"),
    ("HairSpa_hair-spa.png", 220, 170, "hair-spa hood tool at (380, 280); brought to the head target"),
]
HAIR_TOOLS += [("HairSpa_Cream_%d.png" % i, 90, 80, "hair colour cream spot %d on the hair" % i) for i in range(1, 7)]

BACK_TOOLS = [
    ("BackSpa_I-pad.png", 768, 1024, "back spa room, whole window"),
    ("BackSpa_Bed.png", 540, 980, "massage bed at (385, 510)"),
    ("BackSpa_ProgressBar_1.png", 70, 420, "timer frame at (690, 660): y 450..870"),
    ("BackSpa_ProgressBar_2.png", 44, 390, "timer fill, anchor (0.5, 0) at (690, 465): inside the frame, shrinks down"),
    ("hint-indication.png", 110, 110, "stone place marker at scale 0.6..0.8: 66..88 wide"),
    ("Pink_B.png", 24, 24, "back pink cream stamp x 2.5"),
    ("BackSpa_Panel_GreenCream.png", 130, 110, "green cream jar at (200, 170)"),
    ("BackSpa_Panel_GreenCream_Applier.png", 120, 180, "green cream brush: bristles at (-10, +65), where it paints"),
    ("BackSpa_Panel_PinkCream.png", 130, 120, "pink cream jar, anchor (0.4, 0.4) at (130, 200)"),
    ("BackSpa_Panel_PinkCream_Applier.png", 120, 180, "pink cream brush: bristles at (-10, +65)"),
    ("BackSpa_Panel_Shower.png", 220, 320, "back spa shower icon, anchor (0.2, 0.8), same as the dragged one"),
    ("BackSpa_Shower.png", 220, 320, "dragged shower, anchor (0.2, 0.8); wash spot at (-150, +130)"),
    ("BackSpa_Panel_WhiteBowl_1.png", 220, 150, "bowl back, anchor (0.2, 0.8) at (560, 240): x 516..736, y 120..270"),
    ("BackSpa_Panel_WhiteBowl_2.png", 220, 110, "bowl front, anchor (0.2, 0.8) at (560, 220): y 132..242, "
                                                "the stones' tops show above it"),
]
BACK_TOOLS += [("BackSpa_Stone_%d.png" % i, 64, 46,
                "hot stone %d, in the bowl and on its place on the back" % i) for i in range(1, 7)]

PICTURES = FACE_TOOLS + HAIR_TOOLS + BACK_TOOLS
FAMILIES = {"spa_face": [p[0] for p in FACE_TOOLS], "spa_hair": [p[0] for p in HAIR_TOOLS],
            "spa_back": [p[0] for p in BACK_TOOLS]}

CLAY = hex_rgb("#8FD48A")            # green clay mask
CLAY_DARK = hex_rgb("#5FB060")
CREAM_BLUE = mix(SKY, WHITE, 0.25)


# ---------------------------------------------------------------- the shelf

def shelf(c, w, h):
    rounded_rect(c, -20, 18, w + 40, h + 40, 36)
    c.set_source(linear(0, 0, 0, h, lighter(PINK, 0.45), lighter(PINK, 0.2), PINK))
    c.fill_preserve()
    stroke(c, OUTLINE, 4)
    rounded_rect(c, -20, 18, w + 40, 26, 13)
    fill_stroke(c, lighter(PINK, 0.6), OUTLINE, 3)
    for k in range(24):                       # polka dots
        x, y = 20 + (k % 12) * 66 + (33 if k >= 12 else 0), 120 + (k // 12) * 90
        circle(c, x, y, 8)
        set_paint(c, alpha(WHITE, 0.35))
        c.fill()


# ---------------------------------------------------------------- small shapes

def soft_dot(colour, edge=0.0):
    def draw(c, w, h):
        r = min(w, h) / 2.0
        circle(c, w / 2, h / 2, r)
        c.set_source(radial(w / 2, h / 2, r, colour, colour, alpha(colour, edge)))
        c.fill()
    return draw


def red_dot(c, w, h):
    circle(c, w / 2, h / 2, w / 2 - 1.5)
    fill_stroke(c, CORAL, OUTLINE, 1.5)


def pimple(c, w, h):
    # a rosy bump with a creamy head, in the lower part of the spot, fading into the skin
    cx, cy = 15, 27
    circle(c, cx, cy, 13)
    c.set_source(radial(cx, cy, 13, alpha(CORAL, 0.45), alpha(CORAL, 0.22), alpha(CORAL, 0)))
    c.fill()
    circle(c, cx, cy, 8)
    c.set_source(radial(cx - 1.5, cy - 2, 8.5, lighter(CORAL, 0.45), alpha(mix(CORAL, SKIN_SHADE, 0.3), 0.95),
                        alpha(CORAL, 0.6)))
    c.fill()
    circle(c, cx, cy - 0.5, 3.2)
    c.set_source(radial(cx - 0.5, cy - 1, 3.2, hex_rgb("#FFFBE8"), hex_rgb("#FFF0B8"), alpha(hex_rgb("#F5DC9A"), 0.8)))
    c.fill()


def dots(c, w, h):
    # a few small blackheads in the upper part of the spot, clear of the pimple below them
    for x, y, r in ((9, 8, 1.7), (15, 5, 1.4), (21, 9, 1.8), (12, 13, 1.3), (19, 14, 1.5)):
        circle(c, x, y, r + 1.2)
        c.set_source(radial(x, y, r + 1.2, alpha(hex_rgb("#6A4A3E"), 0.9), alpha(hex_rgb("#6A4A3E"), 0.0)))
        c.fill()
        circle(c, x, y, r * 0.8)
        set_paint(c, alpha(hex_rgb("#4A3430"), 0.85))
        c.fill()


def ring_hint(colour, dashed=False):
    def draw(c, w, h):
        r = min(w, h) / 2 - 8
        circle(c, w / 2, h / 2, r)
        c.set_source(radial(w / 2, h / 2, r, alpha(colour, 0), alpha(colour, 0.0), alpha(colour, 0.45)))
        c.fill()
        if dashed:
            c.set_dash([14, 9])
        circle(c, w / 2, h / 2, r)
        stroke(c, OUTLINE, 9)
        circle(c, w / 2, h / 2, r)
        stroke(c, colour, 5)
        c.set_dash([])
        for k in range(4):
            a = k * math.pi / 2 + math.pi / 4
            sparkle(c, w / 2 + math.cos(a) * r, h / 2 + math.sin(a) * r, 10, WHITE)
    return draw


def brow_hair(flip):
    def draw(c, w, h):
        if flip:
            c.translate(w, 0)
            c.scale(-1, 1)
        c.move_to(8, 34)
        c.curve_to(10, 22, 13, 12, 18, 5)
        stroke(c, HAIR, 3.0)
        circle(c, 8, 34, 2.2)
        set_paint(c, darker(HAIR, 0.3))
        c.fill()
    return draw


def brow_gel(flip):
    def draw(c, w, h):
        if flip:
            c.translate(w, 0)
            c.scale(-1, 1)
        c.move_to(8, 38)
        c.curve_to(30, 12, 80, 6, 112, 24)
        c.curve_to(84, 20, 40, 26, 8, 38)
        c.close_path()
        fill_stroke(c, alpha(lighter(SKY, 0.5), 0.55), alpha(WHITE, 0.9), 2)
        for x, y in ((40, 20), (76, 15), (98, 22)):
            sparkle(c, x, y, 6, WHITE)
    return draw


def face_zone(c, w, h):
    ellipse(c, w / 2, h / 2, w / 2 - 6, h / 2 - 6)
    c.set_source(radial(w / 2, h * 0.45, w / 2, alpha(WHITE, 0.1), alpha(WHITE, 0.03), alpha(WHITE, 0)))
    c.fill()


def dirty_mask(c, w, h):
    # soft smudges in design units (the picture's centre is (370, 620)), kept on the skin: inside
    # the face and below the fringe, away from the eyes
    hd = FS
    world(c, w, h, 370, 620)
    c.save()
    hd.face_path(c, inset=0.03)
    c.clip()
    c.save()
    c.translate(0, -4)                    # just under the fringe's outline
    hd.fringe_edge(c, FS_BANG)
    c.line_to(*hd.p(-1.4, -2.0))
    c.line_to(*hd.p(1.4, -2.0))
    c.close_path()
    c.restore()
    c.clip()
    rnd = random.Random(5)
    mud, grain = hex_rgb("#8A6A4E"), hex_rgb("#5A4232")
    spots = [(300, 585, 38), (456, 585, 38), (378, 600, 20), (378, 460, 24), (250, 600, 22),
             (506, 600, 22), (322, 520, 20), (436, 516, 22), (378, 752, 30), (312, 752, 20), (444, 752, 20)]
    for i, (x, y, r) in enumerate(spots):
        for k, (dx, dy, rr, a) in enumerate(((0, 0, 1.0, 0.34), (-0.3, 0.2, 0.6, 0.22), (0.3, -0.2, 0.55, 0.2))):
            bx, by, br = x + dx * r, y + dy * r, r * rr
            blob(c, bx, by, br, n=9, wobble=0.2, seed=i * 3 + k + 1)
            c.set_source(radial(bx, by, br * 1.2, (0, alpha(mud, a)), (0.6, alpha(mud, a * 0.7)), (1, alpha(mud, 0))))
            c.fill()
        for _ in range(4):
            gx, gy = x + rnd.uniform(-r, r) * 0.55, y + rnd.uniform(-r, r) * 0.55
            gr = rnd.uniform(1.2, 2.4)
            circle(c, gx, gy, gr * 1.6)
            c.set_source(radial(gx, gy, gr * 1.6, alpha(grain, 0.4), alpha(grain, 0)))
            c.fill()
    c.restore()


# ---------------------------------------------------------------- containers

def jar(colour, cream, icon=None, lid=None):
    def draw(c, w, h):
        lid_ = lid or darker(colour, 0.05)
        bx, by, bw, bh = w * 0.1, h * 0.36, w * 0.8, h * 0.58
        shadow(c, lambda cc: rounded_rect(cc, bx, by, bw, bh, bw * 0.2), dy=3)
        rounded_rect(c, bx, by, bw, bh, bw * 0.2)
        fill_stroke(c, linear(bx, 0, bx + bw, 0, lighter(colour, 0.35), colour, darker(colour, 0.12)), OUTLINE, 3)
        # cream heaped in the open jar
        blob(c, w / 2, by + 2, bw * 0.42, n=7, wobble=0.12, seed=4, ry=h * 0.16)
        fill_stroke(c, radial(w * 0.42, by - 6, bw * 0.5, lighter(cream, 0.4), cream), OUTLINE, 3)
        ellipse(c, w / 2, by + 4, bw * 0.5, h * 0.05)
        fill_stroke(c, lid_, OUTLINE, 3)
        rounded_rect(c, bx + bw * 0.18, by + bh * 0.3, bw * 0.64, bh * 0.45, 8)
        fill_stroke(c, WHITE, OUTLINE, 2)
        if icon:
            icon(c, w / 2, by + bh * 0.52, bh * 0.18)
        gloss(c, bx + bw * 0.14, by + bh * 0.3, 4, 12, 0.6, 0)
    return draw


def icon_leaf(c, x, y, s):
    ellipse(c, x, y, s * 1.3, s * 0.7, -0.6)
    fill_stroke(c, CLAY, OUTLINE, 1.5)


def icon_heart(colour):
    def f(c, x, y, s):
        heart(c, x, y, s)
        fill_stroke(c, colour, OUTLINE, 1.5)
    return f


def icon_star(colour):
    def f(c, x, y, s):
        star(c, x, y, s * 1.3)
        fill_stroke(c, colour, OUTLINE, 1.5)
    return f


def icon_drop(colour):
    def f(c, x, y, s):
        c.move_to(x, y - s * 1.3)
        c.curve_to(x + s * 1.2, y, x + s, y + s, x, y + s)
        c.curve_to(x - s, y + s, x - s * 1.2, y, x, y - s * 1.3)
        fill_stroke(c, colour, OUTLINE, 1.5)
    return f


def bottle(colour, cap, icon=None, pump=False, nozzle=False):
    def draw(c, w, h):
        bx, by, bw, bh = w * 0.14, h * 0.3, w * 0.72, h * 0.66
        shadow(c, lambda cc: rounded_rect(cc, bx, by, bw, bh, bw * 0.3), dy=3)
        rounded_rect(c, w * 0.34, h * 0.14, w * 0.32, h * 0.2, 6)
        fill_stroke(c, cap, OUTLINE, 3)
        if pump:
            rounded_rect(c, w * 0.3, h * 0.05, w * 0.55, h * 0.07, 5)
            fill_stroke(c, cap, OUTLINE, 3)
        if nozzle:
            polygon(c, [(w * 0.42, h * 0.15), (w * 0.5, h * 0.03), (w * 0.58, h * 0.15)])
            fill_stroke(c, cap, OUTLINE, 3)
        rounded_rect(c, bx, by, bw, bh, bw * 0.3)
        fill_stroke(c, linear(bx, 0, bx + bw, 0, lighter(colour, 0.4), colour, darker(colour, 0.12)), OUTLINE, 3)
        rounded_rect(c, bx + bw * 0.15, by + bh * 0.3, bw * 0.7, bh * 0.4, 10)
        fill_stroke(c, WHITE, OUTLINE, 2)
        if icon:
            icon(c, w / 2, by + bh * 0.5, bh * 0.1)
        gloss(c, bx + bw * 0.18, by + bh * 0.2, 5, 16, 0.6, 0)
    return draw


# ---------------------------------------------------------------- tools (pixel space, y down)

def handle(c, x0, y0, x1, y1, width, colour, lw=3):
    c.move_to(x0, y0)
    c.line_to(x1, y1)
    set_paint(c, OUTLINE)
    c.set_line_width(width + 2 * lw)
    c.stroke()
    c.move_to(x0, y0)
    c.line_to(x1, y1)
    set_paint(c, colour)
    c.set_line_width(width)
    c.stroke()
    c.move_to(x0 + (x1 - x0) * 0.1, y0 + (y1 - y0) * 0.1)
    c.line_to(x0 + (x1 - x0) * 0.8, y0 + (y1 - y0) * 0.8)
    set_paint(c, alpha(WHITE, 0.4))
    c.set_line_width(width * 0.25)
    c.stroke()


def spatula(colour, cream):
    def draw(c, w, h):
        hx, hy = w / 2 - 20, h / 2 - 25          # the paddle: where the mask is painted
        handle(c, hx + 10, hy + 10, w - 14, h - 12, 16, colour)
        ellipse(c, hx, hy, 36, 27, -0.75)
        fill_stroke(c, linear(hx - 30, hy, hx + 30, hy, lighter(colour, 0.4), colour), OUTLINE, 3)
        blob(c, hx - 4, hy - 3, 22, n=7, wobble=0.2, seed=2, ry=16)
        fill_stroke(c, cream, OUTLINE, 2.5)
        gloss(c, hx - 10, hy - 8, 7, 4, 0.7)
    return draw


def paint_brush(colour, bristle, tip):
    """A brush whose bristle tip lies at `tip` (pixel space)."""
    def draw(c, w, h):
        tx, ty = tip
        ang = math.atan2(h - 12 - ty, w - 12 - tx)
        handle(c, tx + 40 * math.cos(ang), ty + 40 * math.sin(ang), w - 12, h - 12, 14, colour)
        c.save()
        c.translate(tx, ty)
        c.rotate(ang)
        rounded_rect(c, 26, -11, 22, 22, 4)          # ferrule
        fill_stroke(c, STEEL, OUTLINE, 2.5)
        c.move_to(28, -12)
        c.curve_to(10, -14, 2, -6, -2, 0)
        c.curve_to(2, 6, 10, 14, 28, 12)
        c.close_path()
        fill_stroke(c, bristle, OUTLINE, 2.5)
        c.restore()
    return draw


def ear_bud(c, w, h):
    x0, y0, x1, y1 = 22, 22, w - 22, h - 22
    handle(c, x0, y0, x1, y1, 9, WHITE, 2.5)
    for x, y, col in ((x1, y1, WHITE), (x0, y0, CREAM_BLUE)):
        ellipse(c, x, y, 19, 13, math.atan2(y1 - y0, x1 - x0))
        fill_stroke(c, radial(x - 4, y - 4, 20, WHITE, col), OUTLINE, 2.5)
    blob(c, x0 - 3, y0 - 3, 10, n=6, wobble=0.2, seed=7)
    fill_stroke(c, SKY, OUTLINE, 2)


def plucker(c, w, h):
    tx, ty = 13, 11                                  # the loop; (-132, +84) from the centre
    handle(c, tx + 14, ty + 10, w - 16, h - 14, 9, STEEL, 2.5)
    c.save()
    c.translate((tx + w) / 2 + 20, (ty + h) / 2 + 14)
    c.rotate(math.atan2(h - ty, w - tx))
    rounded_rect(c, -40, -10, 80, 20, 10)           # rubber grip
    fill_stroke(c, LILAC, OUTLINE, 2.5)
    for k in range(5):
        c.move_to(-28 + k * 14, -9)
        c.line_to(-28 + k * 14, 9)
        stroke(c, alpha(OUTLINE, 0.4), 2)
    c.restore()
    circle(c, tx + 4, ty + 3, 9)
    stroke(c, OUTLINE, 6)
    circle(c, tx + 4, ty + 3, 9)
    stroke(c, STEEL, 3)


def tweezer(open_):
    def draw(c, w, h):
        jx, jy = w - 16, h - 16                      # joint; tips at (15, 15) = (-50, +55)
        spread = 14 if open_ else 2
        for s in (-1, 1):
            tip = (15 + s * spread * 0.7, 15 - s * spread * 0.7)
            mid = ((jx + tip[0]) / 2 + s * spread, (jy + tip[1]) / 2 - s * spread)
            c.move_to(jx, jy)
            c.curve_to(mid[0], mid[1], mid[0], mid[1], tip[0], tip[1])
            set_paint(c, OUTLINE)
            c.set_line_width(13)
            c.stroke()
            c.move_to(jx, jy)
            c.curve_to(mid[0], mid[1], mid[0], mid[1], tip[0], tip[1])
            set_paint(c, linear(0, 0, w, h, lighter(CORAL, 0.4), CORAL))
            c.set_line_width(8)
            c.stroke()
        circle(c, jx, jy, 8)
        fill_stroke(c, CORAL, OUTLINE, 2.5)
        heart(c, w * 0.62, h * 0.6, 7)
        fill_stroke(c, WHITE, OUTLINE, 1.5)
    return draw


def gel_tube(c, w, h):
    c.save()
    c.translate(w / 2, h / 2)
    c.rotate(-0.5)
    rounded_rect(c, -52, -24, 86, 48, 14)
    fill_stroke(c, linear(0, -24, 0, 24, lighter(SKY, 0.5), SKY), OUTLINE, 3)
    rounded_rect(c, 34, -12, 24, 24, 5)
    fill_stroke(c, LILAC, OUTLINE, 3)
    polygon(c, [(-52, -24), (-62, -28), (-62, 28), (-52, 24)])
    fill_stroke(c, lighter(SKY, 0.3), OUTLINE, 3)
    rounded_rect(c, -36, -12, 56, 24, 6)
    fill_stroke(c, WHITE, OUTLINE, 2)
    c.restore()
    icon_drop(SKY)(c, w / 2 - 6, h / 2 + 2, 7)


def gel_wand(c, w, h):
    tx, ty = 15, 13.5                                # (-65, +71.5): (-50, +55) at scale 1/1.3
    handle(c, tx + 34, ty + 34, w - 14, h - 14, 14, LILAC)
    c.save()
    c.translate(tx, ty)
    c.rotate(math.atan2(h - ty, w - tx))
    rounded_rect(c, 0, -9, 40, 18, 9)
    fill_stroke(c, lighter(SKY, 0.4), OUTLINE, 2.5)
    for k in range(6):
        c.move_to(4 + k * 6, -12)
        c.line_to(4 + k * 6, 12)
        stroke(c, alpha(OUTLINE, 0.6), 1.5)
    c.restore()


def powder_brush(c, w, h):
    handle(c, w * 0.5, h * 0.5, w * 0.5, h - 10, 20, PINK)
    blob(c, w * 0.5, h * 0.32, w * 0.36, n=9, wobble=0.08, seed=3, ry=h * 0.26)
    fill_stroke(c, radial(w * 0.42, h * 0.25, w * 0.4, WHITE, lighter(YELLOW, 0.5), YELLOW), OUTLINE, 3)
    for x, y in ((0.35, 0.22), (0.62, 0.3), (0.5, 0.12), (0.42, 0.42)):
        sparkle(c, w * x, h * y, 7, WHITE)


def sponge(c, w, h):
    shadow(c, lambda cc: blob(cc, w / 2, h / 2, w * 0.42, n=10, wobble=0.08, seed=9, ry=h * 0.38), dy=3)
    blob(c, w / 2, h / 2, w * 0.42, n=10, wobble=0.08, seed=9, ry=h * 0.38)
    fill_stroke(c, radial(w * 0.4, h * 0.35, w * 0.5, lighter(MINT, 0.4), MINT), OUTLINE, 3)
    rnd = random.Random(21)
    for _ in range(11):
        ellipse(c, rnd.uniform(w * 0.22, w * 0.78), rnd.uniform(h * 0.25, h * 0.75), rnd.uniform(3, 7), rnd.uniform(2, 5))
        set_paint(c, alpha(darker(MINT, 0.3), 0.5))
        c.fill()


def orange_slice(c, w, h):
    cx, cy, r = w / 2, h / 2, min(w, h) / 2 - 4
    circle(c, cx, cy, r)
    fill_stroke(c, ORANGE, OUTLINE, 3)
    circle(c, cx, cy, r - 7)
    set_paint(c, lighter(YELLOW, 0.5))
    c.fill()
    for k in range(8):
        a0 = k * math.pi / 4 + 0.08
        c.move_to(cx, cy)
        c.arc(cx, cy, r - 11, a0, a0 + math.pi / 4 - 0.16)
        c.close_path()
        set_paint(c, radial(cx, cy, r, lighter(ORANGE, 0.4), ORANGE))
        c.fill()
    circle(c, cx, cy, 5)
    set_paint(c, lighter(YELLOW, 0.6))
    c.fill()
    gloss(c, cx - r * 0.4, cy - r * 0.45, 9, 5, 0.6)


def orange_bowl(c, w, h):
    for i, (x, y) in enumerate(((70, 62), (120, 50), (170, 62))):
        c.save()
        c.translate(x, y)
        c.rotate((i - 1) * 0.4)
        c.new_sub_path()
        c.arc(0, 0, 36, math.pi, 2 * math.pi)
        c.close_path()
        fill_stroke(c, ORANGE, OUTLINE, 3)
        c.new_sub_path()
        c.arc(0, 0, 29, math.pi, 2 * math.pi)
        c.close_path()
        set_paint(c, lighter(YELLOW, 0.35))
        c.fill()
        for k in range(4):
            a = math.pi + (k + 0.5) * math.pi / 4
            c.move_to(0, 0)
            c.line_to(math.cos(a) * 27, math.sin(a) * 27)
            stroke(c, alpha(ORANGE, 0.8), 2)
        c.restore()
    c.move_to(12, 66)
    c.curve_to(20, 150, w - 20, 150, w - 12, 66)
    c.close_path()
    fill_stroke(c, linear(0, 66, 0, h, lighter(SKY, 0.55), SKY), OUTLINE, 3)
    ellipse(c, w / 2, 66, w / 2 - 12, 10)
    fill_stroke(c, lighter(SKY, 0.7), OUTLINE, 3)
    for x in (70, 120, 170):
        heart(c, x, 104, 8)
        set_paint(c, alpha(WHITE, 0.7))
        c.fill()


def shower(colour):
    def draw(c, w, h):
        # finger at the anchor (0.2 w, 0.2 h from the top); the head above-left, facing up-left
        fx, fy = 0.2 * w, 0.2 * h
        c.move_to(fx + 20, fy + 30)            # hose
        c.curve_to(fx + 60, fy + 150, w - 10, h - 120, w - 30, h - 8)
        stroke(c, OUTLINE, 16)
        c.move_to(fx + 20, fy + 30)
        c.curve_to(fx + 60, fy + 150, w - 10, h - 120, w - 30, h - 8)
        stroke(c, STEEL, 10)
        handle(c, fx - 4, fy - 8, fx + 44, fy + 70, 22, colour)
        c.save()
        c.translate(fx + 12, fy - 16)
        c.rotate(-0.75)
        ellipse(c, 0, 0, 50, 34)
        fill_stroke(c, linear(-50, 0, 50, 0, lighter(colour, 0.4), colour), OUTLINE, 3)
        ellipse(c, 0, -20, 42, 12)            # the face with holes, turned up-left
        fill_stroke(c, lighter(STEEL, 0.4), OUTLINE, 2.5)
        for k in range(-3, 4):
            circle(c, k * 10, -20 + abs(k) * 0.6, 2.2)
            set_paint(c, OUTLINE)
            c.fill()
        c.restore()
        gloss(c, fx - 8, fy - 10, 10, 6, 0.6)
    return draw


def bubbles(c, w, h):
    for x, y, r in ((30, 50, 22), (58, 40, 26), (78, 58, 18), (44, 68, 16), (66, 22, 14), (22, 28, 12), (86, 34, 10)):
        circle(c, x, y, r)
        fill_stroke(c, radial(x - r * 0.3, y - r * 0.3, r * 1.2, WHITE, alpha(lighter(SKY, 0.6), 0.85)),
                    alpha(hex_rgb("#6FA8D8"), 1), 2)
        gloss(c, x - r * 0.35, y - r * 0.35, r * 0.28, r * 0.16, 0.9)


def hair_cream(i):
    """Colour combed into a lock of hair: three wavy dyed strands, so it reads as dye, not water."""
    dye = hex_rgb("#5B8CFF")

    def draw(c, w, h):
        c.save()
        c.translate(w / 2, h / 2)
        c.rotate((-0.35, 0.25, -0.15, 0.4, -0.3, 0.1)[(i - 1) % 6])
        for k, dx in enumerate((-18, 0, 18)):
            top, bottom = -h * 0.36 + abs(dx) * 0.25, h * 0.36 - abs(dx) * 0.2
            sway = (6 if (k + i) % 2 else -6)
            path = lambda: (c.move_to(dx, top),
                            c.curve_to(dx + sway, top + h * 0.2, dx - sway, bottom - h * 0.2, dx + sway * 0.5, bottom))
            for width, colour in ((15, OUTLINE), (10, darker(dye, 0.1)), (4, lighter(dye, 0.45))):
                path()
                c.set_line_cap(cairo.LINE_CAP_ROUND)
                set_paint(c, colour)
                c.set_line_width(width)
                c.stroke()
        gloss(c, -6, -h * 0.18, 5, 3, 0.8)
        c.restore()
    return draw


def hood(c, w, h):
    # design: the hood's lower rim at y 800, the picture shown x 1.1 at (370, 909)
    cx = w / 2
    rim = h - 55
    c.move_to(cx - 200, rim)
    c.curve_to(cx - 210, 20, cx + 210, 20, cx + 200, rim)
    c.close_path()
    fill_stroke(c, radial(cx - 60, 80, 260, lighter(LILAC, 0.5), LILAC, darker(LILAC, 0.15)), OUTLINE, 3.5)
    rounded_rect(c, cx - 212, rim - 18, 424, 34, 17)
    fill_stroke(c, PINK, OUTLINE, 3)
    for k in range(9):
        circle(c, cx - 176 + k * 44, rim - 1, 6)
        fill_stroke(c, YELLOW, OUTLINE, 1.5)
    ellipse(c, cx - 70, 90, 60, 24, -0.4)
    set_paint(c, alpha(WHITE, 0.35))
    c.fill()
    for x in (cx - 120, cx - 20, cx + 90):    # steam curls under the rim
        c.move_to(x, h - 4)
        c.curve_to(x - 14, h - 18, x + 14, h - 28, x, h - 38)
        stroke(c, alpha(WHITE, 0.8), 5)


def hood_stand(c, w, h):
    cx = w / 2
    # glow behind her head
    circle(c, cx, 170, 230)
    c.set_source(radial(cx, 170, 230, alpha(WHITE, 0.55), alpha(LILAC, 0.25), alpha(LILAC, 0)))
    c.fill()
    # arm from the pole to above the head
    c.move_to(w - 70, h - 60)
    c.line_to(w - 70, 160)
    c.curve_to(w - 70, 90, w - 140, 70, cx + 120, 80)
    stroke(c, OUTLINE, 26)
    c.move_to(w - 70, h - 60)
    c.line_to(w - 70, 160)
    c.curve_to(w - 70, 90, w - 140, 70, cx + 120, 80)
    stroke(c, STEEL, 18)
    ellipse(c, w - 70, h - 40, 90, 24)
    fill_stroke(c, LILAC, OUTLINE, 3)
    rounded_rect(c, w - 110, h * 0.55, 80, 60, 14)
    fill_stroke(c, PINK, OUTLINE, 3)
    for k in range(3):
        circle(c, w - 92 + k * 22, h * 0.55 + 30, 6)
        fill_stroke(c, [MINT, YELLOW, CORAL][k], OUTLINE, 1.5)


def hood_tool(c, w, h):
    cx, rim = w / 2, h - 40
    c.move_to(cx - 90, rim)
    c.curve_to(cx - 96, 14, cx + 96, 14, cx + 90, rim)
    c.close_path()
    fill_stroke(c, radial(cx - 30, 50, 130, lighter(LILAC, 0.5), LILAC), OUTLINE, 3)
    rounded_rect(c, cx - 98, rim - 12, 196, 24, 12)
    fill_stroke(c, PINK, OUTLINE, 3)
    for k in range(5):
        circle(c, cx - 72 + k * 36, rim, 4.5)
        fill_stroke(c, YELLOW, OUTLINE, 1.5)
    for x in (cx - 40, cx + 10, cx + 55):
        sparkle(c, x, 60 + (x % 20), 8, WHITE)


def spray_bottle(c, w, h):
    # anchor (0.4, 0.4): finger at (76, 156) from the top-left; nozzle at (151, 21) = (+75, +135)
    rounded_rect(c, 34, 96, 104, 158, 30)
    fill_stroke(c, linear(34, 0, 138, 0, lighter(MINT, 0.45), MINT, darker(MINT, 0.15)), OUTLINE, 3)
    rounded_rect(c, 50, 140, 72, 70, 12)
    fill_stroke(c, WHITE, OUTLINE, 2)
    icon_drop(LILAC)(c, 86, 176, 10)
    rounded_rect(c, 62, 70, 48, 30, 6)                  # neck
    fill_stroke(c, LILAC, OUTLINE, 3)
    polygon(c, [(52, 24), (140, 14), (154, 24), (150, 32), (118, 40), (118, 72), (56, 72)])   # head
    fill_stroke(c, linear(0, 14, 0, 72, lighter(LILAC, 0.4), LILAC), OUTLINE, 3)
    c.move_to(104, 42)                                  # trigger
    c.curve_to(130, 50, 132, 80, 118, 96)
    stroke(c, OUTLINE, 12)
    c.move_to(104, 42)
    c.curve_to(130, 50, 132, 80, 118, 96)
    stroke(c, PINK, 7)
    circle(c, 152, 22, 5)
    fill_stroke(c, WHITE, OUTLINE, 2)
    gloss(c, 50, 120, 6, 20, 0.5, 0)


def curling_iron(c, w, h):
    rounded_rect(c, 10, 36, 130, 40, 20)                # barrel
    fill_stroke(c, linear(0, 36, 0, 76, lighter(STEEL, 0.5), STEEL, darker(STEEL, 0.2)), OUTLINE, 3)
    c.move_to(24, 30)                                   # clamp
    c.curve_to(60, 20, 110, 22, 140, 32)
    stroke(c, OUTLINE, 12)
    c.move_to(24, 30)
    c.curve_to(60, 20, 110, 22, 140, 32)
    stroke(c, PINK, 7)
    rounded_rect(c, 134, 40, 86, 32, 14)                # handle
    fill_stroke(c, linear(0, 40, 0, 72, lighter(PINK, 0.4), PINK), OUTLINE, 3)
    circle(c, 176, 56, 6)
    fill_stroke(c, YELLOW, OUTLINE, 2)
    c.move_to(220, 60)
    c.curve_to(232, 70, 226, 90, 214, 100)
    stroke(c, OUTLINE, 4)
    for x in (40, 70, 100):
        c.move_to(x, 8)
        c.curve_to(x - 8, 14, x + 8, 20, x, 26)
        stroke(c, alpha(CORAL, 0.7), 3)


def progress_frame(c, w, h):
    rounded_rect(c, 4, 4, w - 8, h - 8, (w - 8) / 2)
    fill_stroke(c, alpha(WHITE, 0.75), OUTLINE, 4)
    rounded_rect(c, 13, 15, w - 26, h - 30, (w - 26) / 2)
    fill_stroke(c, alpha(lighter(LILAC, 0.6), 0.9), alpha(OUTLINE, 0.6), 2)
    star(c, w / 2, 2 + 12, 12)
    fill_stroke(c, YELLOW, OUTLINE, 2)


def progress_fill(c, w, h):
    rounded_rect(c, 2, 2, w - 4, h - 4, (w - 4) / 2)
    fill_stroke(c, linear(0, 0, 0, h, YELLOW, ORANGE, CORAL), OUTLINE, 2)
    rounded_rect(c, 8, 10, 8, h - 20, 4)
    set_paint(c, alpha(WHITE, 0.45))
    c.fill()


def stone(i):
    shades = [0.15, 0.25, 0.1, 0.3, 0.2, 0.05]
    def draw(c, w, h):
        base = mix(hex_rgb("#7C7288"), OUTLINE, shades[i])
        blob(c, w / 2, h / 2 + 1, w / 2 - 5, n=8, wobble=0.07, seed=40 + i, ry=h / 2 - 5)
        fill_stroke(c, radial(w * 0.4, h * 0.35, w * 0.55, lighter(base, 0.45), base, darker(base, 0.2)), OUTLINE, 2.5)
        gloss(c, w * 0.36, h * 0.32, w * 0.13, h * 0.09, 0.55)
    return draw


def bowl_back(c, w, h):
    ellipse(c, w / 2, 36, w / 2 - 6, 28)
    fill_stroke(c, linear(0, 8, 0, 64, darker(WHITE, 0.12), WHITE), OUTLINE, 3)
    c.move_to(6, 36)
    c.curve_to(10, h - 10, w - 10, h - 10, w - 6, 36)
    set_paint(c, darker(WHITE, 0.05))
    c.set_line_width(0)
    c.fill()


def bowl_front(c, w, h):
    c.move_to(6, 26)
    c.curve_to(40, 44, w - 40, 44, w - 6, 26)
    c.curve_to(w - 10, h - 6, 10, h - 6, 6, 26)
    c.close_path()
    fill_stroke(c, linear(0, 26, 0, h, WHITE, lighter(LILAC, 0.6)), OUTLINE, 3)
    for x in (w * 0.3, w * 0.5, w * 0.7):
        blob(c, x, 66, 8, n=5, wobble=0.3, seed=int(x))
        set_paint(c, alpha(MINT, 0.8))
        c.fill()
    gloss(c, w * 0.2, 50, 14, 6, 0.6, 0.3)


DRAW = {
    "FaceSpa_I-pad.png": face_room, "HairSpa_I-pad.png": hair_room, "BackSpa_I-pad.png": back_room,
    "HairSpa_Panel.png": shelf, "FaceSpa_Mask_1.png": face_zone, "FaceSpa_DirtyMask.png": dirty_mask,
    "FaceSpa_Pimple.png": pimple, "FaceSpa_Dots.png": dots, "hint.png": ring_hint(YELLOW),
    "hint-indication.png": ring_hint(WHITE, dashed=True), "green-dot.png": soft_dot(CLAY, 0.6),
    "Pink_Brush.png": soft_dot(PINK, 0.5), "Pink_B.png": soft_dot(lighter(PINK, 0.3), 0.0), "red_dot.png": red_dot,
    "Left-Eye-Brow-Cream.png": brow_gel(False), "Right-Eye-Brow-Cream.png": brow_gel(True),
    "FaceSpa_Panel_Orange-Bowl.png": orange_bowl, "FaceSpa_Orange.png": orange_slice,
    "FaceSpa_Panel_Cream.png": jar(CLAY, CLAY, icon_leaf), "FaceSpa_Panel_Applier.png": spatula(SKY, CLAY),
    "FaceSpa_Panel_Shower.png": shower(SKY), "HairSpa_Shower.png": shower(SKY), "HairSpa_Panel_Shower.png": shower(SKY),
    "FaceSpa_Panel_Cream-1.png": jar(PINK, lighter(PINK, 0.3), icon_heart(PINK)),
    "FaceSpa_Panel_Applier-1.png": paint_brush(LILAC, lighter(PINK, 0.2), (35, 30)),
    "FaceSpa_Panel_Dots-Remove-Cream.png": jar(SKY, CREAM_BLUE, icon_drop(SKY)),
    "FaceSpa_Panel_Dots-Remover.png": ear_bud, "FaceSpa_Panel_Pimple-Plucker.png": plucker,
    "FaceSpa_Panel_Tweezer.png": tweezer(True), "FaceSpa_Panel_Tweezer-2.png": tweezer(True),
    "FaceSpa_Tweezer-1.png": tweezer(False), "FaceSpa_Panel_Eye-Brow-Cream.png": gel_tube,
    "FaceSpa_Panel_Eye-Brow-Cream-Applier.png": gel_wand,
    "FaceSpa_Panel_Glow-Cream.png": jar(YELLOW, lighter(YELLOW, 0.4), icon_star(YELLOW)),
    "FaceSpa_Panel_Glow-Applier.png": powder_brush, "FaceSpa_Panel_Spunch.png": sponge,
    "shampoo_bubbles.png": bubbles, "Hair-Spa-00.png": hood, "Hair-Spa-2.png": hood_stand,
    "HairSpa_Panel_Shampoo.png": bottle(PINK, LILAC, icon_heart(PINK), pump=True),
    "HairSpa_Panel_Applier.png": paint_brush(PINK, WHITE, (30, 30)),
    "HairSpa_Panel_Hair-Cream.png": bottle(SKY, LILAC, icon_drop(SKY), nozzle=True),
    "HairSpa_Panel_Hair-Cream-Applier.png": paint_brush(LILAC, SKY, (30, 30)),
    "HairSpa_Spray-Bottle.png": spray_bottle, "HairSpa_Hair-Bounding.png": curling_iron,
    "HairSpa_hair-spa.png": hood_tool,
    "BackSpa_Bed.png": bed, "BackSpa_ProgressBar_1.png": progress_frame, "BackSpa_ProgressBar_2.png": progress_fill,
    "BackSpa_Panel_GreenCream.png": jar(CLAY, CLAY, icon_leaf),
    "BackSpa_Panel_GreenCream_Applier.png": paint_brush(MINT, CLAY, (50, 25)),
    "BackSpa_Panel_PinkCream.png": jar(PINK, lighter(PINK, 0.3), icon_heart(PINK)),
    "BackSpa_Panel_PinkCream_Applier.png": paint_brush(PINK, lighter(PINK, 0.2), (50, 25)),
    "BackSpa_Panel_Shower.png": shower(MINT), "BackSpa_Shower.png": shower(MINT),
    "BackSpa_Panel_WhiteBowl_1.png": bowl_back, "BackSpa_Panel_WhiteBowl_2.png": bowl_front,
}
for _i in range(1, 4):
    DRAW["Left-EyeBrowHair_%d.png" % _i] = brow_hair(False)
    DRAW["Right-EyeBrowHair_%d.png" % _i] = brow_hair(True)
for _i in range(1, 7):
    DRAW["HairSpa_Cream_%d.png" % _i] = hair_cream(_i)
    DRAW["BackSpa_Stone_%d.png" % _i] = stone(_i - 1)



def generate(out_dir):
    rows = []
    for name, w, h, why in PICTURES:
        rows.append(make(out_dir, name, w, h, why, DRAW.get(name)))
    return rows
