#!/usr/bin/env bash
# A recorded battle neither clips nor falls silent: the playtest plays a level with the disk audio driver, which
# writes the mix to a file as it would go to the speakers, and mix_check reads that file. The playtest runs at
# the speed of the wall clock (--realtime), as the driver writes the mix in real time.
# Usage: battle_sound.sh PLAYTEST MIX_CHECK SCRIPT [PLAYTEST OPTIONS...]
set -u
playtest="$1"
check="$2"
script="$3"
shift 3
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mix="$work/mix.raw"

SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$mix" "$playtest" "$@" "$script" >"$work/answers" 2>"$work/log"
status=$?
if [ "$status" -ne 0 ]; then
    echo "the battle did not play through (exit status $status)"
    tail -n 20 "$work/answers" "$work/log"
    exit 1
fi
if grep -q "without sound" "$work/log"; then
    echo "the disk audio driver did not open"
    grep "without sound" "$work/log"
    exit 1
fi
grep -o '"outcome":"[a-z]*"' "$work/answers" | tail -n 1
"$check" "$mix" --min-length 60
