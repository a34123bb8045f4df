"""The princess's head, drawn once from her eye centres and placed in every scene that shows her.

With D the distance between the eye centres and M their middle (design units, y up), the face is 2D
wide, the brows are at M.y + 0.37D, the mouth at M.y - 0.88D and the chin at M.y - 1.42D. Every
picture of her face (gen_princess), the face spa's dirt (gen_spa) and the app icon (gen_front) draw
from this one drawing, so all layers line up where the scenes put them.
"""
import contextlib
import math
import random

from style import *

EYE_BLUE = hex_rgb("#3F8FE0")
EYE_DEEP = hex_rgb("#23508F")
LIP = hex_rgb("#F57A9A")


class Head:
    """Her head in design coordinates: M = middle of the eye centres, D = their distance."""

    def __init__(self, mx, my, d, lw=3.0, mouth_w=0.19, tilt=0.0, eyes=None):
        self.mx, self.my, self.d, self.lw = mx, my, d, lw
        self.eyes = eyes        # the eye centres where they are not D apart about M (make-up)
        self.mouth_w = mouth_w  # half width of the mouth line, in units of D
        self.tilt = tilt        # the head turned about M, radians anticlockwise (drawn inside posed())

    @contextlib.contextmanager
    def posed(self, c):
        """Draw in the head's own frame: turned by its tilt about the middle of the eyes."""
        c.save()
        c.translate(self.mx, self.my)
        c.rotate(self.tilt)
        c.translate(-self.mx, -self.my)
        try:
            yield
        finally:
            c.restore()

    def p(self, u, v):
        return (self.mx + u * self.d, self.my + v * self.d)

    # outline of the face (without ears), through points given in units of D
    FACE = [(0, 1.30), (0.62, 1.18), (0.92, 0.80), (1.0, 0.25), (0.98, -0.25), (0.86, -0.75),
            (0.62, -1.12), (0.30, -1.36), (0, -1.42)]

    def face_path(self, c, inset=0.0):
        half = self.FACE
        pts = [self.p(u * (1 - inset), v * (1 - inset) if v < 0 else v) for u, v in half]
        pts += [self.p(-u * (1 - inset), v * (1 - inset) if v < 0 else v) for u, v in reversed(half[1:-1])]
        smooth_closed(c, pts, 0.9)

    def ears(self, c):
        for s in (-1, 1):
            x, y = self.p(0.97 * s, -0.25)
            ellipse(c, x, y, 0.17 * self.d, 0.30 * self.d)
            fill_stroke(c, SKIN, OUTLINE, self.lw)
            ellipse(c, x + 0.03 * s * self.d, y, 0.08 * self.d, 0.15 * self.d)
            set_paint(c, SKIN_SHADE)
            c.fill()

    def skin_paint(self):
        """The face's shading; pictures laid over the face (lids, smiles) paint skin with it, so they
        match the face under them."""
        cx, cy = self.p(-0.25, 0.3)
        return radial(cx, cy, 2.2 * self.d, lighter(SKIN, 0.35), SKIN, SKIN_SHADE)

    def skin(self, c):
        self.face_path(c)
        fill_stroke(c, self.skin_paint(), OUTLINE, self.lw)

    def cheeks(self, c, a=0.28):
        for s in (-1, 1):
            x, y = self.p(0.62 * s, -0.52)
            c.save()
            g = radial(x, y, 0.2 * self.d, alpha(PINK, a), alpha(PINK, 0))
            ellipse(c, x, y, 0.22 * self.d, 0.15 * self.d)
            c.set_source(g)
            c.fill()
            c.restore()

    def brow_path(self, c, s):
        """The middle line of the brow on side s (-1 left, 1 right)."""
        x0, y0 = self.p(0.30 * s, 0.34)
        x1, y1 = self.p(0.52 * s, 0.42)
        x2, y2 = self.p(0.72 * s, 0.36)
        c.move_to(x0, y0)
        c.curve_to(x1 - 0.05 * s * self.d, y1, x1 + 0.05 * s * self.d, y1, x2, y2)

    def brows(self, c):
        for s in (-1, 1):
            self.brow_path(c, s)
            set_paint(c, HAIR)
            c.set_line_width(0.065 * self.d)
            c.stroke()

    def nose(self, c):
        x, y = self.p(0.0, -0.40)
        c.move_to(x - 0.06 * self.d, y + 0.02 * self.d)
        c.curve_to(x - 0.02 * self.d, y - 0.05 * self.d, x + 0.04 * self.d, y - 0.05 * self.d,
                   x + 0.07 * self.d, y + 0.01 * self.d)
        set_paint(c, SKIN_SHADE)
        c.set_line_width(max(1.2, 0.035 * self.d))
        c.stroke()

    def mouth(self, c, open_smile=False):
        x, y = self.p(0.0, -0.88)
        w = self.mouth_w * self.d
        k = self.mouth_w / 0.19  # a narrower mouth curves less, keeping the same gentle smile
        c.move_to(x - w, y + 0.04 * k * self.d)
        c.curve_to(x - w * 0.5, y - 0.14 * k * self.d, x + w * 0.5, y - 0.14 * k * self.d, x + w, y + 0.04 * k * self.d)
        if open_smile:
            c.curve_to(x + w * 0.5, y - 0.02 * self.d, x - w * 0.5, y - 0.02 * self.d, x - w, y + 0.04 * self.d)
            c.close_path()
            fill_stroke(c, LIP, OUTLINE, max(1.0, self.lw * 0.7))
        else:
            set_paint(c, darker(LIP, 0.3))
            c.set_line_width(max(1.2, 0.045 * self.d))
            c.stroke()

    def eye_centres(self):
        return list(self.eyes) if self.eyes else [self.p(-0.5, 0.0), self.p(0.5, 0.0)]

    # --- eyes drawn on their own sprite (face and hair spa): whites, iris, lids, lashes
    def spa_eyes(self, c, closed=0.0):
        """closed: 0 open .. 1 shut (the blink frames)."""
        d = self.d
        for i, (x, y) in enumerate(self.eye_centres()):
            s = -1 if i == 0 else 1
            rx, ry = 0.25 * d, 0.23 * d
            c.save()
            ellipse(c, x, y, rx, ry)
            c.clip()
            ellipse(c, x, y, rx, ry)
            set_paint(c, WHITE)
            c.fill()
            ix, iy = x + 0.02 * d * s, y - 0.02 * d
            circle(c, ix, iy, 0.17 * d)
            set_paint(c, radial(ix, iy - 0.05 * d, 0.2 * d, lighter(EYE_BLUE, 0.3), EYE_BLUE, EYE_DEEP))
            c.fill()
            circle(c, ix, iy, 0.085 * d)
            set_paint(c, hex_rgb("#1E2A4A"))
            c.fill()
            circle(c, ix - 0.06 * d, iy + 0.07 * d, 0.05 * d)
            set_paint(c, WHITE)
            c.fill()
            circle(c, ix + 0.06 * d, iy - 0.06 * d, 0.025 * d)
            c.fill()
            # eyelid coming down
            lid = y + ry - closed * 2 * ry
            if closed > 0:
                c.rectangle(x - rx - 2, lid, 2 * rx + 4, 2 * ry + 4)
                set_paint(c, SKIN)
                c.fill()
            c.restore()
            # outline and lid line
            if closed < 0.99:
                ellipse(c, x, y, rx, ry)
                set_paint(c, OUTLINE)
                c.set_line_width(self.lw * 0.8)
                c.stroke()
            ly = min(lid, y + ry)
            half = math.sqrt(max(0.0, 1 - ((ly - y) / ry) ** 2)) * rx if abs(ly - y) < ry else 0.0
            half = max(half, rx * 0.55) if closed > 0 else rx
            c.move_to(x - half - 0.03 * d, ly if closed > 0 else y + 0.02 * d)
            if closed > 0:
                c.curve_to(x - half * 0.4, ly - 0.05 * d * closed, x + half * 0.4, ly - 0.05 * d * closed,
                           x + half + 0.03 * d, ly)
            else:
                c.curve_to(x - rx * 0.6, y + ry * 1.25, x + rx * 0.6, y + ry * 1.25, x + rx + 0.03 * d, y + 0.02 * d)
            set_paint(c, OUTLINE)
            c.set_line_width(self.lw * 1.6)
            c.stroke()
            # two curled lashes at the outer corner
            ox = x + s * (half if closed > 0 else rx) + s * 0.01 * d
            oy = ly if closed > 0 else y + 0.04 * d
            for k in range(2):
                bx, by = ox - s * k * 0.07 * d, oy + k * 0.07 * d
                c.move_to(bx, by)
                c.curve_to(bx + s * 0.06 * d, by + 0.01 * d, bx + s * 0.1 * d, by + 0.04 * d,
                           bx + s * 0.11 * d, by + 0.1 * d)
                set_paint(c, OUTLINE)
                c.set_line_width(self.lw * 1.1)
                c.stroke()

    # --- hair: a mass around the head with the face cleared, then bangs and locks in front
    def hair(self, c, length=1.0, width=1.35, top=1.78, bang=0.70, volume_left=0.0,
             colour=HAIR, light=HAIR_LIGHT, band=None, style="straight", seed=3):
        d = self.d
        c.push_group()          # the face is cleared out of the hair only, not out of what lies below
        # the back mass: dome plus two falls
        def mass(cc):
            cc.new_sub_path()
            pts = []
            steps = 28
            for i in range(steps + 1):           # dome from the right side over the top to the left
                a = math.pi * i / steps
                rx = width + (volume_left if a > math.pi / 2 else 0) * (a - math.pi / 2) / (math.pi / 2)
                u = rx * math.cos(a)
                v = 0.55 + (top - 0.55) * math.sin(a)
                pts.append(self.p(u, v))
            lw_ = width + volume_left
            pts += [self.p(-lw_ * 1.02, -0.2), self.p(-lw_ * 0.98, -length * 0.6),
                    self.p(-lw_ * 0.92, -length), self.p(-lw_ * 0.55, -length - 0.12),
                    self.p(-0.62, -length * 0.55), self.p(0.62, -length * 0.55),
                    self.p(width * 0.55, -length - 0.12), self.p(width * 0.92, -length),
                    self.p(width * 0.98, -length * 0.6), self.p(width * 1.02, -0.2)]
            smooth_closed(cc, pts, 0.7)
        c.save()
        g = linear(0, self.my + top * d, 0, self.my - length * d, lighter(colour, 0.12), colour, darker(colour, 0.15))
        if style == "curly":
            rnd = random.Random(seed)
            blobs = []
            for ring in range(2):
                for i in range(36):
                    a = 2 * math.pi * i / 36
                    ru, rv = width * (0.92 - ring * 0.3), (top - 0.2) * (0.95 - ring * 0.35)
                    u, v = ru * math.cos(a), 0.45 + rv * math.sin(a)
                    if v < -0.3:
                        continue
                    blobs.append((u, v, 0.28 + rnd.uniform(0, 0.08)))
            for s_ in (-1, 1):
                for k in range(8):
                    blobs.append((s_ * (width * 0.85 + rnd.uniform(-0.1, 0.1)), 0.2 - k * (length + 0.1) / 7.5,
                                  0.27 + rnd.uniform(0, 0.07)))
            for pass_ in (0, 1):
                for u, v, r in blobs:
                    x, y = self.p(u, v)
                    circle(c, x, y, r * d + (self.lw if pass_ == 0 else 0))
                    set_paint(c, OUTLINE if pass_ == 0 else g)
                    c.fill()
            for u, v, r in blobs[::2]:     # a curl line in every other ringlet
                x, y = self.p(u, v)
                c.new_sub_path()
                c.arc(x, y, r * d * 0.55, 0.5, 4.2)
                set_paint(c, alpha(darker(colour, 0.35), 0.6))
                c.set_line_width(self.lw * 0.8)
                c.stroke()
        else:
            mass(c)
            fill_stroke(c, g, OUTLINE, self.lw)
        # strands in the falls
        for s in ((-1, 1) if style != "curly" else ()):
            w_ = width + (volume_left if s < 0 else 0)
            for k in range(3):
                u0 = s * (w_ * 0.55 + 0.15 * k)
                x0, y0 = self.p(u0, 0.2)
                x1, y1 = self.p(u0 + s * 0.08, -length * 0.5)
                x2, y2 = self.p(u0 - s * 0.05, -length * 0.9)
                c.move_to(x0, y0)
                c.curve_to(x1, y1 + 0.3 * d, x1, y1, x2, y2)
                set_paint(c, alpha(darker(colour, 0.25), 0.5))
                c.set_line_width(self.lw * 0.8)
                c.stroke()
        # clear the face (hair is a layer above the face)
        c.set_operator(cairo.OPERATOR_CLEAR)
        self.face_path(c, inset=0.02)
        c.fill()
        c.set_operator(cairo.OPERATOR_OVER)
        # outline the hair edge along the face a little
        c.save()
        self.face_path(c, inset=0.02)
        c.clip()
        self.bangs(c, bang, top, colour, light, width)
        c.restore()
        self.bangs_outline(c, bang)
        # side locks framing the cheeks
        for s in (-1, 1):
            pts = [self.p(s * 0.80, 0.85), self.p(s * 0.99, 0.5), self.p(s * 1.02, -0.1),
                   self.p(s * 0.96, -0.55), self.p(s * 0.88, -0.15), self.p(s * 0.84, 0.4)]
            smooth_closed(c, pts, 0.8)
            fill_stroke(c, colour, OUTLINE, self.lw * 0.8)
        # shine on the dome
        c.save()
        c.translate(*self.p(0, 0.55))
        c.scale(1, (top - 0.55) / width)
        c.arc(0, 0, width * d * 0.82, math.radians(35), math.radians(75))
        c.restore()
        set_paint(c, alpha(WHITE, 0.3))
        c.set_line_width(0.1 * d)
        c.stroke()
        if band is not None:
            self.headband(c, band, top)
        c.restore()
        c.pop_group_to_source()
        c.paint()

    def fringe_edge(self, c, bang, start=True):
        """The scalloped lower edge of the fringe, right to left, as curves."""
        n = 5
        pts = [self.p(1.0 - 2.0 * i / n, bang + (0.06 if i in (0, n) else 0.0)) for i in range(n + 1)]
        if start:
            c.move_to(*pts[0])
        else:
            c.line_to(*pts[0])
        for i in range(n):
            (x0, y0), (x1, y1) = pts[i], pts[i + 1]
            dip = (0.16 + (0.04 if i == 2 else 0)) * self.d
            c.curve_to(x0 - (x0 - x1) * 0.2, y0 - dip, x1 + (x0 - x1) * 0.2, y1 - dip, x1, y1)

    def bangs(self, c, bang, top, colour, light, width):
        d = self.d
        c.move_to(*self.p(-1.1, top))
        c.line_to(*self.p(1.1, top))
        c.line_to(*self.p(1.1, bang + 0.06))
        self.fringe_edge(c, bang, start=False)
        c.line_to(*self.p(-1.1, bang + 0.06))
        c.close_path()
        fill_stroke(c, linear(0, self.my + top * d, 0, self.my + bang * d, lighter(colour, 0.1), colour),
                    None, 0)
        # a few strand lines in the fringe
        for u in (-0.6, -0.2, 0.2, 0.6):
            c.move_to(*self.p(u + 0.1, bang + 0.45))
            c.curve_to(*self.p(u + 0.05, bang + 0.25), *self.p(u, bang + 0.15), *self.p(u - 0.04, bang + 0.02))
            set_paint(c, alpha(darker(colour, 0.3), 0.45))
            c.set_line_width(self.lw * 0.8)
            c.stroke()

    def bangs_outline(self, c, bang):
        c.save()
        self.face_path(c, inset=0.0)
        c.clip()
        self.fringe_edge(c, bang)
        set_paint(c, OUTLINE)
        c.set_line_width(self.lw)
        c.stroke()
        c.restore()

    def headband(self, c, colour, top):
        d = self.d
        c.save()
        c.translate(*self.p(0, 0.55))
        c.scale(1, 0.55)
        c.arc(0, 0, 1.15 * d, math.radians(15), math.radians(165))
        c.restore()
        set_paint(c, OUTLINE)
        c.set_line_width(0.2 * d + self.lw * 2)
        c.stroke()
        c.save()
        c.translate(*self.p(0, 0.55))
        c.scale(1, 0.55)
        c.arc(0, 0, 1.15 * d, math.radians(15), math.radians(165))
        c.restore()
        set_paint(c, colour)
        c.set_line_width(0.2 * d)
        c.stroke()
        # a bow on the band
        x, y = self.p(0.62, 1.12)
        for s in (-1, 1):
            polygon(c, [(x, y), (x + s * 0.3 * d, y + 0.16 * d), (x + s * 0.3 * d, y - 0.16 * d)])
            fill_stroke(c, colour, OUTLINE, self.lw)
        circle(c, x, y, 0.07 * d)
        fill_stroke(c, lighter(colour, 0.3), OUTLINE, self.lw)

    # eye openings of the make-over faces (the make-over items are drawn round these)
    HOLE_RX, HOLE_RY = 62 / 193.0, 46 / 193.0

    def face(self, c, eyes="none", smile=True):
        """eyes: 'none' (a separate sprite adds them), 'holes' (cut out for whites below),
        'painted' (whites drawn on the face, eye balls added above)."""
        self.ears(c)
        self.skin(c)
        self.cheeks(c)
        self.brows(c)
        self.nose(c)
        self.mouth(c, open_smile=smile)
        d = self.d
        if eyes == "holes":
            c.set_operator(cairo.OPERATOR_CLEAR)
            for x, y in self.eye_centres():
                ellipse(c, x, y, self.HOLE_RX * d, self.HOLE_RY * d)
                c.fill()
            c.set_operator(cairo.OPERATOR_OVER)
            for x, y in self.eye_centres():
                ellipse(c, x, y, self.HOLE_RX * d, self.HOLE_RY * d)
                set_paint(c, OUTLINE)
                c.set_line_width(self.lw * 0.8)
                c.stroke()
        elif eyes == "painted":
            for x, y in self.eye_centres():
                ellipse(c, x, y, self.HOLE_RX * d, self.HOLE_RY * d)
                fill_stroke(c, WHITE, OUTLINE, self.lw * 0.8)


FS = Head(378, 663, 176, 3.0)       # face spa: eye sprite at (378, 663)
HS = Head(377, 691, 176, 3.0)       # hair spa: eye sprite at (377, 691)
# make-up: eye whites at (280, 678) and (473, 677); her own mouth narrower than the smallest
# lipstick (the heart), so no lipstick leaves a piece of it showing
MU_FACE_X = 372                         # the face picture's centre in the character layer
MU_EYEBALLS = ((284, 681), (473, 681))  # the eye balls' homes in the same layer
DU_FACE_X = 377                         # dress-up: the face picture's centre in the character layer
DU_EYEBALLS = ((353, 898), (401, 899))  # its eye balls' homes, face (31, 66) and (79, 67), in that layer


def _in_face_drawing(face_x, x):
    """Where a layer x lands in the drawing of the face centred at face_x: the face is narrowed about
    its own centre and the layer widened about the window's, so a sibling or child at x shows
    LEVEL_STRETCH times further out."""
    return face_x + LEVEL_STRETCH * (x - face_x)


# the make-over faces' eyes are drawn round the eye balls' homes as they show on screen, so the balls
# sit centred in them
MU = Head(376.5, 677.5, 193, 3.0, mouth_w=0.075,
          eyes=[(_in_face_drawing(MU_FACE_X, x), y) for x, y in MU_EYEBALLS])
DU = Head(377, 898.5, 48, 1.4, eyes=[(_in_face_drawing(DU_FACE_X, x), y) for x, y in DU_EYEBALLS])
TITLE = Head(196, 600, 76, 3.0)     # the spa princess, smaller: same face, eyes, bob and headband
# back spa: lying on her tummy, her chin on her folded hands, the head tilted a little
BS = Head(385, 830, 84, 3.0, tilt=0.16)
FS_BANG = 0.72                      # where the face spa's fringe ends (the dirt stays below it)
