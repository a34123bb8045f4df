"""Her reactions and the marks the tools leave.

Reactions: eyelids for a blink (half shut, shut), contented closed eyes, a wide smile and a bigger happy
smile for every face she shows, and her own sparkle. Marks: layers that show a finished treatment where
the level's own pictures do not change (the face spa's orange rub, brow gel, glow cream and sponge; a
glow on her back and a relaxed face after the back spa).

Each picture is drawn with the very head drawing of its scene (head.py) and painted with the face's own
shading, so it lies exactly over the eyes, mouth or skin under it. Where each one goes is in the README
("Reactions and marks"); the pictures are centred on whole design units.
"""
import math

from style import *
from head import Head, FS, MU, DU, BS, LIP
import gen_princess


SPA_EYE = (0.25, 0.23)                  # the eyes of the spa eye sprite (half axes, in units of D)
HOLE_EYE = (Head.HOLE_RX, Head.HOLE_RY)  # the eye openings of the make-over faces
MOUTH_IN = mix(LIP, OUTLINE, 0.5)
TONGUE = hex_rgb("#FF9DB5")


# ---------------------------------------------------------------- eyes

def _eye_patch(c, hd, eye, x, y):
    """Skin over one eye, a little larger than the eye, its outline and the ends of its lid line."""
    d = hd.d
    g = max(0.035 * d, hd.lw * 1.2)
    ellipse(c, x, y, eye[0] * d + g + 0.025 * d, eye[1] * d + g)


def _lash_curls(c, hd, x, y, side, down):
    """Two short lashes leaving the lid line's outer end at (x, y), curling outwards."""
    d, k = hd.d, (-1 if down else 1)
    for i in range(2):
        bx, by = x - side * i * 0.06 * d, y - k * i * 0.015 * d
        c.move_to(bx, by)
        c.curve_to(bx + side * 0.04 * d, by, bx + side * 0.07 * d, by + k * 0.02 * d,
                   bx + side * 0.08 * d, by + k * 0.07 * d)
        stroke(c, OUTLINE, hd.lw * 1.1)


def lids(hd, eye, closed, skin=True):
    """Eyelids over both eyes: half way down (closed 0.5) or shut (1), skin painted with the face's
    own shading, the lid's rim as a line with lashes at the outer corners (only those without skin)."""
    def draw(c):
        d = hd.d
        for i, (x, y) in enumerate(hd.eye_centres()):
            side = -1 if i == 0 else 1
            rx, ry = eye[0] * d, eye[1] * d
            wide = rx + 0.035 * d
            if closed >= 1:          # shut: all skin, the lashes' line a soft u low in the eye
                ends, middle = y - 0.12 * ry, y - 0.55 * ry
            else:                    # half: skin down to a rim across the middle
                ends, middle = y + 0.1 * ry, y - 0.12 * ry
            if skin:
                c.save()
                _eye_patch(c, hd, eye, x, y)
                c.clip()
                if closed >= 1:
                    _eye_patch(c, hd, eye, x, y)
                else:
                    c.move_to(x - wide - 4, y + ry + 20)
                    c.line_to(x - wide - 4, ends)
                    c.curve_to(x - wide * 0.4, middle, x + wide * 0.4, middle, x + wide + 4, ends)
                    c.line_to(x + wide + 4, y + ry + 20)
                    c.close_path()
                set_paint(c, hd.skin_paint())
                c.fill()
                c.restore()
            c.move_to(x - rx * 0.98, ends)
            c.curve_to(x - rx * 0.4, middle, x + rx * 0.4, middle, x + rx * 0.98, ends)
            stroke(c, OUTLINE, hd.lw * 1.5)
            _lash_curls(c, hd, x + side * rx * 0.98, ends, side, down=closed >= 1)
    return draw


def content_eyes(hd, eye, skin=True):
    """Contented closed eyes: skin over each eye (unless not `skin`) and a happy arch, lashes at the
    outer ends."""
    def draw(c):
        d = hd.d
        for i, (x, y) in enumerate(hd.eye_centres()):
            side = -1 if i == 0 else 1
            rx, ry = eye[0] * d, eye[1] * d
            if skin:
                _eye_patch(c, hd, eye, x, y)
                set_paint(c, hd.skin_paint())
                c.fill()
            ends, top = y - 0.25 * ry, y + 0.5 * ry
            c.move_to(x - rx * 0.85, ends)
            c.curve_to(x - rx * 0.45, top, x + rx * 0.45, top, x + rx * 0.85, ends)
            stroke(c, OUTLINE, hd.lw * 1.7)
            _lash_curls(c, hd, x + side * rx * 0.85, ends, side, down=True)
    return draw


# ---------------------------------------------------------------- smiles

def glow_spots(hd, colour, strength, spots):
    """Soft round glows at (u, v, radius) in units of D."""
    def f(c):
        for u, v, r in spots:
            x, y = hd.p(u, v)
            circle(c, x, y, r * hd.d)
            c.set_source(radial(x, y, r * hd.d, alpha(colour, strength), alpha(colour, strength * 0.5),
                                alpha(colour, 0)))
            c.fill()
    return f



# An open smile from the mouth point, in units of D: corner half width and height, the upper lip's
# edge and the lower edge at the middle; `cheeks` flushes them pink.
CHEEKS = [(-0.62, -0.52, 0.24), (0.62, -0.52, 0.24)]    # (u, v, radius) in units of D
SPA_SMILES = {1: dict(cw=0.30, ch=0.07, up=-0.02, low=-0.20, cheeks=0.0),
              2: dict(cw=0.36, ch=0.10, up=0.0, low=-0.30, cheeks=0.35)}
# The make-over faces smile inside the lipstick: the lipstick shows round the opening as her lips.
MAKEOVER_SMILES = {1: dict(cw=0.20, ch=0.035, up=0.0, low=-0.085, cheeks=0.0),
                   2: dict(cw=0.24, ch=0.05, up=0.01, low=-0.125, cheeks=0.0)}


def smile(hd, shape):
    def draw(c):
        d = hd.d
        mx, my = hd.p(0.0, -0.88)
        cw, ch, up, low = shape["cw"] * d, shape["ch"] * d, shape["up"] * d, shape["low"] * d

        def opening():
            c.move_to(mx - cw, my + ch)
            c.curve_to(mx - cw * 0.5, my + up, mx + cw * 0.5, my + up, mx + cw, my + ch)
            c.curve_to(mx + cw * 0.75, my + low * 1.3, mx - cw * 0.75, my + low * 1.3, mx - cw, my + ch)
            c.close_path()
        if shape["cheeks"]:
            glow_spots(hd, PINK, shape["cheeks"], CHEEKS)(c)
        opening()
        set_paint(c, MOUTH_IN)
        c.fill()
        c.save()
        opening()
        c.clip()
        ellipse(c, mx, my + low * 1.05, cw * 0.55, (ch - low) * 0.45)      # tongue
        set_paint(c, TONGUE)
        c.fill()
        c.move_to(mx - cw, my + ch + 2)                                    # a strip of teeth under the lip
        c.curve_to(mx - cw * 0.5, my + up + 2, mx + cw * 0.5, my + up + 2, mx + cw, my + ch + 2)
        c.line_to(mx + cw, my + ch - 0.25 * (ch - low))
        c.curve_to(mx + cw * 0.5, my + up - 0.2 * (ch - low), mx - cw * 0.5, my + up - 0.2 * (ch - low),
                   mx - cw, my + ch - 0.25 * (ch - low))
        c.close_path()
        set_paint(c, WHITE)
        c.fill()
        c.restore()
        opening()
        stroke(c, OUTLINE, max(1.0, hd.lw * 0.8))
        for s in (-1, 1):                                                  # dimples at the corners
            x, y = mx + s * cw, my + ch
            c.move_to(x - s * 0.02 * d, y + 0.035 * d)
            c.curve_to(x + s * 0.03 * d, y + 0.02 * d, x + s * 0.03 * d, y - 0.02 * d, x, y - 0.04 * d)
            stroke(c, alpha(OUTLINE, 0.8), max(0.8, hd.lw * 0.6))
    return draw


# ---------------------------------------------------------------- marks

def posed(hd, draw):
    """A drawing made in the head's own frame (the back spa's head is turned a little)."""
    def f(c):
        with hd.posed(c):
            draw(c)
    return f


def skin_only(hd, draw):
    """Draw only on the skin of the face: not on the brows or the mouth (the eyes and hair lie above)."""
    def f(c):
        c.push_group()
        draw(c)
        hd.face_path(c, inset=0.02)
        c.set_operator(cairo.OPERATOR_DEST_IN)
        set_paint(c, WHITE)
        c.fill()
        c.set_operator(cairo.OPERATOR_DEST_OUT)
        for part in (hd.brows, hd.mouth):
            c.save()
            c.set_line_width(hd.d * 0.05)
            part(c)
            c.restore()
        for x, y in hd.eye_centres():
            ellipse(c, x, y, 0.3 * hd.d, 0.27 * hd.d)
            c.fill()
        mx, my = hd.p(0.0, -0.88)
        ellipse(c, mx, my, 0.26 * hd.d, 0.12 * hd.d)
        c.fill()
        c.set_operator(cairo.OPERATOR_OVER)
        c.pop_group_to_source()
        c.paint()
    return f


FACE_SPOTS = [(-0.6, -0.45, 0.42), (0.6, -0.45, 0.42), (0.0, 0.5, 0.5), (0.0, -1.15, 0.3)]


def orange_glow(hd):
    """After the orange rub: a warm, fresh peach glow on the cheeks, forehead and chin."""
    return skin_only(hd, glow_spots(hd, mix(ORANGE, PINK, 0.35), 0.26, FACE_SPOTS))


def sponge_fresh(hd):
    """After the sponge: the skin clean and bright, a cool pink-white light and a few twinkles."""
    def f(c):
        glow_spots(hd, WHITE, 0.22, [(0.0, -0.2, 1.05)])(c)
        glow_spots(hd, PINK, 0.16, FACE_SPOTS[:2])(c)
        for u, v, r in ((-0.78, -0.25, 0.07), (0.8, -0.62, 0.05), (-0.35, -1.1, 0.045), (0.5, 0.55, 0.05)):
            sparkle(c, *hd.p(u, v), r * hd.d, WHITE, 0.9)
    return skin_only(hd, f)


def dewy_sheen(hd):
    """Where the glow cream went: dewy shine on the cheekbones, nose, forehead and chin."""
    def f(c):
        d = hd.d
        # a pearly sheen strong enough to read on her pale skin, soft edged so it stays gentle
        glow_spots(hd, mix(WHITE, YELLOW, 0.2), 0.42, FACE_SPOTS)(c)
        for s in (-1, 1):                                   # cheekbone shine
            x, y = hd.p(0.56 * s, -0.3)
            c.save()
            c.translate(x, y)
            c.rotate(-0.35 * s)
            c.scale(1.0, 0.36)
            circle(c, 0, 0, 0.2 * d)
            c.set_source(radial(0, 0, 0.16 * d, alpha(WHITE, 0.75), alpha(WHITE, 0.35), alpha(WHITE, 0)))
            c.fill()
            c.restore()
        for u, v, rx, ry in ((0.04, -0.34, 0.05, 0.03), (0.0, 0.52, 0.16, 0.04), (0.02, -1.22, 0.08, 0.025)):
            x, y = hd.p(u, v)
            ellipse(c, x, y, rx * d, ry * d)
            c.set_source(radial(x, y, rx * d, alpha(WHITE, 0.85), alpha(WHITE, 0)))
            c.fill()
        for u, v, r in ((-0.5, -0.62, 0.06), (0.72, -0.38, 0.05), (-0.25, 0.6, 0.05), (0.3, -1.05, 0.04)):
            sparkle(c, *hd.p(u, v), r * d, WHITE)
    return skin_only(hd, f)


def tidy_brows(hd):
    """After the gel: the brows neat and glossy, drawn over her own."""
    def f(c):
        d = hd.d
        for s in (-1, 1):
            hd.brow_path(c, s)
            c.set_line_width(0.075 * d)
            x0, x1 = hd.p(0.30 * s, 0)[0], hd.p(0.72 * s, 0)[0]
            set_paint(c, linear(x0, 0, x1, 0, darker(HAIR, 0.1), HAIR, lighter(HAIR, 0.1)))
            c.stroke()
            c.save()
            c.translate(0, 0.012 * d)
            hd.brow_path(c, s)
            c.restore()
            c.set_line_width(0.016 * d)
            set_paint(c, alpha(WHITE, 0.6))
            c.stroke()
            sparkle(c, *hd.p(0.62 * s, 0.48), 0.045 * d, WHITE)
    return f


def back_glow(c):
    """After the back spa: her back soft and glowing (trimmed to the back by the cut-out above it)."""
    c.save()
    gen_princess.back_path(c, inset=2)
    c.clip()
    for x, y, r in ((385, 470, 230), (300, 560, 110), (470, 560, 110), (385, 330, 140)):
        circle(c, x, y, r)
        c.set_source(radial(x, y, r, alpha(lighter(PINK, 0.4), 0.34), alpha(PINK, 0.12), alpha(PINK, 0)))
        c.fill()
    c.restore()
    for x, y, r in ((300, 590, 13), (470, 520, 10), (360, 400, 9), (440, 330, 12), (280, 330, 8)):
        sparkle(c, x, y, r, WHITE, 0.95)


def relaxed_face(hd):
    """After the back spa: eyes peacefully shut, a soft smile, rosy cheeks."""
    def f(c):
        d = hd.d
        glow_spots(hd, PINK, 0.4, CHEEKS)(c)
        lids(hd, SPA_EYE, 1.0)(c)
        mx, my = hd.p(0.0, -0.88)
        w = 0.26 * d
        c.save()                                      # her own mouth gives way to a wider, softer smile
        ellipse(c, mx, my - 0.03 * d, w * 0.9, 0.1 * d)
        c.clip()
        hd.face_path(c)
        set_paint(c, hd.skin_paint())
        c.fill()
        c.restore()
        c.move_to(mx - w, my + 0.05 * d)
        c.curve_to(mx - w * 0.4, my - 0.1 * d, mx + w * 0.4, my - 0.1 * d, mx + w, my + 0.05 * d)
        stroke(c, darker(LIP, 0.3), 0.045 * d)
    return f


def her_sparkle(c, w, h):
    """Her own sparkle: a golden twinkle with a small one beside it."""
    cx, cy, r = w * 0.42, h * 0.58, w * 0.38
    circle(c, cx, cy, r * 1.05)
    c.set_source(radial(cx, cy, r * 1.05, alpha(YELLOW, 0.55), alpha(YELLOW, 0)))
    c.fill()
    c.save()
    c.translate(cx, cy)
    c.move_to(0, -r)
    for k in range(4):
        a0 = -math.pi / 2 + k * math.pi / 2
        a1 = a0 + math.pi / 2
        mid = (a0 + a1) / 2
        c.curve_to(0.16 * r * math.cos(mid), 0.16 * r * math.sin(mid), 0.16 * r * math.cos(mid),
                   0.16 * r * math.sin(mid), r * math.cos(a1), r * math.sin(a1))
    c.close_path()
    c.restore()
    fill_stroke(c, radial(cx, cy, r, WHITE, lighter(YELLOW, 0.3), YELLOW), OUTLINE, max(2.0, w / 30))
    sparkle(c, w * 0.8, h * 0.24, w * 0.13, WHITE)
    sparkle(c, w * 0.8, h * 0.24, w * 0.09, lighter(YELLOW, 0.4))


# ---------------------------------------------------------------- pictures

def _extent(draw, anchor, pad):
    rec = cairo.RecordingSurface(cairo.CONTENT_COLOR_ALPHA, None)
    c = cairo.Context(rec)
    c.set_line_join(cairo.LINE_JOIN_ROUND)
    c.set_line_cap(cairo.LINE_CAP_ROUND)
    draw(c)
    x, y, w, h = rec.ink_extents()
    ax, ay = anchor
    return 2 * math.ceil(max(ax - x, x + w - ax) + pad), 2 * math.ceil(max(ay - y, y + h - ay) + pad)


def centred(out_dir, anchor, pictures, pad=3):
    """Pictures (name, drawing in design units, why) centred on the design point `anchor`, all of one
    size (so one can take another's place, as the frames of a blink do), just large enough for them."""
    sizes = [_extent(draw, anchor, pad) for _, draw, _ in pictures]
    w, h = max(s[0] for s in sizes), max(s[1] for s in sizes)
    return [make(out_dir, name, w, h, why, at(*anchor)(draw)) for name, draw, why in pictures]


EYE = at(378, 663)          # over the face spa's eye sprite; the hair spa's is the same drawing at (377, 691)
FACE = at(375, 683)         # over the face spa's face, the same box
# Pictures in fixed boxes: (name, width, height, drawing in the picture's box, why).
BOXED = [
    ("react_spa_blink_1.png", 280, 110, EYE(lids(FS, SPA_EYE, 0.5)),
     "face/hair spa blink, lids half down: over the eye sprite, the same box"),
    ("react_spa_blink_2.png", 280, 110, EYE(lids(FS, SPA_EYE, 1.0)),
     "face/hair spa blink, eyes shut: over the eye sprite"),
    ("react_spa_content.png", 280, 110, EYE(content_eyes(FS, SPA_EYE)),
     "face/hair spa contented closed eyes: over the eye sprite"),
    ("mark_facespa_glow.png", 440, 570, FACE(orange_glow(FS)),
     "face spa, after the orange rub: warm glow on the skin, the face's box at (375, 683)"),
    ("mark_facespa_fresh.png", 440, 570, FACE(sponge_fresh(FS)),
     "face spa, after the sponge: fresh clean light on the skin, the face's box"),
    ("mark_facespa_dewy.png", 440, 570, FACE(dewy_sheen(FS)),
     "face spa, after the glow cream: dewy sheen, the face's box"),
    ("react_sparkle.png", 64, 64, her_sparkle, "her own sparkle at her level's end"),
]
# Pictures centred on a design point, one size per set: (centre, [(name, drawing in design units, why)]).
CENTRED = [
    ((378, 513), [("react_spa_smile_1.png", smile(FS, SPA_SMILES[1]),
                   "face/hair spa wide smile: 150 below the eye sprite's centre, over her mouth"),
                  ("react_spa_smile_2.png", smile(FS, SPA_SMILES[2]),
                   "face/hair spa happy smile with rosy cheeks: 150 below the eye sprite's centre")]),
    ((378, 734), [("mark_facespa_brows.png", tidy_brows(FS),
                   "face spa, after the brow gel: neat glossy brows over hers, centred at (378, 734)")]),
    ((385, 830), [("react_backspa_blink_1.png", posed(BS, lids(BS, SPA_EYE, 0.5)),
                   "back spa blink, lids half down: centred between her eyes at (385, 830)"),
                  ("react_backspa_blink_2.png", posed(BS, lids(BS, SPA_EYE, 1.0)),
                   "back spa blink, eyes shut: at (385, 830)"),
                  ("react_backspa_content.png", posed(BS, content_eyes(BS, SPA_EYE)),
                   "back spa contented closed eyes: at (385, 830)")]),
    ((397, 757), [("react_backspa_smile_1.png", posed(BS, smile(BS, SPA_SMILES[1])),
                   "back spa wide smile: centred on her mouth at (397, 757)"),
                  ("react_backspa_smile_2.png", posed(BS, smile(BS, SPA_SMILES[2])),
                   "back spa happy smile with rosy cheeks: at (397, 757)")]),
    ((385, 449), [("mark_backspa_glow.png", back_glow,
                   "back spa, after the spa: a soft glow on her back, centred at (385, 449) under the cut-out")]),
    ((385, 800), [("mark_backspa_relaxed.png", posed(BS, relaxed_face(BS)),
                   "back spa, after the spa: relaxed face (eyes shut, soft smile), centred at (385, 800)")]),
]
for _prefix, _hd, _eyes, _mouth, _face, _eyes_in_face, _mouth_in_face in (
        ("makeup", MU, (376, 678), (376, 508), "make-up", (230, 280), (230, 110)),
        ("dressup", DU, (377, 899), (377, 856), "dress-up", (55, 67), (55, 24))):
    CENTRED += [
        (_eyes, [(f"react_{_prefix}_blink_1.png", lids(_hd, HOLE_EYE, 0.5),
                  f"{_face} blink, lids half down: on the face at {_eyes_in_face}, over the eye openings"),
                 (f"react_{_prefix}_blink_2.png", lids(_hd, HOLE_EYE, 1.0),
                  f"{_face} blink, eyes shut: on the face at {_eyes_in_face}")]),
        (_mouth, [(f"react_{_prefix}_smile_1.png", smile(_hd, MAKEOVER_SMILES[1]),
                   f"{_face} wide smile inside the lipstick: on the face at {_mouth_in_face}"),
                  (f"react_{_prefix}_smile_2.png", smile(_hd, MAKEOVER_SMILES[2]),
                   f"{_face} happy smile inside the lipstick: on the face at {_mouth_in_face}")])]
FAMILIES = {"reactions": [p[0] for p in BOXED] + [p[0] for _, ps in CENTRED for p in ps]}


def generate(out_dir):
    rows = [make(out_dir, name, w, h, why, draw) for name, w, h, draw, why in BOXED]
    for anchor, pictures in CENTRED:
        rows += centred(out_dir, anchor, pictures)
    return rows
