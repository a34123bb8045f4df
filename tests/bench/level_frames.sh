#!/bin/bash
# Plays each level's replay in a window with the fixed step (under a virtual display when there
# is none) and reports, per replay, the most draw calls a frame made and the longest frame at the
# start of each scene (its first three frames), from the program's frame statistics: on the wall
# clock, and in CPU time of the game thread (which a busy machine does not inflate); and the most GPU
# texture memory the renderer held at any moment.
# Usage: tests/bench/level_frames.sh [BUILD_DIR]   (default build/release)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
build=$(cd "${1:-build/release}" && pwd)
bin=$build/platform/sorvane
[ -x "$bin" ] || { echo "level_frames.sh: $bin is missing" >&2; exit 2; }
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$build"
fi
# KEEP=DIR keeps the traces and frame statistics there.
if [ -n "${KEEP:-}" ]; then
  mkdir -p "$KEEP"
  tmp=$(cd "$KEEP" && pwd)
else
  tmp=$(mktemp -d)
  trap 'rm -rf "$tmp"' EXIT
fi
# The stored progress each replay was recorded from (as its test in tests/program/ stores it).
progress_of() {
  case "$1" in
    backspa) echo 2 ;;
    makeup | dressup | whole_game_relaunch) echo 3 ;;
  esac
}
status=0
for replay in "$root"/tests/program/*.replay; do
  name=$(basename "$replay" .replay)
  rm -f "$tmp/$name.settings"
  progress=$(progress_of "$name")
  [ -n "$progress" ] && printf 'int levelcompleted %s\n' "$progress" > "$tmp/$name.settings"
  # As long as the replay, plus the two seconds the program runs on after its last event.
  last=$(grep -v '^\s*#' "$replay" | awk 'NF { t = $1 } END { print t + 2 }')
  SDL_AUDIODRIVER=dummy SORVANE_FRAME_STATS="$tmp/$name.frames" "$bin" --fixed-step --seconds "$last" \
    --settings "$tmp/$name.settings" --replay "$replay" --trace "$tmp/$name.trace" >/dev/null 2>&1 || status=1
  awk -v name="$name" '
    FNR == NR { if ($2 == "scene") starts[++ns] = $1; next }
    {
      t[++n] = $1; ms[n] = $2; dc[n] = $3; cpu[n] = $5
      if ($3 > maxdc) { maxdc = $3; at = $1 }
      if ($2 > 1000 / 60) over++
      if ($5 > maxcpu) maxcpu = $5
      if ($6 > maxmb) { maxmb = $6; mbat = $1 }
    }
    END {
      printf "%s: at most %d draw calls a frame (at %.2f s); %d of %d frames over 1/60 s on the wall clock; at most %.1f ms CPU in a frame; at most %.1f MB of texture memory (at %.2f s)\n",
             name, maxdc, at, over, n, maxcpu, maxmb, mbat
      for (s = 1; s <= ns; s++) {
        worst = 0; worstCpu = 0; k = 0
        for (i = 1; i <= n && k < 3; i++)
          if (t[i] >= starts[s] - 1e-6) { k++; if (ms[i] > worst) worst = ms[i]; if (cpu[i] > worstCpu) worstCpu = cpu[i] }
        printf "  scene at %.3f s: longest of its first frames %.1f ms (%.1f ms CPU)%s\n", starts[s], worst, worstCpu,
               (worst > 1000 / 60 ? "  (over 1/60 s)" : "")
      }
    }' "$tmp/$name.trace" "$tmp/$name.frames"
done
exit $status
