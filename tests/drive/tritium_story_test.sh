#!/usr/bin/env bash
# Has the driver, given as $1, play the story from an empty save folder through the Central District, and then take
# the global hub's great portal to the Tritium District and play its four acts from its hub.
set -euo pipefail
drive=$1
saves=$(mktemp -d)
trap 'rm -r "$saves"' EXIT

fail() { echo "FAILED: $1" >&2; exit 1; }
play() { "$drive" --autopilot --god --save-dir "$saves" "$@" | tail -n 1; }

central='"dozoridoAct1","dozoridoBoss1","dozoridoAct2","dozoridoAct3"'
tritium='"waterAct1","waterAct2","waterAct3","waterAct4"'
report=$(play --district waterH --frames 150000) || fail "the story stopped short: $report"
[[ $report == *"\"cleared\":[\"training_sim\",$central,$tritium]"* ]] || fail "not every act was cleared: $report"
[[ $report == *'"dozoridoAct3","globalHubScene","globalH","waterH","waterAct1","waterH","waterAct2","waterH","waterAct3","waterH","waterAct4","waterH"]'* ]] ||
    fail "the Tritium District was not played from its hub: $report"
# Every scene and talk of Everfrozen on the way: the shore, the floes, under the ice, the mirror, the shrine, Daruv's
# first KO and the way out.
for talk in CUT_TD4-D0 CUT_TD4-D4 CUT_TD4-D2 CUT_TD4-D3 CUT_TD4-D1 CUT_TD4-D1B CUT_TD4-B1 CUT_TD4-B2 CUT_TD4-B3; do
    [[ $report == *"\"$talk\""* ]] || fail "$talk was not seen: $report"
done

# The game goes on where it left her, and there is nothing more for her to do.
report=$(play --district waterH --frames 1500) || fail "CONTINUE failed: $report"
[[ $report == *'"menu","waterH"]'* ]] || fail "CONTINUE did not lead to the Tritium District's hub: $report"
for act in ${central//[\",]/ } ${tritium//[\",]/ }; do
    grep -aEq "\"$act-clear\": ?(true|1)" "$saves/qPSave0.sav" || fail "no record of $act"
done
