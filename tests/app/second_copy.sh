#!/usr/bin/env bash
# A second running copy of the game on the same save folder says so and exits; the first goes on.
set -u
game="$1"
save="$(mktemp -d)"
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
"$game" --save "$save" >/dev/null 2>&1 &
first=$!
trap 'kill $first 2>/dev/null; wait $first 2>/dev/null; rm -rf "$save"' EXIT
sleep 2
if ! kill -0 $first 2>/dev/null; then
    echo "the first copy did not keep running"; exit 1
fi
output=$(timeout 20 "$game" --save "$save" 2>&1)
status=$?
if [ "$status" -eq 0 ] || [ "$status" -ge 124 ] || ! grep -q "already running" <<<"$output"; then
    echo "expected the second copy to say it is already running and exit; status $status"; echo "$output"; exit 1
fi
kill -0 $first 2>/dev/null || { echo "the first copy stopped"; exit 1; }
echo "said: $(grep 'already running' <<<"$output")"
