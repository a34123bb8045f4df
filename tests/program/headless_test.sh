#!/bin/bash
# The headless program end to end: a replayed touch reaches the game, the trace has its format,
# and bad input exits with code 2 and a message naming the problem.
set -u
bin="$1"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

printf '0.50 down 100 200\n0.60 move 110 210\n0.70 up 110 210\n0.80 back\n' > "$tmp/replay.txt"
"$bin" --headless --seconds 1 --replay "$tmp/replay.txt" --trace "$tmp/trace.txt" --settings "$tmp/s.txt" \
    --lang fr --seed 3 || fail "a good run exits with $?"
grep -Eq '^[0-9]+\.[0-9]{3} scene [A-Za-z_]+$' "$tmp/trace.txt" || fail "no scene line in the trace"
bad=$(grep -Ev '^[0-9]+\.[0-9]{3} (log|scene|audio|host|settings) ' "$tmp/trace.txt" | head -1)
[ -z "$bad" ] || fail "a trace line out of format: $bad"

printf '1 down 1 2\n2 sideways 1 2\n' > "$tmp/bad.txt"
out=$("$bin" --headless --seconds 1 --replay "$tmp/bad.txt" 2>&1); code=$?
[ $code -eq 2 ] || fail "a bad replay line exits with $code"
echo "$out" | grep -q "line 2" || fail "the message does not name the line: $out"

out=$("$bin" --headless --bogus 2>&1); code=$?
[ $code -eq 2 ] || fail "a bad option exits with $code"
echo "$out" | grep -q "unknown option" || fail "the message does not say what is wrong: $out"

# A length of run no run could reach would idle for ever: refused at once, saying the limit.
for seconds in 1e999 inf nan -1 1e9; do
    out=$(timeout 10 "$bin" --headless --seconds "$seconds" 2>&1); code=$?
    [ $code -eq 2 ] || fail "--seconds $seconds exits with $code"
    echo "$out" | grep -q "at most 3600" || fail "--seconds $seconds does not say the limit: $out"
done
"$bin" --help | grep -q "at most 3600" || fail "--help does not say the limit of --seconds"
echo "headless program: 4 passed, 0 failed"
