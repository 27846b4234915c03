/*
 * Zones look for the player or an enemy touching them on a step and write straight into its
 * fields, and they put nothing back when it leaves. One-shot zones end by destroying themselves,
 * which is what keeps them from acting again. Objectives take two stages: completeObjective only
 * raises a flag on the zoneObjective that the caller touches, and that zone's own step then plays
 * the sound and removes itself.
 */
#include "stage/zones/zones.h"

#include "combat/attack.h"
#include "core/core.h"
#include "enemies/attackable.h"
#include "gimmicks/gimmick.h"
#include "sound/stage.h"
#include "stage/pits.h"

namespace qp {
namespace {

// Once: fills her REZ.
struct zoneRezMaxer : Zone {
    void step() override {
        oPlayer* inside = touching<oPlayer>(*this);
        if (!inside) return;
        atLeast(inside->rezPercent, 100);
        destroy(*this);
    }
};

// Lets the hyper form dodge more often.
struct trigDodgeCDSpeedup : Zone {
    void step() override {
        // The subtraction repeats on each step she is inside, with no floor here: 12 goes to 7, 2,
        // then -3.
        if (oPlayer* inside = touching<oPlayer>(*this)) inside->dodgeCD -= 5;
    }
};

// Must be crossed at speed, or by running along a wall.
struct trigMomentumRequired : Zone {
    void step() override {
        oPlayer* inside = touching<oPlayer>(*this);
        if (!inside || gameIsPaused()) return;
        // Clinging without a wall run counts as standing still, even while momentum frames remain.
        const bool hanging = inside->state == PLAYER_STATE_CLING && !inside->wallRun;
        if (inside->momentumFrames <= 0 || hanging) rebuffPlayer(*inside);
    }
};

// Jumps for her.
struct trigJump : Zone {
    void step() override {
        oPlayer* inside = touching<oPlayer>(*this);
        if (!inside || !inside->onGround) return;
        // Set before the call, so that PlayerJump finds it already true.
        inside->forceJump = true;
        PlayerJump(*inside);
    }
};

// Once: a hit that nothing avoids.
struct trigForceDamage : class_hazard {
    trigForceDamage() {
        shapeAsZone(*this);
        deactiveOverride = true;
    }

    void create() override {
        class_hazard::create();
        // These follow the base create so that they replace whatever it set. Damage stays 0 until
        // step finds her, and becomes 1 just before the hit is checked.
        counterable = false;
        intangible = true;
        damage = attackDamage = 0;
    }

    void step() override {
        oPlayer* inside = touching<oPlayer>(*this);
        if (!inside || gameIsPaused()) return;
        damage = attackDamage = 1;

        // Dash, attack, invincibility and recovery frames are all cleared before PlayerCheckHit,
        // so none of them is left to spare her. The zone is destroyed only after the check, since
        // it is the hazard to be found.
        PlayerDashReset(*inside);
        PlayerAttackReset(*inside);
        PlayerFreeze();
        inside->state = PLAYER_STATE_FREE;
        inside->iFrames = false;
        inside->recoveryFrames = inside->gravTimer = 0;
        inside->grav = inside->baseGrav;
        inside->forceDamage = true;
        PlayerCheckHit(*inside);
        destroy(*this);
    }

    void draw() override { drawInDebugMode(*this); }
    void drawScreen() override {}
};

// The simplest task: get here.
struct zoneObjCompleter : Zone {
    void step() override {
        if (!touching<oPlayer>(*this)) return;
        // The objective must overlap this zone, not just the player. With none there, the zone is
        // still used up.
        completeObjective(*this);
        destroy(*this);
    }
};

}  // namespace

void zoneControlDisable::step() {
    oPlayer* inside = touching<oPlayer>(*this);
    if (!inside || (hyperIgnore && PlayerIsHyper())) return;
    atLeast(inside->noControlFrames, 4);
    PlayerButtonReset(*inside);
}

void zoneForceMomentum::step() {
    opacity = 0.1;
    oPlayer* inside = touching<oPlayer>(*this);
    if (!inside) return;
    atLeast(inside->momentumFrames, 5);
    if (inside->state == PLAYER_STATE_FREE) {
        inside->accelToRunSpeed = true;
        // Caps her speed and turns it the way she faces: with a runSpeed of 6 and facing 1, -9
        // becomes 6 and 2 stays 2.
        inside->velX = min(abs(inside->velX), inside->runSpeed) * inside->facingDir;
    }
    inside->storedMomentum = inside->facingDir * inside->runSpeed;
}

void zoneGravReset::step() {
    opacity = 0.1;
    oPlayer* inside = touching<oPlayer>(*this);
    if (!inside || inside->state != PLAYER_STATE_FREE || PlayerIsHyper()) return;
    inside->grav = inside->baseGrav;
    inside->gravTimer = 0;
}

void zoneComboKeeper::step() {
    constexpr Real fillsBelow = 90;
    oPlayer* inside = touching<oPlayer>(*this);
    if (!inside) return;
    inside->hyperNodeTick = false;
    inside->comboTimer = inside->maxComboTime;
    inside->rezMaxedTimeDecay = 0;
    // The limit is tested before the gain, so 88 with a rez of 5 ends at 93 and then stops. The
    // beat comes from the game's frame count, not from her entry, and rate must not be 0.
    if (game().frames % rate == 0 && inside->rezPercent < fillsBelow) inside->rezPercent += rez;
}

void zoneStatusReset::step() {
    oPlayer* inside = touching<oPlayer>(*this);
    if (!inside) return;
    PlayerResetHyper();
    if (resetGimmick && inside->state == PLAYER_STATE_GIMMICK) inside->state = PLAYER_STATE_FREE;
    if (freezePlayer) PlayerFreeze();
    // Shortens a status rather than clearing it: 200 frames become 10, while 6 stay 6.
    inside->statusTimer = min(inside->statusTimer, 10);
    destroy(*this);
}

void trigEnemyPusher::step() {
    class_enemy* enemy = touching<class_enemy>(*this);
    if (!enemy) return;
    // Overlap is tested again before each step, so the enemy stops as soon as it is clear. Each
    // axis has its own limit: with xLimit 32 and yLimit 8, it moves on both axes for 8 steps, then
    // on x alone for up to 24 more.
    for (int steps = 0; steps < max(xLimit, yLimit) && overlaps(*this, *enemy); ++steps) {
        if (steps < xLimit) enemy->x += xDir;
        if (steps < yLimit) enemy->y += yDir;
    }
}

void zoneObjective::step() {
    if (!complete) return;
    playSound(snObjComplete);
    destroy(*this);
}

void completeObjective(const Instance& self) {
    if (zoneObjective* objective = touching<zoneObjective>(self)) objective->complete = true;
}

REGISTER_KIND(zoneRezMaxer);
REGISTER_KIND(trigDodgeCDSpeedup);
REGISTER_KIND(trigMomentumRequired);
REGISTER_KIND(trigJump);
REGISTER_KIND(trigForceDamage);
REGISTER_KIND(zoneObjCompleter);
REGISTER_KIND(zoneControlDisable);
REGISTER_KIND(zoneForceMomentum);
REGISTER_KIND(zoneGravReset);
REGISTER_KIND(zoneComboKeeper);
REGISTER_KIND(zoneStatusReset);
REGISTER_KIND(trigEnemyPusher);
REGISTER_KIND(zoneObjective);

}  // namespace qp
