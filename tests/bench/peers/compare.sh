#!/bin/bash
# The renderer against its peers, interleaved so a busy machine weighs on all alike: render_bench
# (drawing only), SDL2's 2D renderer and SFML draw the same scene, grouped and shuffled, for
# ROUNDS rounds; prints each one's median milliseconds of CPU per frame (the median frame of each
# run, then the median of the rounds) and ours as a fraction.
# floor_peer draws the scene with bare GL calls and no engine: what this driver alone costs.
# Usage: tests/bench/peers/compare.sh [BUILD_DIR] [ROUNDS]   (default build/release, 7)
set -euo pipefail
build=$(cd "${1:-build/release}" && pwd)
rounds=${2:-7}
gl=$build/tests/gl
for p in render_bench sdl_peer sfml_peer floor_peer; do
  [ -x "$gl/$p" ] || { echo "compare.sh: $gl/$p is missing; build the release preset with -DSORVANE_BENCH=ON" >&2; exit 2; }
done
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$build" "$rounds"
fi
# One allocator setting for every program: glibc's default gives memory back after a large free,
# which makes the GL driver fault its buffers in again on every draw in one program and not in
# another, depending on each one's history.
export GLIBC_TUNABLES=glibc.malloc.trim_threshold=268435456:glibc.malloc.mmap_threshold=33554432
out=$(mktemp)
trap 'rm -f "$out"' EXIT
for ((r = 1; r <= rounds; r++)); do
  echo "round $r of $rounds" >&2
  # Ours: the median frame's CPU time, as the peers print theirs.
  "$gl/render_bench" --benchmark_filter='draw_only:1' --benchmark_format=csv 2>/dev/null |
    awk -F, '/^name,/ { for (i = 1; i <= NF; i++) if ($i == "\"median_ms\"" || $i == "median_ms") col = i }
             /BM_Frame/ { split($1, a, "[:/]"); printf "ours %s %s\n", (a[3] == 1 ? "grouped" : "shuffled"), $col }' >>"$out"
  "$gl/sdl_peer" 2>/dev/null >>"$out"
  "$gl/sfml_peer" 2>/dev/null >>"$out"
  "$gl/floor_peer" 2>/dev/null >>"$out"
done
# The median of the rounds for each program and order, then ours over each peer.
sort -k1,1 -k2,2 -k3,3g "$out" | awk '
  { key = $1 " " $2; v[key, ++n[key]] = $3 }
  END {
    for (k in n) { m = n[k]; med[k] = (m % 2) ? v[k, (m + 1) / 2] : (v[k, m / 2] + v[k, m / 2 + 1]) / 2 }
    split("grouped shuffled", orders, " ")
    for (i = 1; i <= 2; i++) {
      o = orders[i]
      printf "%-8s ours %.3f ms   sdl %.3f ms (ours %.2fx)   sfml %.3f ms (ours %.2fx)\n", o, med["ours " o],
             med["sdl " o], med["ours " o] / med["sdl " o], med["sfml " o], med["ours " o] / med["sfml " o]
    }
    for (i = 1; i <= 2; i++) {
      o = orders[i]
      printf "%-8s floor (bare GL) %.3f ms (ours %.2fx), shaders doing nothing %.3f ms, particles as points %.3f ms,",
             o, med["floor " o], med["ours " o] / med["floor " o], med["floor-empty " o], med["floor-points " o]
      printf " the sprites alone %.3f ms\n", med["floor-sprites " o]
    }
    printf "ours shuffled / grouped: %.2fx\n", med["ours shuffled"] / med["ours grouped"]
  }'
