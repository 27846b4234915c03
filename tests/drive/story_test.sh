#!/usr/bin/env bash
# Has the driver, given as $1, play the story from an empty save folder, and then continue it.
set -euo pipefail
drive=$1
saves=$(mktemp -d)
trap 'rm -r "$saves"' EXIT

fail() { echo "FAILED: $1" >&2; exit 1; }
play() { "$drive" --autopilot --god --save-dir "$saves" "$@" | tail -n 1; }

acts='"dozoridoAct1","dozoridoBoss1","dozoridoAct2","dozoridoAct3"'
report=$(play --until-room globalH --frames 200000) || fail "the story stopped short: $report"
[[ $report == *"\"cleared\":[\"training_sim\",$acts]"* ]] || fail "not all four acts were cleared: $report"
[[ $report == *'"start"'*'"menu"'*'"gameIntroCutscene"'*'"training_sim"'*'"neoH"'*'"globalHubScene"'* ]] ||
    fail "a room of the story was missed: $report"

# With the four records found, there is no uncleared door for her to go through.
report=$(play --frames 1500) || fail "CONTINUE failed: $report"
[[ $report =~ \"menu\",\"(neoH|globalH)\"\] ]] || fail "CONTINUE did not lead to a hub and stay there: $report"
for act in ${acts//[\",]/ }; do
    grep -aEq "\"$act-clear\": ?(true|1)" "$saves/qPSave0.sav" || fail "no record of $act"
done
