#!/usr/bin/env bash
# Without a display the game says so and exits non-zero, rather than crashing or hanging.
set -u
game="$1"
save="$(mktemp -d)"
trap 'rm -rf "$save"' EXIT
output=$(env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy timeout 20 "$game" --save "$save" 2>&1)
status=$?
if [ "$status" -eq 0 ] || [ "$status" -ge 124 ]; then
    echo "expected a clean failure, got exit status $status"; echo "$output"; exit 1
fi
if ! grep -q "no display" <<<"$output"; then
    echo "expected the reason to be said"; echo "$output"; exit 1
fi
echo "said: $(grep 'no display' <<<"$output")"
