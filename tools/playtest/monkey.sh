#!/usr/bin/env bash
# Lets the monkey loose on the whole game: one run a seed, each starting from its own save and place, so that
# between them every level, the map with its windows, the finale and a new player's first steps are reached.
# At most four run at once. Each run's answers and log are kept in OUT; the summary lists what every run saw.
# usage: monkey.sh PLAYTEST OUT [SEEDS [SECONDS]]      (defaults: 20 seeds, 360 s of game time each)
set -uo pipefail
playtest="$1"
out="$2"
seeds="${3:-20}"
seconds="${4:-360}"
saves="$(cd "$(dirname "$0")/../../tests/playthroughs/saves" && pwd)"
mkdir -p "$out"

# Where seed N starts.
opening() {
    local seed=$1 slot=$(( ($1 - 1) % 20 + 1 ))
    if [ "$slot" -le 12 ]; then
        # In a level, from the save of a player arriving at it. The first two start on the level's result, won
        # and lost; of the others every other one has money to build with and every other one little health, so
        # that towers stand and levels are won and lost under the monkey's hands too.
        [ "$slot" -ge 2 ] && echo "set PlayerProgress @$saves/before_level_$slot.json"
        echo "level $slot"
        case $slot in
        1) echo "play novice" ;;
        2) echo "play idle" ;;
        *) [ $((seed % 2)) -eq 1 ] && echo "money 5000" || echo "health 2" ;;
        esac
        return
    fi
    case $slot in
    13) echo "set PlayerProgress @$saves/before_level_4.json" ;;
    14) echo "set PlayerProgress @$saves/before_level_8.json" ;;
    15) echo "set PlayerProgress @$saves/before_level_12.json" ;;
    16) echo "set PlayerProgress @$saves/first_level_passed.json" ;;
    17 | 18) echo "fill" ;;
    19) printf '%s\n' fill "until scene MainMenu 20" "wait 5" "tap PlayButton" "until scene LevelSelectMenu 30" \
            "until loading false 30" "show FinalScene" ;;
    20) ;; # a new player at the first start
    esac
    [ "$slot" -ne 19 ] && echo "until scene MainMenu 20"
}

run() {
    local seed=$1
    { opening "$seed"; printf '%s\n' "monkey $seconds" state "expect errors 0"; } > "$out/seed_$seed.pt"
    local start=$SECONDS
    "$playtest" --seed "$seed" --fps 30 --size 1920x1080 "$out/seed_$seed.pt" > "$out/seed_$seed.json" \
        2> "$out/seed_$seed.log"
    echo "seed $seed: exit $? after $((SECONDS - start)) s wall" > "$out/seed_$seed.status"
}

for seed in $(seq 1 "$seeds"); do
    while [ "$(jobs -rp | wc -l)" -ge 4 ]; do wait -n; done
    run "$seed" &
done
wait

failed=0
for seed in $(seq 1 "$seeds"); do
    cat "$out/seed_$seed.status"
    grep -q 'exit 0 ' "$out/seed_$seed.status" || failed=$((failed + 1))
    grep '"ok":false' "$out/seed_$seed.json" | cut -c1-600
    grep -E 'ERROR|error:|runtime error|AddressSanitizer|LeakSanitizer' "$out/seed_$seed.log" | head -5
    grep -o '"scenes":\[[^]]*\],"windows":\[[^]]*\]' "$out/seed_$seed.json"
done
echo "$failed of $seeds runs failed"
[ "$failed" -eq 0 ]
