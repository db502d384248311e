#!/usr/bin/env bash
# The game killed at any moment while it saves loses nothing it had saved. Four save folders, fifty kills each:
# every run goes on from what the folder holds, writes a counter and a copy of it into the store in the same frame
# with a large text beside them and changes a setting that the game saves into the progress, and is killed with
# SIGKILL at a random moment, during start-up or while it saves. The frame that answered a wait was committed, so
# the next run must find the store open, a counter at least as high as the last one answered and its copy equal
# to it, the progress still readable (nothing kept aside as damaged) and the file still a store.
#   kill_while_saving.sh PLAYTEST [KILLS_PER_FOLDER] [FOLDERS] [SEED]
set -u
playtest="$1"
kills="${2:-50}"
folders="${3:-4}"
seed="${4:-$(date +%s)}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
echo "seed $seed: $folders folders, $kills kills each"

# 64 KiB written again every frame, so that most of a frame's time is spent committing.
head -c 65536 /dev/zero | tr '\0' 'q' >"$work/ballast.txt"

answered_value() { # FILE KEY: the text value of a "get" answer, or "null"
    sed -n 's/.*"value":\("[^"]*"\|null\).*/\1/p' "$1" | sed -n "$2p" | tr -d '"'
}

chain() {
    local folder="$1" chainSeed="$2" committed=0 run
    local save="$work/save$folder" script="$work/run$1.pt" out="$work/run$1.out"
    mkdir -p "$save"
    RANDOM=$chainSeed
    for ((run = 1; run <= kills + 1; run++)); do
        # Each run first reads what survived the last kill (the store alone is opened for that), then boots, opens
        # the settings (the effects toggle saves the progress) and saves every frame. The counters of run N are
        # N*100000+i, so that they rise from run to run whatever the last one reached.
        {
            printf 'get SaveCounter\nget SaveCounterCopy\nget PlayerProgress.broken\n'
            if [ "$run" -le "$kills" ]; then
                printf 'state\nuntil scene MainMenu 20\nwait 4\ntap SettingsButton\nwait 0.5\n'
                for ((i = 1; i <= 5000; i++)); do # more than it gets through before the kill
                    echo "set SaveCounter $((run * 100000 + i))"
                    echo "set SaveBallast @$work/ballast.txt"
                    echo "set SaveCounterCopy $((run * 100000 + i))"
                    [ $((i % 8)) -eq 0 ] && echo "tap Effects/Toggle"
                    echo "wait 0.02"
                done
            fi
        } >"$script"
        "$playtest" --save "$save" "$script" >"$out" 2>/dev/null &
        local pid=$!
        if [ "$run" -le "$kills" ]; then
            if [ $((RANDOM % 5)) -eq 0 ]; then
                sleep "$((RANDOM % 2)).$(printf '%03d' $((RANDOM % 1000)))" # anywhere, start-up included
            else
                for ((w = 0; w < 1000 && $(wc -l <"$out") < 8; w++)); do sleep 0.01; done
                sleep "0.$(printf '%03d' $((RANDOM % 800)))" # while it saves every frame
            fi
            kill -KILL "$pid" 2>/dev/null
        fi
        wait "$pid" 2>/dev/null

        local answers
        answers="$(grep -c '^{.*}$' "$out")"
        if [ "$answers" -ge 3 ]; then
            local counter copy broken
            counter="$(answered_value "$out" 1)"
            copy="$(answered_value "$out" 2)"
            broken="$(answered_value "$out" 3)"
            [ "$counter" = null ] && counter=0
            [ "$copy" = null ] && copy=0
            if [ "$(head -3 "$out" | grep -c '"ok":true')" -ne 3 ]; then
                echo "folder $folder, after kill $((run - 1)): the store did not open"; head -3 "$out"
                return 1
            fi
            if [ "$counter" -lt "$committed" ] || [ "$counter" != "$copy" ] || [ "$broken" != null ] ||
                compgen -G "$save/settings.db.broken*" >/dev/null; then
                echo "folder $folder, after kill $((run - 1)): counter $counter, copy $copy, committed" \
                    "$committed, progress kept aside: $broken"; ls -la "$save"
                return 1
            fi
            committed="$counter"
        elif [ "$run" -gt "$kills" ]; then
            echo "folder $folder: the store did not open after the last kill"
            return 1
        fi
        # The highest counter whose wait was answered: its frame ended with a commit.
        committed="$(awk -v base="$committed" -v answers="$answers" '
            { line++ }
            /^set SaveCounter / { pending = $3 }
            /^wait / && line <= answers { done = pending }
            END { print (done == "" ? base : done) }' "$script")"
    done
    echo "folder $folder: $kills kills, last counter $committed"
}

status=0
pids=()
for ((f = 1; f <= folders; f++)); do
    chain "$f" $((seed + f)) &
    pids+=($!)
done
for pid in "${pids[@]}"; do
    wait "$pid" || status=1
done
exit $status
