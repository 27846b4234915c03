/*
 * Pairs a floating enemy with a gun that is an object of its own. The launcher spawns the gun
 * while it is free, places it after each of its own steps and tells it when to shake, while the
 * gun turns itself towards the player. The attack script works through both: it locks the gun's
 * aim, fires from its muzzle and unlocks it at the end. Each holds a reference to the other, and
 * the gun goes when its launcher does.
 */
#include "art/roster/hexane/launcher.h"

#include "art/enemies/shots.h"
#include "art/fx/common.h"
#include "enemies/enemy.h"
#include "roster/habits.h"
#include "sound/roster/pawn.h"
#include "sound/roster/street.h"

namespace qp {

// The gun that hangs under a launcher, which places it and pulls its trigger.
struct oEnemyLauncher_gun : class_active {
    Ref<class_attackable> attacker;
    bool aimable = true;
    bool shake = false;
    int facingDir = 1;

    oEnemyLauncher_gun() {
        sprite = sLauncher_gun;
        deactiveOverride = true;
    }

    void step() override {
        if (playIsHalted() || !any<oPlayer>()) return;
        if (!attacker.alive()) return destroy(*this);
        keepUpright(*this);
        // When she is on the other side, the gun keeps its last angle until the launcher has
        // turned round.
        if (aimable && sideOfPlayer(*this) == facingDir) rotation = directionToPlayer(*this);
    }

    void draw() override {
        const auto tremble = [&] { return shake ? randomInt(-2, 2) : 0; };
        // The tremble is rolled separately for each axis and goes only into the drawing. The gun's
        // x and y stay as they are, so the muzzle in fireRound does not shake.
        const int offX = tremble(), offY = tremble();
        drawSprite(sprite, animFrame, x + offX, y + offY, styleOf(*this));
    }
};

// A hot-air balloon with a gun, which follows the player until just before it fires a burst.
struct oEnemyLauncher : class_enemy {
    static constexpr Real xOff = -10, yOff = 34;  // of the gun
    Ref<oEnemyLauncher_gun> gun;

    oEnemyLauncher() { sprite = sLauncher_idle; }
    void create() override;
    void step() override;
    void cleanUp() override;
};
REGISTER_KIND(oEnemyLauncher, {.shownAs = "Stingolin", .district = Room::fireH, .trainingEnemy = 7});

namespace {

void fireRound(oEnemyLauncher& self, const Instance& gun) {
    constexpr Real barrelLength = 56, spread = 3, speed = 12;
    // The muzzle lies 56 along the barrel from the gun's origin, so both the flash and the bullet
    // follow the locked angle. Only the bullet gets the random spread.
    const Real x = gun.x + alongX(barrelLength, gun.rotation), y = gun.y + alongY(barrelLength, gun.rotation);

    playSound(snBASShot);
    createEffect(x, y, gun.depth - 1, sSpeedRing, {.scale = 0.5, .rotation = gun.rotation});
    ShootBullet(self, x, y, sBullet, gun.rotation + randomInt(-spread, spread), speed, 0.67);
}

void EATK_Launcher(oEnemyLauncher& self) {
    constexpr int lockFrame = 20, firstShot = 30, lastShot = 58, shotGap = 4, endFrame = 75;
    const Real t = self.elapsedATKFrames;
    if (!self.gun) return;

    if (t == 0) {
        self.attackSprite = sLauncher_fire;
        playSound(snBaseAggro);
    }
    // Locked ten frames before the first shot and until endFrame, so the whole burst goes where
    // she was, and she can step out of its line.
    if (t == lockFrame) self.gun->aimable = false;
    // Rounds go at 30, 34, 38 and so on, one on every fourth frame of the burst.
    if (during(t, firstShot, lastShot) && (t - firstShot) % shotGap == 0) fireRound(self, *self.gun);
    if (t == endFrame) {
        self.gun->aimable = true;
        endAttack(self);
    }
}

void drift(oEnemyLauncher& self) {
    if (!self.gun.alive()) {
        self.gun = spawn<oEnemyLauncher_gun>(self.x, self.y, self.depth - 5);
        // Must be set before the gun's first step in play, because a gun without a living attacker
        // destroys itself.
        self.gun->attacker = self;
    }
    ObjectFloat(self, 60, 8);
    facePlayer(self);
}

void carryGun(const oEnemyLauncher& self, oEnemyLauncher_gun& gun) {
    // The offset is mirrored with the facing: for a launcher at x 200, the gun hangs at 190 when
    // it faces right and at 210 when it faces left.
    gun.x = self.x + self.facingDir * oEnemyLauncher::xOff;
    gun.y = self.y + oEnemyLauncher::yOff;
    gun.facingDir = self.facingDir;
    gun.shake = self.state == ENEMY_STATE_ATTACK;
    gun.sprite = gun.shake ? sLauncher_gunFire : sLauncher_gun;
}

}  // namespace

void oEnemyLauncher::create() {
    class_enemy::create();
    keepOwnDepth(*this);
    makeAirborne(*this);
    setHealth(*this, 15);
    hitSprite = sLauncher_hit;
    koSprites = {sLauncher_hit, sLauncher_gun};
    hazardImmune = true;
    attackCD = 30;
    aggroRange = 640;
    attackScript = EATK_Launcher;
}

void oEnemyLauncher::step() {
    if (enemyMustWait(*this)) return;

    if (state != ENEMY_STATE_ATTACK && playerInSight(*this)) facePlayer(*this);
    fallWhenStruck(*this);
    if (state == ENEMY_STATE_FREE) drift(*this);
    // The float height follows it down while it reels, instead of staying where it was struck.
    if (state == ENEMY_STATE_HIT) floatY = y;
    class_enemy::step();
    // Placed after the base step, so that the gun hangs from where the launcher has ended up and
    // does not trail behind it.
    if (gun) carryGun(*this, *gun);
}

void oEnemyLauncher::cleanUp() {
    class_enemy::cleanUp();
    destroy(gun);
}

}  // namespace qp
