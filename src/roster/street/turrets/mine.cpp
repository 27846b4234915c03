/*
 * Runs a mine that can go off again and again. step() turns the player's nearness into a cooldown
 * of 0 or 60; at 0 the base step can start the attack script, which counts its frames, shows the
 * blast and sets the state back to free. The hitbox armed at the first frame lasts only as long as
 * the attack, for step() clears it in every other state.
 */
#include "roster/street/turrets/mine.h"

#include "art/roster/street/mine.h"
#include "enemies/enemy.h"
#include "sound/roster/street.h"
#include "sound/stage.h"

namespace qp {

// Its empty shell.
struct oLandMineDead : enemy_dead {
    oLandMineDead() { sprite = sMine_spent; }
};

namespace {

void EATK_mineFire(class_enemy& self) {
    // A touch at frame 4 lifts the count to 16, so the blast at 23 is 7 frames off and not 19.
    // Lifting it past 23 would skip the blast, which tests for that exact frame.
    constexpr int touchedFrame = 16, blastFrame = 23;
    constexpr int firstBlastImage = 5;
    Real& t = self.elapsedATKFrames;

    self.superArmor = 1;
    if (t == 0) {
        showAttackSprite(self, sMine_fire);
        restartSound(snLandMineStart);
        armBlow(self, {.hitMask = sMine_fireHB, .knockback = 20});
    }
    // A touch cuts the fuse short. Dashing through is the way past.
    if (overlaps(self, player()) && player().state != PLAYER_STATE_DASH) atLeast(t, touchedFrame);

    if (t == blastFrame && self.sprite == sMine_fire) {
        self.animFrame = firstBlastImage;
        if (self.hitbox) self.hitbox->animFrame = firstBlastImage;
        restartSound(snLandMineAtk);
    }
    if (attackAnimationEnded(self)) {
        self.state = ENEMY_STATE_FREE;
        self.superArmor = 0;
        clearEnemyHitboxes(self);
    }
}

bool sensesPlayer(const oLandMine& self) {
    constexpr Real reach = 96, forcedRunLead = 120;
    const oPlayer* pyxa = first<oPlayer>();
    return pyxa && gapBetween(self, *pyxa) < reach + (pyxa->forceRun ? forcedRunLead : 0);
}

void holdStill(oLandMine& self) {
    self.weight = 0;
    self.facingDir = 1;
}

}  // namespace

oLandMine::oLandMine() { sprite = sMine_idle; }

void oLandMine::create() {
    class_enemy::create();
    setUpFixture(*this);
    type = ENEMY_TYPE_OBJECT;
    setHealth(*this, 1);
    setAttackCooldown(*this, 0);
    aggroRange = 64;
    attackScript = EATK_mineFire;
    attackSprite = sMine_fire;
    deadInst = kind<oLandMineDead>;
}

void oLandMine::step() {
    constexpr Real disarmed = 60;
    if (!init || enemyFreezeCheck(*this)) return;

    seesPlayer = sensesPlayer(*this);
    // Rewritten each step, so the 60 never runs down by waiting. A hit, or a player sensed while
    // it is not stunned, makes it 0.
    attackCD = state == ENEMY_STATE_HIT || (seesPlayer && !stunTime) ? 0 : disarmed;
    if (state != ENEMY_STATE_ATTACK || HP <= 0) clearEnemyHitboxes(*this);

    holdStill(*this);
    class_enemy::step();
    holdStill(*this);
}
REGISTER_KIND(oLandMine);

}  // namespace qp
