#!/usr/bin/env bash
# The real game in a real X window, played by mouse and keys from the title to a first tower.
#
# An X server of its own (Xvfb) shows the game's window; xdotool moves the pointer, clicks and types into it.
# The way there is written in STEPS. The playtest walks it first at the same size and tells where each tap lands
# and what the screen looks like around that point just before; the window is then watched until it shows the same
# there (within a tolerance), and only then clicked. The tower counts as built when the game says so in its log.
# Without an X server that can start at all the test is skipped; anything else that keeps the tower from standing
# is a failure.
# Usage: first_tower.sh GAME PLAYTEST STEPS
set -u
game="$1"
playtest="$2"
steps="$3"
width=1280
height=720
work="$(mktemp -d)"
xvfb=""
player=""
cleanup() {
    [ -n "$player" ] && kill "$player" 2>/dev/null && wait "$player" 2>/dev/null
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "$1"
    [ -f "$work/game.log" ] && tail -n 20 "$work/game.log"
    exit 1
}

for tool in xdotool import convert compare; do
    command -v "$tool" >/dev/null || fail "$tool is not installed"
done

# The playtest's walk: the same steps, with a screenshot before each tap. Comments and blank lines are dropped,
# so that each line of the walk gets exactly one answer.
taps=0
grep -v -E '^\s*(#|$)' "$steps" >"$work/steps"
while IFS= read -r line; do
    case "$line" in
    tap\ *)
        echo "screenshot $work/before_$taps.png"
        taps=$((taps + 1))
        ;;
    esac
    echo "$line"
done <"$work/steps" >"$work/walk.pt"
echo "expect errors 0" >>"$work/walk.pt"
if ! "$playtest" --size "${width}x${height}" --save "$work/walk_save" "$work/walk.pt" >"$work/answers" 2>"$work/walk.log"; then
    paste -d ' ' "$work/walk.pt" "$work/answers" | grep '"ok":false'
    fail "the playtest could not walk the steps"
fi
mapfile -t answers <"$work/answers"

# An X server on a display number it picks itself.
if ! command -v Xvfb >/dev/null; then
    echo "skipped: Xvfb is not installed"
    exit 0
fi
Xvfb -displayfd 3 -screen 0 "${width}x${height}x24" -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    kill -0 "$xvfb" 2>/dev/null || break
    sleep 0.1
done
if [ ! -s "$work/display" ]; then
    echo "skipped: Xvfb could not start"
    cat "$work/xvfb.log"
    exit 0
fi
display=$(head -n 1 "$work/display")
export DISPLAY=":$display"

# The game as ./run starts it, with a fresh save folder, no sound device and software rendering.
SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy LIBGL_ALWAYS_SOFTWARE=1 \
    "$game" --save "$work/save" --size "${width}x${height}" >"$work/game.log" 2>&1 &
player=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Quillmoor$' | head -n 1)
[ -n "$window" ] || fail "the game's window did not show"
echo "window $window on $DISPLAY"

# How many pixels of the 96x48 box around a tap point may differ from the playtest's screenshot: a still control
# differs by none, a menu still unfolding by some 800.
tolerance=1200
box_w=96
box_h=48
crop() { # FILE X Y OUT: the box around X,Y of FILE (top-left origin) into OUT
    local x=$(($2 - box_w / 2)) y=$(($3 - box_h / 2))
    [ $x -lt 0 ] && x=0
    [ $y -lt 0 ] && y=0
    convert "$1" -crop "${box_w}x${box_h}+$x+$y" +repage "png:$4"
}

started=$(date +%s)
tap=0
index=0
while IFS= read -r line; do
    answer="${answers[$index]}"
    index=$((index + 1))
    set -- $line
    case "$1" in
    wait) sleep "$2" ;;
    type) xdotool type --delay 60 "${line#type }" ;;
    tap)
        index=$((index + 1)) # the screenshot's answer came first
        answer="${answers[$((index - 1))]}"
        x=$(grep -o '"x":[-0-9.e+]*' <<<"$answer" | cut -d: -f2)
        y=$(grep -o '"y":[-0-9.e+]*' <<<"$answer" | cut -d: -f2)
        [ -n "$x" ] && [ -n "$y" ] || fail "no point for '$line' in: $answer"
        # The playtest's points start at the bottom left; X counts from the top left.
        px=$(printf '%.0f' "$x")
        py=$((height - $(printf '%.0f' "$y")))
        crop "$work/before_$tap.png" "$px" "$py" "$work/want.png"
        seen=no
        give_up=$(($(date +%s) + 10))
        while [ "$(date +%s)" -lt "$give_up" ]; do
            kill -0 "$player" 2>/dev/null || fail "the game stopped before '$line'"
            if import -window "$window" "$work/now.png" 2>/dev/null; then
                crop "$work/now.png" "$px" "$py" "$work/got.png"
                differ=$(compare -metric AE -fuzz 12% "$work/want.png" "$work/got.png" null: 2>&1)
                differ=${differ%%.*}
                if [ "${differ:-99999}" -le "$tolerance" ] 2>/dev/null; then
                    seen=yes
                    break
                fi
            fi
            sleep 0.25
        done
        printf '%-16s at %4d,%-4d %s (%s pixels differ)\n' "$line" "$px" "$py" \
            "$([ $seen = yes ] && echo shown || echo 'not seen, clicked anyway')" "${differ:-?}"
        # Pointer, press and release each get frames of their own, also when software rendering runs slowly.
        xdotool mousemove --window "$window" "$px" "$py"
        sleep 0.2
        xdotool mousedown 1
        sleep 0.3
        xdotool mouseup 1
        tap=$((tap + 1))
        ;;
    esac
done <"$work/steps"

# The build takes a moment: the game logs the tower once it stands.
for _ in $(seq 50); do
    if grep -q "tower of grade 1 stands" "$work/game.log"; then
        echo "built $(($(date +%s) - started)) s after the window showed: $(grep -m1 'tower of grade 1 stands' "$work/game.log")"
        exit 0
    fi
    kill -0 "$player" 2>/dev/null || fail "the game stopped before the tower stood"
    sleep 0.2
done
fail "no tower was built"
