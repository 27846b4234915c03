#!/usr/bin/env bash
# Has the driver, given as $1, play the story from an empty save folder through the Central, Hexane and Phospha
# Districts, and then continue it.
set -euo pipefail
drive=$1
saves=$(mktemp -d)
trap 'rm -r "$saves"' EXIT

fail() { echo "FAILED: $1" >&2; exit 1; }
play() { "$drive" --autopilot --god --save-dir "$saves" "$@" | tail -n 1; }

central='"dozoridoAct1","dozoridoBoss1","dozoridoAct2","dozoridoAct3"'
hexane='"fireAct1","fireAct2","fireAct3","fireAct4"'
phospha='"groundAct1","groundAct2","groundAct3","groundAct4"'
# From the global hub's great portal to the Hexane District, and back to its hub after each act; once all four are won,
# through the great portal to the Phospha District. With a second district won, its hub sends her back to the global
# hub, where she waits, since the way on is not built yet.
report=$(play --frames 150000) || fail "the story stopped short: $report"
[[ $report == *"\"cleared\":[\"training_sim\",$central,$hexane,$phospha]"* ]] || fail "not every act was cleared: $report"
[[ $report == *'"start"'*'"menu"'*'"gameIntroCutscene"'*'"training_sim"'*'"neoH"'*'"globalHubScene"'* ]] ||
    fail "a room of the story was missed: $report"
[[ $report == *'"globalH","fireH","fireAct1","fireH","fireAct2","fireH","fireAct3","fireH","fireAct4","fireH"'* ]] ||
    fail "the Hexane District was not played from its hub: $report"
[[ $report == *'"fireH","groundH","groundAct1","groundH","groundAct2","groundH","groundAct3","groundH","groundAct4","groundH"'* ]] ||
    fail "the Phospha District was not played from its hub: $report"

# With the records found, there is no uncleared door for her to go through: she is sent on to the global hub.
report=$(play --frames 1500) || fail "CONTINUE failed: $report"
[[ $report =~ \"menu\",(\"(neoH|globalH|fireH|groundH)\",?)+\] ]] || fail "CONTINUE did not lead to a hub and stay there: $report"
for act in ${central//[\",]/ } ${hexane//[\",]/ } ${phospha//[\",]/ }; do
    grep -aEq "\"$act-clear\": ?(true|1)" "$saves/qPSave0.sav" || fail "no record of $act"
done
