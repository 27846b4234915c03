/*
 * Deals with what happens to enemies and the player where the ground is deadly. The zone's step
 * finds what touches it and hands it on: an enemy to killEnemy, unless it is hazardImmune, and the
 * player to swallowPlayer. For her the outcome turns on two fields: with goingToCheckpoint set
 * both public calls return at once, and lastFallCheckpoint decides whether swallowPlayer sends her
 * back or ends in killPlayer.
 */
#include "stage/pits.h"

#include "art/fx/common.h"
#include "art/pyxa/poses.h"
#include "combat/attack.h"
#include "core/core.h"
#include "enemies/ko.h"
#include "gimmicks/gimmick.h"
#include "sound/common.h"

namespace qp {
namespace {

void killEnemy(class_enemy& enemy) {
    enemy.HP = 0;
    if (enemy.deadInst) {
        EnemyState_Dead(enemy, 0, 0);
    } else {
        destroy(enemy);
    }
}

// Attack, dash and motion are cleared first, so that none of them outlasts her death. The hit is
// four times maxHP: 400 for a maxHP of 100.
void killPlayer(oPlayer& pyxa) {
    constexpr Real overkill = 4, plunge = 150;
    PlayerAttackReset(pyxa);
    PlayerDashReset(pyxa);
    pyxa.HP = pyxa.recoveryFrames = 0;
    pyxa.velX = pyxa.velY = pyxa.addlX = pyxa.addlY = 0;
    pyxa.iFrames = false;
    pyxa.state = PLAYER_STATE_DEAD;
    PlayerState_Hit(pyxa, overkill * pyxa.maxHP, 0, plunge, {});
}

}  // namespace

oKillZone::oKillZone() {
    shapeAsZone(*this);
    deactiveOverride = true;
}

void oKillZone::create() {
    class_attackable::create();
    destroy(hpBar);
    intangible = true;
    damage = attackDamage = 0;
}

void oKillZone::step() {
    if (gameIsPaused()) return;
    // touching yields one enemy, so several in the zone die one per step.
    if (class_enemy* enemy = touching<class_enemy>(*this); enemy && !enemy->hazardImmune) killEnemy(*enemy);
    if (oPlayer* pyxa = touching<oPlayer>(*this)) swallowPlayer(*pyxa, x, y);
    if (HP <= 0 || state == ENEMY_STATE_DEAD) destroy(*this);
}

REGISTER_KIND(oKillZone);

void swallowPlayer(oPlayer& pyxa, Real deathX, Real deathY) {
    if (pyxa.goingToCheckpoint) return;
    if (pyxa.lastFallCheckpoint) return PlayerFellOffstage();
    pyxa.x = deathX;
    pyxa.y = deathY;
    killPlayer(pyxa);
}

void rebuffPlayer(oPlayer& pyxa) {
    if (pyxa.goingToCheckpoint || !pyxa.lastFallCheckpoint) return;

    screenShake(10, 10);
    PlayerFreeze();
    pyxa.state = PLAYER_STATE_FREE;
    pyxa.sprite = pyxa.overrideSprite = player_anim_dead;
    createEffect(pyxa.x, pyxa.y, pyxa.depth - 1, sImpact);
    playSound(snPunchAbsorbed);

    // From here on a repeated touch returns at the guard above, so it cannot restart the timer or
    // the shake.
    pyxa.ignoreCollision = pyxa.goingToCheckpoint = true;
    pyxa.fallCheckpointTime = pyxa.fallCheckpointMaxTime;
    globals().hitstopFrames = 15;
    camera().followLock = pyxa.lastFallCheckpoint;
    game().globalShader = GLOBAL_SHADER_FALL_RETURN;
}

}  // namespace qp
