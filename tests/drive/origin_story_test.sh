#!/usr/bin/env bash
# Has the driver, given as $1, play the story from an empty save folder through all four districts and Rudez to the
# Origin Seed's hub, and then go on from that save: through the rift to the Seed's five machines, Deradu's research,
# every form of hers at the Seed's centre and the scene on the shore after it, which lets her on to Zevuv's bridge.
set -euo pipefail
drive=$1
source "$(dirname "$0")/saves.sh"
play() { "$drive" --autopilot --god --save-dir "$saves" "$@" | tail -n 1; }

report=$(play --until-room originH --frames 300000) || fail "the story stopped short of the Origin Seed: $report"
for stage in dozoridoAct3 fireAct4 groundAct4 windAct4 waterAct4 dozoridoBoss2; do
    grep -aEq "\"$stage-clear\": ?(true|1)" "$saves/qPSave0.sav" || fail "no record of $stage: $report"
done

report=$(play --until-room zevuvBattle1 --frames 120000) || fail "the Origin Seed stopped short: $report"
[[ $report == *'"menu",'*'"originH","originSeed","originSeedSceneF","deraduBoss","originSeedScene","zevuvBattle1"]'* ]] ||
    fail "the way through the Origin Seed was not taken: $report"
[[ $report == *'"cleared":["originSeed","deraduBoss"]'* ]] || fail "the Seed and Deradu were not both beaten: $report"
for stage in originSeed deraduBoss; do
    grep -aEq "\"$stage-clear\": ?(true|1)" "$saves/qPSave0.sav" || fail "no record of $stage"
done
