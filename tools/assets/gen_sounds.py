"""Every sound of the game: voice lines, tool noises, chimes, the title jingle and the music loop.

Voice lines are spoken by Festival (CMU SLT HTS voice), made younger and brighter with sox
(speed-up plus a pitch lift), trimmed, normalised and encoded with lame. Everything else is
synthesised here in plain Python (no numpy) from sines, noise and a few biquad filters.

Loudness is measured as gated, K-weighted loudness (the broadcast LUFS recipe, written out below)
so that every voice line sits at one level, effects a little under it and the music under those.

Tool noises are re-triggered by the spa levels every 0.3 to 0.7 s while a tool moves (the scenes
throttle them; none is played looping), so each noise is a little longer than its period with soft
ends: repeats overlap into one steady sound. "paint brush purple.mp3" is cut after 0.1 s and started
again on the next move, so it is loud from its first milliseconds.

"MAIN SCREEN.mp3" loops: 48 bars at 120 bpm (96 s: the tune, a calmer middle, the tune again with
a counter-line), its last bar leading back into its first. What rings past the end is wrapped round
to the start, so the loop plays on without a gap; the encoder's gapless tag lets the decoder drop
its padding.

Tools: festival, festvox-us-slt-hts, sox, lame (Debian packages). Output is deterministic.
"""
import math
import os
import pathlib
import random
import shutil
import struct
import subprocess
import tempfile
import wave
import zlib
from concurrent.futures import ProcessPoolExecutor

HERE = pathlib.Path(__file__).resolve().parent
VOICE_SCM = HERE / "sound_src" / "young_voice.scm"

SR = 22050          # voices and effects
MUSIC_SR = 44100    # the music loop
TWO_PI = 2.0 * math.pi

# Loudness targets (LUFS, gated K-weighted loudness) and encoder bit rates (kbit/s, mono).
VOICE_LUFS, EFFECT_LUFS, SOFT_LUFS, MUSIC_LUFS = -16.0, -20.0, -24.0, -25.0
VOICE_KBPS, EFFECT_KBPS, MUSIC_KBPS = 48, 56, 80
PEAK = 0.89         # -1 dBFS ceiling before encoding

# ------------------------------------------------------------------------------------------ voices
# file name -> the words spoken (the file names' own misspellings are fixed in speech only)
VOICES = {
    "So nice.mp3": "So nice!",
    "So perfect.mp3": "So perfect!",
    "apply some blush.mp3": "Apply some blush.",
    "apply some face mask.mp3": "Apply some face mask.",
    "aw i need to do a spa today.mp3": "Aw, I need to do a spa today!",
    "beautiful.mp3": "Beautiful!",
    "can i have a nice foot wear.mp3": "Can I have a nice footwear?",
    "can i have some eye shadows.mp3": "Can I have some eye shadows?",
    "choose a brasclete for me.mp3": "Choose a bracelet for me.",
    "choose a good neckless for me.mp3": "Choose a good necklace for me.",
    "choose a neckless for me.mp3": "Choose a necklace for me.",
    "choose a smart ear rings for me.mp3": "Choose a smart earrings for me.",
    "choose a smart lips stick shade for me.mp3": "Choose a smart lipstick shade for me.",
    "gel for the eye brows.mp3": "Gel for the eyebrows.",
    "good one.mp3": "Good one!",
    "have to wait for a while.mp3": "Have to wait for a while.",
    "hey i need to dress up for the party.mp3": "Hey, I need to dress up for the party!",
    "hey i'm ready now.mp3": "Hey, I'm ready now!",
    "i just loved it.mp3": "I just loved it!",
    "i need some back spa.mp3": "I need some back spa.",
    "i need some curly hair let me play some curl.mp3": "I need some curly hair. Let me play some curl.",
    "i need some facial treatment.mp3": "I need some facial treatment.",
    "i need some good hair style.mp3": "I need some good hair style.",
    "i need some muscara.mp3": "I need some mascara.",
    "i need to change my color lences.mp3": "I need to change my color lenses.",
    "i need to do the shampoo.mp3": "I need to do the shampoo.",
    "i need to have some cap.mp3": "I need to have some cap.",
    "i need to shape up my eye brows.mp3": "I need to shape up my eyebrows.",
    "i need to wear some stockings.mp3": "I need to wear some stockings.",
    "i wish to have some eye liner.mp3": "I wish to have some eyeliner.",
    "i'm sure it's gonna help me.mp3": "I'm sure it's gonna help me.",
    "its so good.mp3": "It's so good!",
    "leave some stones on the back.mp3": "Leave some stones on the back.",
    "let me apply some hair syrum.mp3": "Let me apply some hair serum.",
    "let me apply some masaj cream.mp3": "Let me apply some massage cream.",
    "let me apply some mask.mp3": "Let me apply some mask.",
    "let me clean with the ear bud.mp3": "Let me clean with the ear bud.",
    "let me have a great hair style.mp3": "Let me have a great hair style.",
    "let me remove them.mp3": "Let me remove them.",
    "let me rub some orange slices.mp3": "Let me rub some orange slices.",
    "let me wash it with shower.mp3": "Let me wash it with shower.",
    "let me wash it.mp3": "Let me wash it.",
    "let me wash my hair.mp3": "Let me wash my hair.",
    "need some hair gel.mp3": "Need some hair gel.",
    "nice.mp3": "Nice!",
    "pick a smart dress for me.mp3": "Pick a smart dress for me.",
    "select a cool hair style for me.mp3": "Select a cool hair style for me.",
    "that's natural and good.mp3": "That's natural and good.",
    "thats very good.mp3": "That's very good!",
    "time to apply some face mask.mp3": "Time to apply some face mask.",
    "wow its amazing.mp3": "Wow, it's amazing!",
    "wow quite better.mp3": "Wow, quite better!",
    "wow.mp3": "Wow!",
}

# sox chain that turns the synthetic voice into a young, friendly one: speed-up lifts pitch and
# formants together (a smaller voice), the pitch step lifts the melody a little more.
VOICE_SOX = ["highpass", "90", "speed", "1.15", "pitch", "350", "rate", "-v", str(SR)]


def tool_path(name):
    p = shutil.which(name)
    if not p:
        raise SystemExit(f"gen_sounds: '{name}' is missing; apt-get install festival "
                         "festvox-us-slt-hts sox lame")
    return p


def speak(text, tmp):
    """Festival + sox: the spoken line as float samples at SR."""
    txt = os.path.join(tmp, "line.txt")
    raw = os.path.join(tmp, "raw.wav")
    young = os.path.join(tmp, "young.wav")
    with open(txt, "w") as f:
        f.write(text + "\n")
    subprocess.run([tool_path("text2wave"), "-eval", str(VOICE_SCM), txt, "-o", raw],
                   check=True, capture_output=True)
    subprocess.run([tool_path("sox"), "-D", raw, "-b", "16", young] + VOICE_SOX,
                   check=True, capture_output=True)
    x, sr = read_wav(young)
    assert sr == SR
    return trim(x, SR)


def trim(x, sr, floor_db=-45.0, lead=0.03, tail=0.10):
    """Cut the silence around a spoken line, keeping a short lead-in and tail."""
    peak = max((abs(v) for v in x), default=0.0) or 1.0
    thr = peak * 10 ** (floor_db / 20.0)
    win = int(0.01 * sr)
    loud = [i for i in range(0, len(x), win) if max(abs(v) for v in x[i:i + win]) > thr]
    if not loud:
        return x
    a = max(0, loud[0] - int(lead * sr))
    b = min(len(x), loud[-1] + win + int(tail * sr))
    y = x[a:b]
    fade(y, int(0.005 * sr), int(0.04 * sr))
    return y


# ------------------------------------------------------------------------------------- wav / mp3

def read_wav(path):
    with wave.open(path, "rb") as w:
        n, sr, ch = w.getnframes(), w.getframerate(), w.getnchannels()
        data = struct.unpack("<%dh" % (n * ch), w.readframes(n))
    return [v / 32768.0 for v in data[::ch]], sr


def write_wav(path, x, sr):
    pcm = bytearray()
    for v in x:
        s = int(round(v * 32767.0))
        pcm += struct.pack("<h", 32767 if s > 32767 else (-32768 if s < -32768 else s))
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(sr)
        w.writeframes(bytes(pcm))


def encode(x, sr, kbps, out_path, tmp):
    wav = os.path.join(tmp, "enc.wav")
    write_wav(wav, x, sr)
    subprocess.run([tool_path("lame"), "--quiet", "--noreplaygain", "-q", "2", "-m", "m",
                    "-b", str(kbps), wav, out_path], check=True, capture_output=True)


# ------------------------------------------------------------------------------------ loudness

def biquad_coeffs(kind, f, q, sr, gain_db=0.0):
    """RBJ cookbook biquad, normalised (b0, b1, b2, a1, a2)."""
    f = min(f, sr * 0.49)
    w = TWO_PI * f / sr
    cw, sw = math.cos(w), math.sin(w)
    al = sw / (2.0 * q)
    A = 10 ** (gain_db / 40.0)
    if kind == "lp":
        b = ((1 - cw) / 2, 1 - cw, (1 - cw) / 2)
        a = (1 + al, -2 * cw, 1 - al)
    elif kind == "hp":
        b = ((1 + cw) / 2, -(1 + cw), (1 + cw) / 2)
        a = (1 + al, -2 * cw, 1 - al)
    elif kind == "bp":  # constant 0 dB peak gain
        b = (al, 0.0, -al)
        a = (1 + al, -2 * cw, 1 - al)
    elif kind == "highshelf":
        sa = 2 * math.sqrt(A) * al
        b = (A * ((A + 1) + (A - 1) * cw + sa), -2 * A * ((A - 1) + (A + 1) * cw),
             A * ((A + 1) + (A - 1) * cw - sa))
        a = ((A + 1) - (A - 1) * cw + sa, 2 * ((A - 1) - (A + 1) * cw), (A + 1) - (A - 1) * cw - sa)
    else:
        raise ValueError(kind)
    return b[0] / a[0], b[1] / a[0], b[2] / a[0], a[1] / a[0], a[2] / a[0]


def biquad(x, kind, f, q=0.707, sr=SR, gain_db=0.0):
    b0, b1, b2, a1, a2 = biquad_coeffs(kind, f, q, sr, gain_db)
    y = [0.0] * len(x)
    x1 = x2 = y1 = y2 = 0.0
    for i, v in enumerate(x):
        o = b0 * v + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2
        x2, x1, y2, y1 = x1, v, y1, o
        y[i] = o
    return y


def biquad_sweep(x, kind, freq_at, q=0.707, sr=SR, block=32):
    """A biquad whose frequency follows freq_at(t) (seconds), updated every block samples."""
    y = [0.0] * len(x)
    x1 = x2 = y1 = y2 = 0.0
    for s in range(0, len(x), block):
        b0, b1, b2, a1, a2 = biquad_coeffs(kind, freq_at(s / sr), q, sr)
        for i in range(s, min(s + block, len(x))):
            v = x[i]
            o = b0 * v + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2
            x2, x1, y2, y1 = x1, v, y1, o
            y[i] = o
    return y


def loudness(x, sr):
    """Gated K-weighted loudness in LUFS (400 ms blocks, 75 % overlap, -70 / -10 dB gates)."""
    y = biquad(x, "highshelf", 1681.974450955533, 0.7071752369554196, sr, 3.999843853973347)
    y = biquad(y, "hp", 38.13547087602444, 0.5003270373238773, sr)
    cum = [0.0]
    for v in y:
        cum.append(cum[-1] + v * v)
    block, hop = int(0.4 * sr), int(0.1 * sr)
    if len(y) <= block:
        zs = [cum[-1] / max(1, len(y))]
    else:
        zs = [(cum[i + block] - cum[i]) / block for i in range(0, len(y) - block + 1, hop)]
    lufs = lambda z: -0.691 + 10 * math.log10(max(z, 1e-12))
    zs = [z for z in zs if lufs(z) > -70.0]
    if not zs:
        return -70.0
    rel = lufs(sum(zs) / len(zs)) - 10.0
    zs = [z for z in zs if lufs(z) > rel] or zs
    return lufs(sum(zs) / len(zs))


def limit(x, sr, ceiling=PEAK):
    """Look-ahead peak limiter: gain dips smoothly (2 ms in, 60 ms out) under any peak."""
    L = max(1, int(0.002 * sr))
    req = [min(1.0, ceiling / abs(v)) if v else 1.0 for v in x]
    if min(req) >= 1.0:
        return x
    n = len(x)
    # running minimum over [i - L, i + L]
    from collections import deque
    g = [1.0] * n
    dq = deque()
    for j in range(n + L):
        if j < n:
            while dq and req[dq[-1]] >= req[j]:
                dq.pop()
            dq.append(j)
        i = j - L
        if i >= 0:
            while dq[0] < i - L:
                dq.popleft()
            g[i] = req[dq[0]]
    # smooth: moving average of width L (reaches the minimum at the peak), then slow release
    cum = [0.0]
    for v in g:
        cum.append(cum[-1] + v)
    rel = 1.0 - math.exp(-1.0 / (0.06 * sr))
    out = [0.0] * n
    cur = 1.0
    for i in range(n):
        a, b = max(0, i - L // 2), min(n, i + L // 2 + 1)
        target = min(g[i], (cum[b] - cum[a]) / (b - a))
        cur = target if target < cur else cur + (target - cur) * rel
        out[i] = x[i] * cur
    return out


def normalise(x, sr, target_lufs):
    """Bring x to the target loudness; a second pass makes up what the limiter took."""
    for _ in range(2):
        g = 10 ** ((target_lufs - loudness(x, sr)) / 20.0)
        x = limit([v * g for v in x], sr)
    return x


# ------------------------------------------------------------------------------ synthesis kit

def buf(sec, sr=SR):
    return [0.0] * int(round(sec * sr))


def fade(x, n_in, n_out):
    """Raised-cosine fade in and out, in place."""
    n = len(x)
    for i in range(min(n_in, n)):
        x[i] *= 0.5 - 0.5 * math.cos(math.pi * i / n_in)
    for i in range(min(n_out, n)):
        x[n - 1 - i] *= 0.5 - 0.5 * math.cos(math.pi * i / n_out)
    return x


def add(dst, src, at=0.0, gain=1.0, sr=SR):
    o = int(round(at * sr))
    for i, v in enumerate(src):
        j = o + i
        if 0 <= j < len(dst):
            dst[j] += v * gain
    return dst


def noise(n, rnd):
    return [rnd.uniform(-1.0, 1.0) for _ in range(n)]


def smooth_noise(n, rate, rnd, sr=SR):
    """Slow random wobble in -1..1 (random points every 1/rate s, cosine-interpolated)."""
    step = max(1, int(sr / rate))
    pts = [rnd.uniform(-1, 1) for _ in range(n // step + 3)]
    out = [0.0] * n
    for i in range(n):
        k, f = divmod(i, step)
        t = 0.5 - 0.5 * math.cos(math.pi * f / step)
        out[i] = pts[k] * (1 - t) + pts[k + 1] * t
    return out


def ring(f, tau, amp=1.0, sr=SR, phase=0.0, dur=None, attack=0.001):
    """A damped sine (a struck mode): amp * e^(-t/tau) * sin(2 pi f t)."""
    n = int(sr * (dur if dur is not None else min(6 * tau, 4.0)))
    if f >= sr * 0.45 or n <= 0:
        return [0.0] * max(n, 0)
    w = TWO_PI * f / sr
    r = math.exp(-1.0 / (tau * sr))
    c = 2 * r * math.cos(w)
    out = [0.0] * n
    y2 = amp * math.sin(phase)
    y1 = amp * r * math.sin(phase + w)
    out[0] = y2
    if n > 1:
        out[1] = y1
    for i in range(2, n):
        y = c * y1 - r * r * y2
        out[i] = y
        y2, y1 = y1, y
    na = max(1, int(attack * sr))
    for i in range(min(na, n)):
        out[i] *= i / na
    return out


def chirp(f0, f1, dur, tau, amp=1.0, sr=SR, curve="exp", attack=0.001):
    """A sine whose pitch glides from f0 to f1 over dur, decaying with time constant tau."""
    n = int(dur * sr)
    out = [0.0] * n
    ph = 0.0
    na = max(1, int(attack * sr))
    for i in range(n):
        t = i / n
        f = f0 * (f1 / f0) ** t if curve == "exp" else f0 + (f1 - f0) * t
        ph += TWO_PI * f / sr
        e = math.exp(-i / (tau * sr)) * (min(1.0, i / na))
        out[i] = amp * e * math.sin(ph)
    fade(out, 0, min(n, int(0.004 * sr)))
    return out


def env_shape(n, points, sr=SR):
    """Piecewise-linear envelope through (time s, level) points."""
    out = [0.0] * n
    pts = sorted(points)
    k = 0
    for i in range(n):
        t = i / sr
        while k + 1 < len(pts) - 1 and t > pts[k + 1][0]:
            k += 1
        (t0, a0), (t1, a1) = pts[k], pts[min(k + 1, len(pts) - 1)]
        out[i] = a0 if t1 <= t0 else a0 + (a1 - a0) * max(0.0, min(1.0, (t - t0) / (t1 - t0)))
    return out


def mul(x, e):
    return [a * b for a, b in zip(x, e)]


def midi(m):
    return 440.0 * 2 ** ((m - 69) / 12.0)


def bell(f, amp=1.0, tau=0.35, sr=SR):
    """A small glassy bell: inharmonic partials, the high ones fading first."""
    out = ring(f, tau, amp, sr, dur=tau * 5)
    for ratio, a, tk in ((2.0, 0.28, 0.6), (2.76, 0.22, 0.45), (5.40, 0.10, 0.25), (8.93, 0.05, 0.15)):
        add(out, ring(f * ratio, tau * tk, amp * a, sr, dur=tau * 5), 0, 1.0, sr)
    return out


# ------------------------------------------------------------------------------------ effects

def fx_button(rnd):
    """Soft click: a round little pop with a hint of a tick."""
    x = buf(0.12)
    add(x, chirp(950, 560, 0.07, 0.014, 1.0))
    add(x, biquad(mul(noise(90, rnd), env_shape(90, [(0, 1), (0.004, 0)])), "hp", 3000), 0, 0.25)
    return fade(x, 0, 200)


def fx_tap(rnd):
    """Light wooden tap."""
    x = buf(0.16)
    add(x, ring(1180, 0.020, 1.0))
    add(x, ring(2950, 0.008, 0.35, phase=0.5))
    add(x, ring(620, 0.030, 0.30))
    add(x, biquad(mul(noise(80, rnd), env_shape(80, [(0, 1), (0.0036, 0)])), "bp", 4000, 0.8), 0, 0.3)
    return fade(x, 0, 300)


def fx_pop(rnd):
    """Pimple pop: quick upward cork-pop plus a tiny wet squelch."""
    x = buf(0.30)
    add(x, chirp(380, 1250, 0.05, 0.022, 1.0, curve="exp"))
    add(x, biquad(mul(noise(160, rnd), env_shape(160, [(0, 1), (0.007, 0)])), "lp", 3000), 0, 0.5)
    sq = biquad(mul(noise(1500, rnd), env_shape(1500, [(0, 0), (0.01, 1), (0.068, 0)])), "bp", 700, 3)
    add(x, sq, 0.035, 0.45)
    add(x, chirp(900, 1500, 0.06, 0.02, 0.25), 0.06)
    return fade(x, 0, 800)


def fx_bud(rnd):
    """Ear bud dabbing a dot away: a soft swipe and a cheerful blip."""
    x = buf(0.32)
    n = int(0.14 * SR)
    sw = biquad_sweep(noise(n, rnd), "bp", lambda t: 1800 + 9000 * t, 1.4)
    add(x, mul(sw, [math.sin(math.pi * i / n) ** 2 for i in range(n)]), 0, 0.5)
    add(x, chirp(700, 1500, 0.12, 0.05, 0.8), 0.07)
    return fade(x, 0, 1000)


def snip(rnd):
    s = buf(0.18)
    n = int(0.05 * SR)
    slide = biquad(mul(noise(n, rnd), [(i / n) ** 2 for i in range(n)]), "bp", 5200, 2.0)
    add(s, slide, 0, 0.35)
    t = 0.05
    add(s, biquad(mul(noise(120, rnd), env_shape(120, [(0, 1), (0.005, 0)])), "hp", 4000), t, 0.8)
    for f, tau, a in ((3300, 0.028, 0.5), (5150, 0.018, 0.35), (7400, 0.010, 0.25), (2100, 0.02, 0.2)):
        add(s, ring(f, tau, a), t)
    return s


def fx_scissor(rnd):
    """Two crisp metallic snips."""
    x = buf(0.48)
    add(x, snip(rnd), 0.0)
    add(x, snip(rnd), 0.20, 0.9)
    return fade(x, 0, 600)


def fx_stone(rnd):
    """A smooth stone set down: a rounded knock with a small bounce."""
    x = buf(0.42)
    for t, g in ((0.0, 1.0), (0.075, 0.32)):
        for f, tau, a in ((205, 0.06, 0.8), (560, 0.03, 0.5), (1340, 0.014, 0.35), (2480, 0.007, 0.2)):
            add(x, ring(f, tau, a * g, attack=0.0008), t)
        add(x, biquad(mul(noise(300, rnd), env_shape(300, [(0, 1), (0.01, 0)])), "lp", 2200), t, 0.4 * g)
    return fade(x, 0, 1500)


def fx_shower(rnd, dur=0.95):
    """Running water: a broad hiss with a slow wobble and many little droplet ticks."""
    n = int(dur * SR)
    w = noise(n, rnd)
    hiss = biquad(biquad(w, "bp", 3200, 0.55), "hp", 900)
    body = biquad(w, "lp", 700)
    wob = smooth_noise(n, 9, rnd)
    x = [(0.75 * h + 0.35 * b) * (1.0 + 0.22 * m) for h, b, m in zip(hiss, body, wob)]
    for _ in range(int(75 * dur)):
        add(x, ring(rnd.uniform(1400, 4800), 0.004, rnd.uniform(0.06, 0.22), phase=rnd.uniform(0, 6)),
            rnd.uniform(0, dur - 0.03))
    return fade(x, int(0.04 * SR), int(0.22 * SR))


def fx_shampoo(rnd, dur=0.85):
    """Foamy shampoo: a squishy bed with lots of little rising bubbles."""
    n = int(dur * SR)
    bed = biquad(noise(n, rnd), "lp", 520)
    wob = smooth_noise(n, 14, rnd)
    x = [0.35 * b * (1 + 0.5 * m) for b, m in zip(bed, wob)]
    for _ in range(24):
        f0 = rnd.uniform(380, 1250)
        d = rnd.uniform(0.03, 0.06)
        add(x, chirp(f0, f0 * rnd.uniform(1.5, 2.4), d, d * 0.5, rnd.uniform(0.25, 0.6)),
            rnd.uniform(0.0, dur - 0.08))
    return fade(x, int(0.03 * SR), int(0.16 * SR))


def fx_spray(rnd):
    """Pump spray: a small pump click, then a fine 'pssht' of mist."""
    dur = 0.62
    n = int(dur * SR)
    w = noise(n, rnd)
    mist = [0.7 * a + 0.4 * b for a, b in zip(biquad(w, "hp", 2600), biquad(w, "bp", 6500, 1.0))]
    e = env_shape(n, [(0, 0), (0.012, 1.0), (0.34, 0.8), (0.62, 0.0)])
    e = [v * v for v in e]
    x = mul(mist, e)
    add(x, ring(900, 0.008, 0.5))
    return fade(x, int(0.003 * SR), int(0.05 * SR))


def brush(rnd, dur, strokes, lo, hi, q=1.2, attack=0.04):
    """Bristles brushed over skin or hair: band noise sweeping up and down in each stroke."""
    n = int(dur * SR)
    per = dur / strokes

    def centre(t):
        ph = (t % per) / per
        return lo + (hi - lo) * math.sin(math.pi * ph)

    sw = biquad_sweep(noise(n, rnd), "bp", centre, q)
    grain = smooth_noise(n, 400, rnd)
    x = [s * (0.75 + 0.25 * g) for s, g in zip(sw, grain)]
    e = []
    for i in range(n):
        ph = ((i / SR) % per) / per
        e.append(0.35 + 0.65 * math.sin(math.pi * ph) ** 0.8)
    x = mul(x, e)
    return fade(x, int(attack * SR), int(0.08 * SR))


def fx_brush_hair(rnd):
    return brush(rnd, 0.80, 2, 1100, 3000, 1.1)


def fx_brush_pink(rnd):
    return brush(rnd, 0.45, 1, 1600, 3600, 1.3)


def fx_brush_purple(rnd):
    # cut after 0.1 s and restarted by the back spa: full strength almost at once
    return brush(rnd, 0.45, 1, 1300, 2600, 1.2, attack=0.006)


def cream(rnd, dur, centre, squelches):
    """Thick wet cream being spread: soft muffled rub plus a few squelchy bloops."""
    n = int(dur * SR)
    w = noise(n, rnd)
    rub = [0.6 * a + 0.25 * b for a, b in zip(biquad(w, "lp", 650), biquad(w, "bp", centre, 2.5))]
    wob = smooth_noise(n, 12, rnd)
    x = [r * (1 + 0.45 * m) for r, m in zip(rub, wob)]
    for k in range(squelches):
        f0 = rnd.uniform(170, 260)
        add(x, chirp(f0, f0 * rnd.uniform(1.8, 2.6), 0.05, 0.028, 0.7),
            (k + rnd.uniform(0.1, 0.7)) * (dur - 0.1) / squelches)
    return fade(x, int(0.015 * SR), int(0.08 * SR))


def fx_green_paint(rnd):
    return cream(rnd, 0.40, 1100, 3)


def fx_face_mask(rnd):
    return cream(rnd, 0.40, 1450, 2)


def fx_cotton(rnd):
    """Cotton pad rubbed on skin: very soft, low hush in two strokes."""
    dur = 0.52
    n = int(dur * SR)
    x = biquad(biquad(noise(n, rnd), "lp", 1500), "hp", 250)
    x = mul(x, [abs(math.sin(TWO_PI * i / n)) ** 0.9 for i in range(n)])
    return fade(x, int(0.01 * SR), int(0.06 * SR))


def fx_scrub(rnd):
    """Soap sponge scrubbing: four brisk bristly strokes and a few bubbles."""
    dur = 0.82
    n = int(dur * SR)
    x = biquad(noise(n, rnd), "bp", 2400, 1.4)
    x = mul(x, [0.2 + 0.8 * abs(math.sin(4 * math.pi * i / n)) ** 0.7 for i in range(n)])
    for _ in range(9):
        f0 = rnd.uniform(600, 1400)
        add(x, chirp(f0, f0 * 1.9, 0.035, 0.018, 0.35), rnd.uniform(0, dur - 0.06))
    return fade(x, int(0.02 * SR), int(0.1 * SR))


def chime(rnd, notes, step=0.075, tau=0.32, dur=1.2, glints=6):
    """A sparkle: quick run of glassy bell notes with a few tiny high glints."""
    x = buf(dur)
    for k, m in enumerate(notes):
        add(x, bell(midi(m), 0.55, tau), k * step)
    for _ in range(glints):
        add(x, ring(rnd.uniform(5200, 9200), 0.04, rnd.uniform(0.05, 0.12)),
            rnd.uniform(0.05, len(notes) * step + 0.2))
    return fade(x, 0, int(0.3 * SR))


SPARKLES = {
    "1.sparkle for hair.mp3": [84, 88, 91, 96],
    "2.sparkle for lens.mp3": [91, 88, 93, 96, 100],
    "3.sparkle for eyeliner.mp3": [86, 91, 95, 98],
    "4.sparkle for maskara.mp3": [96, 91, 88, 84, 88],
    "5.sparcle for coloring eyeshadow.mp3": [84, 86, 88, 91, 93, 96],
    "6.sparkle for lipstick.mp3": [88, 93, 97, 100],
    "7.sparkle for make powder.mp3": [81, 84, 88, 93],
    "8.sparkle for earring.mp3": [96, 100, 103],
    "9.sparkle for flowercap.mp3": [84, 91, 88, 96, 93, 100],
    "10.sparkle for neckless.mp3": [89, 93, 96, 101],
    "sparkle 1.mp3": [84, 88, 91, 95, 98],
    "sparkle 2.mp3": [91, 96, 100],
    "sparkle 3.mp3": [84, 91, 96, 100, 103],
    "sparkle 4.mp3": [93, 88, 96, 100],
    "sparkle 5.mp3": [86, 90, 93, 98],
    "sparkle 6.mp3": [79, 84, 88, 91, 96],
}


def brass(f, dur, amp=1.0, sr=SR, vib=True, hold=0.25, rel=0.06):
    """Bright little trumpet tone: harmonics that bloom in, gentle vibrato, a swell that settles
    (time constant hold) and a soft release of rel seconds."""
    n = int(dur * sr)
    out = [0.0] * n
    ph = 0.0
    nh = max(1, min(9, int(sr * 0.45 / f)))
    nr = max(1, int(rel * sr))
    for i in range(n):
        t = i / sr
        v = 1.0 + (0.006 * math.sin(TWO_PI * 5.5 * t) * min(1.0, max(0.0, (t - 0.15) * 5)) if vib else 0)
        ph += TWO_PI * f * v / sr
        bloom = min(1.0, t / 0.05)
        s = 0.0
        for h in range(1, nh + 1):
            s += math.sin(h * ph) / h * (bloom ** (h * 0.5))
        a = min(1.0, t / 0.012) * (0.55 + 0.45 * math.exp(-t / hold))
        if i >= n - nr:
            a *= 0.5 + 0.5 * math.cos(math.pi * (i - (n - nr)) / nr)
        out[i] = amp * a * s
    return out


def fx_fanfare(rnd):
    """Reward cheer: ta-ta-taa fanfare on a bright chord, a cymbal swell and sparkles."""
    dur = 1.9
    x = buf(dur)
    for k, m in enumerate((67, 72, 76)):
        add(x, brass(midi(m), 0.12, 0.5), k * 0.13)
    chord = buf(dur)
    for m in (72, 76, 79, 84):
        add(chord, brass(midi(m), 1.35, 0.32, hold=0.3, rel=0.45), 0.40)
    add(chord, brass(midi(48), 1.35, 0.35, vib=False, hold=0.3, rel=0.45), 0.40)
    add(x, biquad(chord, "lp", 4500, 0.6))
    n = int(1.3 * SR)
    cym = biquad(noise(n, rnd), "hp", 5000)
    add(x, mul(cym, [math.exp(-i / (0.35 * SR)) for i in range(n)]), 0.40, 0.22)
    for k, m in enumerate((96, 100, 103, 108)):
        add(x, bell(midi(m), 0.3, 0.3), 0.45 + k * 0.07)
    return fade(x, 0, int(0.35 * SR))


def fx_jingle(rnd):
    """Title jingle 'Sor-va-ne': three rising bell notes and a warm chord, 1.5 s."""
    dur = 1.5
    x = buf(dur)
    for k, m in enumerate((79, 88, 96)):
        add(x, bell(midi(m), 0.7, 0.45), k * 0.16)
    for m in (60, 64, 67, 72):
        add(x, pluck(midi(m), 1.0, 0.28, 0.45), 0.48)
    add(x, bell(midi(91), 0.35, 0.5), 0.48)
    add(x, bell(midi(100), 0.25, 0.4), 0.56)
    return fade(x, 0, int(0.45 * SR))


def pluck(f, dur, amp=1.0, tau=0.3, sr=SR):
    """Soft plucked tone (triangle-like): for arpeggios and chords."""
    out = [0.0] * int(dur * sr)
    for h, a in ((1, 1.0), (2, 0.18), (3, 0.11), (5, 0.04)):
        add(out, ring(f * h, tau / (1 + 0.4 * (h - 1)), amp * a, sr, dur=dur, attack=0.004), 0, 1.0, sr)
    return fade(out, 0, min(len(out), int(0.05 * sr)))


EFFECTS = {
    "Other button.mp3": (fx_button, SOFT_LUFS),
    "tap.mp3": (fx_tap, SOFT_LUFS),
    "pimple.mp3": (fx_pop, EFFECT_LUFS),
    "bud .mp3": (fx_bud, EFFECT_LUFS),
    "scissor.mp3": (fx_scissor, EFFECT_LUFS),
    "stone-2.mp3": (fx_stone, EFFECT_LUFS),
    "shower.mp3": (fx_shower, EFFECT_LUFS),
    "shampoo.mp3": (fx_shampoo, EFFECT_LUFS),
    "spray.mp3": (fx_spray, EFFECT_LUFS),
    "paint brush hair.mp3": (fx_brush_hair, EFFECT_LUFS),
    "paint brush pink.mp3": (fx_brush_pink, EFFECT_LUFS),
    "paint brush purple.mp3": (fx_brush_purple, EFFECT_LUFS),
    "green paint.mp3": (fx_green_paint, EFFECT_LUFS),
    "face green mask.mp3": (fx_face_mask, EFFECT_LUFS),
    "cotton rub.mp3": (fx_cotton, EFFECT_LUFS),
    "soap scrub.mp3": (fx_scrub, EFFECT_LUFS),
    "Partical.mp3": (fx_fanfare, EFFECT_LUFS),
    "sorvane.mp3": (fx_jingle, VOICE_LUFS),   # as loud as the voices around it
}
for _name, _notes in SPARKLES.items():
    EFFECTS[_name] = ((lambda notes: lambda rnd: chime(rnd, notes))(_notes), EFFECT_LUFS)

WHAT = {
    "Other button.mp3": "soft button click",
    "tap.mp3": "light wooden tap",
    "pimple.mp3": "pimple pop",
    "bud .mp3": "ear bud swipe and blip",
    "scissor.mp3": "two scissor snips",
    "stone-2.mp3": "smooth stone set down",
    "shower.mp3": "running water hiss with droplets (re-triggered every 0.7 s)",
    "shampoo.mp3": "foamy shampoo bubbles (re-triggered every 0.7 s)",
    "spray.mp3": "pump spray mist",
    "paint brush hair.mp3": "brush strokes on hair (re-triggered every 0.7 s)",
    "paint brush pink.mp3": "brush stroke on skin (re-triggered every 0.3 s)",
    "paint brush purple.mp3": "brush stroke, loud from the start (cut after 0.1 s)",
    "green paint.mp3": "wet cream spreading (re-triggered every 0.3 s)",
    "face green mask.mp3": "wet clay mask spreading (re-triggered every 0.3 s)",
    "cotton rub.mp3": "soft cotton rub (re-triggered every 0.4 s)",
    "soap scrub.mp3": "sponge scrubbing with bubbles (re-triggered every 0.7 s)",
    "Partical.mp3": "reward fanfare with sparkles",
    "sorvane.mp3": "title jingle, 1.5 s",
    "MAIN SCREEN.mp3": "cheerful music loop, 96 s in three sections, seamless",
}

# -------------------------------------------------------------------------------------- music

BPM = 120.0
BEAT = 60.0 / BPM
BARS = 16                       # one section
CHORDS = ["C", "G", "Am", "F", "C", "G", "F", "G",
          "F", "C", "Dm", "G", "F", "G", "C", "C"]
CHORDS_B = ["Am", "F", "C", "G", "Am", "F", "G", "G",
            "F", "G", "Em", "Am", "Dm", "F", "G", "G"]
CHORD_NOTES = {"C": (48, 52, 55), "G": (43, 47, 50), "Am": (45, 48, 52), "F": (41, 45, 48),
               "Dm": (50, 53, 57), "Em": (40, 43, 47)}
# melody: (midi, beats) per bar; 0 = rest
MELODY = [
    [(76, .5), (79, .5), (84, 1), (83, .5), (81, .5), (79, 1)],
    [(74, 1), (79, 1), (77, .5), (76, .5), (74, 1)],
    [(72, .5), (76, .5), (81, 1), (79, .5), (77, .5), (76, 1)],
    [(77, 1), (76, .5), (74, .5), (72, 2)],
    [(76, .5), (79, .5), (84, 1), (86, .5), (84, .5), (83, 1)],
    [(81, 1), (79, 1), (83, .5), (81, .5), (79, 1)],
    [(77, .5), (81, .5), (84, 1), (81, 1), (77, 1)],
    [(79, 1.5), (77, .5), (74, 1), (71, 1)],
    [(81, 1), (81, .5), (79, .5), (77, 1), (81, 1)],
    [(79, 2), (76, 1), (72, 1)],
    [(74, .5), (77, .5), (81, 1), (79, .5), (77, .5), (74, 1)],
    [(79, 1), (83, 1), (86, 2)],
    [(84, 1), (81, .5), (84, .5), (86, 1), (84, 1)],
    [(83, 1), (79, .5), (83, .5), (86, 2)],
    [(84, 1), (79, 1), (76, 1), (79, 1)],
    [(72, 3), (0, 1)],
]
# the middle section's tune: calmer, lower, answering phrases
MELODY_B = [
    [(69, 1), (72, .5), (76, .5), (74, 1), (72, 1)],
    [(72, 1.5), (69, .5), (72, 2)],
    [(67, .5), (72, .5), (76, 1), (79, 1), (76, 1)],
    [(74, 2), (71, 1), (74, 1)],
    [(76, 1), (72, .5), (76, .5), (81, 1), (79, 1)],
    [(77, 1.5), (76, .5), (72, 2)],
    [(74, .5), (76, .5), (77, 1), (79, 1), (83, 1)],
    [(79, 3), (0, 1)],
    [(81, 1), (77, 1), (72, 1), (77, 1)],
    [(79, 1), (74, 1), (71, .5), (74, .5), (79, 1)],
    [(79, 1.5), (76, .5), (71, 2)],
    [(72, 1), (76, 1), (81, 2)],
    [(77, 1), (74, .5), (77, .5), (81, 1), (77, 1)],
    [(76, 1), (72, 1), (77, 1), (81, 1)],
    [(79, 1), (83, 1), (86, 1.5), (83, .5)],
    [(79, 2), (74, 1), (71, 1)],
]
# the last bar of the whole tune leads back into its first: a pick-up on the G chord
MELODY_END = [(79, 1), (77, .5), (74, .5), (71, 1), (74, .5), (72, .5)]
CHORDS_END = "G"


def lead(f, dur, amp, sr):
    """Soft ocarina-like lead with a delayed vibrato."""
    rel = 0.09
    n = int((dur + rel) * sr)
    out = [0.0] * n
    ph = 0.0
    nd = int(dur * sr)
    for i in range(n):
        t = i / sr
        v = 1.0 + 0.004 * math.sin(TWO_PI * 5.2 * t) * min(1.0, max(0.0, (t - 0.18) * 4))
        ph += TWO_PI * f * v / sr
        s = math.sin(ph) + 0.16 * math.sin(2 * ph) + 0.05 * math.sin(3 * ph)
        a = min(1.0, t / 0.02) * (0.85 + 0.15 * math.exp(-t / 0.12)) * math.exp(-t / 2.5)
        if i >= nd:
            a *= 0.5 + 0.5 * math.cos(math.pi * (i - nd) / (n - nd))
        out[i] = amp * a * s
    return out


def kick(sr):
    n = int(0.18 * sr)
    out = [0.0] * n
    ph = 0.0
    for i in range(n):
        t = i / sr
        ph += TWO_PI * (50 + 90 * math.exp(-t / 0.03)) / sr
        out[i] = math.sin(ph) * math.exp(-t / 0.06) * min(1.0, t / 0.002)
    return fade(out, 0, int(0.02 * sr))


def hat(rnd, sr, tau=0.018):
    n = int(0.08 * sr)
    x = biquad(noise(n, rnd), "hp", 7000, 0.7, sr)
    return fade([v * math.exp(-i / (tau * sr)) for i, v in enumerate(x)], 0, int(0.01 * sr))


def clap(rnd, sr):
    n = int(0.15 * sr)
    x = biquad(noise(n, rnd), "bp", 1800, 0.9, sr)
    return fade([v * math.exp(-i / (0.04 * sr)) for i, v in enumerate(x)], int(0.002 * sr), int(0.02 * sr))


def section(x, t_start, chords, melody, rnd, sr, lead_amp, bell_amp, drums, counter=False):
    """Adds one 16-bar section to x: melody with its music-box double, arpeggios, bass, drums."""
    bar = 4 * BEAT
    k_s, h_s, c_s = kick(sr), hat(rnd, sr), clap(rnd, sr)
    for b in range(BARS):
        t0 = t_start + b * bar
        root, third, fifth = CHORD_NOTES[chords[b]]
        t = t0
        for m, beats in melody[b]:
            if m:
                add(x, lead(midi(m), beats * BEAT * 0.92, lead_amp, sr), t, 1.0, sr)
                add(x, bell(midi(m + 12), bell_amp, 0.25, sr), t, 1.0, sr)
                if counter and beats >= 1:          # on the long notes, the next chord tone below
                    below = max(n for n in range(m - 9, m) if (n - root) % 12 in
                                ((third - root) % 12, (fifth - root) % 12, 0))
                    add(x, pluck(midi(below), beats * BEAT, 0.07, 0.5, sr), t, 1.0, sr)
            t += beats * BEAT
        # arpeggio in eighths: root fifth third fifth, an octave above the bass
        pattern = (root + 12, fifth + 12, third + 12, fifth + 12, root + 24, fifth + 12, third + 12, fifth + 12)
        for k, m in enumerate(pattern):
            add(x, pluck(midi(m), 0.45, 0.10, 0.22, sr), t0 + k * BEAT / 2, 1.0, sr)
        # bass on beats 1 and 3 (and a walk-up on 4 in the fuller sections)
        for k in (0, 2):
            add(x, pluck(midi(root - 12 if root > 45 else root), 0.9, 0.30, 0.35, sr), t0 + k * BEAT, 1.0, sr)
        if drums == "full":
            for k in (0, 2):
                add(x, k_s, t0 + k * BEAT, 0.35, sr)
            for k in (1, 3):
                add(x, c_s, t0 + k * BEAT, 0.10, sr)
            for k in range(8):  # hats on every eighth, the off-beats a little louder
                add(x, h_s, t0 + k * BEAT / 2, 0.05 if k % 2 else 0.025, sr)
        elif drums == "soft":   # the middle section: kick on one, shaker sixteenths
            add(x, k_s, t0, 0.25, sr)
            for k in range(16):
                add(x, h_s, t0 + k * BEAT / 4, 0.03 if k % 4 == 2 else 0.014, sr)


def music(rnd):
    """Three sections of 16 bars (the tune, a calmer middle, the tune again with a counter-line),
    exactly 96 s. Notes ringing past the end are wrapped round to the start, so the loop is one
    unbroken piece: no silence at the seam and no click."""
    sr = MUSIC_SR
    bar = 4 * BEAT
    total = int(round(3 * BARS * bar * sr))    # 48 bars of 4 beats: whole samples
    x = [0.0] * (total + int(3.0 * sr))        # room for what rings past the end
    section(x, 0.0, CHORDS, MELODY, rnd, sr, 0.30, 0.06, "full")
    section(x, BARS * bar, CHORDS_B, MELODY_B, rnd, sr, 0.26, 0.08, "soft")
    last = MELODY[:-1] + [MELODY_END]
    section(x, 2 * BARS * bar, CHORDS[:-1] + [CHORDS_END], last, rnd, sr, 0.28, 0.07, "full", counter=True)
    for i in range(total, len(x)):
        x[i - total] += x[i]
    return x[:total]


# ------------------------------------------------------------------------------------- driver

def _seed(name):
    return random.Random(zlib.crc32(name.encode("utf-8")))


def _make_voice(args):
    name, text, out_dir = args
    with tempfile.TemporaryDirectory() as tmp:
        x = normalise(speak(text, tmp), SR, VOICE_LUFS)
        encode(x, SR, VOICE_KBPS, os.path.join(out_dir, name), tmp)
    return (name, None, None, f'voice line: "{text}"')


def _make_effect(args):
    name, out_dir = args
    with tempfile.TemporaryDirectory() as tmp:
        if name == "MAIN SCREEN.mp3":
            x = normalise(music(_seed(name)), MUSIC_SR, MUSIC_LUFS)
            encode(x, MUSIC_SR, MUSIC_KBPS, os.path.join(out_dir, name), tmp)
        else:
            fn, lufs = EFFECTS[name]
            x = normalise(fn(_seed(name)), SR, lufs)
            encode(x, SR, EFFECT_KBPS, os.path.join(out_dir, name), tmp)
    what = WHAT.get(name) or "sparkle chime"
    return (name, None, None, what)


def all_names():
    return sorted(list(VOICES) + list(EFFECTS) + ["MAIN SCREEN.mp3"])


VOICE_LIST = "voices.txt"


def write_voice_list(out_dir):
    """Names the voice lines for the sound players, which start none again while it still plays."""
    lines = ["# The voice lines among the sounds, one file a line (written by tools/assets/gen_sounds.py)."]
    with open(os.path.join(out_dir, VOICE_LIST), "w", encoding="utf-8") as f:
        f.write("\n".join(lines + sorted(VOICES)) + "\n")


def generate(out_dir):
    for t in ("text2wave", "sox", "lame"):
        tool_path(t)
    os.makedirs(out_dir, exist_ok=True)
    write_voice_list(out_dir)
    jobs = max(1, min(8, os.cpu_count() or 1))
    # the pure-Python synthesis is slow-ish, so sounds are made in parallel worker processes
    with ProcessPoolExecutor(jobs) as pool:
        rows = list(pool.map(_make_effect, [(n, out_dir) for n in ["MAIN SCREEN.mp3"] + sorted(EFFECTS)]))
        rows += list(pool.map(_make_voice, [(n, t, out_dir) for n, t in sorted(VOICES.items())]))
    return rows


if __name__ == "__main__":
    import sys
    out = sys.argv[1] if len(sys.argv) > 1 else str(HERE.parent.parent / "Resources")
    for r in generate(out):
        print(r)
