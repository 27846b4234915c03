/*
 * Drives a car that reverses and then rams. EATK_carCharge picks the phase from attackPrep: above
 * 0 it runs revUp, which counts down from 72; at 0 or -1 it runs launch, which stores -5; and from
 * then on it runs ram until the speed has died away.
 */
#include "roster/street/chargers/ape.h"

#include "art/fx/common.h"
#include "art/roster/street/ape.h"
#include "enemies/enemy.h"
#include "roster/street/chargers/charger.h"
#include "sound/roster/pawn.h"

namespace qp {

// Its KO body. The last frame of the sprite is the beaten look.
struct oEnemyApeKO : enemy_dead {
    oEnemyApeKO() { sprite = sApe; }
    void create() override {
        enemy_dead::create();
        animFrame = frameCount() - 1;
    }
};

namespace {

constexpr Real revFrames = 72;
constexpr Real launched = -5;  // in attackPrep, which the rev-up leaves at 0 or -1

// A player who waits behind it is reversed into.
void revUp(class_enemy& self) {
    constexpr Real aimFrames = 10, backingSpeed = 16.0 / 3;
    const Player& pyxa = player();

    destroy(self.hitbox);
    // Aims only while the count is above 62, at most the first 10 frames. After that the direction
    // is fixed and she can get behind it.
    if (self.attackPrep > revFrames - aimFrames) facePlayer(self);
    // A player close by who moves the way it faces makes the count fall by 2 a frame, so the ram
    // comes sooner.
    if (sign(pyxa.velX) == self.facingDir && gapToPlayer(self) < 256) --self.attackPrep;
    leaveAfterimage(self, tints::windUp, 5);

    self.attackPrep = min(self.attackPrep, revFrames);
    // Backing fades with the count, from 5.33 at 72 to 2.67 at 36. With a player behind it, the
    // next line makes these 15.67 and 10.33.
    Real speed = backingSpeed * self.attackPrep / revFrames;
    if (sideOfPlayer(self) == -self.facingDir && pyxa.y - self.y < 96) speed = 2 * speed + 5;
    self.velX = -self.facingDir * speed;
    --self.attackPrep;
}

void launch(class_enemy& self) {
    self.velX = 30 * self.facingDir - 1;
    self.grav = 0;
    self.attackPrep = launched;
    restartSound(snBoost);
    createEffect(self.x, self.y, self.depth - 10, sBoostBurst, {.scaleX = self.facingDir});
}

void ram(class_enemy& self) {
    leaveAfterimage(self, tints::orange, 10);
    // From 29 or 31 px a frame this falls to 1 or less in 16 frames, if nothing else slows the
    // car.
    self.velX *= 0.8;
    if (!self.hitbox) armBlow(self, {.hitMask = sApe_dashHB, .knockback = 30});

    // A second move in the frame, as one covers only 30 px.
    EnemyCollisionMove(self);
    if (abs(self.velX) <= 1) endAttackAndRest(self);
}

void EATK_carCharge(class_enemy& self) {
    self.seesPlayer = true;
    if (self.elapsedATKFrames == 0) {
        playSound(snBaseAggro);
        self.attackPrep = revFrames;
    }

    if (self.attackPrep > 0) {
        revUp(self);
    } else if (self.attackPrep > launched) {
        launch(self);
    } else {
        ram(self);
    }
}

}  // namespace

oEnemyApe::oEnemyApe() { sprite = sApe; }

void oEnemyApe::create() {
    class_enemy::create();
    attackScript = EATK_carCharge;
    deadInst = kind<oEnemyApeKO>;
    animFrame = trueImgIdx = randomInt(0, frameCount() - 2);
}

void oEnemyApe::step() {
    if (!init || enemyFreezeCheck(*this)) return;
    if (readyCharge(*this)) state = ENEMY_STATE_ATTACK;
    class_enemy::step();
    // The frames of the sprite are separate looks and not an animation, so the chosen one is put
    // back after the base step.
    animFrame = trueImgIdx;
}
REGISTER_KIND(oEnemyApe);

}  // namespace qp
