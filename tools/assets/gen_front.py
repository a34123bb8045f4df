"""Front end and level chrome pictures: splash, title screen, level selection, the chrome buttons.

Sizes follow the screens' layouts (768 x 1024 design space, y up):
- full-screen pictures that a screen shows at vertical scale 1.3 are 1024 / 1.3 tall;
- the level selection layer is squashed to 0.85 of the height, so its background is
  1024 / (1.3 x 0.85) tall and still fills the window;
- chrome buttons are 100 x 100: at (94, 937) and the level's 1.1 horizontal stretch they stay
  inside the top-left corner, also with the make-up level's extra 1.1 across on its buttons.
"""
import math

from style import *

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

DRAW = {}


def generate(out_dir):
    rows = []
    for name, w, h, why in PICTURES:
        rows.append(make(out_dir, name, w, h, why, DRAW.get(name)))
    return rows
