/*
 * Judges a finishing blow first, lets the common enemy step act on it, and only then mends a dummy
 * that is still standing. In a tutorial stage it vanishes as soon as the player has full REZ. The
 * objective is completed in cleanUp, so neither of these branches has to do it.
 */
#include "stage/training/sandbag.h"

#include "art/fx/common.h"
#include "art/stage/training.h"
#include "combat/moves.h"
#include "core/core.h"
#include "enemies/ko.h"
#include "enemies/reactions.h"
#include "enemies/step.h"
#include "player/player.h"
#include "stage/zones/zones.h"

namespace qp {
namespace {

// Its KO body.
struct oSandbag_dead : enemy_dead {
    oSandbag_dead() { sprite = sSandbag_KO; }
};

bool isFinisher(const oPlayer& pyxa) {
    const bool burst = pyxa.breakAttack && pyxa.attackDirection == ATTACK_DIR_MAXOUT;
    return burst || pyxa.attackScript == UATK_ResonanceBreaker;
}

// At full REZ it is slow enough to heal that a good combo beats it.
void mend(oSandbag& self, bool fullRez) {
    self.intangible = false;
    self.maxHP = fullRez ? 12 : 15;
    // After a refill at full REZ the timer falls from 30 to 0 over thirty calls and the next one
    // may heal again, so all 12 health must be lost within that time. Otherwise just three calls
    // pass between refills.
    if (self.restoreTimer <= 0 && self.HP < self.maxHP) {
        self.HP = self.maxHP;
        self.restoreTimer = fullRez ? 30 : 3;
    } else {
        --self.restoreTimer;
    }

    // The hit pose, the shake and the knockback must last until the stun and the hit states are
    // over.
    if (self.stunTime > 0 || self.state == ENEMY_STATE_HIT || self.state == ENEMY_STATE_HITDASH) return;
    self.shakeFramesX = self.shakeFramesY = self.knockbackX = self.knockbackY = 0;
    self.sprite = self.restingSprite;
}

}  // namespace

oSandbag::oSandbag() { sprite = sSandbag; }

void oSandbag::create() {
    class_enemy::create();
    destroy(hpBar);
    name = "sandbag";
    SetEnemySprites(*this, {.hit = sSandbag_hit});
    koSprites.clear();
    koSprite = sSandbag_KO;
    deadInst = kind<oSandbag_dead>;

    HP = maxHP = 2000;
    walkSpeed = maxWalkSp = 0;
    grav = baseGrav = 1;
    maxStunTime = 60;
    turnaroundTime = maxTurnTime;  // and with no mover to count it down, it never turns
    attackScript = EATK_Dummy;
    moveScript = {};
    ignoreStatusIcon = ignoreBreakFX = overrideOverlay = true;
}

void oSandbag::step() {
    const oPlayer* pyxa = first<oPlayer>();
    if (!pyxa || gameIsPaused()) return;

    if (hitThisFrame && isFinisher(*pyxa)) {
        HP = 0;
        state = ENEMY_STATE_HIT;
        EnemyState_Hit(*this, maxHP, knockbackX, knockbackY);
    }
    if (here().tutorial && pyxa->fullRez()) {
        createEffect(x, y, depth, sTeleport);
        destroy(*this);
    }
    // destroy does not leave this function, and the common step may end the dummy too, hence a
    // test on either side.
    if (exists()) class_enemy::step();
    if (!exists()) return;

    superArmor = 0;
    // At 0 it would count as hurt and be filled up again, which would undo the finisher.
    if (HP > 0) mend(*this, pyxa->fullRez());
}

void oSandbag::cleanUp() {
    class_enemy::cleanUp();
    completeObjective(*this);
}

REGISTER_KIND(oSandbag, {.shownAs = "Sandbag", .trainingEnemy = 1});

}  // namespace qp
