#!/usr/bin/env bash
# Runs the driver, given as $1, the way a developer does.
set -euo pipefail
drive=$1
scratch=$(mktemp -d)
trap 'rm -r "$scratch"' EXIT

fail() { echo "FAILED: $1" >&2; exit 1; }
hash_of() { "$drive" "$@" | grep -o '"hash":"[0-9a-f]*"'; }
refuses() { ! "$drive" --frames 5 "$@" || fail "success with $*"; }

printf '# Run and jump.\n20 down Right\n40 down Space\n50 up Space\n' >"$scratch/keys"
run=(--room bgTestRoom --frames 200)
keyed=$(hash_of "${run[@]}" --keys "$scratch/keys" --seed 7)
[[ $keyed == $(hash_of "${run[@]}" --keys "$scratch/keys" --seed 7) ]] || fail "the same seed and keys differ"
[[ $keyed != $(hash_of "${run[@]}" --keys "$scratch/keys" --seed 8) ]] || fail "the seed changes nothing"
# The browser edition holds each room's start for longer, so she runs later.
browser=$(hash_of "${run[@]}" --keys "$scratch/keys" --seed 7 --browser)
[[ $browser != "$keyed" ]] || fail "--browser changes nothing"

echo '20 down NoSuchKey' >"$scratch/bad-keys"
refuses --keys "$scratch/bad-keys"
refuses --room noSuchRoom
refuses --room bgTestRoom --spawn oNoSuchKind@0,0
refuses --until-room credits
refuses --shot "1:$scratch/keys/in-a-file.png"

"$drive" --autopilot --god --until-room neoH --frames 12000 || fail "a new game does not get through the tutorial"
"$drive" --autopilot --god --room modeSelect --mode "BOSS RUSH" --until-room dozoridoBoss1 --frames 600 >/dev/null ||
    fail "the autopilot does not start a mode from the mode menu"
! "$drive" --autopilot --room modeSelect --mode "NO SUCH MODE" --frames 60 >/dev/null || fail "success with no such mode"
# A boss's hall has no goal: once the boss is down she has nothing left to do, and is not stuck.
"$drive" --autopilot --god --room admiralFight --frames 6000 >/dev/null || fail "the autopilot is stuck in a hall after its boss"
[[ $("$drive" --autopilot --god --room admiralFight --until-clear --frames 6000 | tail -n 1) == *'no goal was reached in admiralFight'* ]] ||
    fail "no word of a goal that is not there"

"$drive" --frames 4 --shots-every 2 "$scratch/shots"
[[ -s $scratch/shots/000002.png && -s $scratch/shots/000004.png ]] || fail "no pictures"
