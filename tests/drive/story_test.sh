#!/usr/bin/env bash
# Has the driver, given as $1, play the story from an empty save folder through the Central, Hexane and Phospha
# Districts, the challenge that Rudez then makes and on into a third district, and then continue it.
set -euo pipefail
drive=$1
source "$(dirname "$0")/saves.sh"
play() { "$drive" --autopilot --god --save-dir "$saves" "$@" | tail -n 1; }

central='"dozoridoAct1","dozoridoBoss1","dozoridoAct2","dozoridoAct3"'
hexane='"fireAct1","fireAct2","fireAct3","fireAct4"'
phospha='"groundAct1","groundAct2","groundAct3","groundAct4"'
# From the global hub's great portal to the Hexane District, and back to its hub after each act; once all four are won,
# through the great portal to the Phospha District. With a second district won, its hub sends her back to the global
# hub, where Rudez bars the portal: she takes the tunnel to Rudez's bridge, beats her, and from the global hub goes on
# through the portal to a third district.
report=$(play --until-room windH --frames 200000) || fail "the story stopped short: $report"
[[ $report == *"\"cleared\":[\"training_sim\",$central,$hexane,$phospha,\"dozoridoBoss2\"]"* ]] ||
    fail "not every act was cleared: $report"
[[ $report == *'"start"'*'"menu"'*'"gameIntroCutscene"'*'"training_sim"'*'"neoH"'*'"globalHubScene"'* ]] ||
    fail "a room of the story was missed: $report"
[[ $report == *'"globalH","fireH","fireAct1","fireH","fireAct2","fireH","fireAct3","fireH","fireAct4","fireH"'* ]] ||
    fail "the Hexane District was not played from its hub: $report"
[[ $report == *'"fireH","groundH","groundAct1","groundH","groundAct2","groundH","groundAct3","groundH","groundAct4"'* ]] ||
    fail "the Phospha District was not played from its hub: $report"
[[ $report == *'"groundAct4","groundH","globalH","dozoridoBoss2","globalH","windH"]'* ]] ||
    fail "she was not sent to Rudez, or did not go on to a third district after her: $report"
for talk in CUT_HUB-NYA DIA_RUDEZ-D1 CUT_RUDEZ-GOAL; do
    [[ $report == *"\"$talk\""* ]] || fail "$talk was not seen: $report"
done

# The game goes on in the tunnels, where she left it.
report=$(play --frames 600) || fail "CONTINUE failed: $report"
[[ $report == *'"menu","globalH"'* ]] || fail "CONTINUE did not lead to the global hub: $report"
for act in ${central//[\",]/ } ${hexane//[\",]/ } ${phospha//[\",]/ } dozoridoBoss2; do
    grep -aEq "\"$act-clear\": ?(true|1)" "$saves/qPSave0.sav" || fail "no record of $act"
done
