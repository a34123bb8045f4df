#!/bin/bash
# Her reactions against every recorded play of tests/program: switched off ("bool reactions false")
# the trace has no "face" line, and switched on it is the same trace line for line and time for
# time with her "face" lines added (they draw nothing from the game's random source and call
# nothing of the game), the same again on a second run. Through the whole game each level ends with
# one happy moment, at the moment its completion lifts the progress, and the face spa's and the
# back spa's treatments leave their marks once each, in the order the child gave them.
source "$(dirname "$0")/replay_kit.sh"

# trace_of NAME PROGRESS SECONDS SWITCH [RELAUNCH]: the trace of replay NAME, her reactions on or
# off; a relaunch plays on from the settings the last run left.
trace_of() {
    if [ -z "${5:-}" ]; then
        : > "$tmp/settings.txt"
        [ "$2" = - ] || stored_progress "$2"
        echo "bool reactions $4" >> "$tmp/settings.txt"
    fi
    play "$1.replay" "$3" "$tmp/$1.$4.txt"
}
without_face() { awk '$2 != "face"' "$1"; }

plays="facespa:-:38 hairspa:-:71 backspa:2:41 makeup:3:45 dressup:3:131 whole_game:-:174"
for p in $plays; do
    IFS=: read -r name progress seconds <<<"$p"
    trace_of "$name" "$progress" "$seconds" false
    [ "$name" = whole_game ] && trace_of whole_game_relaunch - 10 false relaunch
    cp "$tmp/$name.false.txt" "$tmp/$name.off"
    trace_of "$name" "$progress" "$seconds" true
    [ "$name" = whole_game ] && trace_of whole_game_relaunch - 10 true relaunch
    cp "$tmp/$name.true.txt" "$tmp/$name.first"
    trace_of "$name" "$progress" "$seconds" true
    for n in "$name" $([ "$name" = whole_game ] && echo whole_game_relaunch); do
        off="$tmp/$n.false.txt" on="$tmp/$n.true.txt"
        [ "$n" = "$name" ] && off="$tmp/$name.off"
        [ "$(awk '$2 == "face"' "$off")" = "" ] || fail "$n: face lines with her reactions off"
        [ "$n" != "$name" ] || grep -q ' face blink$' "$on" || fail "$n: she never blinked"
        diff <(without_face "$on") "$off" >/dev/null || fail "$n: her reactions changed the trace: $(diff <(without_face "$on") "$off" | head -5)"
    done
    cmp -s "$tmp/$name.first" "$tmp/$name.true.txt" || fail "$name: a second run reacted otherwise"
done

# Each level of the whole game: one happy moment, when its completion lifts the progress (the
# first "levelcheck" line after the level starts that is not level selection's own).
game="$tmp/whole_game.true.txt"
for level in FaceSpa HairSpa BackSpa MakeUp DressUp; do
    got=$(awk -v l="$level" '$2 == "scene" { s = $3 } s == l && $2 == "face" && $3 == "happy" { print $1 }' "$game")
    lift=$(awk -v l="$level" '$2 == "scene" { s = $3 } s == l && $3 == "levelcheck" { print $1; exit }' "$game")
    [ -n "$lift" ] && [ "$got" = "$lift" ] || fail "$level: happy at '$got', its completion at '$lift'"
done
marks=$(awk '$2 == "face" && $3 == "mark" { $1 = $2 = $3 = ""; printf "%s,", substr($0, 4) }' "$game")
[ "$marks" = "glow,brows,dewy,fresh,back glow,relaxed," ] || fail "marks: $marks"
echo "reactions replay: 1 passed, 0 failed"
