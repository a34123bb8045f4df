"""Every particle file of the game (particle-designer XML plists) and their textures.

Each system is a dict of the keys our engine's particle loader reads. Emission rate follows the
usual rule of the format: maxParticles / particleLifespan particles a second, for `duration`
seconds (-1 = for ever). So the number of particles a burst throws is about
duration * maxParticles / particleLifespan, and its last particle is gone by
duration + particleLifespan + particleLifespanVariance.

Textures are white (tinted by the particle colours), with straight alpha, named particle_*.png.
The module also draws tools/assets/contact/particles.png: each system simulated for a moment with
the same rules as the engine, so the look can be reviewed without running the game.
"""
import math
import os
import pathlib
import plistlib
import random

from style import Canvas, cairo, circle, ellipse, heart, label, radial, rounded_rect, star, write_png

HERE = pathlib.Path(__file__).resolve().parent
CONTACT = HERE / "contact" / "particles.png"

ONE, SRC_ALPHA, ONE_MINUS_SRC_ALPHA = 1, 770, 771

# ------------------------------------------------------------------------------------ textures


def tex_dot(c, w, h):
    """Soft round dot: full white in the middle fading out to the rim."""
    c.arc(w / 2, h / 2, w / 2, 0, 2 * math.pi)
    c.set_source(radial(w / 2, h / 2, w / 2, (0, (1, 1, 1, 1)), (0.45, (1, 1, 1, 0.85)), (1, (1, 1, 1, 0))))
    c.fill()


def tex_puff(c, w, h):
    """Cloudy powder puff: a few overlapping soft blobs."""
    for cx, cy, r, a in ((0.5, 0.5, 0.42, 0.55), (0.36, 0.42, 0.26, 0.45), (0.64, 0.40, 0.24, 0.45),
                         (0.42, 0.64, 0.25, 0.4), (0.62, 0.62, 0.24, 0.4)):
        circle(c, cx * w, cy * h, r * w)
        c.set_source(radial(cx * w, cy * h, r * w, (0, (1, 1, 1, a)), (1, (1, 1, 1, 0))))
        c.fill()


def _drop_path(c, w, h):
    cx = w / 2
    r = w * 0.42
    c.new_sub_path()
    c.move_to(cx, h * 0.04)
    c.curve_to(cx + r * 0.35, h * 0.30, cx + r, h * 0.46, cx + r, h - r - h * 0.04)
    c.arc(cx, h - r - h * 0.04, r, 0, math.pi)
    c.curve_to(cx - r, h * 0.46, cx - r * 0.35, h * 0.30, cx, h * 0.04)
    c.close_path()


def tex_drop(c, w, h):
    """A liquid drop, tip up (round end falls first): light grey rim, white body, a shine."""
    _drop_path(c, w, h)
    c.set_source(radial(w * 0.42, h * 0.62, w * 0.62, (0, (1, 1, 1, 1)), (0.7, (0.93, 0.93, 0.93, 1)),
                        (1, (0.78, 0.78, 0.78, 1))))
    c.fill()
    ellipse(c, w * 0.36, h * 0.60, w * 0.10, h * 0.13, -0.3)
    c.set_source_rgba(1, 1, 1, 1)
    c.fill()


def tex_bubble(c, w, h):
    """Soap bubble: thin bright rim, nearly clear inside, a shine at the top left."""
    r = w / 2 - 1
    circle(c, w / 2, h / 2, r)
    c.set_source(radial(w / 2, h / 2, r, (0, (1, 1, 1, 0.12)), (0.72, (1, 1, 1, 0.25)),
                        (0.9, (1, 1, 1, 0.85)), (1, (1, 1, 1, 0.5))))
    c.fill()
    ellipse(c, w * 0.35, h * 0.32, w * 0.12, h * 0.08, -0.7)
    c.set_source_rgba(1, 1, 1, 0.95)
    c.fill()


def tex_star(c, w, h):
    """Five-point star with a soft glow around it."""
    circle(c, w / 2, h / 2, w / 2)
    c.set_source(radial(w / 2, h / 2, w / 2, (0, (1, 1, 1, 0.55)), (1, (1, 1, 1, 0))))
    c.fill()
    star(c, w / 2, h * 0.53, w * 0.40, w * 0.17)
    c.set_source_rgba(1, 1, 1, 1)
    c.fill()


def tex_sparkle(c, w, h):
    """Four-point twinkle with a bright glowing centre."""
    circle(c, w / 2, h / 2, w * 0.32)
    c.set_source(radial(w / 2, h / 2, w * 0.32, (0, (1, 1, 1, 0.9)), (1, (1, 1, 1, 0))))
    c.fill()
    cx, cy, r = w / 2, h / 2, w / 2 - 0.5
    k = 0.10  # how far the curves pinch towards the centre
    pts = [(cx, cy - r), (cx + r, cy), (cx, cy + r), (cx - r, cy)]
    c.move_to(*pts[0])
    for i in range(4):
        p, q = pts[i], pts[(i + 1) % 4]
        c.curve_to(cx + (p[0] - cx) * k, cy + (p[1] - cy) * k, cx + (q[0] - cx) * k, cy + (q[1] - cy) * k,
                   q[0], q[1])
    c.close_path()
    c.set_source_rgba(1, 1, 1, 1)
    c.fill()


def tex_heart(c, w, h):
    """A plump heart with a shine."""
    heart(c, w / 2, h * 0.52, w * 0.36)
    c.set_source(radial(w * 0.42, h * 0.40, w * 0.55, (0, (1, 1, 1, 1)), (0.75, (0.95, 0.95, 0.95, 1)),
                        (1, (0.82, 0.82, 0.82, 1))))
    c.fill()
    ellipse(c, w * 0.33, h * 0.34, w * 0.08, h * 0.05, -0.6)
    c.set_source_rgba(1, 1, 1, 1)
    c.fill()


def tex_confetti(c, w, h):
    """A paper confetti strip, lit a little brighter on one side."""
    rounded_rect(c, 0.5, 0.5, w - 1, h - 1, min(w, h) * 0.3)
    g = cairo.LinearGradient(0, 0, w, 0)
    g.add_color_stop_rgba(0, 1, 1, 1, 1)
    g.add_color_stop_rgba(1, 0.8, 0.8, 0.8, 1)
    c.set_source(g)
    c.fill()


def tex_reward(c, w, h):
    """A reward twinkle: a glowing star with a little heart and specks of glitter beside it."""
    circle(c, w * 0.42, h * 0.42, w * 0.42)
    c.set_source(radial(w * 0.42, h * 0.42, w * 0.42, (0, (1, 1, 1, 0.6)), (1, (1, 1, 1, 0))))
    c.fill()
    star(c, w * 0.42, h * 0.44, w * 0.30, w * 0.13)
    c.set_source_rgba(1, 1, 1, 1)
    c.fill()
    heart(c, w * 0.78, h * 0.78, w * 0.12)
    c.set_source_rgba(1, 1, 1, 0.95)
    c.fill()
    for x, y, r in ((0.84, 0.22, 0.07), (0.16, 0.86, 0.06), (0.62, 0.10, 0.035), (0.10, 0.30, 0.035),
                    (0.50, 0.90, 0.03)):
        circle(c, x * w, y * h, r * w)
        c.set_source(radial(x * w, y * h, r * w, (0, (1, 1, 1, 1)), (1, (1, 1, 1, 0.2))))
        c.fill()


TEXTURES = {
    "particle_reward.png": (64, 64, tex_reward, "reward twinkle: star, heart and glitter; drawn at the particle size"),
    "particle_dot.png": (32, 32, tex_dot, "soft round dot; drawn at the particle size"),
    "particle_puff.png": (64, 64, tex_puff, "powder and mist puff; drawn at the particle size"),
    "particle_drop.png": (24, 32, tex_drop, "juice and water drop, tip up; drawn at the particle size"),
    "particle_bubble.png": (32, 32, tex_bubble, "foam bubble; drawn at the particle size"),
    "particle_star.png": (32, 32, tex_star, "glowing star; drawn at the particle size"),
    "particle_sparkle.png": (32, 32, tex_sparkle, "four-point twinkle; drawn at the particle size"),
    "particle_heart.png": (32, 32, tex_heart, "little heart; drawn at the particle size"),
    "particle_confetti.png": (12, 20, tex_confetti, "confetti strip; drawn at the particle size"),
}

# ------------------------------------------------------------------------------------- systems

DEFAULTS = dict(
    maxParticles=50, duration=0.2, emitterType=0,
    angle=90.0, angleVariance=0.0, speed=100.0, speedVariance=0.0,
    gravityx=0.0, gravityy=0.0, radialAcceleration=0.0, radialAccelVariance=0.0,
    tangentialAcceleration=0.0, tangentialAccelVariance=0.0,
    particleLifespan=1.0, particleLifespanVariance=0.0,
    startParticleSize=20.0, startParticleSizeVariance=0.0,
    finishParticleSize=10.0, finishParticleSizeVariance=0.0,
    rotationStart=0.0, rotationStartVariance=0.0, rotationEnd=0.0, rotationEndVariance=0.0,
    sourcePositionVariancex=0.0, sourcePositionVariancey=0.0,
    startColor=(1, 1, 1, 1), startColorVariance=(0, 0, 0, 0),
    finishColor=(1, 1, 1, 0), finishColorVariance=(0, 0, 0, 0),
    blendFuncSource=SRC_ALPHA, blendFuncDestination=ONE_MINUS_SRC_ALPHA,
    maxRadius=0.0, maxRadiusVariance=0.0, minRadius=0.0, rotatePerSecond=0.0,
    rotatePerSecondVariance=0.0, positionType=0, textureFileName="particle_dot.png",
)

ADD = dict(blendFuncSource=SRC_ALPHA, blendFuncDestination=ONE)  # glowing, for sparkles

# name -> (what it shows, settings)
SYSTEMS = {
    # the drops splash round the slice and are gone within about 35 below it, so no trail runs down her neck
    "my_orange.plist": ("orange juice drops squeezed from the slice (the game emits for 0.1 s)", dict(
        maxParticles=60, duration=0.1, angle=90.0, angleVariance=70.0, speed=120.0, speedVariance=40.0,
        gravityy=-320.0, particleLifespan=0.45, particleLifespanVariance=0.1,
        startParticleSize=22.0, startParticleSizeVariance=6.0, finishParticleSize=14.0,
        finishParticleSizeVariance=4.0, sourcePositionVariancex=10.0, sourcePositionVariancey=10.0,
        startColor=(1.0, 0.62, 0.16, 1.0), startColorVariance=(0.0, 0.12, 0.1, 0.0),
        finishColor=(1.0, 0.55, 0.1, 0.0), textureFileName="particle_drop.png")),
    "powder.plist": ("soft powder puffs from the cotton pad (the game emits for 0.1 s)", dict(
        maxParticles=80, duration=0.1, angle=90.0, angleVariance=180.0, speed=40.0, speedVariance=20.0,
        gravityy=10.0, particleLifespan=0.9, particleLifespanVariance=0.2,
        startParticleSize=30.0, startParticleSizeVariance=10.0, finishParticleSize=70.0,
        finishParticleSizeVariance=15.0, rotationStart=0.0, rotationStartVariance=180.0,
        rotationEnd=40.0, rotationEndVariance=60.0,
        sourcePositionVariancex=12.0, sourcePositionVariancey=12.0,
        startColor=(1.0, 0.93, 0.95, 0.75), startColorVariance=(0.0, 0.05, 0.05, 0.1),
        finishColor=(1.0, 0.95, 0.97, 0.0), textureFileName="particle_puff.png")),
    "my_blue.plist": ("blue foam bubbles from the sponge (the game emits for 0.1 s)", dict(
        maxParticles=100, duration=0.1, angle=90.0, angleVariance=180.0, speed=60.0, speedVariance=30.0,
        gravityy=30.0, particleLifespan=0.8, particleLifespanVariance=0.2,
        startParticleSize=22.0, startParticleSizeVariance=10.0, finishParticleSize=30.0,
        finishParticleSizeVariance=10.0, sourcePositionVariancex=14.0, sourcePositionVariancey=14.0,
        startColor=(0.5, 0.83, 1.0, 0.95), startColorVariance=(0.1, 0.08, 0.0, 0.05),
        finishColor=(0.72, 0.92, 1.0, 0.0), textureFileName="particle_bubble.png")),
    "newpip.plist": ("pimple pop: a quick little splash of pink and cream flecks", dict(
        maxParticles=60, duration=0.1, angle=90.0, angleVariance=180.0, speed=130.0, speedVariance=40.0,
        gravityy=-220.0, particleLifespan=0.35, particleLifespanVariance=0.1,
        startParticleSize=14.0, startParticleSizeVariance=5.0, finishParticleSize=5.0,
        finishParticleSizeVariance=2.0, sourcePositionVariancex=4.0, sourcePositionVariancey=4.0,
        startColor=(1.0, 0.78, 0.82, 1.0), startColorVariance=(0.0, 0.15, 0.15, 0.0),
        finishColor=(1.0, 0.92, 0.9, 0.0), textureFileName="particle_dot.png")),
    "shower_view1_particle.plist": ("shower water: a steady jet of drops to the left, landing about "
                                    "135 units left of the emitter (continuous)", dict(
        maxParticles=150, duration=-1.0, angle=185.0, angleVariance=12.0, speed=280.0, speedVariance=40.0,
        gravityy=-250.0, particleLifespan=0.5, particleLifespanVariance=0.1,
        startParticleSize=14.0, startParticleSizeVariance=5.0, finishParticleSize=10.0,
        finishParticleSizeVariance=3.0, rotationStart=85.0, rotationStartVariance=10.0,
        rotationEnd=40.0, rotationEndVariance=10.0,
        sourcePositionVariancex=6.0, sourcePositionVariancey=10.0,
        startColor=(0.62, 0.87, 1.0, 0.95), startColorVariance=(0.1, 0.05, 0.0, 0.05),
        finishColor=(0.8, 0.94, 1.0, 0.25), textureFileName="particle_drop.png")),
    "SprayParticle.plist": ("hair serum mist from the spray nozzle, up and to the right (continuous)", dict(
        maxParticles=120, duration=-1.0, angle=45.0, angleVariance=15.0, speed=160.0, speedVariance=50.0,
        gravityy=-40.0, particleLifespan=0.6, particleLifespanVariance=0.2,
        startParticleSize=10.0, startParticleSizeVariance=6.0, finishParticleSize=40.0,
        finishParticleSizeVariance=10.0, rotationStart=0.0, rotationStartVariance=180.0,
        sourcePositionVariancex=3.0, sourcePositionVariancey=3.0,
        startColor=(0.85, 0.95, 1.0, 0.6), startColorVariance=(0.1, 0.05, 0.0, 0.15),
        finishColor=(1.0, 1.0, 1.0, 0.0), textureFileName="particle_puff.png")),
    "Play_btn_particale.plist": ("golden star burst when a level starts", dict(
        ADD, maxParticles=150, duration=0.3, angle=90.0, angleVariance=180.0, speed=300.0,
        speedVariance=100.0, radialAcceleration=-200.0, particleLifespan=0.7, particleLifespanVariance=0.2,
        startParticleSize=40.0, startParticleSizeVariance=15.0, finishParticleSize=10.0,
        finishParticleSizeVariance=5.0, rotationStart=0.0, rotationStartVariance=180.0,
        rotationEnd=360.0, rotationEndVariance=90.0,
        sourcePositionVariancex=40.0, sourcePositionVariancey=40.0,
        startColor=(1.0, 0.9, 0.45, 1.0), startColorVariance=(0.0, 0.1, 0.4, 0.0),
        finishColor=(1.0, 1.0, 1.0, 0.0), textureFileName="particle_star.png")),
    # Drawn over the blend (not added): added light turns white on the pale skin and walls, while the
    # texture's own soft halo gives the glow.
    "PressView_Finish1Par.plist": ("reward pop: bright stars, hearts and glitter bursting out and fading", dict(
        maxParticles=400, duration=0.12, angle=90.0, angleVariance=180.0, speed=520.0, speedVariance=200.0,
        radialAcceleration=-480.0, gravityy=-160.0, particleLifespan=0.85, particleLifespanVariance=0.25,
        startParticleSize=46.0, startParticleSizeVariance=14.0, finishParticleSize=18.0,
        finishParticleSizeVariance=6.0, rotationStart=0.0, rotationStartVariance=180.0,
        rotationEnd=240.0, rotationEndVariance=120.0,
        sourcePositionVariancex=16.0, sourcePositionVariancey=16.0,
        startColor=(1.0, 0.6, 0.55, 1.0), startColorVariance=(0.0, 0.35, 0.4, 0.0),
        finishColor=(1.0, 0.75, 0.5, 0.0), finishColorVariance=(0.0, 0.25, 0.5, 0.0),
        textureFileName="particle_reward.png")),
    "hairparticle.plist": ("make-up sparkle: golden-white twinkles around the item", dict(
        ADD, maxParticles=120, duration=0.4, angle=90.0, angleVariance=180.0, speed=90.0,
        speedVariance=40.0, gravityy=-60.0, particleLifespan=0.9, particleLifespanVariance=0.3,
        startParticleSize=36.0, startParticleSizeVariance=14.0, finishParticleSize=8.0,
        finishParticleSizeVariance=4.0, rotationStart=0.0, rotationStartVariance=90.0,
        rotationEnd=180.0, rotationEndVariance=90.0,
        sourcePositionVariancex=80.0, sourcePositionVariancey=40.0,
        startColor=(1.0, 0.95, 0.7, 1.0), startColorVariance=(0.0, 0.05, 0.3, 0.0),
        finishColor=(1.0, 0.6, 0.9, 0.0), textureFileName="particle_sparkle.png")),
    "blushparticle.plist": ("pink hearts floating up from lips, cheeks, ears and wrist", dict(
        maxParticles=60, duration=0.3, angle=90.0, angleVariance=40.0, speed=80.0, speedVariance=30.0,
        gravityy=40.0, particleLifespan=1.0, particleLifespanVariance=0.3,
        startParticleSize=34.0, startParticleSizeVariance=8.0, finishParticleSize=18.0,
        finishParticleSizeVariance=4.0, rotationStart=0.0, rotationStartVariance=20.0,
        rotationEnd=0.0, rotationEndVariance=30.0,
        sourcePositionVariancex=30.0, sourcePositionVariancey=20.0,
        startColor=(1.0, 0.5, 0.72, 1.0), startColorVariance=(0.0, 0.15, 0.15, 0.0),
        finishColor=(1.0, 0.7, 0.85, 0.0), textureFileName="particle_heart.png")),
    "dressupshocks.plist": ("a widening, turning ring of gold stars (necklace, head ornament)", dict(
        ADD, maxParticles=100, duration=0.3, emitterType=1, angle=0.0, angleVariance=180.0,
        maxRadius=10.0, maxRadiusVariance=5.0, minRadius=120.0, rotatePerSecond=90.0,
        rotatePerSecondVariance=30.0, particleLifespan=0.8, particleLifespanVariance=0.2,
        startParticleSize=28.0, startParticleSizeVariance=10.0, finishParticleSize=6.0,
        finishParticleSizeVariance=3.0, rotationStart=0.0, rotationStartVariance=180.0,
        rotationEnd=180.0, rotationEndVariance=90.0,
        startColor=(1.0, 0.85, 0.35, 1.0), startColorVariance=(0.0, 0.1, 0.2, 0.0),
        finishColor=(1.0, 1.0, 1.0, 0.0), textureFileName="particle_star.png")),
    # Rising from the emitter: the shoes' burst is emitted 70 under her soles and rises over her shoes.
    "Dressup_Particle.plist": ("lilac and pink stars twinkling up over the clothes", dict(
        ADD, maxParticles=150, duration=0.5, angle=90.0, angleVariance=35.0, speed=95.0,
        speedVariance=30.0, gravityy=-70.0, particleLifespan=1.2, particleLifespanVariance=0.3,
        startParticleSize=34.0, startParticleSizeVariance=12.0, finishParticleSize=10.0,
        finishParticleSizeVariance=4.0, rotationStart=0.0, rotationStartVariance=180.0,
        rotationEnd=180.0, rotationEndVariance=180.0,
        sourcePositionVariancex=110.0, sourcePositionVariancey=45.0,
        startColor=(0.9, 0.7, 1.0, 1.0), startColorVariance=(0.1, 0.3, 0.0, 0.0),
        finishColor=(1.0, 1.0, 1.0, 0.0), textureFileName="particle_star.png")),
    "dressuphairparticle.plist": ("golden twinkles bursting up from the hair and falling", dict(
        ADD, maxParticles=120, duration=0.4, angle=90.0, angleVariance=70.0, speed=150.0,
        speedVariance=50.0, gravityy=-250.0, particleLifespan=1.0, particleLifespanVariance=0.3,
        startParticleSize=30.0, startParticleSizeVariance=10.0, finishParticleSize=8.0,
        finishParticleSizeVariance=4.0, rotationStart=0.0, rotationStartVariance=90.0,
        rotationEnd=180.0, rotationEndVariance=90.0,
        sourcePositionVariancex=90.0, sourcePositionVariancey=20.0,
        startColor=(1.0, 0.9, 0.5, 1.0), startColorVariance=(0.0, 0.1, 0.4, 0.0),
        finishColor=(1.0, 0.7, 0.9, 0.0), textureFileName="particle_sparkle.png")),
}

COLOUR_KEYS = ("Red", "Green", "Blue", "Alpha")
INT_KEYS = {"maxParticles", "emitterType", "blendFuncSource", "blendFuncDestination", "positionType"}


def settings(name):
    s = dict(DEFAULTS)
    s.update(SYSTEMS[name][1])
    return s


def to_plist(s):
    """Flatten colours into the format's per-channel keys; ints and reals typed as the format wants."""
    d = {}
    for k, v in s.items():
        if k in ("startColor", "startColorVariance", "finishColor", "finishColorVariance"):
            for ch, x in zip(COLOUR_KEYS, v):
                d[k + ch] = float(x)
        elif k in INT_KEYS:
            d[k] = int(v)
        elif isinstance(v, str):
            d[k] = v
        else:
            d[k] = float(v)
    return plistlib.dumps(d, fmt=plistlib.FMT_XML, sort_keys=True)


def last_particle_gone(s):
    return s["duration"] + s["particleLifespan"] + s["particleLifespanVariance"]


def burst_count(s):
    rate = s["maxParticles"] / s["particleLifespan"]
    return min(s["maxParticles"], s["duration"] * rate) if s["duration"] >= 0 else None


# ---------------------------------------------------------------------------------- simulation

def simulate(s, seconds, dt=1.0 / 60.0, seed=7):
    """The emitter model of the format (gravity and radius modes), emitter fixed at (0, 0).
    Returns the live particles as dicts with x, y (y up), size, rotation, colour."""
    rnd = random.Random(seed)
    r1 = lambda: rnd.uniform(-1.0, 1.0)
    rate = s["maxParticles"] / s["particleLifespan"]
    parts, acc, t = [], 0.0, 0.0
    while t < seconds - 1e-9:
        if s["duration"] < 0 or t < s["duration"]:
            acc += dt
            while len(parts) < s["maxParticles"] and acc > 1.0 / rate:
                acc -= 1.0 / rate
                life = s["particleLifespan"] + s["particleLifespanVariance"] * r1()
                if life <= 0:
                    continue
                col0 = [min(1.0, max(0.0, a + b * r1())) for a, b in zip(s["startColor"], s["startColorVariance"])]
                col1 = [min(1.0, max(0.0, a + b * r1())) for a, b in zip(s["finishColor"], s["finishColorVariance"])]
                size0 = max(0.0, s["startParticleSize"] + s["startParticleSizeVariance"] * r1())
                size1 = max(0.0, s["finishParticleSize"] + s["finishParticleSizeVariance"] * r1())
                rot0 = s["rotationStart"] + s["rotationStartVariance"] * r1()
                rot1 = s["rotationEnd"] + s["rotationEndVariance"] * r1()
                p = dict(life=life, left=life, col=col0, dcol=[(b - a) / life for a, b in zip(col0, col1)],
                         size=size0, dsize=(size1 - size0) / life, rot=rot0, drot=(rot1 - rot0) / life,
                         x=s["sourcePositionVariancex"] * r1(), y=s["sourcePositionVariancey"] * r1())
                a = math.radians(s["angle"] + s["angleVariance"] * r1())
                if s["emitterType"] == 0:
                    sp = s["speed"] + s["speedVariance"] * r1()
                    p.update(vx=math.cos(a) * sp, vy=math.sin(a) * sp,
                             ra=s["radialAcceleration"] + s["radialAccelVariance"] * r1(),
                             ta=s["tangentialAcceleration"] + s["tangentialAccelVariance"] * r1())
                else:
                    rad0 = s["maxRadius"] + s["maxRadiusVariance"] * r1()
                    p.update(ang=a, rad=rad0, drad=(s["minRadius"] - rad0) / life,
                             dps=math.radians(s["rotatePerSecond"] + s["rotatePerSecondVariance"] * r1()))
                parts.append(p)
        alive = []
        for p in parts:
            p["left"] -= dt
            if p["left"] <= 0:
                continue
            if s["emitterType"] == 0:
                d = math.hypot(p["x"], p["y"])
                nx, ny = (p["x"] / d, p["y"] / d) if d > 1e-6 else (0.0, 0.0)
                ax = nx * p["ra"] - ny * p["ta"] + s["gravityx"]
                ay = ny * p["ra"] + nx * p["ta"] + s["gravityy"]
                p["vx"] += ax * dt
                p["vy"] += ay * dt
                p["x"] += p["vx"] * dt
                p["y"] += p["vy"] * dt
            else:
                p["ang"] += p["dps"] * dt
                p["rad"] += p["drad"] * dt
                p["x"] = -math.cos(p["ang"]) * p["rad"]
                p["y"] = -math.sin(p["ang"]) * p["rad"]
            p["col"] = [c + dc * dt for c, dc in zip(p["col"], p["dcol"])]
            p["size"] = max(0.0, p["size"] + p["dsize"] * dt)
            p["rot"] += p["drot"] * dt
            alive.append(p)
        parts = alive
        t += dt
    return parts


# continuous jets shown with the tool that carries them: (picture, anchor, emitter offset from
# the finger, system, wash spot offset or None), offsets as the scenes place them
IN_HAND = [
    ("HairSpa_Shower.png", (0.2, 0.8), (-15, 130), "shower_view1_particle.plist", (-150, 130)),
    ("HairSpa_Spray-Bottle.png", (0.4, 0.4), (75, 135), "SprayParticle.plist", None),
]


def tool_picture(out_dir, pic):
    """The tool's picture from out_dir; on a fresh run the spa module may not have made it yet,
    so then it is drawn into a scratch folder (the sheet comes out the same either way)."""
    path = os.path.join(out_dir, pic)
    if os.path.exists(path):
        return cairo.ImageSurface.create_from_png(path)
    import tempfile
    try:
        import gen_spa
        with tempfile.TemporaryDirectory() as scratch:
            gen_spa.generate(scratch)
            return cairo.ImageSurface.create_from_png(os.path.join(scratch, pic))
    except Exception as e:  # the preview just goes without the picture
        print(f"[gen_particles] no {pic} for the contact sheet: {e}")
        return None


def draw_particles(c, s, parts, ex, ey, scale, texs, out_dir, dim=1.0):
    """Each particle as its texture's shape in its colour (a preview: the texture's shading is
    left out), added for glowing systems, over for the others."""
    fname = s["textureFileName"]
    if fname not in texs:
        texs[fname] = cairo.ImageSurface.create_from_png(os.path.join(out_dir, fname))
    tex = texs[fname]
    tw, th = tex.get_width(), tex.get_height()
    for p in parts:
        r, g, b, a = [min(1.0, max(0.0, v)) for v in p["col"]]
        if a <= 0.01 or p["size"] <= 0.5:
            continue
        c.save()
        c.translate(ex + p["x"] * scale, ey - p["y"] * scale)
        c.rotate(math.radians(p["rot"]))
        k = p["size"] * scale / max(tw, th)
        c.scale(k, k)
        c.set_operator(cairo.OPERATOR_ADD if s["blendFuncDestination"] == ONE else cairo.OPERATOR_OVER)
        c.set_source_rgba(r * dim, g * dim, b, a)
        c.mask_surface(tex, -tw / 2, -th / 2)
        c.restore()


def contact_sheet(out_dir, path=CONTACT):
    """A tile per system, drawn at half size: each burst at its fullest (at most 0.5 s after the
    start), each continuous jet after 0.9 s."""
    names = sorted(SYSTEMS, key=str.lower)
    cols, tile, scale = 4, 300, 0.5
    rows_n = (len(names) + len(IN_HAND) + cols - 1) // cols
    cv = Canvas(cols * tile, rows_n * tile)
    c = cv.ctx
    c.set_source_rgb(0.23, 0.17, 0.27)
    c.paint()
    texs = {}
    for i, name in enumerate(names):
        s = settings(name)
        tx, ty = (i % cols) * tile, (i // cols) * tile
        c.save()
        rounded_rect(c, tx + 4, ty + 4, tile - 8, tile - 8, 14)
        c.set_source_rgb(0.30, 0.24, 0.36) if (i + i // cols) % 2 else c.set_source_rgb(0.27, 0.21, 0.32)
        c.fill_preserve()
        c.clip()
        # continuous jets start near the side they spray away from
        ox = {"shower_view1_particle.plist": 0.78, "SprayParticle.plist": 0.3}.get(name, 0.5)
        oy = {"SprayParticle.plist": 0.7, "PressView_Finish1Par.plist": 0.62,
              "dressuphairparticle.plist": 0.45, "Dressup_Particle.plist": 0.35}.get(name, 0.5)
        ex, ey = tx + tile * ox, ty + tile * oy
        # bursts are shown while they are at their fullest, continuous jets once they are steady
        when = 0.9 if s["duration"] < 0 else min(0.5, s["duration"] + 0.3 * s["particleLifespan"])
        draw_particles(c, s, simulate(s, when), ex, ey, scale, texs, out_dir)
        # emitter mark and caption
        c.set_source_rgba(1, 1, 1, 0.5)
        c.set_line_width(1)
        c.move_to(ex - 6, ey)
        c.line_to(ex + 6, ey)
        c.move_to(ex, ey - 6)
        c.line_to(ex, ey + 6)
        c.stroke()
        c.restore()
        label(c, name, tx + tile / 2, ty + tile - 30, 13, width=1.5)
        info = f"t = {when:.1f} s, last gone {last_particle_gone(s):.1f} s" if s["duration"] >= 0 else \
            f"continuous, t = {when:.1f} s"
        label(c, info, tx + tile / 2, ty + tile - 12, 11, width=1.2, bold=False)
    for j, (pic, anchor, emit, name, target) in enumerate(IN_HAND):
        i = len(names) + j
        tx, ty = (i % cols) * tile, (i // cols) * tile
        c.save()
        rounded_rect(c, tx + 4, ty + 4, tile - 8, tile - 8, 14)
        c.set_source_rgb(0.93, 0.90, 0.95)
        c.fill_preserve()
        c.clip()
        fx, fy = tx + tile * 0.62, ty + tile * 0.5
        scale = 0.4  # smaller, so that the whole tool fits above the caption
        img = tool_picture(out_dir, pic)
        if img is not None:
            w, h = img.get_width(), img.get_height()
            c.save()
            c.translate(fx - anchor[0] * w * scale, fy - (1 - anchor[1]) * h * scale)
            c.scale(scale, scale)
            c.set_source_surface(img, 0, 0)
            c.paint()
            c.restore()
        if target:
            c.set_source_rgba(0.1, 0.6, 0.3, 0.9)
            c.set_line_width(1.5)
            c.rectangle(fx + (target[0] - 36) * scale, fy - (target[1] + 36) * scale, 72 * scale, 72 * scale)
            c.stroke()
        s = settings(name)
        draw_particles(c, s, simulate(s, 0.9), fx + emit[0] * scale, fy - emit[1] * scale, scale, texs,
                       out_dir, dim=0.7)
        c.set_source_rgb(0.9, 0.2, 0.3)
        circle(c, fx, fy, 3)
        c.fill()
        c.restore()
        label(c, f"{name} in hand", tx + tile / 2, ty + tile - 30, 13, width=1.5)
        label(c, "red: finger" + (", green: wash spot" if target else ""), tx + tile / 2, ty + tile - 12, 11,
              width=1.2, bold=False)
    path.parent.mkdir(parents=True, exist_ok=True)
    write_png(cv.surface, str(path))


def generate(out_dir):
    rows = []
    os.makedirs(out_dir, exist_ok=True)
    for name, (w, h, draw, why) in sorted(TEXTURES.items()):
        cv = Canvas(w, h)
        draw(cv.ctx, w, h)
        rows.append(cv.save(out_dir, name, why))
    for name in sorted(SYSTEMS):
        s = settings(name)
        assert s["textureFileName"] in TEXTURES, name
        with open(os.path.join(out_dir, name), "wb") as f:
            f.write(to_plist(s))
        n = burst_count(s)
        shape = "continuous" if n is None else \
            f"burst of about {n:.0f} over {s['duration']:g} s, gone by {last_particle_gone(s):.1f} s"
        rows.append((name, None, None, f"{SYSTEMS[name][0]}; {shape}"))
    contact_sheet(out_dir)
    return rows
