/*
 * Lights a post when the player touches it, stores its position for a restart and refreshes her.
 * Both kinds of post go through the same steps: wait out the cooldown, refill the combo timer for
 * as long as she stays, and do the rest only if not yet lit. They share takeOver, which clears the
 * plain posts, so a post has to set its own active after that call.
 */
#include "stage/checkpoint.h"

#include "art/fx/common.h"
#include "art/stage/checkpoints.h"
#include "core/core.h"
#include "gimmicks/gimmick.h"
#include "sound/common.h"
#include "sound/stage.h"
#include "stage/checkpoint_record.h"
#include "stage/idle_loop.h"

namespace qp {
namespace {

// What every newly lit checkpoint does: puts the plain ones out, and gives her all that she has spent.
void takeOver(oPlayer& pyxa) {
    constexpr int cooldown = 60;
    // The touched post is among these if it is a plain one. A boss post is of another type and
    // stays lit.
    for (oCheckpoint& other : each<oCheckpoint>()) {
        other.active = false;
        other.cooldown = cooldown;
    }

    if (pyxa.HP < pyxa.maxHP) {
        pyxa.HP = pyxa.maxHP;
        createEffect(pyxa.x, pyxa.y, pyxa.depth - 1, sHeal, {.follow = pyxa});
    }
    atLeast(pyxa.dashes, pyxa.maxDashes);
    pyxa.rezMaxedTimePercent = 100;
    pyxa.rezMaxedTimeDecay = 0;
}

void flareUp(const oCheckpointBoss& self) {
    playSound(snBossCheckpoint);
    createEffect(self.x, self.box().bottom, self.depth - 1, sBoostBurst, {.scale = 2, .rotation = 90});
    createEffectPulse(self.x, self.y, self.depth - 1, sCheckpointBoss_lit);
    screenShake(20, 20, 90);
}

}  // namespace

oCheckpoint::oCheckpoint() {
    sprite = sCheckpoint;
    animSpeed = 0;
}

void oCheckpoint::create() {
    class_active::create();
    if (isBossRush() && !here().rush.bossRushCheckpoints) destroy(*this);
}

void oCheckpoint::step() {
    restOrLoop(*this, active);
    oPlayer* pyxa = touching<oPlayer>(*this);
    // During the cooldown a touch does nothing at all, not even for the combo. Starting above
    // zero, it also keeps a post from lighting in the first steps of a room.
    if (cooldown > 0 || !pyxa || PlayerIsWarping()) return countDown(cooldown);

    pyxa->comboTimer = pyxa->maxComboTime;
    if (active) return;
    setCheckpoint(x, y);
    playSound(snRestore);
    takeOver(*pyxa);
    active = true;
}

oCheckpointBoss::oCheckpointBoss() { sprite = sCheckpointBoss; }

void oCheckpointBoss::create() {
    class_active::create();
    if (!isAlternateGameMode()) return;
    // The plain post takes the same place. In a boss rush its own create then removes it again
    // unless the room allows checkpoints there.
    spawn<oCheckpoint>(x, y, depth);
    destroy(*this);
}

void oCheckpointBoss::step() {
    sprite = active ? sCheckpointBoss_lit : sCheckpointBoss;
    oPlayer* pyxa = touching<oPlayer>(*this);
    if (cooldown > 0 || !pyxa) return countDown(cooldown);

    pyxa->comboTimer = pyxa->maxComboTime;
    if (active) return;
    setBossCheckpoint(x, y);
    flareUp(*this);
    takeOver(*pyxa);
    active = true;
}

REGISTER_KIND(oCheckpoint);
REGISTER_KIND(oCheckpointBoss);

}  // namespace qp
