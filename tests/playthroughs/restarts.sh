#!/bin/sh
# Fifty restarts of a level, each by the pause window's replay button and its confirmation as a player does it,
# leave the world with no more live objects and the program with no more live memory than the first restart did,
# within 5 %. The first restart is the warm-up: what a level loads once and keeps is loaded by then. The level's
# manual, shown at each of its starts, is closed each time.
# usage: restarts.sh PLAYTEST [OPTIONS...]
set -e
playtest="$1"
shift
saves="$(cd "$(dirname "$0")/saves" && pwd)"
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
{
    echo "set PlayerProgress @$saves/before_level_3.json"
    echo "level 3"
    i=1
    while [ $i -le 50 ]; do
        printf '%s\n' "tap Settings" "until windows SettingsLevel 5" "wait 0.5" "tap Replay" "wait 0.5" "tap Yes" \
            "until loading true 10" "until loading false 60" "wait 2" \
            "tap Close" "wait 1" state
        i=$((i + 1))
    done
    echo "expect errors 0"
} > "$out/script"
"$playtest" "$@" "$out/script" > "$out/answers" 2> "$out/log" || {
    grep -n '"ok":false' "$out/answers" | head -5
    tail -20 "$out/log"
    exit 1
}
sed -n 's/.*"objects":\([0-9]*\),"liveBytes":\([0-9]*\).*/\1 \2/p' "$out/answers" > "$out/figures"
awk '
    NR == 1 { objects = $1; bytes = $2 }
    END {
        printf "after restart 1: %d objects, %d live bytes; after restart %d: %d objects, %d live bytes\n",
            objects, bytes, NR, $1, $2
        if (NR != 50) { print "expected 50 readings"; exit 1 }
        if ($1 > objects * 1.05) { print "the live objects grew by more than 5 %"; exit 1 }
        if ($2 > bytes * 1.05) { print "the live memory grew by more than 5 %"; exit 1 }
    }' "$out/figures"
