"""The spa rooms and the massage bed: drawn for their own pictures (gen_spa) and again inside the
cut-outs laid over the paint (gen_princess), so both show the very same room.
"""
import math
import random

from style import *

def room(c, w, h, wall, wall2, floor, seed, props):
    rnd = random.Random(seed)
    c.rectangle(0, 0, w, h)
    c.set_source(linear(0, 0, 0, h, lighter(wall, 0.55), lighter(wall, 0.35), lighter(wall2, 0.3)))
    c.fill()
    for i in range(0, w, 64):                 # soft wallpaper stripes
        c.rectangle(i, 0, 32, h * 0.72)
        set_paint(c, alpha(WHITE, 0.16))
        c.fill()
    for _ in range(26):                       # floating bubbles
        x, y, r = rnd.uniform(0, w), rnd.uniform(0, h * 0.7), rnd.uniform(6, 22)
        circle(c, x, y, r)
        set_paint(c, alpha(WHITE, 0.35))
        c.set_line_width(2)
        c.stroke()
        gloss(c, x - r * 0.35, y - r * 0.35, r * 0.25, r * 0.15, 0.5)
    # a wainscot and floor
    c.rectangle(0, h * 0.72, w, h * 0.28)
    c.set_source(linear(0, h * 0.72, 0, h, lighter(floor, 0.2), floor))
    c.fill()
    c.rectangle(0, h * 0.72 - 8, w, 14)
    fill_stroke(c, lighter(wall2, 0.1), OUTLINE, 2)
    for x in range(0, w, 96):
        c.move_to(x, h * 0.72 + 6)
        c.line_to(x - 40, h)
        set_paint(c, alpha(OUTLINE, 0.12))
        c.set_line_width(2)
        c.stroke()
    props(c, w, h, rnd)


def plant(c, x, y, s=1.0):
    for k in range(7):
        a = math.radians(-150 + k * 20)
        ellipse(c, x + math.cos(a) * 45 * s, y - 60 * s + math.sin(a) * 45 * s, 14 * s, 38 * s, a + math.pi / 2)
        fill_stroke(c, mix(MINT, OUTLINE, 0.15), OUTLINE, 2)
    polygon(c, [(x - 34 * s, y - 40 * s), (x + 34 * s, y - 40 * s), (x + 26 * s, y + 20 * s), (x - 26 * s, y + 20 * s)])
    fill_stroke(c, linear(x - 30 * s, 0, x + 30 * s, 0, lighter(CORAL, 0.2), CORAL), OUTLINE, 3)


def wall_shelf(c, x, y, half_width):
    rounded_rect(c, x - half_width, y + 2, 2 * half_width, 14, 6)
    fill_stroke(c, WOOD, OUTLINE, 2.5)


def towels(c, x, y, colours):
    wall_shelf(c, x, y, 80)
    for i, col in enumerate(colours):
        rounded_rect(c, x - 70, y - 26 * (i + 1), 140, 26, 10)
        fill_stroke(c, col, OUTLINE, 2.5)
        c.move_to(x - 60, y - 26 * (i + 1) + 7)
        c.line_to(x + 60, y - 26 * (i + 1) + 7)
        set_paint(c, alpha(WHITE, 0.6))
        c.set_line_width(2)
        c.stroke()


def candle(c, x, y):
    rounded_rect(c, x - 14, y - 40, 28, 40, 6)
    fill_stroke(c, WHITE, OUTLINE, 2.5)
    ellipse(c, x, y - 52, 6, 11)
    fill_stroke(c, YELLOW, ORANGE, 2)
    circle(c, x, y - 52, 22)
    c.set_source(radial(x, y - 52, 22, alpha(YELLOW, 0.5), alpha(YELLOW, 0)))
    c.fill()


def lamp(c, x, y):
    c.move_to(x, 0)
    c.line_to(x, y - 30)
    stroke(c, OUTLINE, 2)
    c.move_to(x - 40, y)
    c.curve_to(x - 36, y - 36, x + 36, y - 36, x + 40, y)
    c.close_path()
    fill_stroke(c, YELLOW, OUTLINE, 3)
    circle(c, x, y + 30, 60)
    c.set_source(radial(x, y + 10, 60, alpha(YELLOW, 0.35), alpha(YELLOW, 0)))
    c.fill()


def face_room(c, w, h):
    def props(c, w, h, rnd):
        lamp(c, 110, 160)
        lamp(c, 660, 160)
        # the plant stands on a shelf of its own, above where the pimple plucker lies on the tool shelf
        wall_shelf(c, 75, 610, 62)
        plant(c, 75, 590, 0.85)
        towels(c, 680, 600, [PINK, WHITE, LILAC, MINT])
        # the candles too, right of where the ear bud's stick and the shower lie on the tool shelf
        wall_shelf(c, 712, 694, 44)
        candle(c, 692, 694)
        candle(c, 732, 694)
    room(c, w, h, PINK, LILAC, lighter(WOOD, 0.3), 11, props)


def hair_room(c, w, h):
    def props(c, w, h, rnd):
        # a big mirror behind her
        ellipse(c, w / 2, h * 0.38, 300, 330)
        fill_stroke(c, linear(0, 0, w, h, lighter(SKY, 0.6), lighter(SKY, 0.3)), YELLOW, 14)
        ellipse(c, w / 2, h * 0.38, 300, 330)
        stroke(c, OUTLINE, 2)
        for k in range(5):
            rounded_rect(c, 40, 300 + k * 34, 60, 26, 8)
            fill_stroke(c, [PINK, SKY, MINT, LILAC, YELLOW][k], OUTLINE, 2)
        plant(c, 700, h * 0.74)
    room(c, w, h, SKY, MINT, lighter(LILAC, 0.4), 12, props)


def back_room(c, w, h):
    def props(c, w, h, rnd):
        for x in (70, 700):                   # bamboo
            for k in range(6):
                rounded_rect(c, x - 10, 120 + k * 80, 20, 76, 6)
                fill_stroke(c, mix(MINT, YELLOW, 0.3), OUTLINE, 2)
        for x, y in ((90, 720), (680, 720), (60, 740)):
            candle(c, x, y)
        for k in range(7):                    # pebbles
            ellipse(c, 620 + k * 18, 760 + (k % 2) * 8, 16, 10)
            fill_stroke(c, mix(STEEL, OUTLINE, 0.2 + 0.05 * k), OUTLINE, 2)
    room(c, w, h, MINT, LILAC, lighter(WOOD, 0.2), 13, props)


def bed(c, w, h):
    # massage table seen from above; the face rest at the top
    shadow(c, lambda cc: rounded_rect(cc, 20, 70, w - 40, h - 90, 90), dy=8)
    rounded_rect(c, 20, 70, w - 40, h - 90, 90)
    fill_stroke(c, linear(20, 0, w - 20, 0, lighter(WOOD, 0.2), lighter(WOOD, 0.4), lighter(WOOD, 0.2)), OUTLINE, 4)
    rounded_rect(c, 50, 100, w - 100, h - 150, 70)
    fill_stroke(c, linear(0, 100, 0, h, WHITE, lighter(LILAC, 0.7)), OUTLINE, 3)
    ellipse(c, w / 2, 70, 120, 64)
    fill_stroke(c, lighter(PINK, 0.5), OUTLINE, 3)
    for k in range(6):
        heart(c, 90 + (k % 2) * (w - 180), 250 + k * 110, 10)
        set_paint(c, alpha(PINK, 0.5))
        c.fill()
