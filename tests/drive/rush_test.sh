#!/usr/bin/env bash
# Has the driver, given as $1, open a finished game, take the pause menu's way from its hub to the mode menu, play the
# mode of the row labelled $2 through its stages, $6 and on, in that order, within $5 frames, and come back to the mode
# menu with the mode's record kept in the save under the key $3, and the achievement $4 granted.
set -euo pipefail
drive=$1 label=$2 key=$3 achievement=$4 frames=$5
stages=("${@:6}")
source "$(dirname "$0")/saves.sh"

# Every stage of the story cleared, and the game left in the Central District's hub.
cleared=$(for stage in training_sim dozoridoAct1 dozoridoBoss1 dozoridoAct2 dozoridoAct3 dozoridoBoss2 \
    fireAct1 fireAct2 fireAct3 fireAct4 groundAct1 groundAct2 groundAct3 groundAct4 windAct1 windAct2 windAct3 \
    windAct4 waterAct1 waterAct2 waterAct3 waterAct4 originSeed deraduBoss zevuvBattle1 finalBattle credits; do
    printf ',"%s":"%s","%s-clear":true' "$stage" "$stage" "$stage"
done)
printf '{"ROOT":[{"obj":"game_system","currentWorld":"neoH","nodeBank":0,"aShards":0,"gameVersion":"0.3"},{"obj":"game_data"%s}]}\0' \
    "$cleared" >"$saves/qPSave0.sav"

report=$("$drive" --autopilot --god --save-dir "$saves" --mode "$label" --frames "$frames" | tail -n 1) ||
    fail "the run stopped short: $report"
run=$(printf '"%s",' modeSelect "${stages[@]}" modeSelect | sed 's/,$//')
[[ $report == *"\"menu\",\"neoH\",$run]"* ]] || fail "the mode's stages were not played in turn: $report"
grep -aEq "\"${key}_cleared\": ?(true|1)" "$saves/qPSave0.sav" || fail "no record of the mode in the save"
grep -aEq "\"${key}_time\": ?[0-9]" "$saves/qPSave0.sav" || fail "no time of the mode in the save"
grep -aq "\"ACH_$achievement\"" "$saves/qPAchievements.sav" || fail "ACH_$achievement was not granted"
