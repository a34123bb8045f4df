#!/usr/bin/env python3
"""Contact sheets: a PNG grid per picture family, each picture with its name and size, on a
checkerboard so transparency shows. Kept out of Resources/, in tools/assets/contact/.

Usage:  python3 tools/assets/contact_sheet.py [--res Resources] [MODULE ...]
"""
import argparse
import importlib
import os
import pathlib
import sys

HERE = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))
from style import cairo, Canvas, label, OUTLINE, WHITE  # noqa: E402

CELL = 200       # each picture is shown inside a CELL x CELL box, shrunk to fit (never enlarged)
CAPTION = 34


def sheet(res_dir, names, out_path, title):
    cols = 5 if len(names) > 4 else max(1, len(names))
    rows = (len(names) + cols - 1) // cols
    W, H = cols * CELL, rows * (CELL + CAPTION) + 40
    cv = Canvas(W, H)
    c = cv.ctx
    c.set_source_rgb(0.97, 0.95, 0.97)
    c.paint()
    label(c, title, W / 2, 28, 20, OUTLINE, WHITE, 2)
    for i, name in enumerate(names):
        x0, y0 = (i % cols) * CELL, 40 + (i // cols) * (CELL + CAPTION)
        for yy in range(0, CELL, 10):          # checkerboard
            for xx in range(0, CELL, 10):
                v = 0.86 if (xx // 10 + yy // 10) % 2 else 0.94
                c.set_source_rgb(v, v, v)
                c.rectangle(x0 + xx, y0 + yy, 10, 10)
                c.fill()
        path = os.path.join(res_dir, name)
        text = name
        try:
            img = cairo.ImageSurface.create_from_png(path)
            w, h = img.get_width(), img.get_height()
            k = min(1.0, (CELL - 8) / max(w, h))
            c.save()
            c.translate(x0 + (CELL - w * k) / 2, y0 + (CELL - h * k) / 2)
            c.scale(k, k)
            c.set_source_surface(img, 0, 0)
            c.paint()
            c.restore()
            text = "%s %dx%d" % (name.replace(".png", ""), w, h)
        except Exception as e:  # a missing or broken picture shows as a red cell, the sheet goes on
            c.set_source_rgb(1, 0.3, 0.3)
            c.rectangle(x0, y0, CELL, CELL)
            c.fill()
            text = "MISSING " + name
            print("[contact] %s: %s" % (name, e), file=sys.stderr)
        c.set_source_rgb(0.2, 0.1, 0.15)
        c.select_font_face("DejaVu Sans")
        size = 11 if len(text) < 30 else 9
        c.set_font_size(size)
        c.move_to(x0 + 4, y0 + CELL + 14)
        c.show_text(text[:34])
        if len(text) > 34:
            c.move_to(x0 + 4, y0 + CELL + 27)
            c.show_text(text[34:68])
    cv.surface.write_to_png(out_path)


# Scene previews: pictures placed as the scenes place them (design space, y up), drawn in order.
# Each entry: (picture, x, y, anchor x, anchor y, scale x, scale y).
def _c(name, x, y, sx=1.0, sy=1.0, ax=0.5, ay=0.5):
    return (name, x, y, ax, ay, sx, sy)


SPOTS = [(375, 710), (460, 770), (510, 590), (420, 530), (360, 430), (290, 470), (260, 570)]
BUBBLES = [(230, 415), (200, 515), (200, 615), (140, 700), (220, 700), (140, 800), (220, 800), (170, 900),
           (240, 900), (220, 1000), (300, 950), (300, 980), (150, 615), (490, 415), (520, 515), (540, 615),
           (600, 700), (540, 700), (540, 800), (590, 800), (540, 900), (490, 880), (400, 1000), (410, 950),
           (500, 980), (600, 590)]
CREAMS = [(200, 440), (200, 710), (230, 910), (460, 900), (610, 630), (530, 370)]
STONES = [(270, 560), (470, 560), (300, 280), (440, 280), (440, 420), (270, 420)]

SCENES = {
    "scene_title": [_c("bg.png", 384, 512, 1.0, 1.3), _c("sorvane.png", 380, 770, 0.9, 0.9),
                    _c("character.png", 600, 250, ay=0.6), _c("play.png", 230, 400, ay=0.1),
                    _c("sound-on.png", 100, 300, ay=0.1)],
    "scene_face_spa": [_c("FaceSpa_I-pad.png", 384, 512), _c("FaceSpa_Body.png", 389, 165),
                       _c("FaceSpa_Face.png", 375, 683), _c("FaceSpa_Hair.png", 367, 775),
                       _c("FaceSpa_Cloth.png", 382, 155), _c("char1_eye_ani_1.png", 378, 663),
                       _c("FaceSpa_Mask_1.png", 375, 610, 0.93, 0.93), _c("SPA-VIEW-1.png", 385, 513)]
                      + [_c("FaceSpa_Pimple.png", x, y) for x, y in SPOTS]
                      + [_c("FaceSpa_Dots.png", x, y) for x, y in SPOTS[:4]]
                      + [_c("HairSpa_Panel.png", 384, 142), _c("Left-EyeBrowHair_1.png", 500, 725),
                       _c("Left-EyeBrowHair_2.png", 450, 715), _c("Left-EyeBrowHair_3.png", 420, 705),
                       _c("Right-EyeBrowHair_1.png", 250, 725), _c("Right-EyeBrowHair_2.png", 290, 722),
                       _c("Right-EyeBrowHair_3.png", 335, 705), _c("FaceSpa_DirtyMask.png", 370, 620)]
                      + [_c("FaceSpa_Panel_Dots-Remove-Cream.png", 500, 200, ax=0.4, ay=0.4),
                         _c("FaceSpa_Panel_Dots-Remover.png", 630, 300),
                         _c("FaceSpa_Panel_Pimple-Plucker.png", 190, 230),
                         _c("menu.png", 94, 917)],
    "scene_face_spa_tools": [_c("FaceSpa_I-pad.png", 384, 512), _c("FaceSpa_Body.png", 389, 165),
                       _c("FaceSpa_Face.png", 375, 683), _c("FaceSpa_Hair.png", 367, 775),
                       _c("FaceSpa_Cloth.png", 382, 155), _c("char1_eye_ani_3.png", 378, 663),
                       _c("HairSpa_Panel.png", 384, 142),
                       _c("Left-Eye-Brow-Cream.png", 468, 728), _c("Right-Eye-Brow-Cream.png", 288, 730),
                       _c("FaceSpa_Panel_Orange-Bowl.png", 400, 200), _c("FaceSpa_Orange.png", 330, 560),
                       _c("FaceSpa_Panel_Cream.png", 120, 200), _c("FaceSpa_Panel_Applier.png", 250, 200),
                       _c("FaceSpa_Panel_Shower.png", 560, 290, ax=0.2, ay=0.8),
                       _c("HairSpa_Shower.png", 520, 470, ax=0.2, ay=0.8), _c("Icon-72.png", 370, 600),
                       _c("FaceSpa_Panel_Tweezer-2.png", 550, 770), _c("red_dot.png", 500, 825),
                       _c("FaceSpa_Panel_Eye-Brow-Cream-Applier.png", 190, 420, 1 / 1.3, 1 / 1.3),
                       _c("FaceSpa_Panel_Glow-Applier.png", 690, 420, ax=0.4, ay=0.4),
                       _c("FaceSpa_Panel_Spunch.png", 690, 220)],
    "scene_hair_spa": [_c("HairSpa_I-pad.png", 384, 512), _c("Hair-Spa-2.png", 370, 510, 1.1, 1.1),
                       _c("HairSpa_Body.png", 385, 190), _c("HairSpa_Cloth.png", 370, 155),
                       _c("HairSpa_Face.png", 370, 710), _c("char1_eye_ani_1.png", 377, 691),
                       _c("HairSpa_Hair-1.png", 335, 682)]
                      + [_c("HairSpa_Cream_%d.png" % (i + 1), x, y) for i, (x, y) in enumerate(CREAMS)]
                      + [_c("shampoo_bubbles.png", x, y) for x, y in BUBBLES[:13]]
                      + [_c("HairSpa_Panel.png", 384, 138), _c("HairSpa_Panel_Shampoo.png", 130, 280),
                         _c("HairSpa_Panel_Applier.png", 260, 220),
                         _c("HairSpa_Panel_Shower.png", 530, 400, ax=0.2, ay=0.8)],
    "scene_hair_spa_styles": [_c("HairSpa_I-pad.png", 384, 512), _c("Hair-Spa-2.png", 370, 510, 1.1, 1.1),
                       _c("HairSpa_Body.png", 385, 190), _c("HairSpa_Cloth.png", 370, 155),
                       _c("HairSpa_Face.png", 370, 710), _c("char1_eye_ani_1.png", 377, 691),
                       _c("HairSpa_Hair-4.png", 358, 736, 1.1, 1.2), _c("HairSpa_Panel.png", 384, 138),
                       _c("Hair-Spa-00.png", 370, 909, 1.1, 1.1), _c("Icon-72.png", 370, 950, 3, 3),
                       _c("HairSpa_Spray-Bottle.png", 150, 240, ax=0.4, ay=0.4),
                       _c("HairSpa_Hair-Bounding.png", 600, 240), _c("red_dot.png", 225, 375)],
    "scene_hair_spa_restyled": [_c("HairSpa_I-pad.png", 384, 512), _c("HairSpa_Body.png", 385, 190),
                       _c("HairSpa_Cloth.png", 370, 155), _c("HairSpa_Face.png", 370, 710),
                       _c("char1_eye_ani_1.png", 377, 691), _c("HairSpa_Hair-3.png", 380, 660),
                       _c("HairSpa_Panel.png", 384, 138), _c("HairSpa_hair-spa.png", 380, 280)],
    "scene_back_spa": [_c("BackSpa_I-pad.png", 384, 512), _c("BackSpa_Bed.png", 385, 510),
                       _c("BackSpa_Body.png", 385, 487), _c("Back-Spa-Body-Cut.png", 385, 510),
                       _c("HairSpa_Panel.png", 384, 142), _c("BackSpa_ProgressBar_1.png", 690, 660),
                       _c("BackSpa_ProgressBar_2.png", 690, 465, ay=0.0)]
                      + [_c("BackSpa_Stone_%d.png" % (i + 1), x, y) for i, (x, y) in enumerate(STONES[:3])]
                      + [_c("hint-indication.png", x, y, 0.7, 0.7) for x, y in STONES[3:]]
                      + [_c("BackSpa_Panel_PinkCream.png", 130, 200, ax=0.4, ay=0.4),
                         _c("BackSpa_Panel_PinkCream_Applier.png", 295, 230),
                         _c("BackSpa_Panel_WhiteBowl_1.png", 560, 240, ax=0.2, ay=0.8)]
                      + [_c("BackSpa_Stone_%d.png" % (i + 1), x, y) for i, (x, y) in
                         enumerate([(600, 260), (625, 235), (560, 225), (700, 235), (635, 215), (605, 215)])]
                      + [_c("BackSpa_Panel_WhiteBowl_2.png", 560, 220, ax=0.2, ay=0.8)],
    "scene_level_selection": [_c("Level_bg.png", 384, 512, 1.0, 1.3), _c("LevelSelect_1.png", 384, 512, 1.0417, 1.0417),
                              _c("LevelSelect_2.png", 880, 512, 0.8333, 0.8333),
                              _c("Level_curtain.png", 383, 626, 1.0, 1.3), _c("previous.png", 594, 914, ay=0.1)],
    "scene_makeup": [_c("MakeUp_Body.png", 385, 192), _c("MakeUp_Cloth.png", 395, 194),
                     _c("char1_eyeback_R.png", 473, 677), _c("char1_eyeback_L.png", 280, 678),
                     _c("Char_Eyes_1.png", 284, 681), _c("Char_Eyes_1.png", 473, 681),
                     _c("char1_face.png", 372, 696), _c("MakeUp_Eye-Liner.png", 377, 678),
                     _c("MakeUp_Hair_2.png", 380, 592), _c("menu.png", 94, 937), _c("next.png", 94, 817)],
    "scene_dressup": [_c("DressUp_Body.png", 380, 490), _c("DressUp_Face.png", 377, 902),
                      _c("DressUp_Eye-Liner.png", 377, 901), _c("DressUp_Eyes_1.png", 401, 899),
                      _c("DressUp_Eyes_1.png", 353, 898), _c("DressUp_HAND.png", 314, 661),
                      _c("DressUp_Hair_2.png", 380, 875), _c("menu.png", 94, 937), _c("previous.png", 224, 937)],
    # her reactions and the tools' marks where gen_reactions says they go (README, "Reactions and marks")
    "scene_reactions_face_spa": [_c("FaceSpa_I-pad.png", 384, 512), _c("FaceSpa_Body.png", 389, 165),
                                 _c("FaceSpa_Face.png", 375, 683), _c("mark_facespa_glow.png", 375, 683),
                                 _c("mark_facespa_dewy.png", 375, 683), _c("mark_facespa_brows.png", 378, 734),
                                 _c("react_spa_smile_2.png", 378, 513), _c("FaceSpa_Hair.png", 367, 775),
                                 _c("FaceSpa_Cloth.png", 382, 155), _c("char1_eye_ani_1.png", 378, 663),
                                 _c("react_spa_content.png", 378, 663), _c("react_sparkle.png", 560, 860),
                                 _c("HairSpa_Panel.png", 384, 142)],
    "scene_reactions_back_spa": [_c("BackSpa_I-pad.png", 384, 512), _c("BackSpa_Bed.png", 385, 510),
                                 _c("BackSpa_Body.png", 385, 487), _c("mark_backspa_glow.png", 385, 449),
                                 _c("Back-Spa-Body-Cut.png", 385, 510), _c("mark_backspa_relaxed.png", 385, 800),
                                 _c("react_sparkle.png", 530, 930), _c("HairSpa_Panel.png", 384, 142)],
    "scene_reactions_makeup": [_c("MakeUp_Body.png", 385, 192), _c("MakeUp_Cloth.png", 395, 194),
                               _c("char1_eyeback_R.png", 473, 677), _c("char1_eyeback_L.png", 280, 678),
                               _c("Char_Eyes_1.png", 284, 681), _c("Char_Eyes_1.png", 473, 681),
                               _c("char1_face.png", 372, 696), _c("MakeUp_EyeLash_3.png", 376, 682),
                               _c("MakeUp_Lips_4.png", 368, 508), _c("react_makeup_blink_2.png", 376, 678),
                               _c("react_makeup_smile_2.png", 376, 508), _c("MakeUp_Eye-Liner.png", 377, 678),
                               _c("MakeUp_Hair_2.png", 380, 592)],
}


def scene(res_dir, items, out_path, stretch=1.0):
    cv = Canvas(768, 1024)
    c = cv.ctx
    c.set_source_rgb(0.85, 0.85, 0.9)
    c.paint()
    for name, x, y, ax, ay, sx, sy in items:
        try:
            img = cairo.ImageSurface.create_from_png(os.path.join(res_dir, name))
        except Exception as e:
            print("[contact] %s: %s" % (name, e), file=sys.stderr)
            continue
        w, h = img.get_width(), img.get_height()
        c.save()
        c.translate(x, 1024 - y)
        c.scale(sx, sy)
        c.translate(-ax * w, -(1 - ay) * h)
        c.set_source_surface(img, 0, 0)
        c.paint()
        c.restore()
    cv.surface.write_to_png(out_path)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--res", default=str(HERE.parent.parent / "Resources"))
    ap.add_argument("modules", nargs="*", default=["gen_front", "gen_spa", "gen_princess", "gen_reactions"])
    args = ap.parse_args()
    out = HERE / "contact"
    out.mkdir(exist_ok=True)
    for modname in args.modules:
        mod = importlib.import_module(modname)
        families = getattr(mod, "FAMILIES", None) or {modname: [p[0] for p in mod.PICTURES]}
        for fam, names in families.items():
            path = out / ("%s.png" % fam)
            sheet(args.res, names, str(path), fam)
            print("[contact] %s (%d pictures)" % (path, len(names)))
    for name, items in SCENES.items():
        scene(args.res, items, str(out / ("%s.png" % name)))


if __name__ == "__main__":
    main()
