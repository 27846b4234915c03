/*
 * Handles a hive, its burning wreck and the wasps that come from either. The hive spends one ammo
 * per attack, and its step decides between vanishing empty, turning into a wreck with the ammo
 * that is left, and carrying on. The wreck falls under its own simple physics and releases that
 * remainder on impact. Each wasp flies to a post relative to the player, aims by its rotation and
 * then dives along it, and its attack script finishes it off once it has left the screen.
 */
#include "art/roster/hexane/hive.h"

#include "art/enemies/impacts.h"
#include "enemies/enemy.h"
#include "enemies/iframes.h"
#include "roster/habits.h"
#include "sound/stage.h"

namespace qp {

// A floating nest that lets its wasps out one by one, and is gone with the last.
struct oEnemyHive : class_enemy {
    static constexpr int maxAmmo = 4;
    int ammo = maxAmmo;  // wasps still inside

    oEnemyHive() { sprite = sHexHive; }
    void create() override;
    void step() override;
};
REGISTER_KIND(oEnemyHive, {.shownAs = "Blaze Trooper Hive", .district = Room::fireH, .trainingEnemy = 4});

// A hive that has been shot down. It bursts on the ground, and all its wasps come out at once.
struct oEnemyHive_Dead : class_attackable {
    int ammo = 1;

    oEnemyHive_Dead() { sprite = sHexHive_burning; }
    void create() override;
    void step() override;
    void draw() override { drawSelf(*this); }
};

// Takes up a post above the player, aims, and dives through everything. It has only the one dive.
struct oEnemyWasp : class_enemy {
    Real targAng;  // where its post lies, seen from her

    oEnemyWasp() { sprite = sWasp_idle; }
    void create() override;
    void step() override;
};
REGISTER_KIND(oEnemyWasp, {.shownAs = "Blaze Trooper", .district = Room::fireH, .trainingEnemy = 5});

namespace {

void Hexane_CreateWasp(const Instance& self, Real x, Real y, int number) {
    // They all start on the same spot, and only the random angle, speed and cooldown from the
    // wasp's create draw them apart. A number of 0 spawns none.
    for (int i = 0; i < number; ++i) spawn<oEnemyWasp>(x, y, self.depth - 10);
}

void EATK_Hive(oEnemyHive& self) {
    --self.ammo;
    Hexane_CreateWasp(self, self.x, self.y, 1);
    // Ends in the same call that it began, so the attack cooldown alone sets the pace between
    // wasps.
    endAttack(self);
}

void burstOpen(oEnemyHive_Dead& self) {
    createEffect(self.x, self.y, self.depth, sHitBurst);
    createExplosion(self, self.x, self.y, sExplosion,
                    {.size = 2, .damagePlayer = true, .eDamage = 0, .breakDamage = 0});
    screenShake(10, 10);
    playSound(snBoom);
    playSound(snPunchDeep);
    Hexane_CreateWasp(self, self.x, self.y, self.ammo);
    destroy(self);
}

void flyToPost(oEnemyWasp& self, Real distance, const Glide& glide) {
    // The post moves with the player, as distance and angle are applied to her position on each
    // call. An angle of 90 puts it straight above her.
    EnemyGotoPosition(self, self.playerX + alongX(distance, self.targAng),
                      self.playerY + alongY(distance, self.targAng), glide);
}

void EMOV_Wasp(oEnemyWasp& self) {
    flyToPost(self, 192, {7, 2, 4});
    facePlayer(self);
}

void dive(oEnemyWasp& self) {
    constexpr Real diveSpeed = 15;
    self.damageTaken = 10;
    self.attackSprite = sWasp_dive;
    // The rotation is no longer updated from diveFrame on, so each call sets the same velocity and
    // the dive keeps a straight line.
    self.velX = alongX(diveSpeed, self.rotation);
    self.velY = alongY(diveSpeed, self.rotation);
}

void EATK_Wasp(oEnemyWasp& self) {
    constexpr int settleFrame = 45, coilFrame = 55, diveFrame = 60, spentFrame = 120;
    const Real t = self.elapsedATKFrames;

    if (t == 0) {
        EnemyFreeze(self);
        self.facingDir = 1;
        self.attackSprite = sWasp_aim;
    }
    // Aiming goes on for 15 frames after it has stopped following her at frame 45, so she can
    // still draw the dive to one side until frame 60.
    if (t < diveFrame) self.rotation = directionToPlayer(self);
    if (t < settleFrame) flyToPost(self, 224, {12, 3, 6, 16});
    if (t == coilFrame) {
        restartSound(snLandMineStart);
        EnemyFreeze(self);
        startSquashStretch(self, {0.25, self.scaleY, -1, 1, -1, 1, 1, 0.75});
    }
    if (t == diveFrame) {
        playSound(snKBWoosh, {.pitch = randomRange(1.4, 1.67)});
        armBody(self, sWasp_dive, 0.1, 10);
    }
    if (t >= diveFrame) dive(self);

    // There is no endAttack here, which is why it never returns to its post. With health cut to 1,
    // a hit of 100 in the direction of flight finishes it, and the state is then set to dead
    // outright.
    if (t > spentFrame && !objectOnscreen(self)) {
        setHealth(self, 1);
        EnemyState_Hit(self, 100, self.velX, self.velY);
        self.state = ENEMY_STATE_DEAD;
    }
}

}  // namespace

void oEnemyHive::create() {
    class_enemy::create();
    setUpFixture(*this);
    setHealth(*this, 5);
    setAttackCooldown(*this, 30);
    damageTaken = 2;
    aggroRange = 1024;
    attackScript = EATK_Hive;
    deadInst = {};
    countsToScore = false;
}

void oEnemyHive::step() {
    if (enemyMustWait(*this)) return;

    if (state == ENEMY_STATE_FREE) {
        EnemyFreeze(*this);
        ObjectFloat(*this, 60, 3.2);
    }
    // Tested before death, so a hive that is both empty and shot down leaves no wreck. A wreck
    // therefore gets at least 1 ammo: shot down after one wasp of four, it carries 3.
    if (ammo <= 0) {
        createEffect(x, y, depth, sHitBurst);
        destroy(*this);
    } else if (state == ENEMY_STATE_DEAD || HP <= 0) {
        spawn<oEnemyHive_Dead>(x, y, depth).ammo = ammo;
        destroy(*this);
    } else {
        class_enemy::step();
    }
}

void oEnemyHive_Dead::create() {
    class_attackable::create();
    intangible = true;
    grav = 1.25;
}

void oEnemyHive_Dead::step() {
    if (gameIsPaused()) return;

    velY += grav;
    if (!CollisionCheck(*this, x, y + velY)) {
        y += velY;
        return;
    }
    // The full step would hit something, so it creeps down a pixel at a time until the next one is
    // blocked, and bursts there. With a velY of 10 and only 4 free pixels, it moves 4.
    for (int i = 0; i < velY && !CollisionCheck(*this, x, y + 1); ++i) ++y;
    burstOpen(*this);
}

void oEnemyWasp::create() {
    class_enemy::create();
    setHealth(*this, 5);
    setGravity(*this, 0);
    setAttackCooldown(*this, randomInt(15, 45));
    setHitLook(*this, sWasp_hit);
    hazardImmune = ignoreBreakFX = ignoreCollision = true;
    iFrames = 5;
    targAng = randomInt(45, 135);
    velY = -randomInt(2, 8);
    attackScript = EATK_Wasp;
    moveScript = EMOV_Wasp;
}

void oEnemyWasp::step() {
    constexpr Real drag = 0.965;
    if (enemyMustWait(*this)) return;

    notePlayer(*this);
    if (state == ENEMY_STATE_FREE) {
        // Drag alone brings a starting speed of -8 to about -5.6 in ten steps.
        velX *= drag;
        velY *= drag;
        rotation = 0;
    }
    runIFrames(*this);
    class_enemy::step();
    // Comes last, so that the flip matches the rotation with which the step ends.
    keepUpright(*this);
}

}  // namespace qp
