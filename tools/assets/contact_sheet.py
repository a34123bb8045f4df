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


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--res", default=str(HERE.parent.parent / "Resources"))
    ap.add_argument("modules", nargs="*", default=["gen_front", "gen_spa", "gen_princess"])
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


if __name__ == "__main__":
    main()
