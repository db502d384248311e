#!/usr/bin/env bash
# A save folder on a full disk, and one on a read-only disk: the game starts, the player is told that progress
# cannot be saved, play goes on, and once the disk takes writes again the next save lands and the notice goes.
# The disks are a tiny memory file system and a read-only bind mount, in a mount namespace of the test's own,
# so the test needs the right to mount (root); without it, it is skipped.
#   save_disk_trouble.sh PLAYTEST
set -u
playtest="$1"
if [ "${2:-}" != --inside ]; then
    if ! unshare -m --propagation private true 2>/dev/null; then
        echo "no mount namespace can be made here: skipped"
        exit 77
    fi
    exec unshare -m --propagation private bash "$0" "$playtest" --inside
fi

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAILED: $*"; failures=$((failures + 1)); }

# The game, driven line by line: ask COMMAND prints its one-line answer.
# The coprocess's own descriptors are not seen in subshells: plain copies of them are.
start() {
    coproc GAME { "$playtest" --save "$1" 2>"$work/log.txt"; }
    exec 7>&"${GAME[1]}" 8<&"${GAME[0]}"
}
ask() {
    echo "$1" >&7
    local line
    if ! read -t 120 -r line <&8; then
        echo '{"ok":false,"error":"no answer"}'
        return
    fi
    echo "$line"
}
stop() {
    local pid="$GAME_PID"
    eval "exec ${GAME[1]}>&- 7>&- 8<&-"
    wait "$pid" 2>/dev/null
}
notice_shown() { ask ui | grep -q "can't be saved"; }

head -c 600000 /dev/zero | tr '\0' 'q' >"$work/big.txt"

# ---- a full disk ----
mkdir -p "$work/full"
mount -t tmpfs -o size=2m tmpfs "$work/full" || { echo "cannot mount a file system here: skipped"; exit 77; }
start "$work/full"
ask "until scene MainMenu" | grep -q '"ok":true' || fail "the game did not reach the title on an empty disk"
notice_shown && fail "the notice shows while saving works"
head -c 4000000 /dev/zero >"$work/full/filler" 2>/dev/null # fills the disk to the last byte
ask "set Big @$work/big.txt" >/dev/null
ask "wait 0.2" >/dev/null
notice_shown || fail "a full disk was not told to the player"
ask "wait 1" | grep -q '"ok":true' || fail "play did not go on with a full disk"
ask "state" | grep -q '"scene":"MainMenu"' || fail "the title is gone with a full disk"
rm -f "$work/full/filler"
ask "wait 0.2" >/dev/null
notice_shown && fail "the notice stayed after the disk had room again"
stop
[ "$(printf 'get Big\n' | "$playtest" --save "$work/full" 2>/dev/null | grep -c qqqqqqqq)" -eq 1 ] ||
    fail "what could not be saved on the full disk was not saved once it had room"
grep -q "could not be saved" "$work/log.txt" || fail "the failed save was not logged"
umount "$work/full"

# ---- a read-only disk ----
mkdir -p "$work/ro"
printf 'set Marker before\nstate\n' | "$playtest" --save "$work/ro" >/dev/null 2>&1
mount --bind "$work/ro" "$work/ro" && mount -o remount,bind,ro "$work/ro" || { echo "no read-only mount: skipped"; exit 77; }
touch "$work/ro/probe" 2>/dev/null && fail "the folder is not read-only"
start "$work/ro"
answer="$(ask "get Marker")"
grep -q '"value":"before"' <<<"$answer" || fail "the store on a read-only disk was not read: $answer"
ask "until scene MainMenu" | grep -q '"ok":true' || fail "the game did not start on a read-only disk"
ask "set Marker during" >/dev/null
ask "wait 0.2" >/dev/null
notice_shown || fail "a read-only disk was not told to the player"
ask "state" | grep -q '"scene":"MainMenu"' || fail "the title is gone on a read-only disk"
mount -o remount,bind,rw "$work/ro"
ask "wait 0.2" >/dev/null
notice_shown && fail "the notice stayed after the disk took writes again"
stop
[ "$(printf 'get Marker\n' | "$playtest" --save "$work/ro" 2>/dev/null | grep -c '"value":"during"')" -eq 1 ] ||
    fail "what could not be saved on the read-only disk was not saved once it could be"
umount "$work/ro"

if [ "$failures" -gt 0 ]; then
    echo "--- the game's log ---"; tail -20 "$work/log.txt"
    exit 1
fi
echo "full and read-only disks: told, played on, saved once writable"
