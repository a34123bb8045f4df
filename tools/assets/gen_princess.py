"""The princess in all her forms: title picture, face spa and hair spa head, hair states, back spa
body, and the base layers of the make-up and dress-up characters.

She is drawn once, in design coordinates (y up), from her eye centres: with D the distance between
the eye centres and M their middle, the face is 2D wide, the brows are at M.y + 0.37D, the mouth at
M.y - 0.88D and the chin at M.y - 1.42D. Every picture of her is that drawing seen through the
picture's own place and scale in its scene, so all layers line up where the scenes put them.
"""
import contextlib
import math

from style import *
from head import Head, FS, HS, MU, MU_FACE_X, DU, BS, TITLE, FS_BANG, EYE_BLUE, EYE_DEEP
import rooms
from makeover_frame import DU_WAIST_LAYER, BODY, ARMS, figure_shift, legs_path, draw_arm

PICTURES = [
    ("character.png", 400, 760, "title princess, anchor (0.5, 0.6) at (600, 250): head and gown up to y 554"),
    # face spa (eyes centred at (378, 663), 176 apart)
    ("FaceSpa_Face.png", 440, 570, "face at (375, 683): chin at y 413, pimple and dot spots on the skin"),
    ("FaceSpa_Hair.png", 560, 620, "hair at (367, 775) over the face: y 465..1085, bangs above the brows (y 786)"),
    ("FaceSpa_Body.png", 460, 640, "neck and shoulders at (389, 165), mostly under the tool shelf"),
    ("FaceSpa_Cloth.png", 520, 500, "spa robe at (382, 155) over the body"),
    ("FaceSpa_Skin_Mask.png", 768, 1024, "skin of the face spa princess, over the whole paint layer at (384, 512): "
                                         "face and ears opaque; eyes, brows, mouth, hair and all else clear"),
    ("SPA-VIEW-1.png", 772, 1030, "face spa cut-out at (385, 513): the room and princess redrawn over the mask "
                                  "paint, transparent only on the face, so paint shows on the skin alone"),
    # hair spa (eyes centred at (377, 691))
    ("char1_eye_ani_1.png", 280, 110, "eyes open at (378, 663) face spa / (377, 691) hair spa: centres 176 apart"),
    ("char1_eye_ani_2.png", 280, 110, "blink frame: lids a little down"),
    ("char1_eye_ani_3.png", 280, 110, "blink frame: lids nearly shut"),
    ("char1_eye_ani_4.png", 280, 110, "blink frame: eyes shut"),
    ("HairSpa_Face.png", 440, 580, "hair spa face at (370, 710), eyes at (377, 691)"),
    ("HairSpa_Body.png", 460, 640, "hair spa neck and shoulders at (385, 190)"),
    ("HairSpa_Cloth.png", 520, 500, "hair spa cape at (370, 155)"),
    ("HairSpa_Hair-1.png", 600, 700, "long hair at (335, 682): covers every bubble and cream spot, x 35..635, y 332..1032"),
    ("HairSpa_Hair-3.png", 600, 720, "restyled hair at (380, 660) after the hair spa"),
    ("HairSpa_Hair-4.png", 520, 560, "curly hair at (358, 736) x (1.1, 1.2): 572 x 672 on screen"),
    # back spa
    ("BackSpa_Body.png", 460, 900, "princess lying on her tummy at (385, 487), chin on her hands, face at "
                                   "(385, 830); back between y 250 and 648"),
    ("Back-Spa-Body-Cut.png", 772, 1028, "cut-out at (385, 510) over the back paint: everything but the back skin"),
    # make-up (eye whites at (280, 678) and (473, 677))
    ("char1_face.png", 452, 596, "make-up face at (372, 696), eye holes at face (133, 280) and (326, 279)"),
    ("char1_eyeback_L.png", 130, 100, "left eye white at (280, 678), larger than the eye hole of the face above it"),
    ("char1_eyeback_R.png", 130, 100, "right eye white at (473, 677)"),
    ("Char_Eyes_1.png", 66, 66, "eye ball at (284/473, 681): 32 x 17 of room inside the white"),
    ("MakeUp_Eye-Liner.png", 340, 120, "fixed lid line over both eyes at (377, 678)"),
    ("MakeUp_Body.png", 700, 520, "neck and shoulders at (385, 192): y -68..452, under the chin"),
    # dress-up (eye balls at face (31, 66) and (79, 67))
    ("DressUp_Face.png", 110, 140, "dress-up face at (377, 902); eye whites painted at face (31, 66) and (79, 67)"),
    ("DressUp_Eyes_1.png", 15, 15, "dress-up eye ball; 4 units of room inside the painted white"),
    ("DressUp_Eye-Liner.png", 90, 30, "dress-up lid lines at face (55, 67)"),
    ("DressUp_Body.png", 256, 720, "the child at (380, 490): waist at 640, soles at 268 on the rug, right hand "
                                   "waving"),
    ("DressUp_HAND.png", 96, 240, "left arm at (314, 661), on from y 781 under the shoulder to the hand at her "
                                  "hip; wrist at hand (60, 20)"),
]


# ---------------------------------------------------------------- bodies

def neck_shoulders(c, hd, shoulder_y, half, bottom, robe=None, lw=3.0):
    """Neck from under the chin down to shoulders of half-width `half` at `shoulder_y`."""
    d = hd.d
    nx = hd.mx
    top = hd.my - 1.0 * d
    nw = 0.33 * d
    pts = [(nx - nw, top), (nx - nw, shoulder_y + 0.25 * d), (nx - half * 0.6, shoulder_y + 0.02 * d),
           (nx - half, shoulder_y - 0.3 * d), (nx - half * 1.05, bottom), (nx + half * 1.05, bottom),
           (nx + half, shoulder_y - 0.3 * d), (nx + half * 0.6, shoulder_y + 0.02 * d),
           (nx + nw, shoulder_y + 0.25 * d), (nx + nw, top)]
    c.move_to(*pts[0])
    c.line_to(*pts[1])
    c.curve_to(pts[1][0], shoulder_y + 0.08 * d, pts[2][0] + 0.2 * d, pts[2][1], pts[2][0], pts[2][1])
    c.curve_to(pts[3][0] + 0.1 * d, pts[2][1], pts[3][0], pts[3][1] + 0.1 * d, pts[3][0], pts[3][1])
    c.line_to(*pts[4])
    c.line_to(*pts[5])
    c.line_to(*pts[6])
    c.curve_to(pts[6][0], pts[6][1] + 0.1 * d, pts[7][0] + 0.1 * d, pts[7][1], pts[7][0], pts[7][1])
    c.curve_to(pts[7][0] - 0.2 * d, pts[7][1], pts[8][0], shoulder_y + 0.08 * d, pts[8][0], pts[8][1])
    c.line_to(*pts[9])
    c.close_path()
    fill_stroke(c, linear(nx - half, 0, nx + half, 0, SKIN_SHADE, SKIN, SKIN, SKIN_SHADE), OUTLINE, lw)
    # shadow under the chin
    ellipse(c, nx, top - 0.05 * d, nw * 0.95, 0.12 * d)
    set_paint(c, alpha(SKIN_SHADE, 0.9))
    c.fill()


def robe(c, hd, shoulder_y, half, bottom, colour=WHITE, trim=PINK, lw=3.0, v_depth=0.75):
    """A soft spa robe with a V neckline and a wrapped collar."""
    d = hd.d
    nx = hd.mx
    vy = shoulder_y - v_depth * d
    for s in (-1, 1):
        pts = [(nx + s * 0.42 * d, shoulder_y + 0.12 * d), (nx + s * half * 0.7, shoulder_y + 0.05 * d),
               (nx + s * half * 1.02, shoulder_y - 0.35 * d), (nx + s * half * 1.08, bottom),
               (nx - s * 0.05 * d, bottom), (nx - s * 0.05 * d, vy - 0.5 * d)]
        c.move_to(*pts[0])
        c.curve_to(pts[0][0] + s * 0.2 * d, pts[0][1], pts[1][0] - s * 0.2 * d, pts[1][1], pts[1][0], pts[1][1])
        c.curve_to(pts[1][0] + s * 0.25 * d, pts[1][1], pts[2][0], pts[2][1] + 0.15 * d, pts[2][0], pts[2][1])
        c.line_to(*pts[3])
        c.line_to(*pts[4])
        c.line_to(*pts[5])
        c.close_path()
        fill_stroke(c, linear(nx - half, shoulder_y, nx + half, bottom, WHITE, colour, darker(colour, 0.06)),
                    OUTLINE, lw)
        # collar band
        c.move_to(nx + s * 0.42 * d, shoulder_y + 0.12 * d)
        c.line_to(nx - s * 0.05 * d, vy - 0.5 * d)
        set_paint(c, OUTLINE)
        c.set_line_width(0.16 * d + 2 * lw)
        c.stroke()
        c.move_to(nx + s * 0.42 * d, shoulder_y + 0.12 * d)
        c.line_to(nx - s * 0.05 * d, vy - 0.5 * d)
        set_paint(c, trim)
        c.set_line_width(0.16 * d)
        c.stroke()
    # little hearts on the robe
    for (u, v) in ((-1.15, -0.9), (1.05, -1.2), (-0.7, -1.6), (1.3, -0.6)):
        heart(c, nx + u * d, shoulder_y + v * d, 0.08 * d)
        set_paint(c, alpha(trim, 0.55))
        c.fill()


@at(375, 683)
def face_spa_face(c):
    FS.face(c, eyes="none")


@at(370, 710)
def hair_spa_face(c):
    HS.face(c, eyes="none")


def eye_frame(closed):
    @at(378, 663)
    def draw(c):
        FS.spa_eyes(c, closed)
    return draw


@at(367, 775)
def face_spa_hair(c):
    FS.hair(c, length=1.15, width=1.28, top=1.72, bang=FS_BANG, band=PINK)


@at(389, 165)
def face_spa_body(c):
    neck_shoulders(c, FS, 330, 1.25 * FS.d, -160)


@at(382, 155)
def face_spa_cloth(c):
    robe(c, FS, 330, 1.25 * FS.d, -100)


@at(385, 190)
def hair_spa_body(c):
    neck_shoulders(c, HS, 355, 1.25 * HS.d, -135)


@at(370, 155)
def hair_spa_cloth(c):
    robe(c, HS, 355, 1.25 * HS.d, -100, colour=hex_rgb("#EAF7FF"), trim=SKY)


@at(335, 682)
def hair_spa_hair_1(c):
    HS.hair(c, length=1.95, width=1.38, top=1.85, bang=0.72, volume_left=0.12)


@at(380, 660)
def hair_spa_hair_3(c):
    HS.hair(c, length=2.1, width=1.5, top=1.9, bang=0.75, colour=HAIR, light=HAIR_LIGHT, band=LILAC)
    # a flower on the side
    x, y = HS.p(-1.05, 1.1)
    for k in range(5):
        a = 2 * math.pi * k / 5
        circle(c, x + math.cos(a) * 0.13 * HS.d, y + math.sin(a) * 0.13 * HS.d, 0.1 * HS.d)
        fill_stroke(c, PINK, OUTLINE, 2.5)
    circle(c, x, y, 0.07 * HS.d)
    fill_stroke(c, YELLOW, OUTLINE, 2.5)


@at(358, 736, 1.1, 1.2)
def hair_spa_hair_4(c):
    # Narrow and short enough that the outer ringlets end inside the picture (its right edge is
    # 267 units right of the head's middle, its bottom at y 400), not cut off straight.
    HS.hair(c, length=1.45, width=1.24, top=1.95, bang=0.74, style="curly")


# ---------------------------------------------------------------- make-up and dress-up base layers

def limb(c, pts, width, lw, colour=SKIN):
    """A soft limb along a smooth path: an outline stroke under a skin stroke."""
    def path():
        c.move_to(*pts[0])
        n = len(pts)
        for i in range(n - 1):             # open Catmull-Rom curve through every point
            p0, p1 = pts[max(0, i - 1)], pts[i]
            p2, p3 = pts[i + 1], pts[min(n - 1, i + 2)]
            c.curve_to(p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6,
                       p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6, p2[0], p2[1])
    path()
    set_paint(c, OUTLINE)
    c.set_line_width(width + 2 * lw)
    c.stroke()
    path()
    set_paint(c, colour)
    c.set_line_width(width)
    c.stroke()


@at(372, 696)
def makeup_face(c):
    MU.face(c, eyes="holes", smile=False)


def eye_white(cx, cy, hole):
    # Drawn where the face's opening (hole, in the face's drawing) shows on screen: the face and this
    # picture are each narrowed about their own centre, which would leave a crescent of it uncovered.
    hx, hy = hole[0] + (LEVEL_STRETCH - 1) * (MU_FACE_X - cx), hole[1]

    @at(cx, cy)
    def draw(c):
        ellipse(c, hx, hy, 64, 49)
        c.set_source(radial(hx, hy - 8, 64, WHITE, WHITE, hex_rgb("#E8E4F0")))
        c.fill()
        ellipse(c, hx, hy + 30, 60, 18)      # the soft shadow of the upper lid
        set_paint(c, alpha(hex_rgb("#B9A7C8"), 0.35))
        c.fill()
    return draw


def iris(c, w, h, base=EYE_BLUE, deep=EYE_DEEP, lw=2.0):
    r = min(w, h) / 2.0 - lw / 2 - 0.5
    cx, cy = w / 2.0, h / 2.0
    circle(c, cx, cy, r)
    fill_stroke(c, radial(cx, cy + r * 0.25, r, lighter(base, 0.35), base, deep), darker(deep, 0.3), lw)
    for k in range(12):                      # fine rays
        a = 2 * math.pi * k / 12
        c.move_to(cx + math.cos(a) * r * 0.5, cy + math.sin(a) * r * 0.5)
        c.line_to(cx + math.cos(a) * r * 0.85, cy + math.sin(a) * r * 0.85)
    set_paint(c, alpha(WHITE, 0.18))
    c.set_line_width(max(0.6, r * 0.06))
    c.stroke()
    circle(c, cx, cy, r * 0.45)
    set_paint(c, hex_rgb("#1E2A4A"))
    c.fill()
    circle(c, cx - r * 0.35, cy - r * 0.38, r * 0.24)
    set_paint(c, WHITE)
    c.fill()
    circle(c, cx + r * 0.33, cy + r * 0.3, r * 0.11)
    c.fill()


def draw_iris(c, w, h):
    iris(c, w, h, lw=max(1.0, w / 30))


def lid_lines(hd, rx, ry, lw):
    def draw(c):
        d = hd.d
        for i, (x, y) in enumerate(hd.eye_centres()):
            s = -1 if i == 0 else 1
            c.save()
            c.translate(x, y)
            c.scale(rx * d, ry * d)
            c.arc(0, 0, 1, math.radians(10), math.radians(170))
            c.restore()
            set_paint(c, OUTLINE)
            c.set_line_width(lw)
            c.stroke()
            ox, oy = x + s * rx * d * 0.98, y + ry * d * 0.2
            for k in range(2):
                bx, by = ox - s * k * 0.08 * d, oy + k * 0.08 * d
                c.move_to(bx, by)
                c.curve_to(bx + s * 0.06 * d, by + 0.01 * d, bx + s * 0.1 * d, by + 0.04 * d,
                           bx + s * 0.11 * d, by + 0.1 * d)
                c.set_line_width(lw * 0.7)
                c.stroke()
    return draw


@at(377, 678)
def makeup_eye_liner(c):
    lid_lines(MU, Head.HOLE_RX, Head.HOLE_RY, 6.0)(c)


@at(385, 192)
def makeup_body(c):
    neck_shoulders(c, MU, 300, 1.55 * MU.d, -80)


@at(377, 902)
def dressup_face(c):
    DU.face(c, eyes="painted")


@at(377, 899)
def dressup_eye_liner(c):
    lid_lines(DU, Head.HOLE_RX, Head.HOLE_RY, 1.8)(c)


@contextlib.contextmanager
def body_frame(c, layer_x):
    """Draw in the dress-up body frame (origin at her waist, y down), for a picture centred at layer_x."""
    c.save()
    c.translate(DU_WAIST_LAYER[0] + figure_shift(layer_x), DU_WAIST_LAYER[1])
    c.scale(1, -1)
    try:
        yield
    finally:
        c.restore()


def waving_hand(c, wrist, lw):
    """Her right hand raised in a wave: palm to us, fingers spread upwards, thumb towards her."""
    x, y = wrist
    for a, length in ((-0.45, 15), (-0.15, 17), (0.15, 16), (0.45, 13)):          # fingers
        fx, fy = x + 4 + math.sin(a) * 6, y - 14
        for colour, width in ((OUTLINE, 7.5 + 2 * lw), (SKIN, 7.5)):
            c.move_to(fx, fy)
            c.line_to(fx + math.sin(a) * length, fy - math.cos(a) * length)
            stroke(c, colour, width)
    for colour, width in ((OUTLINE, 8 + 2 * lw), (SKIN, 8)):                     # thumb
        c.move_to(x - 4, y - 8)
        c.line_to(x - 15, y - 16)
        stroke(c, colour, width)
    ellipse(c, x + 2, y - 10, 12, 11)
    fill_stroke(c, SKIN, OUTLINE, lw)
    ellipse(c, x + 2, y - 12, 11, 10)
    set_paint(c, SKIN)
    c.fill()


def resting_hand(c, wrist, lw):
    """Her left hand hanging relaxed at her hip, the back of it to us, the thumb towards her."""
    x, y = wrist
    ellipse(c, x + 8, y + 8, 5.5, 6, -0.5)                                        # thumb
    fill_stroke(c, SKIN, OUTLINE, lw)
    ellipse(c, x + 1, y + 10, 11.5, 10, 0.15)
    fill_stroke(c, SKIN, OUTLINE, lw)
    for dx in (-5, 0, 5):                                                         # fingers
        c.move_to(x + dx - 1, y + 13)
        c.line_to(x + dx - 0.5, y + 18)
        stroke(c, alpha(SKIN_SHADE, 0.95), 1.4)


@at(380, 490)
def dressup_body(c):
    """The dress-up child: neck and shoulders, round arms (the left one goes on in DressUp_HAND), the
    hips and legs that the tights cover, standing on the rug."""
    lw = 1.6
    b = BODY
    with body_frame(c, 380):
        draw_arm(c, ARMS["right"], lw, SKIN, OUTLINE)
        waving_hand(c, ARMS["right"][2], lw)
        draw_arm(c, ARMS["left"], lw, SKIN, OUTLINE)          # under DressUp_HAND, which goes on from y 781
        for s in (-1, 1):                                                         # feet, under the shoes
            ellipse(c, s * b["leg_dx"], b["feet_y"] + 4, 15, 9)
            fill_stroke(c, SKIN, OUTLINE, lw)
        legs_path(c)
        fill_stroke(c, linear(-40, 0, 40, 0, SKIN_SHADE, SKIN, SKIN, SKIN_SHADE), OUTLINE, lw)
        nh, sh, sy = b["neck_half"], b["shoulder_half"], b["shoulder_y"]
        c.move_to(-nh, b["neck_y"])                                               # neck, shoulders, tummy
        c.line_to(-nh, sy - 4)
        c.curve_to(-nh - 6, sy + 1, -sh + 10, sy - 2, -sh, sy + 10)
        c.curve_to(-sh - 6, sy + 18, -b["chest_half"] - 2, sy + 36, -b["chest_half"], sy + 60)
        c.curve_to(-b["chest_half"] + 2, -90, -b["waist_half"] - 3, -40, -b["waist_half"], 0)
        c.curve_to(-b["waist_half"] - 2, 30, -b["hip_half"], b["hip_y"] - 20, -b["hip_half"] + 4, b["hip_y"] + 10)
        c.line_to(b["hip_half"] - 4, b["hip_y"] + 10)
        c.curve_to(b["hip_half"], b["hip_y"] - 20, b["waist_half"] + 2, 30, b["waist_half"], 0)
        c.curve_to(b["waist_half"] + 3, -40, b["chest_half"] - 2, -90, b["chest_half"], sy + 60)
        c.curve_to(b["chest_half"] + 2, sy + 36, sh + 6, sy + 18, sh, sy + 10)
        c.curve_to(sh - 10, sy - 2, nh + 6, sy + 1, nh, sy - 4)
        c.line_to(nh, b["neck_y"])
        c.close_path()
        fill_stroke(c, linear(-45, 0, 45, 0, SKIN_SHADE, SKIN, lighter(SKIN, 0.15), SKIN, SKIN_SHADE), OUTLINE, lw)
        ellipse(c, 0, b["neck_y"] + 10, nh + 1, 5)                               # shadow under the chin
        set_paint(c, alpha(SKIN_SHADE, 0.9))
        c.fill()
        c.move_to(-12, -30)                                                       # a round tummy, softly
        c.curve_to(-6, -22, 6, -22, 12, -30)
        stroke(c, alpha(SKIN_SHADE, 0.7), 1.5)


@at(314, 661)
def dressup_hand(c):
    """Her left arm from under the shoulder (the body picture draws the shoulder) to the hand hanging
    at her hip; the bracelet goes round the wrist at the picture's (60, 20)."""
    lw = 1.6
    with body_frame(c, 314):
        draw_arm(c, ARMS["left"], lw, SKIN, OUTLINE)
        resting_hand(c, ARMS["left"][2], lw)


# ---------------------------------------------------------------- cut-outs over the paint, back spa, title

def pixels_of(c, cx, cy, w, h):
    """From design coordinates into the pixel space of a picture of w x h shown centred at (cx, cy)."""
    c.translate(cx - w / 2.0, cy + h / 2.0)
    c.scale(1, -1)


def cut_out(c, draw, grow=0.0):
    """Takes away from what is drawn so far everything `draw` would cover, widened by `grow` design
    units all round (the shape stamped around a small circle)."""
    c.push_group()
    draw(c)
    shape = c.pop_group()
    c.save()
    c.set_operator(cairo.OPERATOR_DEST_OUT)
    steps = 12 if grow > 0 else 1
    for i in range(steps):
        a = 2 * math.pi * i / steps
        c.save()
        c.translate(grow * math.cos(a), grow * math.sin(a))
        c.set_source(shape)
        c.paint()
        c.restore()
    c.restore()


@at(384, 512)
def face_spa_skin_mask(c):
    FS.face_path(c)
    set_paint(c, WHITE)
    c.fill()
    for s in (-1, 1):
        x, y = FS.p(0.97 * s, -0.25)
        ellipse(c, x, y, 0.17 * FS.d, 0.30 * FS.d)
        c.fill()
    # A little wider than drawn, so no paint rims the outlines; her closed eyes (blinks, contented
    # under a mask) reach past the open ones at the outer corners, so their lines are kept clear too.
    from gen_reactions import SPA_EYE, lids, content_eyes   # here: that module draws on this one
    cut_out(c, lambda cc: FS.spa_eyes(cc, 0.0), grow=4)
    for closed_eyes in (lids(FS, SPA_EYE, 0.5, skin=False), lids(FS, SPA_EYE, 1.0, skin=False),
                        content_eyes(FS, SPA_EYE, skin=False)):
        cut_out(c, closed_eyes, grow=4)
    cut_out(c, FS.brows, grow=4)
    cut_out(c, FS.mouth, grow=4)
    cut_out(c, face_spa_hair.place[4], grow=2)


def spa_view(c, w, h):
    world(c, w, h, 385, 513)
    c.save()
    pixels_of(c, 384, 512, 768, 1024)
    rooms.face_room(c, 768, 1024)
    c.restore()
    face_spa_body.place[4](c)
    face_spa_face.place[4](c)
    c.set_operator(cairo.OPERATOR_CLEAR)      # the face: where the mask paint may show
    FS.face_path(c, inset=0.01)
    c.fill()
    c.set_operator(cairo.OPERATOR_OVER)
    face_spa_hair.place[4](c)
    face_spa_cloth.place[4](c)


# The towel starts low enough that the two lowest stone places (y 280) lie on skin, not on the towel.
BACK_TOP, BACK_BOTTOM = 648, 250


def back_path(c, inset=0.0):
    """The bare back of the princess lying face down (design units)."""
    k = inset
    c.move_to(300 + k, BACK_TOP - k)
    c.curve_to(340, BACK_TOP + 8, 430, BACK_TOP + 8, 470 - k, BACK_TOP - k)
    c.curve_to(520, 640 - k, 548 - k, 620, 550 - k, 580)
    c.curve_to(548 - k, 470, 512 - k, 380, 508 - k, 330)
    c.line_to(510 - k, BACK_BOTTOM + k)
    c.line_to(260 + k, BACK_BOTTOM + k)
    c.line_to(262 + k, 330)
    c.curve_to(258 + k, 380, 222 + k, 470, 220 + k, 580)
    c.curve_to(222 + k, 620, 250, 640 - k, 300 + k, BACK_TOP - k)
    c.close_path()


def back_body_parts(c, parts=("arms", "back", "towel", "head")):
    if "arms" in parts:
        # folded up beside her head, the hands under her chin; the neck between her shoulders
        rounded_rect(c, 352, 610, 66, 110, 26)
        fill_stroke(c, linear(352, 0, 418, 0, SKIN_SHADE, SKIN, SKIN_SHADE), OUTLINE, 3)
        for s in (-1, 1):
            limb(c, [(385 + s * 130, 628), (385 + s * 185, 680), (385 + s * 200, 735)], 52, 3.0)
            limb(c, [(385 + s * 200, 735), (385 + s * 150, 716), (385 + s * 62, 700)], 46, 3.0)
            ellipse(c, 385 + s * 44, 702, 34, 26, s * 0.25)
            fill_stroke(c, SKIN, OUTLINE, 3)
            for k in range(2):                       # finger lines
                x = 385 + s * (30 + k * 12)
                c.move_to(x, 690)
                c.line_to(x + s * 4, 714)
                stroke(c, alpha(SKIN_SHADE, 0.9), 2.5)
    if "back" in parts:
        back_path(c)
        fill_stroke(c, linear(220, 0, 550, 0, SKIN_SHADE, SKIN, lighter(SKIN, 0.2), SKIN, SKIN_SHADE), OUTLINE, 3)
        c.move_to(385, 600)                          # spine and shoulder blades, softly
        c.curve_to(383, 500, 387, 420, 385, 300)
        stroke(c, alpha(SKIN_SHADE, 0.9), 4)
        for s in (-1, 1):
            c.move_to(385 + s * 40, 600)
            c.curve_to(385 + s * 90, 590, 385 + s * 110, 540, 385 + s * 80, 500)
            stroke(c, alpha(SKIN_SHADE, 0.8), 4)
    if "towel" in parts:
        c.move_to(246, BACK_BOTTOM + 12)
        c.curve_to(330, BACK_BOTTOM + 30, 440, BACK_BOTTOM + 30, 524, BACK_BOTTOM + 12)
        c.line_to(540, 40)
        c.line_to(230, 40)
        c.close_path()
        fill_stroke(c, linear(0, 300, 0, 40, lighter(PINK, 0.45), lighter(PINK, 0.2)), OUTLINE, 3)
        for y in (250, 200, 150):
            c.move_to(246, y)
            c.line_to(526, y)
            stroke(c, alpha(WHITE, 0.6), 5)
    if "head" in parts:
        back_head(c)


def back_head(c):
    """Her head resting on her hands, turned a little, a bun on top: the face the back spa shows."""
    hd = BS
    with hd.posed(c):
        bx, by = hd.p(0.0, 1.62)                    # the bun and its scrunchie, behind the head
        circle(c, bx, by, 0.5 * hd.d)
        fill_stroke(c, radial(bx - 10, by + 12, 0.6 * hd.d, HAIR_LIGHT, HAIR), OUTLINE, 3)
        c.new_sub_path()
        c.arc(bx, by, 0.3 * hd.d, 0.5, 2.6)
        stroke(c, alpha(darker(HAIR, 0.3), 0.6), 3)
        ellipse(c, bx, by - 0.42 * hd.d, 0.52 * hd.d, 0.16 * hd.d)
        fill_stroke(c, PINK, OUTLINE, 3)
        hd.face(c, eyes="none")
        hd.spa_eyes(c, 0.0)
        hd.hair(c, length=0.95, width=1.28, top=1.66, bang=0.72)


@at(385, 487)
def back_body(c):
    back_body_parts(c)


def back_cut(c, w, h):
    world(c, w, h, 385, 510)
    c.save()
    pixels_of(c, 384, 512, 768, 1024)
    rooms.back_room(c, 768, 1024)
    c.restore()
    c.save()
    pixels_of(c, 385, 510, 540, 980)
    rooms.bed(c, 540, 980)
    c.restore()
    back_body_parts(c)
    c.set_operator(cairo.OPERATOR_CLEAR)      # the back: where the creams may show
    back_path(c, inset=2)
    c.fill()
    c.set_operator(cairo.OPERATOR_OVER)
    back_body_parts(c, ("towel", "head"))


@at(200, 380)
def title_character(c):
    # The window shows this picture's x 0..368 and y 206..760 (design units here): all of her,
    # tiara and wand included, stays inside that.
    hd = TITLE
    cx = hd.mx
    # gown: skirt from the waist down to the bottom, bodice, puffed sleeves
    c.move_to(cx - 50, 340)
    c.curve_to(cx - 90, 200, cx - 160, 80, cx - 186, 0)
    c.line_to(cx + 186, 0)
    c.curve_to(cx + 160, 80, cx + 90, 200, cx + 50, 340)
    c.close_path()
    fill_stroke(c, linear(0, 340, 0, 0, lighter(PINK, 0.35), PINK, darker(PINK, 0.1)), OUTLINE, 3)
    for k in range(5):                                  # ruffle layers
        y = 250 - k * 55
        x_left, span = cx - 80 - k * 20, 160 + k * 40
        c.move_to(x_left, y)
        for j in range(6):
            x0 = x_left + j * span / 6.0
            c.curve_to(x0 + 8, y - 16, x0 + span / 6.0 - 8, y - 16, x0 + span / 6.0, y)
        stroke(c, alpha(WHITE, 0.7), 3)
    for x, y in ((-80, 160), (60, 120), (0, 60), (-110, 50), (110, 40), (0, 220)):
        star(c, cx + x, y, 9)
        fill_stroke(c, YELLOW, OUTLINE, 1.5)
    # neck and shoulders end under the sleeves and the bodice, so no skin shows at the waist
    neck_shoulders(c, hd, 455, 1.05 * hd.d, 415, lw=3.0)
    c.move_to(cx - 60, 440)                              # bodice
    c.curve_to(cx - 30, 420, cx + 30, 420, cx + 60, 440)
    c.line_to(cx + 52, 340)
    c.curve_to(cx + 30, 330, cx - 30, 330, cx - 52, 340)
    c.close_path()
    fill_stroke(c, linear(cx - 60, 0, cx + 60, 0, PINK, lighter(PINK, 0.3), PINK), OUTLINE, 3)
    heart(c, cx, 400, 12)
    fill_stroke(c, WHITE, OUTLINE, 2)
    for s in (-1, 1):                                    # sleeves and arms
        circle(c, cx + s * 72, 440, 30)
        fill_stroke(c, lighter(PINK, 0.3), OUTLINE, 3)
    limb(c, [(cx - 84, 420), (cx - 98, 360), (cx - 80, 300)], 26, 3.0)
    limb(c, [(cx + 84, 420), (cx + 104, 470), (cx + 114, 520)], 26, 3.0)
    circle(c, cx - 80, 294, 15)
    fill_stroke(c, SKIN, OUTLINE, 3)
    # a star wand in the raised hand, leaning in so the star stays in the window
    hx, hy = cx + 116, 530
    for colour, width in ((OUTLINE, 8), (YELLOW, 4)):
        c.move_to(hx, hy + 6)
        c.line_to(hx + 12, hy + 104)
        stroke(c, colour, width)
    circle(c, hx, hy, 15)
    fill_stroke(c, SKIN, OUTLINE, 3)
    star(c, hx + 14, hy + 128, 25)
    fill_stroke(c, radial(hx + 10, hy + 134, 28, lighter(YELLOW, 0.6), YELLOW, ORANGE), OUTLINE, 3)
    sparkle(c, hx + 38, hy + 160, 9, WHITE)
    sparkle(c, hx - 14, hy + 150, 6, WHITE)
    hd.face(c, eyes="none")
    hd.spa_eyes(c, 0.0)
    hd.hair(c, length=1.15, width=1.28, top=1.72, bang=0.72, band=PINK)
    tiara(c, hd)


def tiara(c, hd):
    """A small tiara standing on the headband's crest, points and all inside the picture."""
    d = hd.d
    x, y = hd.p(-0.1, 1.13)            # left of the headband's bow
    w, tall = 0.36 * d, 0.34 * d
    pts = [(x - w, y), (x - w * 1.05, y + tall * 0.55), (x - w * 0.5, y + tall * 0.35), (x, y + tall),
           (x + w * 0.5, y + tall * 0.35), (x + w * 1.05, y + tall * 0.55), (x + w, y)]
    polygon(c, pts)
    fill_stroke(c, linear(0, y + tall, 0, y, lighter(YELLOW, 0.4), YELLOW, ORANGE), OUTLINE, 2.5)
    for px, py in pts[1:6:2]:
        circle(c, px, py, 0.05 * d)
        fill_stroke(c, WHITE, OUTLINE, 1.5)
    circle(c, x, y + tall * 0.35, 0.07 * d)
    fill_stroke(c, PINK, OUTLINE, 1.5)


DRAW = {
    "FaceSpa_Face.png": face_spa_face, "HairSpa_Face.png": hair_spa_face,
    "FaceSpa_Hair.png": face_spa_hair, "FaceSpa_Body.png": face_spa_body, "FaceSpa_Cloth.png": face_spa_cloth,
    "HairSpa_Body.png": hair_spa_body, "HairSpa_Cloth.png": hair_spa_cloth,
    "HairSpa_Hair-1.png": hair_spa_hair_1, "HairSpa_Hair-3.png": hair_spa_hair_3, "HairSpa_Hair-4.png": hair_spa_hair_4,
}
DRAW.update({
    "SPA-VIEW-1.png": spa_view, "FaceSpa_Skin_Mask.png": face_spa_skin_mask, "BackSpa_Body.png": back_body, "Back-Spa-Body-Cut.png": back_cut,
    "character.png": title_character,
    "char1_face.png": makeup_face, "char1_eyeback_L.png": eye_white(280, 678, MU.eye_centres()[0]),
    "char1_eyeback_R.png": eye_white(473, 677, MU.eye_centres()[1]), "Char_Eyes_1.png": draw_iris,
    "MakeUp_Eye-Liner.png": makeup_eye_liner,
    "MakeUp_Body.png": makeup_body,
    "DressUp_Face.png": dressup_face, "DressUp_Eyes_1.png": draw_iris,
    "DressUp_Eye-Liner.png": dressup_eye_liner,
    "DressUp_Body.png": dressup_body, "DressUp_HAND.png": dressup_hand,
})
for _i, _k in enumerate((0.0, 0.4, 0.75, 1.0)):
    DRAW["char1_eye_ani_%d.png" % (_i + 1)] = eye_frame(_k)


def generate(out_dir):
    rows = []
    for name, w, h, why in PICTURES:
        rows.append(make(out_dir, name, w, h, why, DRAW.get(name)))
    return rows
