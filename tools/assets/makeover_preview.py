"""Contact sheets of the make-over pictures and previews of the two scenes built from their element
tables with the pictures in the output folder (the princess's base pictures included when they are
there), for a person to check the fit. Written to tools/assets/contact/, not to Resources/.
"""
import os

from style import cairo
from makeover_frame import (CONTACT, MU_FACE_ANCHOR, MU_HAIR_AT, MU_HEADER_AT, DU_HAIR_AT, DU_HEADOVER_ON_HAIR,
                            MU_NECK_AT, DU_NECK_AT, DU_DRESS_AT, DU_SKIRT_AT, DU_SHOES_AT, DU_BRACELET_AT)


# ------------------------------------------------------------------ contact sheets

def sheet(out_dir, names, path, cell=(140, 170), cols=10, bg=(0.93, 0.93, 0.95), scale_max=1.0):
    cw, ch = cell
    rows_n = (len(names) + cols - 1) // cols
    surf = cairo.ImageSurface(cairo.FORMAT_ARGB32, cw * cols, ch * rows_n)
    c = cairo.Context(surf)
    c.set_source_rgb(*bg)
    c.paint()
    for i, name in enumerate(names):
        x, y = (i % cols) * cw, (i // cols) * ch
        # checker behind each cell so transparency shows
        for yy in range(0, ch - 20, 10):
            for xx in range(0, cw, 10):
                if (xx // 10 + yy // 10) % 2:
                    c.rectangle(x + xx, y + yy, 10, 10)
        c.set_source_rgba(0, 0, 0, 0.04)
        c.fill()
        p = os.path.join(out_dir, name)
        if os.path.exists(p):
            img = cairo.ImageSurface.create_from_png(p)
            iw, ih = img.get_width(), img.get_height()
            s = min((cw - 8) / float(iw), (ch - 28) / float(ih), scale_max)
            c.save()
            c.translate(x + (cw - iw * s) / 2.0, y + 4 + (ch - 28 - ih * s) / 2.0)
            c.scale(s, s)
            c.set_source_surface(img, 0, 0)
            c.paint()
            c.restore()
        c.set_source_rgb(0.2, 0.2, 0.25)
        c.select_font_face("DejaVu Sans", cairo.FONT_SLANT_NORMAL, cairo.FONT_WEIGHT_NORMAL)
        c.set_font_size(9)
        short = name.replace(".png", "")
        ext = c.text_extents(short)
        c.move_to(x + max(2, (cw - ext.x_advance) / 2.0), y + ch - 8)
        c.show_text(short)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    surf.write_to_png(path)


def write_contact_sheets(out_dir, rows):
    names = [r[0] for r in rows]
    pick = lambda *keys: [n for n in names if any(n.startswith(k) for k in keys)]
    sheets = {
        "makeover_buttons.png": [n for n in names if n in (
            "Comb.png", "Eye-Box.png", "Ear-ring-Button.png", "Tiara-Button.png", "next.png", "previous.png")
            or n.startswith("MakeUp_Panel2_") or n.startswith("10_000")],
        "makeover_makeup_thumbs.png": pick("MakeUp_Panel_"),
        "makeover_dressup_thumbs.png": pick("DressUp_Panel_"),
        "makeover_makeup_face.png": pick("MakeUp_EyeShadow", "MakeUp_EyeLiner", "MakeUp_EyeLash", "MakeUp_Lips",
                                         "MakeUp_Blush", "MakeUp_EarRings", "Char_Eyes"),
        "makeover_makeup_head_body.png": pick("MakeUp_Hair", "MakeUp_Header", "MakeUp_Neckless", "MakeUp_Cloth"),
        "makeover_dressup_face.png": pick("DressUp_EyeShadow", "DressUp_EyeLiner", "DressUp_EyeLash", "DressUp_Lips",
                                          "DressUp_Blush", "DressUp_EarRings", "DressUp_Eyes", "DressUp_HeadOver",
                                          "DressUp_Hair"),
        "makeover_dressup_body.png": pick("DressUp_Dress", "DressUp_Skirt", "DressUp_Shoes", "DressUp_Bracelet",
                                          "DressUp_Neckless"),
        "makeover_panels.png": ["MakeUp_I-pad.png", "I-pad.png", "Panel.png", "Side-panel.png", "DressUp_Panel.png"],
    }
    for fname, group in sheets.items():
        cell = (200, 230) if fname == "makeover_panels.png" else (140, 170)
        scale_max = 1.0 if "dressup_face" not in fname else 3.0
        sheet(out_dir, group, str(CONTACT / fname), cell=cell, cols=10 if cell[0] == 140 else 5,
              scale_max=scale_max)


# ------------------------------------------------------------------ scene previews
# Composites of the two make-over scenes built from the element tables with the pictures in the output
# folder (the princess's base pictures included when they are there), for a person to check the fit.

def node(pic=None, pos=(0, 0), z=0, scale=(1.0, 1.0), children=(), clip=None):
    return {"pic": pic, "pos": pos, "z": z, "scale": scale, "children": list(children), "clip": clip}


def render_node(c, n, out_dir, cache):
    c.save()
    x, y = n["pos"]
    c.translate(x, y)
    if n["pic"] is None:                      # a layer: scales about the window centre
        c.translate(384, 512)
        c.scale(*n["scale"])
        c.translate(-384, -512)
        w = h = 0
        img = None
    else:
        if n["pic"] not in cache:
            p = os.path.join(out_dir, n["pic"])
            cache[n["pic"]] = cairo.ImageSurface.create_from_png(p) if os.path.exists(p) else None
        img = cache[n["pic"]]
        w, h = (img.get_width(), img.get_height()) if img is not None else (0, 0)
        c.scale(*n["scale"])
        c.translate(-w / 2.0, -h / 2.0)
    if n["clip"] is not None:
        c.rectangle(*n["clip"])
        c.clip()
    kids = sorted(enumerate(n["children"]), key=lambda t: (t[1]["z"], t[0]))
    for _, k in kids:
        if k["z"] < 0:
            render_node(c, k, out_dir, cache)
    if img is not None:
        c.save()
        c.translate(0, h)
        c.scale(1, -1)
        c.set_source_surface(img, 0, 0)
        c.paint()
        c.restore()
    for _, k in kids:
        if k["z"] >= 0:
            render_node(c, k, out_dir, cache)
    c.restore()


def render_scene(out_dir, root, path):
    surf = cairo.ImageSurface(cairo.FORMAT_ARGB32, 768, 1024)
    c = cairo.Context(surf)
    c.set_source_rgb(0.2, 0.2, 0.22)
    c.paint()
    c.translate(0, 1024)
    c.scale(1, -1)
    render_node(c, root, out_dir, {})
    os.makedirs(os.path.dirname(path), exist_ok=True)
    surf.write_to_png(path)


def column(pos, size, pattern, numbers, scale, ys):
    """A thumbnail column (scroll view at pos, anchored bottom-left, clipped to its size)."""
    kids = [node(pattern % n, (40, y), 1, (scale, scale)) for n, y in zip(numbers, ys)]
    holder = node(None, (0, 0), 0, children=kids, clip=(0, 0, size[0], size[1]))
    holder["pos"] = pos
    return holder


def makeup_scene(look, open_column=None):
    """The make-up scene of the element table; look maps a category to its item number."""
    face_kids = []
    fa = MU_FACE_ANCHOR
    if look.get("shadow"):
        face_kids.append(node(f"MakeUp_EyeShadow_{look['shadow']}.png", fa["shadow"], 2))
    if look.get("liner"):
        face_kids.append(node(f"MakeUp_EyeLiner_{look['liner']}.png", fa["liner"], 3))
    face_kids.append(node(f"MakeUp_EyeLash_{look.get('lash', 1)}.png", fa["lash"], 4))
    if look.get("lips"):
        face_kids.append(node(f"MakeUp_Lips_{look['lips']}.png", fa["lips"], 10))
    if look.get("blush"):
        face_kids.append(node(f"MakeUp_Blush_{look['blush']}.png", fa["blush"], 5))
    if look.get("earrings"):
        face_kids.append(node(f"MakeUp_EarRings_{look['earrings']}.png", fa["earrings"], 20))
    body_kids = [node("MakeUp_Cloth.png", (360, 262), 1)]
    if look.get("necklace"):
        body_kids.append(node(f"MakeUp_Neckless_{look['necklace']}.png", MU_NECK_AT, 7))
    eyes = f"Char_Eyes_{look.get('lens', 1)}.png"
    char = [
        node("MakeUp_Body.png", (385, 192), 1, children=body_kids),
        node("MakeUp_Eye-Liner.png", (377, 678), 6),
        node("char1_face.png", (372, 696), 5, children=face_kids),
        node("char1_eyeback_R.png", (473, 677), 3), node("char1_eyeback_L.png", (280, 678), 3),
        node(eyes, (284, 681), 4), node(eyes, (473, 681), 4),
        node(f"MakeUp_Hair_{look.get('hair', 2)}.png", MU_HAIR_AT, 11),
    ]
    if look.get("header"):
        char.append(node(f"MakeUp_Header_{look['header']}.png", MU_HEADER_AT, 16))
    kids = [node("MakeUp_I-pad.png", (384, 512), 0, (1.0, 1.25)), node("Panel.png", (370, 138), 2),
            node(None, (0, 0), 0, children=char),
            node("Comb.png", (420, 200), 20),
            node("menu.png", (94, 937), 50, (1.1, 1.0)), node("next.png", (94, 817), 50, (1.1, 1.0))]
    if open_column:
        pattern, numbers, scale, ys = open_column
        kids.append(node("Side-panel.png", (700, 600), 22))
        kids.append(dict(column((655, 260), (120, 670), pattern, numbers, scale, ys), z=40))
    return node(None, (0, 0), 0, (1.1, 1.0), children=kids)


def dressup_scene(look, open_column=None):
    s = look
    face_kids = [node("DressUp_Eye-Liner.png", (55, 67), 1),
                 node(f"DressUp_Eyes_{s.get('lens', 1)}.png", (79, 67), 4),
                 node(f"DressUp_Eyes_{s.get('lens', 1)}.png", (31, 66), 4),
                 node(f"DressUp_EyeLash_{s.get('lash', 1)}.png", (55, 70), 3),
                 node(f"DressUp_Lips_{s.get('lips', 1)}.png", (55, 28), 2)]
    for key, pic, pos, z in (("blush", "DressUp_Blush_%d.png", (54, 30), 2),
                             ("earrings", "DressUp_EarRings_%d.png", (65, 25), 3),
                             ("shadow", "DressUp_EyeShadow_%d.png", (55, 70), 2),
                             ("liner", "DressUp_EyeLiner_%d.png", (55, 70), 2)):
        if s.get(key):
            face_kids.append(node(pic % s[key], pos, z))
    body_kids = [node(f"DressUp_Dress_{s.get('dress', 1)}.png", DU_DRESS_AT, 6),
                 node(f"DressUp_Shoes_{s.get('shoes', 1)}.png", DU_SHOES_AT, 6),
                 node(f"DressUp_Skirt_{s.get('skirt', 1)}.png", DU_SKIRT_AT, 4)]
    if s.get("necklace"):
        body_kids.append(node(f"DressUp_Neckless_{s['necklace']}.png", DU_NECK_AT, 7))
    hand_kids = [node(f"DressUp_Bracelet_{s['bracelet']}.png", DU_BRACELET_AT, 7)] if s.get("bracelet") else []
    hair_kids = []
    if s.get("header"):
        hair_kids.append(node(f"DressUp_HeadOver_{1 if s['header'] == 10 else s['header']}.png",
                              DU_HEADOVER_ON_HAIR, 66))
    char = [node("DressUp_Body.png", (380, 490), 1, children=body_kids),
            node("DressUp_Face.png", (377, 902), 2, children=face_kids),
            node("DressUp_HAND.png", (314, 661), 6, children=hand_kids),
            node(f"DressUp_Hair_{s.get('hair', 2)}.png", DU_HAIR_AT, 6, children=hair_kids)]
    kids = [node("I-pad.png", (384, 512), 0, (1.0, 1.25)), node(None, (0, 0), 0, children=char)]
    for name, y in (("10_0005_Hair-Button.png", 817), ("10_0004_Neck-less-Button.png", 685),
                    ("10_0003_Dress-Button.png", 555), ("10_0002_Bracelet-Button.png", 425),
                    ("10_0001_Skirt-Button.png", 295), ("10_0000_Shoes-Button.png", 165)):
        kids.append(node(name, (100, y), 3))
    kids += [node("menu.png", (94, 937), 50), node("previous.png", (224, 937), 50)]
    if open_column:
        pattern, numbers, scale, ys, width = open_column
        kids.append(node("DressUp_Panel.png", (685, 555), 20))
        kids.append(dict(column((650, 180), (width, 745), pattern, numbers, scale, ys), z=40))
    return node(None, (0, 0), 0, (1.1, 1.0), children=kids)


def write_previews(out_dir):
    mu_look = {"hair": 6, "lens": 4, "liner": 3, "lash": 3, "shadow": 3, "lips": 2, "blush": 2,
               "earrings": 2, "necklace": 2, "header": 2}
    render_scene(out_dir, makeup_scene(mu_look, ("MakeUp_Panel_Hair_%d.png", range(3, 11), 1 / 1.3,
                                                 [60 + 160 * k for k in range(8)])),
                 str(CONTACT / "makeover_preview_makeup.png"))
    du_look = dict(mu_look, dress=3, skirt=2, shoes=5, bracelet=2)
    render_scene(out_dir, dressup_scene(du_look, ("DressUp_Panel_Dress_%d.png", range(2, 11), 1.0,
                                                  [60 + 150 * k for k in range(9)], 120)),
                 str(CONTACT / "makeover_preview_dressup.png"))