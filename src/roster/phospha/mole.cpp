/*
 * Shoots a drill out of a hole, lets it fall back in and loads it again. The hole's attack script
 * spawns the mole and gives it a reference to the hole. When the mole lands, it switches the hole
 * to the reload script and destroys itself, and that script puts the launch script back. A mole
 * destroyed in any other way takes its hole with it.
 */
#include "art/roster/phospha/mole.h"

#include "enemies/enemy.h"
#include "enemies/iframes.h"
#include "roster/habits.h"
#include "sound/roster/districts.h"
#include "sound/stage.h"

namespace qp {

// Launches its mole straight up, again and again. It cannot be hit, and goes when the mole does.
struct oMoleHole : class_enemy {
    int ammo = 1;  // 0 while the mole is out

    oMoleHole() { sprite = sMoleHole_loaded; }
    void create() override;
    void step() override;
};
REGISTER_KIND(oMoleHole, {.shownAs = "Mole Hole", .district = Room::groundH, .trainingEnemy = 6});

// A drill with paws. It hurts all the way up and all the way down.
struct oEnemyMole : class_enemy {
    // Set by the hole just after the spawn, so it is still empty while create() runs.
    Ref<oMoleHole> holeID;

    oEnemyMole() { sprite = sMole; }
    void create() override;
    void step() override;
    void onDestroy() override { destroy(holeID); }
};
REGISTER_KIND(oEnemyMole);

namespace {

void EATK_MoleHoleShoot(oMoleHole& self) {
    constexpr int openFrame = 10, launchFrame = 30, endFrame = 40;
    const Real t = self.elapsedATKFrames;

    self.animSpeed = 1;
    if (t == 0) {
        playSound(snLandMineStart);
        self.attackSprite = sMoleHole_stir;
    } else if (t == openFrame) {
        self.attackSprite = sMoleHole_open;
    } else if (t == launchFrame && self.ammo > 0) {
        // Spent at launch and given back by the reload, so one hole has one mole out at a time.
        --self.ammo;
        spawn<oEnemyMole>(self.x, self.y - 56, self.depth + 1).holeID = self;
        showUpwardLaunch(self, 32);
        playSound(snCannon2);
    } else if (t == endFrame) {
        endAttack(self);
    }
}

// Runs in the attack slot, which keeps the hole from launching meanwhile.
void EACT_MoleHoleReload(oMoleHole& self) {
    constexpr int endFrame = 10;

    if (self.elapsedATKFrames == 0) {
        ++self.ammo;
        showAttackSprite(self, sMoleHole_stir, 3);
        self.animSpeed = 1;
    } else if (self.elapsedATKFrames == endFrame) {
        // Without this the next attack would be another reload and ammo would go on rising.
        self.attackScript = EATK_MoleHoleShoot;
        endAttack(self);
    }
}

// A parry disarms the mole for a moment only, and the next one takes more.
void EATK_MoleExist(class_enemy& self) {
    // Runs on each attack frame but arms the mole only when its hitbox is gone. create() gives the
    // first one 10, and this gives 20.
    if (!self.hitbox) armBody(self, sMole, 20);
}

void drillOn(oEnemyMole& self) {
    // Knockback is cancelled too, so the mole stays in the column above its hole and can fall back
    // into it.
    self.velX = self.addlX = self.knockbackX = 0;
    if (self.velY < 0) self.velY *= 0.95;
    self.rotation = directionOf(0, self.velY);
}

void dropBackIn(oEnemyMole& self) {
    // Empties holeID before the mole is destroyed, or onDestroy() would destroy the hole as well.
    // The caller has checked that there is a hole.
    oMoleHole& hole = *std::exchange(self.holeID, {});
    hole.state = ENEMY_STATE_ATTACK;
    handOver(hole, EACT_MoleHoleReload);
    destroy(self);
}

}  // namespace

void oMoleHole::create() {
    class_enemy::create();
    name = "Mole Hole";
    keepOwnDepth(*this);
    setHealth(*this, 999);
    setArmor(*this, 0);
    setWeight(*this, 0);
    setGravity(*this, 5);
    setAttackCooldown(*this, 12);
    koSprites = {sMoleHole_open};
    damageTaken = 0;
    intangible = freezeStunImmune = true;
    showFlashing = false;
    maxStunTime = 60;
    aggroRange = 800;
    attackScript = EATK_MoleHoleShoot;
    moveScript = {};
}

void oMoleHole::step() {
    if (!init || enemyFreezeCheck(*this)) return;

    if (state != ENEMY_STATE_ATTACK) animSpeed = 1;
    const bool ready = onGround && ammo > 0;
    // Held at its full 12 while the mole is out or the hole is off the ground, so the wait starts
    // only once both are right.
    if (!ready) attackCD = maxAttackCD;
    restingSprite = ready ? sMoleHole_loaded : sMoleHole_open;
    class_enemy::step();
}

void oEnemyMole::create() {
    constexpr Real launchSpeed = 32;

    class_enemy::create();
    name = "DrillMole";
    keepOwnDepth(*this);
    setHealth(*this, 3);
    setWeight(*this, 0);
    setGravity(*this, 1);
    setHitLook(*this, sMole_hit);
    damageTaken = 2;
    freezeStunImmune = true;
    maxStunTime = 60;
    aggroRange = 480;
    attackScript = EATK_MoleExist;
    moveScript = {};

    state = ENEMY_STATE_ATTACK;
    facingDir = 1;
    velY = -launchSpeed;
    rotation = 90;
    iFrames = 2;
    armBody(*this, sMole, 10);
}

void oEnemyMole::step() {
    constexpr Real never = 59940;
    if (!init || enemyFreezeCheck(*this)) return;

    facingDir = 1;
    // Reads the parry and clears it, so that it counts once. A mole rising at -20 stops at 0 and
    // begins to fall, and one falling at 6 keeps its speed.
    if (std::exchange(parriedThisFrame, false)) atLeast(velY, 0);
    runIFrames(*this);
    // Renewed on every step so that the cooldown never runs out. The attack state is set by hand
    // below instead.
    attackCD = never;
    class_enemy::step();
    // A beaten mole must not be put back into its attack.
    if (HP <= 0 || state == ENEMY_STATE_DEAD) return;

    if (!stunTime) state = ENEMY_STATE_ATTACK;
    if (state == ENEMY_STATE_ATTACK) drillOn(*this);
    // Tested one pixel lower, so that touching the hole from above is enough. The check on velY
    // keeps a mole that has just been launched from being taken straight back.
    if (velY >= 0 && holeID && overlaps({*this, x, y + 1}, *holeID)) dropBackIn(*this);
}

}  // namespace qp
