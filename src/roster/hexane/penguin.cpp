/*
 * Drives an enemy whose one attack is a timed belly slide, quicker to start and faster on a rail.
 * The step looks at the footing first, because turning, cooldown, damage taken and the timing of
 * the attack all depend on onRail. The attack crouches, ignites, slides while it stretches the
 * fire behind it, and then plays the crouch backwards to get up. Gravity, animation speed and the
 * fire are changed on the way, and the step resets them whenever it is not attacking.
 */
#include "art/roster/hexane/penguin.h"

#include "art/fx/common.h"
#include "enemies/enemy.h"
#include "gimmicks/rails/rail.h"
#include "gimmicks/zones/wind.h"
#include "rivals/zizu/ground_fire.h"
#include "roster/habits.h"
#include "sound/stage.h"

namespace qp {

// Slides on its belly, with a trail of fire. On a rail it is quicker, and much easier to knock out.
struct oEnemyPenguin : class_enemy {
    bool onRail = false;  // or in a forced run
    Ref<oZizuFire> flames;
    Real distTravel;  // along the ground, in this slide

    oEnemyPenguin() { sprite = sPenguin_idle; }
    void create() override;
    void step() override;
};
REGISTER_KIND(oEnemyPenguin, {.shownAs = "Angry Penguin", .district = Room::fireH, .trainingEnemy = 3});

namespace {

constexpr int crouchedFrame = 7;  // of sPenguin_crouch

void ignite(oEnemyPenguin& self) {
    playSound(snBoost);
    self.attackSprite = sPenguin_slide;
    self.grav = 0;
    armBody(self, sPenguin_slideHB, 50);
    createEffect(self.x - 64 * self.facingDir, self.y, self.depth + 1, sSpeedRing, {.scaleX = self.facingDir});

    // Lit 32 behind its middle: at x 300 and facing right, the fire starts at 268. It is not moved
    // afterwards, only made longer.
    self.flames = spawn<oZizuFire>(self.x - 32 * self.facingDir, self.box().bottom + 1, self.depth - 10);
    self.flames->grav = 0;
    self.flames->scaleX = -self.facingDir;
}

// False if it has run out of floor, or into a wall.
bool layFire(oEnemyPenguin& self) {
    constexpr Real tile = 32, afterburn = 6;

    const bool clearRun = self.onGround && !CollisionCheck(self, self.x + self.velX, self.y);
    if (clearRun) self.distTravel += abs(self.velX);
    if (self.flames) {
        self.flames->duration = afterburn;
        // One more length for each full 32 travelled: after 70 the scale is 3 in size, as floor(70
        // / 32) is 2. The sign points it from the starting place towards the penguin.
        self.flames->scaleX = -self.facingDir * (1 + floor(self.distTravel / tile));
    }
    return clearRun;
}

void startGettingUp(oEnemyPenguin& self) {
    self.grav = self.baseGrav;
    // Only lets go of the fire. Its duration is no longer renewed from here, so it is left to burn
    // out by itself.
    self.flames = {};
    showAttackSprite(self, sPenguin_crouch, crouchedFrame);
    // The crouch runs backwards from its frame 7, and the attack script takes an animFrame below 1
    // as the sign that it is up again.
    self.animSpeed = -1;
}

void EATK_Penguin(oEnemyPenguin& self) {
    constexpr int stampFrame = 5;
    // On a rail the slide runs from 15 to 55 with an end at 115 at the latest, elsewhere from 40
    // to 80 with an end at 140.
    const int slideFrame = self.onRail ? 15 : 40, stopFrame = slideFrame + 40, endFrame = stopFrame + 60;
    const Real speed = self.onRail ? 23 : 13;
    Real& t = self.elapsedATKFrames;

    if (self.onRail) self.hazardImmune = true;
    if (t == 0) {
        showAttackSprite(self, sPenguin_crouch);
        facePlayer(self);
        self.flames = {};
        self.distTravel = 0;
    } else if (t == stampFrame) {
        playSound(snLandMineStart);
        stampDust(self, 48);
    }
    if (t < slideFrame - 5 && self.sprite == sPenguin_crouch) holdFrame(self, crouchedFrame);

    if (t >= slideFrame && t < stopFrame) {
        self.velX = speed * self.facingDir;
        if (t == slideFrame) {
            ignite(self);
        } else if (!layFire(self)) {
            // t is a reference to the attack clock, so a blocked slide runs out faster. The limit
            // matters, as startGettingUp waits for exactly stopFrame: 79 becomes 80 and not 81.
            t = min(t + 2, stopFrame);
        }
    }
    if (t == stopFrame) startGettingUp(self);
    if (t < stopFrame) return;

    brake(self.velX, 0.75);
    if (self.animFrame < 1 || t >= endFrame) {
        self.grav = self.baseGrav;
        self.animSpeed = 1;
        clearEnemyHitboxes(self);
        endAttack(self);
    }
}

void feelFooting(oEnemyPenguin& self) {
    if (!self.onGround) {
        self.onRail = false;
        atLeast(self.attackCD, 2);
    } else if (everyNthFrame(10)) {
        // Looked up only on every tenth frame, so onRail can lag a little behind the ground it is
        // on. Leaving the ground clears it at once.
        self.onRail = touching<oForceRun>(self) || touching<class_rail>(self, self.x, self.y + 1);
    }
}

void turnSlowly(oEnemyPenguin& self) {
    const bool watching = self.state == ENEMY_STATE_FREE && self.onGround && objectOnscreen(self);
    if (!watching || self.playerDist >= self.aggroRange) return;

    countDown(self.turnaroundTime);
    // When she is exactly level with it in x there is no side to turn to, so the timer is not
    // refilled and it turns as soon as she steps aside.
    if (self.turnaroundTime > 0 || sideOfPlayer(self) == 0) return;
    facePlayer(self);
    self.turnaroundTime = self.maxTurnTime;
}

}  // namespace

void oEnemyPenguin::create() {
    class_enemy::create();
    setHealth(*this, 12);
    setHitLook(*this, sPenguin_hit);
    aggroRange = 480;
    maxTurnTime = 120;
    facingDir = 1;
    walkSpeed = 0;
    attackScript = EATK_Penguin;
    moveScript = {};
}

void oEnemyPenguin::step() {
    constexpr Real railHurry = 3, maxHeightApart = 64;
    if (enemyMustWait(*this)) return;

    notePlayer(*this);
    feelFooting(*this);
    // Cleans up after a slide that was broken off, which would otherwise leave it without gravity
    // or with its animation running backwards.
    if (state != ENEMY_STATE_ATTACK) {
        animSpeed = 1;
        grav = baseGrav;
        flames = {};
    }

    if (!onRail) {
        turnSlowly(*this);
    } else if (facesPlayer(*this)) {
        attackCD -= railHurry;
    } else {
        // It does not turn round by itself on a rail, so the attack is held back while she is
        // behind it.
        atLeast(attackCD, 10);
    }
    damageTaken = onRail ? 2.5 : 1;
    breakResist = onRail ? 3 : 1;
    // Comes after the hurry on rails, so that a player more than 64 above or below holds the
    // attack back there too.
    if (abs(playerY - y) > maxHeightApart) atLeast(attackCD, 4);
    class_enemy::step();
}

}  // namespace qp
