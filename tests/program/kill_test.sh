#!/bin/bash
# The program killed outright (SIGKILL) at 200 random instants while it plays the face spa to its
# end: after each, the settings file is one whole version, the old one or a new one, never a torn
# one, and the next start reads it and sweeps what the killed flush left.
source "$(dirname "$0")/replay_kit.sh" "$1"
# In place of the shell, so the kill reaches the program itself.
run() {
    exec "$bin" --headless --seconds 38 --replay "$here/facespa.replay" --settings "$tmp/settings.txt" --lang en \
        --seed 1 --resources "$here/../../Resources" "$@"
}
old='# Sorvane settings: type key value
string kept%20by%20the%20old%20version yes'
# A whole version: the header, lines of "type key value", the old key kept, ending with a newline.
whole() {
    [ "$(head -1 "$1")" = "# Sorvane settings: type key value" ] || return 1
    [ -z "$(tail -c1 "$1")" ] || return 1
    ! grep -Evq '^(# Sorvane settings: type key value|(int|float|bool|string) [^ ]+ ?[^ ]*)$' "$1" || return 1
    grep -q '^string kept%20by%20the%20old%20version yes$' "$1"
}

start=$(date +%s%N)
(run) || fail "an uninterrupted run exits with $?"
took=$(( ($(date +%s%N) - start) / 1000000 ))  # milliseconds
grep -q '^int levelcompleted 1$' "$tmp/settings.txt" || fail "the uninterrupted run did not store the progress"

versions=0
for i in $(seq 1 200); do
    printf '%s\n' "$old" > "$tmp/settings.txt"
    run > /dev/null 2>&1 &
    pid=$!
    at=$(( RANDOM * (took + 50) / 32768 ))
    sleep "$(printf '%d.%03d' $((at / 1000)) $((at % 1000)))"
    kill -KILL $pid 2>/dev/null
    wait $pid 2>/dev/null
    whole "$tmp/settings.txt" || fail "kill $i at ${at} ms left: $(cat "$tmp/settings.txt")"
    cmp -s "$tmp/settings.txt" <(printf '%s\n' "$old") || versions=$((versions + 1))
    # The next start reads it as it is and sweeps the killed flush's temporary file.
    "$bin" --headless --seconds 0 --settings "$tmp/settings.txt" --trace "$tmp/trace.txt" \
        --resources "$here/../../Resources" || fail "the start after kill $i exits with $?"
    ! grep -q unreadable "$tmp/trace.txt" || fail "the start after kill $i found it unreadable"
    [ -z "$(ls "$tmp" | grep '\.tmp')" ] || fail "a temporary file is left after kill $i: $(ls "$tmp")"
done
echo "kill test: 200 kills over ${took} ms runs, $versions left a new version, every one whole"
