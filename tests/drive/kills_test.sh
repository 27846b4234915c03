#!/usr/bin/env bash
# Has the driver, given as $1, start over damaged settings and achievements and be killed at each step, in turn, of
# keeping a copy of each file and writing it anew, on a folder that takes links and on one that refuses them (where the
# copy is a copy); then start again. Whatever the step, the next start keeps what could be read of each file, a whole
# copy of each damaged file, once, and no temporary file.
set -euo pipefail
drive=$1
source "$(dirname "$0")/saves.sh"
command -v strace >/dev/null || fail "no strace: scripts/install-packages installs it"

config='{"ROOT":[{"k_jump":87,"bogus":1}]}'
achievements='{"ROOT":[{},{"obj":"game_achievements","ACH_NEWGAME":"01/02/2030","ACH_SRANK":"01/0'
killedBy=$((128 + 9))

# The damaged file, kept beside its name once: as .damaged1, and no .damaged2.
keptOnce() { cmp -s "$saves/$1.damaged1" <(printf '%s' "$2") && [[ ! -e $saves/$1.damaged2 ]]; }

kills=0
# killedAt CALL [REFUSED CALL]
killedAt() {
    local call=$1 refusing=() step status
    [[ -n ${2-} ]] && refusing=(-e inject="$2:error=EPERM")
    for ((step = 1; step <= 60; ++step)); do
        local at="$call $step${2:+ (refusing $2)}"
        rm -rf "${saves:?}"/*
        printf '%s' "$config" >"$saves/qPConfig.cfg"
        printf '%s' "$achievements" >"$saves/qPAchievements.sav"
        # In a shell of its own, which is quiet about the kill.
        status=$(strace -f -o /dev/null "${refusing[@]}" -e inject="$call:signal=SIGKILL:when=$step" \
            "$drive" --save-dir "$saves" --frames 30 >/dev/null 2>&1 && echo 0 || echo $?)
        ((status == 0)) && return
        ((status == killedBy)) || fail "the run killed at $at ended with $status"
        ((++kills))
        "$drive" --save-dir "$saves" --frames 30 >/dev/null 2>&1 || fail "the start after a kill at $at failed"
        grep -aEq '"k_jump": ?87' "$saves/qPConfig.cfg" || fail "the bindings were lost by a kill at $at"
        grep -aq '"ACH_NEWGAME": \?"01/02/2030"' "$saves/qPAchievements.sav" ||
            fail "the achievements were lost by a kill at $at"
        keptOnce qPConfig.cfg "$config" || fail "the damaged settings were not kept once after a kill at $at"
        keptOnce qPAchievements.sav "$achievements" ||
            fail "the damaged achievements were not kept once after a kill at $at"
        [[ -z $(find "$saves" -name '*.tmp') ]] || fail "a temporary file outlived the start after a kill at $at"
    done
    fail "the driver was still killed at the 60th $call${2:+ (refusing $2)}"
}
for call in link rename unlink write fsync; do killedAt "$call"; done
for call in flock sendfile fsync rename unlink; do killedAt "$call" link,linkat; done
# The start makes each copy, writes each file anew and logs, at the least.
((kills >= 10)) || fail "only $kills kills landed"
echo "$kills kills, each followed by a sound start"
