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
DRAW = {}


def generate(out_dir):
    rows = []
    for name, w, h, why in PICTURES:
        rows.append(make(out_dir, name, w, h, why, DRAW.get(name)))
    return rows
