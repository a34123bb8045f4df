#!/usr/bin/env python3
"""Makes the whole Resources/ folder: every picture, particle file and sound the game reads by name.

Usage:  python3 tools/assets/generate.py [--out Resources] [--only MODULE ...]

Each module gen_*.py beside this file has `generate(out_dir) -> list of rows`, a row being
(file name, width, height, why) for a picture, or (file name, None, None, what) for anything else,
and may have `finish(out_dir)`, run after every module's `generate`, for what reads their pictures.
The rows are merged into tools/assets/sizes.tsv (read by the asset test) and into the geometry
table of tools/assets/README.md (between the GEOMETRY markers). Same input, same bytes.
"""
import argparse
import importlib
import os
import pathlib
import sys

HERE = pathlib.Path(__file__).resolve().parent
ROOT = HERE.parent.parent
BEGIN, END = "<!-- GEOMETRY BEGIN -->", "<!-- GEOMETRY END -->"


def modules():
    return sorted(p.stem for p in HERE.glob("gen_*.py"))


def write_tables(rows):
    rows = sorted(set(rows), key=lambda r: r[0])
    with open(HERE / "sizes.tsv", "w") as f:
        f.write("name\twidth\theight\n")
        for name, w, h, _ in rows:
            if w is not None:
                f.write(f"{name}\t{w}\t{h}\n")
    table = ["| picture | size | why |", "|---|---|---|"]
    table += [f"| {n} | {w} × {h} | {why} |" for n, w, h, why in rows if w is not None]
    readme = HERE / "README.md"
    text = readme.read_text() if readme.exists() else f"# Assets\n\n{BEGIN}\n{END}\n"
    if BEGIN not in text:
        text += f"\n{BEGIN}\n{END}\n"
    head, rest = text.split(BEGIN, 1)
    _, tail = rest.split(END, 1)
    readme.write_text(head + BEGIN + "\n" + "\n".join(table) + "\n" + END + tail)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--out", default=str(ROOT / "Resources"))
    ap.add_argument("--only", nargs="*", help="run only these modules (tables are then not rewritten)")
    args = ap.parse_args()
    os.makedirs(args.out, exist_ok=True)
    sys.path.insert(0, str(HERE))
    chosen = args.only or modules()
    rows = []
    mods = [importlib.import_module(name) for name in chosen]
    for name, mod in zip(chosen, mods):
        print(f"[assets] {name}", flush=True)
        rows += [tuple(r) for r in mod.generate(args.out)]
    for mod in mods:        # what reads another module's pictures, once all are written
        if hasattr(mod, "finish"):
            mod.finish(args.out)
    if not args.only:
        write_tables(rows)


if __name__ == "__main__":
    main()
