#!/usr/bin/env bash
# Has the driver, given as $1, play the whole story from an empty save folder: the tutorial, every district, Rudez,
# the Origin Seed and Deradu, both of Zevuv's fights and the finale, into the credits. The save must then hold every
# stage of the road as cleared and mark the game as finished, which the file select shows.
set -euo pipefail
drive=$1
source "$(dirname "$0")/saves.sh"

report=$("$drive" --autopilot --god --save-dir "$saves" --until-room credits --frames 400000 | tail -n 1) ||
    fail "the story stopped short of the credits: $report"
[[ $report == *'"originSeedScene","zevuvBattle1","finalBattleIntroScene","finalBattle","credits"]'* ]] ||
    fail "the way from the shore to the credits was not taken: $report"
for stage in dozoridoAct3 fireAct4 groundAct4 windAct4 waterAct4 dozoridoBoss2 originSeed deraduBoss zevuvBattle1 \
    finalBattle; do
    grep -aEq "\"$stage-clear\": ?(true|1)" "$saves/qPSave0.sav" || fail "no record of $stage: $report"
done
grep -aEq '"qStats_GameClear": ?true' "$saves/qPSave0.sav" || fail "the save does not mark the game as finished"
