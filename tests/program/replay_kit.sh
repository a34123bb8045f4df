# What the program's replay tests share; sourced by each with the program's path as its argument.
# Sets bin, here (this folder) and tmp (removed at exit); a run's trace goes to $tmp/trace.txt and
# its settings to $tmp/settings.txt.
set -u
bin="$1"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

# play REPLAY SECONDS [TRACE]: the replay of this folder headless, English, seed 1, the real Resources.
play() {
    "$bin" --headless --seconds "$2" --replay "$here/$1" --trace "${3:-$tmp/trace.txt}" --settings "$tmp/settings.txt" \
        --lang en --seed 1 --resources "$here/../../Resources" >/dev/null 2>&1 || fail "$1: the run exits with $?"
}

# stored_progress N: a settings file holding progress N, as a child who got that far leaves it.
stored_progress() { printf 'int levelcompleted %s\n' "$1" > "$tmp/settings.txt"; }

# scenes [TRACE]: the scenes started, in order, each followed by a space.
scenes() { awk '$2 == "scene" { printf "%s ", $3 }' "${1:-$tmp/trace.txt}"; }

# expect_scenes "A B C": the run started exactly these scenes.
expect_scenes() {
    local s
    s=$(scenes)
    [ "$s" = "$1 " ] || fail "scenes: $s"
}

# finished_in SCENE N: how often "levelcheck N" was logged while SCENE ran (level selection logs the
# progress it reads as it is built, before its own scene line, so that one does not count).
finished_in() {
    awk -v scene="$1" -v n="$2" '$2 == "scene" { s = $3 } $0 ~ / log Level Screen$/ { s = "" }
        $2 == "log" && $3 == "levelcheck" && $4 == n && s == scene { c++ } END { print c + 0 }' "$tmp/trace.txt"
}

# stored N: the settings file holds progress N.
expect_stored() { grep -q "^int levelcompleted $1\$" "$tmp/settings.txt" || fail "stored progress: $(cat "$tmp/settings.txt")"; }
