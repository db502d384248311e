#!/bin/sh
# What the first loop of the day bought survives a restart: the game is played by taps, closed, and started again
# on the same save, which goes straight to the map with the upgrade, the reward and the seen entry kept.
# usage: restart.sh PLAYTEST FIRST_SCRIPT [OPTIONS...]
set -e
playtest="$1"
script="$2"
shift 2
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
"$playtest" --save "$out/save" "$@" "$script" > "$out/first" 2> "$out/first.log" || { cat "$out/first" "$out/first.log"; exit 1; }
"$playtest" --save "$out/save" "$@" > "$out/second" 2> "$out/second.log" <<'SCRIPT' || { cat "$out/second" "$out/second.log"; exit 1; }
until scene MainMenu 10
wait 5
tap PlayButton
until scene LevelSelectMenu 30
until loading false 30
wait 1
get PlayerProgress
get NOTIFICATION_PROGRESS_KEY
tap TowerMenuButton
wait 1
expect windows TowerMenu
expect errors 0
SCRIPT
for kept in '_currentGradeLevel\\":1' '_enemyRewardCollected\\":\[0\]' '_enemyNotificationSeen\\":\[0\]' '_playerName\\":\\"Robin'; do
    if ! grep -q "$kept" "$out/second"; then
        echo "lost across the restart: $kept"
        cat "$out/second"
        exit 1
    fi
done
echo "the second start kept the first one's progress"
