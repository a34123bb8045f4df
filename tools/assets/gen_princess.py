"""The princess in all her forms: title picture, face spa and hair spa head, hair states, back spa
body, and the base layers of the make-up and dress-up characters.

She is drawn once, in design coordinates (y up), from her eye centres: with D the distance between
the eye centres and M their middle, the face is 2D wide, the brows are at M.y + 0.37D, the mouth at
M.y - 0.88D and the chin at M.y - 1.42D. Every picture of her is that drawing seen through the
picture's own place and scale in its scene, so all layers line up where the scenes put them.
"""
import math

from style import *

PICTURES = [
    ("character.png", 400, 760, "title princess, anchor (0.5, 0.6) at (600, 250): head and gown up to y 554"),
    # face spa (eyes centred at (378, 663), 176 apart)
    ("FaceSpa_Face.png", 440, 570, "face at (375, 683): chin at y 413, pimple and dot spots on the skin"),
    ("FaceSpa_Hair.png", 560, 540, "hair at (367, 775) over the face, bangs above the brows (y 786)"),
    ("FaceSpa_Body.png", 460, 640, "neck and shoulders at (389, 165), mostly under the tool shelf"),
    ("FaceSpa_Cloth.png", 520, 500, "spa robe at (382, 155) over the body"),
    ("SPA-VIEW-1.png", 772, 1030, "face spa cut-out at (385, 513): the room and princess redrawn over the mask "
                                  "paint, transparent only on the face, so paint shows on the skin alone"),
    # hair spa (eyes centred at (377, 691))
    ("HairSpa_Face.png", 440, 580, "hair spa face at (370, 710), eyes at (377, 691)"),
    ("HairSpa_Body.png", 460, 640, "hair spa neck and shoulders at (385, 190)"),
    ("HairSpa_Cloth.png", 520, 500, "hair spa cape at (370, 155)"),
    ("HairSpa_Hair-1.png", 600, 700, "long hair at (335, 682): covers every bubble and cream spot, x 35..635, y 332..1032"),
    ("HairSpa_Hair-3.png", 600, 720, "restyled hair at (380, 660) after the hair spa"),
    ("HairSpa_Hair-4.png", 520, 560, "curly hair at (358, 736) x (1.1, 1.2): 572 x 672 on screen"),
    # back spa
    ("BackSpa_Body.png", 460, 900, "princess lying face down at (385, 487); back between y 260 and 640"),
    ("Back-Spa-Body-Cut.png", 772, 1028, "cut-out at (385, 510) over the back paint: everything but the back skin"),
    # make-up (eye whites at (280, 678) and (473, 677))
    ("char1_face.png", 452, 596, "make-up face at (372, 696), eye holes at face (133, 280) and (326, 279)"),
    ("char1_eyeback_L.png", 130, 100, "left eye white at (280, 678), larger than the eye hole of the face above it"),
    ("char1_eyeback_R.png", 130, 100, "right eye white at (473, 677)"),
    ("Char_Eyes_1.png", 66, 66, "eye ball at (284/473, 681): 32 x 17 of room inside the white"),
    ("MakeUp_Eye-Liner.png", 340, 120, "fixed lid line over both eyes at (377, 678)"),
    ("MakeUp_Hair_2.png", 640, 880, "the princess's own hair at (380, 592): y 152..1032"),
    ("MakeUp_Body.png", 700, 520, "neck and shoulders at (385, 192): y -68..452, under the chin"),
    ("MakeUp_Cloth.png", 640, 390, "top on the body at body (360, 262) = (395, 194)"),
    # dress-up (eye balls at face (31, 66) and (79, 67))
    ("DressUp_Face.png", 110, 140, "dress-up face at (377, 902); eye whites painted at face (31, 66) and (79, 67)"),
    ("DressUp_Eyes_1.png", 15, 15, "dress-up eye ball; 4 units of room inside the painted white"),
    ("DressUp_Eye-Liner.png", 90, 30, "dress-up lid lines at face (55, 67)"),
    ("DressUp_Hair_2.png", 150, 280, "dress-up hair at (380, 875): y 735..1015; head ornament at hair (60, 220)"),
    ("DressUp_Body.png", 256, 720, "full body at (380, 490): feet at y 265, neck at 850"),
    ("DressUp_HAND.png", 96, 240, "arm at (314, 661), shoulder to hand on the hip; wrist at hand (60, 20)"),
]

DRAW = {}


def generate(out_dir):
    rows = []
    for name, w, h, why in PICTURES:
        rows.append(make(out_dir, name, w, h, why, DRAW.get(name)))
    return rows
