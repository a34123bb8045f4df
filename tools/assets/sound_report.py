#!/usr/bin/env python3
"""Measures the sounds in Resources/ as a listener meets them (not part of the generator run).

    python3 tools/assets/sound_report.py        # needs ffmpeg

Prints the integrated loudness (EBU R128, LUFS) and true peak of each group of sounds, and checks the
music loop's seam: its decoded length, the level of its first and last 0.35 s, the longest quiet
stretch and the step across the seam next to the ordinary sample-to-sample steps. Effects shorter
than one 400 ms measuring block have no integrated loudness and are left out of their group's range.
"""
import array
import math
import pathlib
import re
import statistics
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor

HERE = pathlib.Path(__file__).resolve().parent
RES = HERE.parent.parent / "Resources"
sys.path.insert(0, str(HERE))
import gen_sounds as g  # noqa: E402


def r128(name):
    err = subprocess.run(["ffmpeg", "-hide_banner", "-nostats", "-i", str(RES / name), "-af", "ebur128=peak=true",
                          "-f", "null", "-"], capture_output=True, text=True).stderr
    summary = err[err.rfind("Summary:"):]
    lufs = float(re.search(r"I:\s+(-?[\d.]+) LUFS", summary).group(1))
    peak = float(re.search(r"Peak:\s+(-?[\d.]+) dBFS", summary).group(1))
    return name, (None if lufs <= -70 else lufs), peak


def decode(name, sr):
    raw = subprocess.run(["ffmpeg", "-v", "error", "-i", str(RES / name), "-f", "f32le", "-ac", "1", "-ar", str(sr),
                          "-"], capture_output=True, check=True).stdout
    a = array.array("f")
    a.frombytes(raw)
    return a


def seam(name="MAIN SCREEN.mp3", sr=g.MUSIC_SR):
    x = decode(name, sr)
    db = lambda v: 20 * math.log10(max(v, 1e-9))
    rms = lambda s: math.sqrt(sum(v * v for v in s) / max(1, len(s)))
    k = int(0.35 * sr)
    quiet, run = 0, 0
    for v in x:
        run = run + 1 if abs(v) < 1e-3 else 0
        quiet = max(quiet, run)
    steps = sorted(abs(x[i + 1] - x[i]) for i in range(0, len(x) - 1, 7))
    print(f"{name}: decodes to {len(x) / sr:.3f} s; first 0.35 s {db(rms(x[:k])):.1f} dBFS, last 0.35 s "
          f"{db(rms(x[-k:])):.1f} dBFS; longest stretch under -60 dBFS {1000 * quiet / sr:.0f} ms; step across "
          f"the seam {abs(x[0] - x[-1]):.4f} (ordinary steps: median {steps[len(steps) // 2]:.4f}, "
          f"99th percentile {steps[int(len(steps) * 0.99)]:.4f})")


def main():
    with ThreadPoolExecutor(6) as ex:
        got = {n: (l, p) for n, l, p in ex.map(r128, g.all_names())}
    groups = {
        "voices": list(g.VOICES),
        "effects": [n for n, (_, t) in g.EFFECTS.items() if t == g.EFFECT_LUFS],
        "button click and tap": [n for n, (_, t) in g.EFFECTS.items() if t == g.SOFT_LUFS],
        "title jingle": ["sorvane.mp3"],
        "music": ["MAIN SCREEN.mp3"],
    }
    for what, names in groups.items():
        levels = [got[n][0] for n in names if got[n][0] is not None]
        span = (f"{min(levels):.1f} .. {max(levels):.1f} LUFS (median {statistics.median(levels):.1f})"
                if levels else "too short to integrate")
        print(f"{what:22s} {len(names):2d} files: {span}; "
              f"true peak at most {max(got[n][1] for n in names):.1f} dBTP")
    seam()


if __name__ == "__main__":
    main()
