#!/usr/bin/env bash
# Has the driver, given as $1, play as a user who may not read the slot, the settings or the achievements in the save
# folder. None of them is damaged: each is left as it is, the log names each, and the slot starts no game.
set -euo pipefail
drive=$1
source "$(dirname "$0")/saves.sh"

player=()
if ((EUID == 0)); then
    # Root reads any file: the folder goes to a user without that right, who plays.
    player=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
    chown nobody:nogroup "$saves"
fi
files=(qPSave0.sav qPConfig.cfg qPAchievements.sav)
printf '{"ROOT":[{"obj":"game_system","currentWorld":"fireH","nodeBank":5,"aShards":0,"gameVersion":"0.3"}]}\0' \
    >"$saves/qPSave0.sav"
printf '{"ROOT":[{"k_jump":87}]}\0' >"$saves/qPConfig.cfg"
printf '{"ROOT":[{},{"obj":"game_achievements","ACH_NEWGAME":"01/02/2030"}]}\0' >"$saves/qPAchievements.sav"
((EUID == 0)) && chown nobody:nogroup "${files[@]/#/$saves/}"
before=$(cd "$saves" && sha256sum "${files[@]}")
chmod 000 "${files[@]/#/$saves/}"

# The autopilot chooses the first slot of the file page, again and again.
output=$("${player[@]}" "$drive" --autopilot --save-dir "$saves" --frames 900 2>&1) || fail "the run failed: $output"
report=$(tail -n 1 <<<"$output")
chmod 600 "${files[@]/#/$saves/}"
[[ $(cd "$saves" && sha256sum "${files[@]}") == "$before" ]] || fail "a file was changed"
[[ $(ls "$saves") == $(printf '%s\n' "${files[@]}" | sort) ]] || fail "files were added or moved: $(ls "$saves")"
[[ $report == *'"menu"'* && $report != *'"gameIntroCutscene"'* ]] || fail "a new game started in the slot: $report"
for file in "${files[@]}"; do
    [[ $output == *"$file cannot be read, and is left as it is."* ]] || fail "no word of $file"
done
