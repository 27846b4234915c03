#!/usr/bin/env bash
# Has the driver, given as $1, play the story from an empty save folder through the Central District, and then take
# the global hub's great portal to the district whose hub is $2 and play its four acts, $3 to $6, from its hub. Every
# talk named after them must be seen on the way.
set -euo pipefail
drive=$1 hub=$2
acts=("${@:3:4}") talks=("${@:7}")
source "$(dirname "$0")/saves.sh"
play() { "$drive" --autopilot --god --save-dir "$saves" --district "$hub" "$@" | tail -n 1; }
quoted() { printf '"%s",' "$@" | sed 's/,$//'; }

central=(dozoridoAct1 dozoridoBoss1 dozoridoAct2 dozoridoAct3)
fromHub=$(for act in "${acts[@]}"; do printf ',"%s","%s"' "$act" "$hub"; done)
report=$(play --frames 200000) || fail "the story stopped short: $report"
[[ $report == *"\"cleared\":[\"training_sim\",$(quoted "${central[@]}" "${acts[@]}")]"* ]] ||
    fail "not every act was cleared: $report"
[[ $report == *"\"dozoridoAct3\",\"globalHubScene\",\"globalH\",\"$hub\"$fromHub]"* ]] ||
    fail "the district was not played from its hub: $report"
for talk in "${talks[@]}"; do
    [[ $report == *"\"$talk\""* ]] || fail "$talk was not seen: $report"
done

# The game goes on where it left her, and there is nothing more for her to do.
report=$(play --frames 1500) || fail "CONTINUE failed: $report"
[[ $report == *"\"menu\",\"$hub\"]"* ]] || fail "CONTINUE did not lead to the district's hub: $report"
for act in "${central[@]}" "${acts[@]}"; do
    grep -aEq "\"$act-clear\": ?(true|1)" "$saves/qPSave0.sav" || fail "no record of $act"
done
