"""Front end and level chrome pictures: splash, title screen, level selection, the chrome buttons.

Sizes follow the screens' layouts (768 x 1024 design space, y up):
- full-screen pictures that a screen shows at vertical scale 1.3 are 1024 / 1.3 tall;
- the level selection layer is squashed to 0.85 of the height, so its background is
  1024 / (1.3 x 0.85) tall and still fills the window;
- chrome buttons are 100 x 100: at (94, 937) and the level's 1.1 horizontal stretch they stay
  inside the top-left corner, also with the make-up level's extra 1.1 across on its buttons.
"""
import math
import random

from style import *
from head import Head, EYE_BLUE
from rooms import candle
import gen_spa

# name, width, height, why
PICTURES = [
    ("splash_plumora.png", 768, 1024, "publisher splash, whole window at scale 1"),
    ("bg.png", 768, 788, "title background at vertical scale 1.3: 788 x 1.3 = 1024"),
    ("sorvane.png", 560, 300, "title logo at (380, 770), scale 0.9: 504 x 270 between the top and the play button"),
    ("play.png", 240, 130, "play button, anchor (0.5, 0.1) at (230, 400): 117..400+117 under the logo"),
    ("main_sound-on.png", 100, 100, "title sound button at (100, 300), anchor (0.5, 0.1)"),
    ("sound-on.png", 100, 100, "sound button (title and chrome), same size as main_sound-on"),
    ("sound-off.png", 100, 100, "sound button off, same size as sound-on"),
    ("Level_bg.png", 768, 927, "level selection background: scale 1.3 and the layer's 0.85 squash: 927 x 1.105 = 1024"),
    ("Level_curtain.png", 768, 900, "stage curtain at (383, 626) x 1.3, squashed 0.85: covers y 112..1106 on screen; "
                                    "side drapes 150 wide leave the 417-wide centred level button free"),
    ("Icon-72.png", 72, 72, "app icon; also the invisible 72 x 72 target box of the spa levels (x 3 = 216)"),
    ("setting.png", 100, 100, "chrome settings button (scale 0 in play), top-left at (94, 917)"),
    ("menu.png", 100, 100, "chrome menu button at (94, 917..937): stretched 1.1 it spans x 10..120 on screen"),
]
PICTURES += [("LevelSelect_%d.png" % i, 400, 460,
              "level button %d: pages are 496 apart; at the rest scale 1.04 it is 417 wide, clear of the "
              "curtain drapes, and 407 tall after the 0.85 squash" % i) for i in range(1, 6)]


def sky_scene(c, w, h, top, bottom, seed):
    rnd = random.Random(seed)
    c.rectangle(0, 0, w, h)
    c.set_source(linear(0, 0, 0, h, top, bottom))
    c.fill()
    for _ in range(30):
        sparkle(c, rnd.uniform(0, w), rnd.uniform(0, h * 0.6), rnd.uniform(4, 10), WHITE, 0.8)
    for x, y, s in ((120, 160, 1.0), (600, 110, 0.8), (420, 260, 0.6)):
        for dx, dy, r in ((0, 0, 40), (40, -14, 48), (84, 0, 38), (40, 12, 40)):
            circle(c, x + dx * s, y + dy * s, r * s)
        set_paint(c, alpha(WHITE, 0.85))
        c.fill()


def castle(c, x, y, s):
    def tower(tx, ty, tw, th, roof):
        rounded_rect(c, tx - tw / 2, ty - th, tw, th, 4)
        fill_stroke(c, lighter(LILAC, 0.55), OUTLINE, 3)
        polygon(c, [(tx - tw / 2 - 8, ty - th), (tx, ty - th - tw * 1.1), (tx + tw / 2 + 8, ty - th)])
        fill_stroke(c, roof, OUTLINE, 3)
        rounded_rect(c, tx - tw * 0.15, ty - th * 0.7, tw * 0.3, th * 0.22, tw * 0.15)
        fill_stroke(c, YELLOW, OUTLINE, 2)
    tower(x - 120 * s, y, 60 * s, 200 * s, PINK)
    tower(x + 120 * s, y, 60 * s, 200 * s, PINK)
    rounded_rect(c, x - 100 * s, y - 160 * s, 200 * s, 160 * s, 6)
    fill_stroke(c, lighter(LILAC, 0.6), OUTLINE, 3)
    tower(x, y - 120 * s, 80 * s, 150 * s, CORAL)
    c.move_to(x - 30 * s, y)
    c.line_to(x - 30 * s, y - 50 * s)
    c.curve_to(x - 30 * s, y - 90 * s, x + 30 * s, y - 90 * s, x + 30 * s, y - 50 * s)
    c.line_to(x + 30 * s, y)
    c.close_path()
    fill_stroke(c, WOOD, OUTLINE, 3)


SELECTION_SQUASH = 0.85


def splash(c, w, h):
    c.rectangle(0, 0, w, h)
    c.set_source(radial(w / 2, h * 0.45, h * 0.7, WHITE, lighter(LILAC, 0.55), LILAC))
    c.fill()
    cx, cy = w / 2, h * 0.42
    circle(c, cx, cy, 150)                      # a smiling plum
    fill_stroke(c, radial(cx - 50, cy - 60, 200, lighter(LILAC, 0.3), mix(LILAC, OUTLINE, 0.25)), OUTLINE, 5)
    ellipse(c, cx + 60, cy - 165, 60, 26, -0.5)
    fill_stroke(c, MINT, OUTLINE, 4)
    c.move_to(cx, cy - 150)
    c.curve_to(cx + 5, cy - 180, cx + 15, cy - 190, cx + 25, cy - 200)
    stroke(c, OUTLINE, 6)
    for s in (-1, 1):
        c.move_to(cx + s * 60, cy - 10)
        c.curve_to(cx + s * 50, cy - 35, cx + s * 30, cy - 35, cx + s * 20, cy - 10)
        stroke(c, OUTLINE, 8)
        ellipse(c, cx + s * 80, cy + 30, 24, 14)
        set_paint(c, alpha(PINK, 0.6))
        c.fill()
    c.move_to(cx - 50, cy + 40)
    c.curve_to(cx - 30, cy + 80, cx + 30, cy + 80, cx + 50, cy + 40)
    stroke(c, OUTLINE, 8)
    gloss(c, cx - 70, cy - 70, 30, 18, 0.5)
    label(c, "Plumora", cx, h * 0.72, 92, WHITE, OUTLINE, 9)
    label(c, "games for little stars", cx, h * 0.72 + 60, 30, lighter(LILAC, 0.2), OUTLINE, 4)


def title_bg(c, w, h):
    c.scale(1, h / 1024.0)                      # drawn in window units: the game stretches it back x 1.3
    sky_scene(c, 768, 1024, lighter(SKY, 0.2), lighter(PINK, 0.6), 1)
    castle(c, 210, 760, 1.0)
    for k, col in enumerate((MINT, mix(MINT, SKY, 0.4))):
        c.move_to(0, 700 + k * 80)
        c.curve_to(250, 620 + k * 80, 500, 760 + k * 80, 768, 660 + k * 80)
        c.line_to(768, 1024)
        c.line_to(0, 1024)
        c.close_path()
        fill_stroke(c, linear(0, 660, 0, 1024, lighter(col, 0.3), col), OUTLINE, 3)
    rnd = random.Random(4)
    for _ in range(24):                         # flowers in the grass
        x, y = rnd.uniform(10, 758), rnd.uniform(820, 1010)
        for k in range(5):
            a = 2 * math.pi * k / 5
            circle(c, x + math.cos(a) * 7, y + math.sin(a) * 7, 5)
        set_paint(c, rnd.choice([PINK, WHITE, YELLOW, LILAC]))
        c.fill()
        circle(c, x, y, 3.5)
        set_paint(c, ORANGE)
        c.fill()


def logo(c, w, h):
    # ribbon banner behind the name
    c.move_to(40, 200)
    c.curve_to(180, 240, 380, 240, 520, 200)
    c.line_to(530, 262)
    c.curve_to(380, 296, 180, 296, 30, 262)
    c.close_path()
    fill_stroke(c, linear(0, 200, 0, 296, lighter(LILAC, 0.3), LILAC), OUTLINE, 4)
    c.save()
    c.move_to(200, 0)
    label(c, "princess spa & dress up", w / 2, 268, 30, WHITE, OUTLINE, 3)
    c.restore()
    label(c, "Sorvane", w / 2, 186, 112, PINK, OUTLINE, 9)
    text_path(c, "Sorvane", w / 2, 186, 112)
    c.save()
    c.clip()
    c.rectangle(0, 60, w, 50)
    set_paint(c, alpha(WHITE, 0.35))
    c.fill()
    c.restore()
    # a crown on the first letter
    cx, cy = 140, 58
    polygon(c, [(cx - 40, cy + 30), (cx - 44, cy - 8), (cx - 20, cy + 10), (cx, cy - 20), (cx + 20, cy + 10),
                (cx + 44, cy - 8), (cx + 40, cy + 30)])
    fill_stroke(c, linear(0, cy - 20, 0, cy + 30, YELLOW, ORANGE), OUTLINE, 3.5)
    for x, y in ((60, 30), (500, 60), (470, 20), (30, 150)):
        sparkle(c, x, y, 16, YELLOW)


def play_button(c, w, h):
    bubble_button(c, 6, 6, w - 12, h - 12, MINT, r=(h - 12) / 2)
    polygon(c, [(44, 36), (44, 90), (86, 63)])
    fill_stroke(c, WHITE, OUTLINE, 3.5)
    label(c, "PLAY", 158, 80, 46, WHITE, OUTLINE, 4)


def speaker(c, cx, cy, s, on):
    polygon(c, [(cx - 24 * s, cy - 10 * s), (cx - 10 * s, cy - 10 * s), (cx + 6 * s, cy - 24 * s),
                (cx + 6 * s, cy + 24 * s), (cx - 10 * s, cy + 10 * s), (cx - 24 * s, cy + 10 * s)])
    fill_stroke(c, WHITE, OUTLINE, 3)
    if on:
        for r in (14, 26):
            c.new_sub_path()
            c.arc(cx + 8 * s, cy, r * s, -0.8, 0.8)
            stroke(c, OUTLINE, 7)
            c.new_sub_path()
            c.arc(cx + 8 * s, cy, r * s, -0.8, 0.8)
            stroke(c, WHITE, 3.5)
    else:
        for a, b in (((cx + 14 * s, cy - 14 * s), (cx + 34 * s, cy + 14 * s)),
                     ((cx + 34 * s, cy - 14 * s), (cx + 14 * s, cy + 14 * s))):
            c.move_to(*a)
            c.line_to(*b)
            stroke(c, OUTLINE, 9)
            c.move_to(*a)
            c.line_to(*b)
            stroke(c, CORAL, 5)


def sound_button(on, colour):
    def draw(c, w, h):
        round_button(c, w / 2, h / 2 - 2, w / 2 - 7, colour)
        speaker(c, w / 2 - 6, h / 2 - 2, 0.95, on)
    return draw


def chrome_button(colour, icon):
    def draw(c, w, h):
        round_button(c, w / 2, h / 2 - 2, w / 2 - 7, colour)
        icon(c, w / 2, h / 2 - 2)
    return draw


def gear(c, cx, cy):
    for k in range(8):
        c.save()
        c.translate(cx, cy)
        c.rotate(k * math.pi / 4)
        rounded_rect(c, -8, -30, 16, 16, 4)
        c.restore()
        fill_stroke(c, WHITE, OUTLINE, 3)
    circle(c, cx, cy, 22)
    fill_stroke(c, WHITE, OUTLINE, 3)
    circle(c, cx, cy, 8)
    fill_stroke(c, LILAC, OUTLINE, 3)


def menu_icon(c, cx, cy):
    for dx in (-14, 14):                        # a grid of four level tiles
        for dy in (-14, 14):
            rounded_rect(c, cx + dx - 11, cy + dy - 11, 22, 22, 6)
            fill_stroke(c, WHITE, OUTLINE, 3)


def level_bg(c, w, h):
    c.scale(1, h / 1024.0)
    c.rectangle(0, 0, 768, 1024)
    c.set_source(radial(384, 480, 600, lighter(PINK, 0.6), lighter(LILAC, 0.2), LILAC))
    c.fill()
    for k in range(9):                          # spotlight rays
        a = math.radians(60 + k * 7.5)
        polygon(c, [(384, -60), (384 + math.cos(a) * 1300, -60 + math.sin(a) * 1300),
                    (384 + math.cos(a + 0.06) * 1300, -60 + math.sin(a + 0.06) * 1300)])
        set_paint(c, alpha(WHITE, 0.12))
        c.fill()
    c.rectangle(0, 780, 768, 244)               # stage floor
    c.set_source(linear(0, 780, 0, 1024, lighter(WOOD, 0.2), WOOD))
    c.fill()
    for x in range(-200, 968, 70):
        c.move_to(384 + (x - 384) * 0.5, 780)
        c.line_to(x, 1024)
        stroke(c, alpha(OUTLINE, 0.18), 2)
    c.rectangle(0, 772, 768, 12)
    fill_stroke(c, darker(WOOD, 0.2), OUTLINE, 2)
    rnd = random.Random(8)
    for _ in range(30):
        sparkle(c, rnd.uniform(0, 768), rnd.uniform(0, 760), rnd.uniform(4, 9), WHITE, 0.8)


def curtain(c, w, h):
    c.scale(1, h / 994.5)                      # shown x 1.3 and squashed 0.85: 994.5 window units tall
    red = mix(CORAL, PINK, 0.35)
    for s in (-1, 1):                           # side drapes, 150 wide
        x0 = 0 if s < 0 else 768

        def drape(cc, x0=x0, s=s):
            cc.move_to(x0, 0)
            cc.line_to(x0 - s * 150, 0)
            cc.curve_to(x0 - s * 120, 300, x0 - s * 170, 600, x0 - s * 110, 994)
            cc.line_to(x0, 994)
            cc.close_path()
        drape(c)
        fill_stroke(c, linear(x0, 0, x0 - s * 160, 0, darker(red, 0.2), red, lighter(red, 0.25)), OUTLINE, 4)
        for k in range(3):
            c.move_to(x0 - s * (30 + 35 * k), 40)
            c.curve_to(x0 - s * (25 + 35 * k), 400, x0 - s * (45 + 38 * k), 700, x0 - s * (20 + 30 * k), 990)
            stroke(c, alpha(darker(red, 0.35), 0.5), 4)
        # The tie-back stays inside the drape: the cards slide under the curtain, never under a tab.
        c.save()
        drape(c)
        c.clip()
        c.move_to(x0, 570)
        c.curve_to(x0 - s * 60, 590, x0 - s * 120, 580, x0 - s * 200, 560)
        stroke(c, OUTLINE, 24)
        c.move_to(x0, 570)
        c.curve_to(x0 - s * 60, 590, x0 - s * 120, 580, x0 - s * 200, 560)
        stroke(c, YELLOW, 17)
        c.restore()
        drape(c)
        stroke(c, OUTLINE, 4)
    c.move_to(0, 0)                             # valance
    c.line_to(768, 0)
    c.line_to(768, 120)
    for k in range(8):
        x1 = 768 - (k + 1) * 96
        c.curve_to(768 - k * 96 - 20, 170, x1 + 20, 170, x1, 120)
    c.close_path()
    fill_stroke(c, linear(0, 0, 0, 170, darker(red, 0.1), red), OUTLINE, 4)
    for k in range(8):
        x = 48 + k * 96
        c.move_to(x, 140)
        c.line_to(x, 175)
        stroke(c, OUTLINE, 3)
        circle(c, x, 182, 9)
        fill_stroke(c, YELLOW, OUTLINE, 2.5)
    c.rectangle(0, 0, 768, 26)
    fill_stroke(c, YELLOW, OUTLINE, 3)


def icon72(c, w, h):
    rounded_rect(c, 2, 2, w - 4, h - 4, 16)
    fill_stroke(c, linear(0, 0, 0, h, lighter(PINK, 0.45), PINK), OUTLINE, 2.5)
    hd = Head(36, 38, 20, 1.2)
    c.save()
    c.translate(0, h)
    c.scale(1, -1)
    hd.face(c, eyes="painted")
    for x, y in hd.eye_centres():
        circle(c, x, y, 3.3)
        set_paint(c, EYE_BLUE)
        c.fill()
    hd.hair(c, length=1.2, width=1.35, top=1.6, bang=0.7)
    c.restore()
    star(c, 58, 14, 9)
    fill_stroke(c, YELLOW, OUTLINE, 1.5)


# level card icons, drawn with the spa tools
def card(n, title, colour, icon):
    def draw(c, w, h):
        # Level selection squashes its layer to 0.85 of the height: draw for the box it shows.
        c.scale(1, 1 / SELECTION_SQUASH)
        drawn(c, w, h * SELECTION_SQUASH)

    def drawn(c, w, h):
        shadow(c, lambda cc: rounded_rect(cc, 10, 10, w - 20, h - 24, 40), dy=6)
        rounded_rect(c, 10, 10, w - 20, h - 24, 40)
        fill_stroke(c, linear(0, 10, 0, h, lighter(colour, 0.6), lighter(colour, 0.25), colour), OUTLINE, 5)
        rounded_rect(c, 30, 30, w - 60, h - 150, 30)
        fill_stroke(c, alpha(WHITE, 0.75), OUTLINE, 3)
        c.save()
        c.rectangle(30, 30, w - 60, h - 150)
        c.clip()
        icon(c, w / 2, 30 + (h - 150) / 2)
        c.restore()
        label(c, title, w / 2, h - 58, 50, WHITE, OUTLINE, 5)
        circle(c, 58, 58, 36)
        fill_stroke(c, YELLOW, OUTLINE, 4)
        label(c, str(n), 58, 74, 44, WHITE, OUTLINE, 4)
        for x, y in ((w - 50, 50), (w - 70, 90)):
            sparkle(c, x, y, 12, WHITE)
    return draw


def place(fn, pw, ph):
    """Draw a gen_spa picture function centred at (x, y), scaled by k."""
    def f(c, x, y, k=1.0):
        c.save()
        c.translate(x - pw * k / 2, y - ph * k / 2)
        c.scale(k, k)
        fn(c, pw, ph)
        c.restore()
    return f


def icon_face(c, x, y):
    place(gen_spa.jar(gen_spa.CLAY, gen_spa.CLAY, gen_spa.icon_leaf), 130, 120)(c, x - 70, y + 40, 1.3)
    place(gen_spa.orange_slice, 110, 110)(c, x + 70, y - 40, 1.3)
    place(gen_spa.sponge, 140, 100)(c, x + 60, y + 80, 0.9)


def icon_hair(c, x, y):
    place(gen_spa.bottle(PINK, LILAC, gen_spa.icon_heart(PINK), pump=True), 110, 170)(c, x - 60, y + 10, 1.3)
    place(gen_spa.bubbles, 100, 90)(c, x + 70, y - 40, 1.4)
    place(gen_spa.bubbles, 100, 90)(c, x + 50, y + 80, 0.9)


def icon_back(c, x, y):
    for i, (dx, dy) in enumerate(((-60, 30), (10, 10), (80, 34), (-20, 80), (50, 86))):
        place(gen_spa.stone(i), 64, 46)(c, x + dx, y + dy, 1.5)
    candle(c, x - 80, y - 20)
    candle(c, x + 90, y - 40)


def icon_makeup(c, x, y):
    c.save()                                    # a lipstick
    c.translate(x - 40, y + 10)
    c.rotate(-0.3)
    rounded_rect(c, -30, 20, 60, 90, 10)
    fill_stroke(c, LILAC, OUTLINE, 4)
    rounded_rect(c, -22, -20, 44, 44, 6)
    fill_stroke(c, YELLOW, OUTLINE, 4)
    c.move_to(-16, -20)
    c.line_to(-16, -70)
    c.curve_to(-10, -90, 16, -84, 16, -60)
    c.line_to(16, -20)
    c.close_path()
    fill_stroke(c, CORAL, OUTLINE, 4)
    c.restore()
    circle(c, x + 70, y + 40, 46)                 # a blush compact
    fill_stroke(c, PINK, OUTLINE, 4)
    circle(c, x + 70, y + 40, 30)
    fill_stroke(c, lighter(PINK, 0.4), OUTLINE, 3)
    sparkle(c, x + 60, y - 60, 16, YELLOW)


def icon_dress(c, x, y):
    c.move_to(x - 30, y - 90)                     # a ball gown
    c.line_to(x + 30, y - 90)
    c.line_to(x + 24, y - 20)
    c.curve_to(x + 80, y + 40, x + 110, y + 90, x + 110, y + 100)
    c.line_to(x - 110, y + 100)
    c.curve_to(x - 110, y + 90, x - 80, y + 40, x - 24, y - 20)
    c.close_path()
    fill_stroke(c, linear(0, y - 90, 0, y + 100, lighter(PINK, 0.3), PINK), OUTLINE, 4)
    c.rectangle(x - 26, y - 30, 52, 14)
    fill_stroke(c, YELLOW, OUTLINE, 3)
    for dx, dy in ((-50, 60), (0, 30), (50, 70), (-10, 80)):
        star(c, x + dx, y + dy, 10)
        fill_stroke(c, WHITE, OUTLINE, 1.5)

DRAW = {
    "splash_plumora.png": splash, "bg.png": title_bg, "sorvane.png": logo, "play.png": play_button,
    "main_sound-on.png": sound_button(True, PINK), "sound-on.png": sound_button(True, PINK),
    "sound-off.png": sound_button(False, LILAC), "Level_bg.png": level_bg, "Level_curtain.png": curtain,
    "Icon-72.png": icon72, "setting.png": chrome_button(LILAC, gear), "menu.png": chrome_button(SKY, menu_icon),
    "LevelSelect_1.png": card(1, "Face Spa", PINK, icon_face),
    "LevelSelect_2.png": card(2, "Hair Spa", SKY, icon_hair),
    "LevelSelect_3.png": card(3, "Back Spa", MINT, icon_back),
    "LevelSelect_4.png": card(4, "Make Up", LILAC, icon_makeup),
    "LevelSelect_5.png": card(5, "Dress Up", YELLOW, icon_dress),
}



def generate(out_dir):
    rows = []
    for name, w, h, why in PICTURES:
        rows.append(make(out_dir, name, w, h, why, DRAW.get(name)))
    return rows
