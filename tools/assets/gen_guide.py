"""The idle guide, the locked cards, the camera and the gallery: pictures and sounds.

Pictures (python3-cairo, the house style of style.py): the pointing hand and its tap ring, the
padlock and glow of level selection, the camera button, the gallery button, its delete button and
the tick that confirms a delete. The hand and the camera are shown inside the levels (drawn narrower
for their stretch); the others outside them.

Sounds (synthesised with gen_sounds.py's kit, encoded with lame): the soft chime that comes with
the hand, the gentle "not yet" of a locked card, the camera's shutter and the "could not save" buzz.
"""
import math
import os
import random
import tempfile

from style import (Canvas, hex_rgb, OUTLINE, PINK, LILAC, SKY, SKIN, SKIN_SHADE, WHITE, YELLOW, CORAL, MINT, alpha,
                   circle, darker, fill_stroke, gloss, lighter, linear, radial, rounded_rect, round_button,
                   sparkle, write_png, ellipse, shadow)
import gen_sounds as snd

PICTURES_OUTSIDE_LEVELS = {"guide_padlock.png", "guide_glow.png", "guide_gallery.png", "guide_delete.png",
                           "guide_confirm.png", "guide_frame.png"}


def _save(cv, out_dir, name, why):
    if name in PICTURES_OUTSIDE_LEVELS:
        w, h = write_png(cv.surface, os.path.join(out_dir, name))
        return (name, w, h, why)
    return cv.save(out_dir, name, why)


def draw_hand(c, w, h):
    """A white cartoon glove pointing down, its fingertip at the bottom centre: it reads on skin,
    hair and every panel alike. The pointing finger is the one at the edge of the fist, beside the
    thumb, with the three others curled next to it, so turned any way it reads as a pointer."""
    cx = w / 2
    fx, fw = cx - 22, 70  # the fist, reaching right from the pointing finger's outer edge

    def glove(cc):
        rounded_rect(cc, cx - 15, h - 84, 30, 80, 15)   # the pointing finger
        cc.new_sub_path()
        rounded_rect(cc, fx, 22, fw, 76, 26)            # the fist
    shadow(c, glove, dy=5, spread=4)
    rounded_rect(c, fx, 22, fw, 76, 26)
    fill_stroke(c, radial(cx, 40, 90, WHITE, WHITE, hex_rgb("#E6E0EE")), OUTLINE, 4)
    for k in range(3):  # the curled fingers, beside the pointing one
        rounded_rect(c, cx + 12 + k * 11, 64 + k * 3, 17, 32 - k * 4, 8)
        fill_stroke(c, hex_rgb("#F1EDF6"), OUTLINE, 3)
    rounded_rect(c, cx - 15, h - 84, 30, 80, 15)
    fill_stroke(c, linear(0, h - 84, 0, h, WHITE, hex_rgb("#E6E0EE")), OUTLINE, 4)
    ellipse(c, cx - 22, 54, 11, 21, 0.3)  # the thumb, against the pointing finger's root
    fill_stroke(c, WHITE, OUTLINE, 3)
    rounded_rect(c, fx + 2, 4, fw - 4, 22, 10)  # the cuff
    fill_stroke(c, PINK, OUTLINE, 4)
    gloss(c, cx + 24, 40, 11, 7)
    sparkle(c, cx + 34, h - 30, 10, YELLOW)


def draw_ring(c, w, h):
    """The ripple round the fingertip while the hand presses: a white ring with a pink glow and a
    fine outline, clear in the middle, so the tool under it still shows."""
    cx, cy, r = w / 2, h / 2, w / 2 - 10
    circle(c, cx, cy, r)
    c.set_line_width(16)
    c.set_source_rgba(*alpha(PINK, 0.45))
    c.stroke()
    circle(c, cx, cy, r)
    c.set_line_width(9)
    c.set_source_rgba(*OUTLINE)
    c.stroke()
    circle(c, cx, cy, r)
    c.set_line_width(6)
    c.set_source_rgba(*WHITE)
    c.stroke()


def draw_frame(c, w, h):
    """The white frame a photo sits in, in the gallery."""
    shadow(c, lambda cc: rounded_rect(cc, 6, 6, w - 12, h - 14, 18), dy=6, spread=4)
    rounded_rect(c, 6, 6, w - 12, h - 14, 18)
    fill_stroke(c, WHITE, OUTLINE, 4)


def draw_padlock(c, w, h):
    cx = w / 2
    c.arc(cx, 44, 26, math.pi, 2 * math.pi)
    c.set_line_width(13)
    c.set_source_rgba(*OUTLINE)
    c.stroke()
    c.arc(cx, 44, 26, math.pi, 2 * math.pi)
    c.set_line_width(7)
    c.set_source_rgba(*lighter(LILAC, 0.4))
    c.stroke()
    shadow(c, lambda cc: rounded_rect(cc, cx - 38, 42, 76, 60, 14))
    rounded_rect(c, cx - 38, 42, 76, 60, 14)
    fill_stroke(c, linear(0, 42, 0, 102, lighter(YELLOW, 0.3), YELLOW, darker(YELLOW, 0.2)))
    circle(c, cx, 66, 8)
    fill_stroke(c, OUTLINE, OUTLINE, 1)
    rounded_rect(c, cx - 3.5, 68, 7, 18, 3)
    c.set_source_rgba(*OUTLINE)
    c.fill()
    gloss(c, cx - 18, 52, 12, 5)


def draw_glow(c, w, h):
    """A soft golden halo around a level card."""
    for k in range(10):
        t = k / 9.0
        rounded_rect(c, 4 + t * 14, 4 + t * 14, w - 8 - t * 28, h - 8 - t * 28, 40)
        c.set_line_width(4)
        c.set_source_rgba(1.0, 0.85, 0.4, 0.12 + 0.5 * (1 - abs(t - 0.5) * 2))
        c.stroke()
    for x, y in ((24, 24), (w - 24, 30), (30, h - 28), (w - 28, h - 24)):
        sparkle(c, x, y, 14)


def draw_camera(c, w, h):
    round_button(c, w / 2, h / 2, w / 2 - 6, SKY)
    cx, cy = w / 2, h / 2 + 2
    rounded_rect(c, cx - 28, cy - 16, 56, 38, 9)
    fill_stroke(c, WHITE, OUTLINE, 2.5)
    rounded_rect(c, cx - 12, cy - 23, 24, 10, 4)
    fill_stroke(c, WHITE, OUTLINE, 2.5)
    circle(c, cx, cy + 3, 13)
    fill_stroke(c, radial(cx - 4, cy - 2, 14, lighter(LILAC, 0.5), LILAC, darker(LILAC, 0.3)), OUTLINE, 2.5)
    circle(c, cx + 19, cy - 8, 3)
    fill_stroke(c, CORAL, OUTLINE, 1.5)


def draw_gallery(c, w, h):
    round_button(c, w / 2, h / 2, w / 2 - 6, MINT)
    cx, cy = w / 2, h / 2
    for k, (dx, ang) in enumerate(((-8, -0.25), (8, 0.2))):
        c.save()
        c.translate(cx + dx, cy)
        c.rotate(ang)
        rounded_rect(c, -22, -26, 44, 52, 5)
        fill_stroke(c, WHITE, OUTLINE, 2.5)
        rounded_rect(c, -17, -21, 34, 32, 3)
        fill_stroke(c, PINK if k else SKY, OUTLINE, 1.5)
        c.restore()
    sparkle(c, cx + 22, cy - 22, 9)


def draw_delete(c, w, h):
    round_button(c, w / 2, h / 2, w / 2 - 6, CORAL)
    cx, cy = w / 2, h / 2
    c.set_line_width(10)
    c.set_source_rgba(*WHITE)
    for s in (1, -1):
        c.move_to(cx - 18, cy - 18 * s)
        c.line_to(cx + 18, cy + 18 * s)
    c.stroke()


def draw_confirm(c, w, h):
    """The green tick that really deletes the photo the X has turned aside."""
    round_button(c, w / 2, h / 2, w / 2 - 6, MINT)
    cx, cy = w / 2, h / 2
    c.set_line_width(11)
    c.set_source_rgba(*WHITE)
    c.move_to(cx - 21, cy + 1)
    c.line_to(cx - 6, cy + 16)
    c.line_to(cx + 22, cy - 15)
    c.stroke()


PICTURES = [
    ("guide_hand.png", 110, 170, "the idle guide's pointing hand, fingertip at the bottom centre", draw_hand),
    ("guide_ring.png", 96, 96, "the ring that pulses round the hand's fingertip while it presses", draw_ring),
    ("guide_padlock.png", 100, 110, "the padlock on a locked level card", draw_padlock),
    ("guide_glow.png", 420, 480, "the halo that pulses round the card of the level to play next", draw_glow),
    ("guide_camera.png", 100, 100, "the camera button of the make-over levels", draw_camera),
    ("guide_gallery.png", 120, 120, "the title's gallery button", draw_gallery),
    ("guide_delete.png", 100, 100, "the gallery's delete button", draw_delete),
    ("guide_confirm.png", 100, 100, "the tick that confirms a delete in the gallery", draw_confirm),
    ("guide_frame.png", 580, 760, "the gallery's photo frame", draw_frame),
]


# ------------------------------------------------------------------------------------------ sounds

def fx_guide_chime(rnd):
    """Two soft, low bells: a nudge, not a reward."""
    x = snd.buf(1.0)
    for k, m in enumerate((79, 84)):
        snd.add(x, snd.bell(snd.midi(m), 0.5, 0.35), k * 0.16)
    return snd.fade(x, 0, int(0.3 * snd.SR))


def fx_not_yet(rnd):
    """A gentle falling 'uh-uh': two soft round notes, the second lower."""
    x = snd.buf(0.7)
    for k, f in enumerate((392.0, 311.0)):
        snd.add(x, snd.ring(f, 0.12, 0.8, attack=0.02), k * 0.2)
        snd.add(x, snd.ring(f * 2, 0.08, 0.2, attack=0.02), k * 0.2)
    return snd.fade(x, 0, int(0.15 * snd.SR))


def fx_shutter(rnd):
    """Two clicks of a camera shutter with a breath of noise between."""
    x = snd.buf(0.35)
    n = snd.noise(int(0.03 * snd.SR), rnd)
    for at in (0.0, 0.09):
        click = snd.biquad(snd.fade(list(n), 10, int(0.02 * snd.SR)), "bp", 3200, 1.5)
        snd.add(x, click, at)
    snd.add(x, snd.ring(1900, 0.02, 0.5), 0.0)
    snd.add(x, snd.ring(1500, 0.02, 0.4), 0.09)
    return x


def fx_could_not_save(rnd):
    """A low, short double buzz."""
    x = snd.buf(0.6)
    for at in (0.0, 0.22):
        for h in (1, 2, 3):
            snd.add(x, snd.ring(150.0 * h, 0.09, 0.6 / h, attack=0.01), at)
    return snd.fade(x, 0, int(0.1 * snd.SR))


SOUNDS = {
    "guide_chime.mp3": (fx_guide_chime, snd.SOFT_LUFS, "the idle guide's soft chime"),
    "guide_not_yet.mp3": (fx_not_yet, snd.SOFT_LUFS, "a locked level card's gentle 'not yet'"),
    "guide_shutter.mp3": (fx_shutter, snd.EFFECT_LUFS, "the camera's shutter"),
    "guide_could_not_save.mp3": (fx_could_not_save, snd.SOFT_LUFS, "a photo that could not be saved"),
}


def generate(out_dir):
    rows = []
    for name, w, h, why, draw in PICTURES:
        cv = Canvas(w, h, None if name in PICTURES_OUTSIDE_LEVELS else name)
        draw(cv.ctx, w, h)
        rows.append(_save(cv, out_dir, name, why))
    with tempfile.TemporaryDirectory() as tmp:
        for name, (fn, lufs, what) in sorted(SOUNDS.items()):
            x = snd.normalise(fn(random.Random(name)), snd.SR, lufs)
            snd.encode(x, snd.SR, snd.EFFECT_KBPS, os.path.join(out_dir, name), tmp)
            rows.append((name, None, None, what))
    return rows
