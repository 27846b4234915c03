/*
 * Runs a wave along the floor. After a short unseen delay, step() refreshes its speed, size and
 * damage through run(), settles it on the ground with hugFloor(), and ages it until peterOut()
 * shrinks it away. sendShockwave() makes one and sets its course.
 */
#include "bosses/shots/shockwave.h"

#include "art/bosses/shots.h"
#include "enemies/enemy.h"

namespace qp {
namespace {

void run(oVavezirovShockwave& self) {
    self.attackDamage = self.damage = 1;
    self.scaleX = self.size * self.facingDir;
    self.scaleY = self.size;
    self.motionSpeed = self.baseSpeed;
}

// `collides` is true until it has landed.
void hugFloor(oVavezirovShockwave& self) {
    constexpr Real gravity = 2;
    constexpr int deepestStep = 224;

    self.velY += gravity;
    if (!self.collides || (self.velY > 0 && CollisionCheck(self, self.x, self.y + self.velY))) {
        // Once landed, it is set down by up to 224 each frame, one at a time, so it follows a drop
        // at once instead of falling in an arc.
        for (int i = 0; i < deepestStep && !CollisionCheck(self, self.x, self.y + 1); ++i) ++self.y;
        self.velY = 0;
        self.collides = false;
    }
    self.y += self.velY;
}

void peterOut(oVavezirovShockwave& self) {
    constexpr Real shrink = 0.86;
    self.attackDamage = self.damage = 0;
    self.counterable = false;
    self.scaleY *= shrink;
    // When the time is up run() no longer restores scaleY, so the shrinking adds up: a wave of
    // size 2 goes on the fifth frame, at about 0.94.
    if (self.scaleY <= 1) destroy(self);
}

}  // namespace

oVavezirovShockwave::oVavezirovShockwave() {
    sprite = sShockwave;
    baseSpeed = 4;
    timer = 180;
}

void oVavezirovShockwave::create() {
    oBullet::create();
    size = 2;
}

void oVavezirovShockwave::step() {
    constexpr Real standingAgeing = 4;

    if (playIsHalted()) {
        motionSpeed = 0;
        return;
    }
    visible = initFrames <= 0;
    if (initFrames > 0) {
        --initFrames;
        attackDamage = damage = 0;
        return;
    }

    if (motionDir == 180) facingDir = -1;
    if (timer > 0) run(*this);
    state = ENEMY_STATE_ATTACK;
    attackPrep = 0;
    hugFloor(*this);

    // A wave with no speed lasts 45 frames instead of 180.
    timer -= baseSpeed == 0 ? standingAgeing : 1;
    if (timer <= 0 || !objectOnscreen(*this)) peterOut(*this);
}

void oVavezirovShockwave::draw() {
    hitstopFreeze(*this);
    drawSelf(*this);
}

oVavezirovShockwave& sendShockwave(const Instance& self, Real x, Real y, int direction, Real size, Real speed) {
    auto& wave = spawn<oVavezirovShockwave>(x, y, self.depth - 10);
    // step() reads this angle to turn the wave's facing, and with it the sprite, to the left.
    wave.motionDir = direction < 0 ? 180 : 0;
    wave.size = size;
    wave.scaleX = size * direction;
    wave.baseSpeed = speed;
    return wave;
}

}  // namespace qp
