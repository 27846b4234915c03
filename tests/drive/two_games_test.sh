#!/usr/bin/env bash
# Has the driver, given as $1, play twice at once on one save folder, the second started a little after the first, side
# by side and in a namespace of processes of its own (as a sandbox runs it), their writes slowed so that they overlap.
# Every achievement that either unlocked is in the file at the end, no write failed, and nothing was taken for damaged.
set -euo pipefail
drive=$1
source "$(dirname "$0")/saves.sh"
command -v strace >/dev/null || fail "no strace: scripts/install-packages installs it"

# Root may make a namespace of processes; anyone else makes one of users too.
sandbox=(unshare -p -f --mount-proc)
((EUID == 0)) || sandbox=(unshare -r -p -f --mount-proc)
slowed=(strace -f -o /dev/null -e inject=fsync:delay_exit=150000)
# The first clears the tutorial in a new game; the second continues that slot and clears the first stage.
folder=$saves/shared
play=(--autopilot --god --until-clear --save-dir "$folder")

pairs=6
for apart in side-by-side sandboxed; do
    second=("${slowed[@]}")
    [[ $apart == sandboxed ]] && second=("${sandbox[@]}" "${slowed[@]}")
    for ((pair = 1; pair <= pairs; ++pair)); do
        rm -rf "$folder"
        "${slowed[@]}" "$drive" "${play[@]}" >"$saves/first" 2>&1 &
        sleep 0.4
        "${second[@]}" "$drive" "${play[@]}" >"$saves/second" 2>&1 || fail "the second game failed ($apart, $pair)"
        wait $! || fail "the first game failed ($apart, $pair)"
        for game in first second; do
            grep -q 'UNLOCKED ACHIEVEMENT' "$saves/$game" || fail "the $game game unlocked nothing ($apart, $pair)"
        done
        logs=$(cat "$saves/first" "$saves/second")
        ! grep -E 'Could not|aborted' <<<"$logs" || fail "a write failed ($apart, $pair)"
        for id in $(grep -o 'UNLOCKED ACHIEVEMENT: [A-Z0-9_]*' <<<"$logs" | cut -d' ' -f3 | sort -u); do
            grep -aq "\"$id\"" "$folder/qPAchievements.sav" || fail "$id was lost ($apart, $pair)"
        done
        [[ $(ls "$folder") == $'qPAchievements.sav\nqPSave0.sav' ]] || fail "files beside the saves ($apart, $pair): $(ls "$folder")"
    done
done
echo "$pairs pairs side by side and $pairs sandboxed: no achievement lost, no write failed"
