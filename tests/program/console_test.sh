#!/bin/bash
# The program's console and files: quiet unless --verbose, the log in a file beside the settings,
# a headless run's settings in a temporary file unless --settings names one, and a settings path
# that is not a regular file refused and left untouched.
set -u
bin="$1"
tmp=$(mktemp -d)
trap 'chmod -R u+w "$tmp"; rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
export HOME="$tmp/home" XDG_DATA_HOME=
mkdir -p "$HOME"

# Through the title into level selection: that flushes the settings.
printf '4.50 down 230 440\n4.55 up 230 440\n' > "$tmp/replay.txt"
"$bin" --headless --seconds 5 --replay "$tmp/replay.txt" > "$tmp/out" 2> "$tmp/err" || fail "the run exits with $?"
[ ! -s "$tmp/out" ] || fail "stdout is not quiet: $(head -3 "$tmp/out")"
[ ! -s "$tmp/err" ] || fail "stderr is not quiet: $(head -3 "$tmp/err")"
[ -z "$(ls -A "$HOME")" ] || fail "a headless run wrote into the player's folder: $(find "$HOME")"

"$bin" --headless --seconds 5 --replay "$tmp/replay.txt" --verbose > "$tmp/out" 2> "$tmp/err" || fail "exits with $?"
[ ! -s "$tmp/out" ] || fail "stdout is not quiet with --verbose"
grep -q '^Play Button$' "$tmp/err" || fail "--verbose does not print the log"

"$bin" --headless --seconds 5 --replay "$tmp/replay.txt" --settings "$tmp/mine/settings.txt" 2> "$tmp/err" ||
    fail "a run with --settings exits with $?"
grep -q '^int levelcompleted 0$' "$tmp/mine/settings.txt" || fail "--settings names the file used"
grep -q '^Play Button$' "$tmp/mine/sorvane.log" || fail "no log file beside the settings"
[ ! -s "$tmp/err" ] || fail "stderr is not quiet: $(head -3 "$tmp/err")"

# Not a regular file: a folder (with a file in it) and a device.
mkdir -p "$tmp/folder" && echo keep > "$tmp/folder/keep.txt"
for path in "$tmp/folder" /dev/null; do
    out=$("$bin" --headless --seconds 1 --settings "$path" 2>&1); code=$?
    [ $code -eq 2 ] || fail "the settings path $path exits with $code"
    echo "$out" | grep -q "is not a regular file" || fail "no clear message for $path: $out"
done
[ -f "$tmp/folder/keep.txt" ] && [ ! -e "$tmp/folder.bad" ] || fail "the folder was moved or changed"
[ ! -e "$tmp/sorvane.log" ] || fail "a log file was made beside a refused settings path"
[ -c /dev/null ] || fail "/dev/null was replaced"

# A read-only folder: the run goes on and says so once.
mkdir -p "$tmp/ro" && chmod a-w "$tmp/ro"
if [ ! -w "$tmp/ro" ]; then
    "$bin" --headless --seconds 5 --replay "$tmp/replay.txt" --settings "$tmp/ro/settings.txt" --trace "$tmp/t" ||
        fail "a read-only folder stops the run"
    n=$(grep -c 'log settings: cannot' "$tmp/t")
    [ "$n" -eq 1 ] || fail "a read-only folder is logged $n times"
fi
echo "console: passed"
