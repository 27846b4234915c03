#!/usr/bin/env bash
# Has the driver, given as $1, play the story from an empty save folder through the Central District, and then take
# the global hub's great portal to the Nitra District and play its four acts from its hub.
set -euo pipefail
drive=$1
saves=$(mktemp -d)
trap 'rm -r "$saves"' EXIT

fail() { echo "FAILED: $1" >&2; exit 1; }
play() { "$drive" --autopilot --god --save-dir "$saves" "$@" | tail -n 1; }

central='"dozoridoAct1","dozoridoBoss1","dozoridoAct2","dozoridoAct3"'
nitra='"windAct1","windAct2","windAct3","windAct4"'
report=$(play --district windH --frames 200000) || fail "the story stopped short: $report"
[[ $report == *"\"cleared\":[\"training_sim\",$central,$nitra]"* ]] || fail "not every act was cleared: $report"
[[ $report == *'"dozoridoAct3","globalHubScene","globalH","windH","windAct1","windH","windAct2","windH","windAct3","windH","windAct4","windH"]'* ]] ||
    fail "the Nitra District was not played from its hub: $report"
# Every scene and talk of the district on the way.
for talk in CUT_ND1-D1 CUT_ND1-D2 CUT_ND3-D1 CUT_ND3-D2 CUT_ND4-D1 CUT_ND4-D2 CUT_ND4-B{1,2,3,4}; do
    [[ $report == *"\"$talk\""* ]] || fail "$talk was not seen: $report"
done

# The game goes on where it left her, and there is nothing more for her to do.
report=$(play --frames 1500) || fail "CONTINUE failed: $report"
[[ $report == *'"menu","windH"]'* ]] || fail "CONTINUE did not lead to the Nitra District's hub: $report"
for act in ${central//[\",]/ } ${nitra//[\",]/ }; do
    grep -aEq "\"$act-clear\": ?(true|1)" "$saves/qPSave0.sav" || fail "no record of $act"
done
