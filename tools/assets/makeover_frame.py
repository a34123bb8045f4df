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
import re

import head

from style import (Canvas, cairo, LEVEL_STRETCH, mix, lighter, darker, linear, radial, fill_stroke, ellipse, circle,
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


def eyes_in_frame(hd, e_layer, s):
    """A face's own eyes (head.MU, head.DU: drawn round her eye balls' homes as they show on screen)
    in the head frame of that level."""
    return tuple(((x - e_layer[0]) / s, (e_layer[1] - y) / s) for x, y in hd.eye_centres())


MU_EYES = eyes_in_frame(head.MU, MU_E_LAYER, HEAD_MU)
DU_EYES = eyes_in_frame(head.DU, DU_E_LAYER, HEAD_DU)


# where each scene puts the make-up pictures (parent-local, y up), from the element tables
MU_FACE_ANCHOR = {"shadow": (230, 280), "liner": (225, 280), "lash": (230, 284), "lips": (222, 110),
                  "blush": (220, 120), "earrings": (255, 110)}
DU_FACE_ANCHOR = {"shadow": (55, 70), "liner": (55, 70), "lash": (55, 70), "lips": (55, 28),
                  "blush": (54, 30), "earrings": (65, 25)}
MU_HAIR_AT = (380, 592)      # layer
MU_HEADER_AT = (324, 874)    # layer
DU_HAIR_AT = (380, 875)      # layer
DU_HEADOVER_ON_HAIR = (60, 220)

# ------------------------------------------------------------------ the dress-up figure
# A cartoon child four and a half heads tall, her body in "DressUp_Body.png" (256 x 720 at (380, 490)),
# her left arm in "DressUp_HAND.png" (96 x 240 at (314, 661)). Her body and clothes are drawn in a "body
# frame": origin at the middle of her waist, body-local (125, 510) = layer (377, 640), y down, one unit
# = one pixel. BODY gives her shape there: neck, shoulders, chest, waist, hips, knees, ankles, the
# soles standing on the rug, and her legs either side of the middle; the arms run through the joints of
# ARMS (shoulder, elbow, wrist): her left hand hangs at the hip with the bracelet's wrist at the hand's
# (60, 20), her right one waves.
DU_WAIST = (125, 510)
DU_WAIST_LAYER = (377, 640)
BODY = {
    "neck_y": -200, "neck_half": 12, "shoulder_y": -166, "shoulder_half": 44, "chest_half": 41,
    "waist_half": 34, "hip_y": 64, "hip_half": 40, "knee_y": 215, "ankle_y": 338, "feet_y": 352,
    "sole_y": 368, "leg_dx": 19.0, "thigh_half": 17.5, "knee_half": 14.0, "ankle_half": 11.0,
}
ARMS = {"left": [(-49, -158), (-63, -48), (-51, 79)], "right": [(49, -158), (92, -100), (104, -166)]}
UPPER_ARM_W, FOREARM_W = 25.0, 22.0
DU_FEET = (125, 150)           # shoes: frame origin at the feet (body pixels), front view
# Every level picture is narrowed about its own centre for the scene's 1.1 stretch, so the pieces of one
# figure would drift apart by a tenth of the distance between their centres; each piece of hers is
# drawn shifted by figure_shift(the layer x of its centre), which lines them all up as if they were
# narrowed about the body's centre.
DU_FIGURE_X = 380


def figure_shift(layer_x):
    return (LEVEL_STRETCH - 1.0) * (DU_FIGURE_X - layer_x)


def legs_path(c, top=-6):
    """Her hips and both legs from the waist (y = top) down to the ankles, as one outline (body frame):
    down the outside of her right leg, up its inside, down the inside of the left one and up again."""
    b = BODY
    L, th, kh, ah = b["leg_dx"], b["thigh_half"], b["knee_half"], b["ankle_half"]
    hy, ky, ay = b["hip_y"], b["knee_y"], b["ankle_y"]
    wh = b["waist_half"] + 2
    c.new_path()
    c.move_to(-wh, top)
    c.line_to(wh, top)
    c.curve_to(wh + 4, 20, L + th + 2, hy - 20, L + th, hy + 20)
    c.curve_to(L + th, ky - 60, L + kh, ky - 30, L + kh, ky)
    c.curve_to(L + kh, ky + 50, L + ah, ay - 40, L + ah, ay)
    c.curve_to(L + ah, ay + 9, L - ah, ay + 9, L - ah, ay)
    c.curve_to(L - ah, ay - 40, L - kh, ky + 50, L - kh, ky)
    c.curve_to(L - kh, ky - 50, 3, hy + 60, 2, hy + 36)
    c.line_to(-2, hy + 36)
    c.curve_to(-3, hy + 60, -(L - kh), ky - 50, -(L - kh), ky)
    c.curve_to(-(L - kh), ky + 50, -(L - ah), ay - 40, -(L - ah), ay)
    c.curve_to(-(L - ah), ay + 9, -(L + ah), ay + 9, -(L + ah), ay)
    c.curve_to(-(L + ah), ay - 40, -(L + kh), ky + 50, -(L + kh), ky)
    c.curve_to(-(L + kh), ky - 30, -(L + th), ky - 60, -(L + th), hy + 20)
    c.curve_to(-(L + th + 2), hy - 20, -(wh + 4), 20, -wh, top)
    c.close_path()


def arm_path(c, joints):
    """The centre line of an arm through its joints (shoulder, elbow, wrist), bending softly."""
    (x0, y0), (x1, y1), (x2, y2) = joints
    c.move_to(x0, y0)
    c.curve_to(x0 + (x1 - x0) * 0.6, y0 + (y1 - y0) * 0.6, x1 - (x2 - x1) * 0.25, y1 - (y2 - y1) * 0.25, x1, y1)
    c.curve_to(x1 + (x2 - x1) * 0.25, y1 + (y2 - y1) * 0.25, x2 - (x2 - x1) * 0.3, y2 - (y2 - y1) * 0.3, x2, y2)


def draw_arm(c, joints, lw, skin, outline):
    """An arm of a child: round, a little narrower towards the wrist, no seam at the elbow."""
    (x0, y0), (x1, y1), (x2, y2) = joints
    for colour, grow in ((outline, 2 * lw), (skin, 0.0)):
        arm_path(c, joints)
        c.set_source_rgba(*colour)
        c.set_line_width(FOREARM_W + grow)
        c.stroke()
        c.move_to(x0, y0)
        c.curve_to(x0 + (x1 - x0) * 0.6, y0 + (y1 - y0) * 0.6, x1 - (x2 - x1) * 0.25, y1 - (y2 - y1) * 0.25, x1, y1)
        c.set_line_width(UPPER_ARM_W + grow)
        c.stroke()


# The right-hand columns: the level widens its layer 1.1 across about the window centre, so a column at
# layer x 650-770 would run past the window's edge; its side panel and thumbnail cards are drawn to end
# short of it, inside boxes that stay where the scenes put them.
SCREEN_EDGE = 748        # no thumbnail card reaches further right on screen (the window is 768 wide)
PANEL_SPAN = (662, 762)  # the side panels from here to here on screen


def on_screen_x(layer_x):
    return 384 + LEVEL_STRETCH * (layer_x - 384)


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

def anchored_canvas(E, P, s, bbox, pad=3, size=None, shift=0.0):
    """A canvas whose centre is the anchor P (parent-local, y up) for a drawing made in a frame whose
    origin lies at E (same parent-local coordinates) with y down and `s` pixels per unit. bbox is the
    drawing's extent (x0, y0, x1, y1) in frame units; `size` forces the canvas size (the drawing is
    then clipped to it); `shift` moves the drawing across (figure_shift). Returns the canvas with the
    frame set up."""
    ox, oy = E[0] - P[0] + shift, P[1] - E[1]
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

# Pictures drawn again inside the boxes they had: the scenes, the screen tests and the guide know
# these boxes, so a worn picture of these families keeps its size (family: {item number: size}).
KEPT_SIZES = {
    "MakeUp_EyeLash": {1: (372, 118), 2: (402, 134), 3: (438, 150), 4: (410, 140), 5: (426, 146), 6: (424, 144),
                       7: (430, 146), 8: (426, 146), 9: (456, 160)},
    "DressUp_EyeLash": {1: (98, 30), 2: (104, 34), 3: (114, 38), 4: (106, 44), 5: (110, 36), 6: (110, 36),
                        7: (112, 36), 8: (110, 36), 9: (118, 40)},
    "MakeUp_Header": {1: (450, 152), 2: (454, 306), 3: (540, 284), 4: (454, 306), 5: (548, 276), 6: (472, 308),
                      7: (538, 296), 8: (454, 318), 9: (606, 278), 10: (454, 298)},
    "DressUp_HeadOver": {1: (116, 64), 2: (116, 66), 3: (138, 60), 4: (116, 66), 5: (144, 82), 6: (120, 66),
                         7: (142, 80), 8: (116, 68), 9: (154, 60)},
    "DressUp_Dress": {1: (180, 360), 2: (212, 376), 3: (200, 360), 4: (216, 386), 5: (268, 418), 6: (216, 360),
                      7: (180, 360), 8: (220, 388), 9: (230, 404), 10: (212, 376)},
    "DressUp_Skirt": {1: (190, 378), 2: (226, 378), 3: (190, 378), 4: (190, 378), 5: (190, 378), 6: (226, 378),
                      7: (226, 378), 8: (190, 378), 9: (190, 378)},
    "DressUp_Shoes": {1: (74, 52), 2: (74, 52), 3: (74, 52), 4: (76, 54), 5: (74, 52), 6: (74, 120), 7: (74, 52),
                      8: (74, 90), 9: (74, 52), 10: (74, 52)},
    "DressUp_Neckless": {1: (58, 96), 2: (58, 96), 3: (62, 100), 4: (58, 96), 5: (66, 104), 6: (58, 96),
                         7: (62, 98), 8: (62, 98), 9: (62, 100), 10: (62, 98)},
    "DressUp_Bracelet": {1: (40, 20), 2: (44, 24), 3: (40, 26), 4: (44, 28), 5: (44, 24), 6: (44, 46), 7: (44, 38),
                         8: (44, 24), 9: (44, 26), 10: (44, 24)},
    "MakeUp_Lips": {1: (132, 66), 2: (132, 66), 3: (132, 66), 4: (132, 66), 5: (132, 66), 6: (132, 66),
                    7: (132, 66), 8: (132, 66), 9: (132, 66), 10: (62, 70)},
    "DressUp_Lips": {1: (38, 22), 2: (38, 22), 3: (38, 22), 4: (38, 22), 5: (38, 22), 6: (38, 22), 7: (38, 22),
                     8: (38, 22), 9: (38, 22), 10: (20, 22)},
}


def kept_size(name):
    m = re.match(r"(.+)_(\d+)\.png$", name)
    return KEPT_SIZES.get(m.group(1), {}).get(int(m.group(2))) if m else None


def worn(out_dir, name, E, P, s, fn, why, px_outline, size=None, shift=0.0):
    """Write a worn picture centred on its anchor P, for a drawing fn made in a frame at E (y down,
    s pixels per unit). The canvas is just big enough for the drawing unless `size` is forced or the
    picture keeps its size (KEPT_SIZES); `shift` as for anchored_canvas."""
    global OW
    ow = px_outline / s
    bbox = measure(fn, ow, pad=1.5 / s) if size is None else None
    if size is None and kept_size(name):        # drawn again inside the box it had: say if it no longer fits
        need = anchored_canvas(E, P, s, measure(fn, ow), pad=0, shift=shift)
        size = kept_size(name)
        if need.w > size[0] + 2 or need.h > size[1] + 2:
            print(f"[gen_makeover] {name}: the drawing ({need.w} x {need.h}) is cut to its box {size}")
        bbox = None
    cv = anchored_canvas(E, P, s, bbox, pad=1, size=size, shift=shift)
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
