#!/bin/sh
# The same seed and script give the same game: two runs answer every command alike, line for line.
# usage: same_seed.sh PLAYTEST SCRIPT [OPTIONS...]
set -e
playtest="$1"
script="$2"
shift 2
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
"$playtest" "$@" "$script" > "$out/first" 2> "$out/first.log" || { cat "$out/first" "$out/first.log"; exit 1; }
"$playtest" "$@" "$script" > "$out/second" 2> "$out/second.log" || { cat "$out/second" "$out/second.log"; exit 1; }
# The allocator's live bytes measure the process, not the game: they are left out of the comparison.
for run in first second; do
    sed 's/"liveBytes":[0-9]*,//' "$out/$run" > "$out/$run.game"
done
if ! cmp -s "$out/first.game" "$out/second.game"; then
    echo "the two runs differ:"
    diff "$out/first.game" "$out/second.game" | head -40
    exit 1
fi
echo "both runs answered alike: $(wc -l < "$out/first") lines"
