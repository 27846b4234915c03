/*
 * Lobs a shot that bounces off floors and walls. Each step adds gravity to velY, lets meetFloor
 * and meetWall react to the move that is about to be made, and only then applies velY to the
 * height. The timer ends the ball, and so does leaving the view.
 */
#include "roster/shots/mortar_ball.h"

#include "art/roster/shots.h"
#include "enemies/enemy.h"
#include "sound/roster/street.h"

namespace qp {
namespace {

constexpr Real bounceAgeing = 2;

void meetFloor(oMortarBall& self) {
    constexpr int maxDrop = 33;
    // A rising ball is passed over, so a bounce is not turned back down by the floor it has just
    // left.
    if (!self.collides || self.velY <= 0 || !CollisionCheck(self, self.x, self.y + self.velY)) return;
    // Sets the ball down on the floor pixel by pixel, so that it bounces off the surface and not
    // from above it. The limit of 33 keeps the loop finite.
    for (int i = 0; i < maxDrop && !CollisionCheckStill(self, self.x, self.y + 1); ++i) ++self.y;

    if (!self.bounces) return hover(self);
    self.velY = -self.velY;
    self.timer -= bounceAgeing;
    restartSound(snShotBounce);
}

void meetWall(oMortarBall& self) {
    const Real ahead = alongX(self.baseSpeed, self.motionDir);
    if (!self.collidesX || ahead == 0 || !CollisionCheck(self, self.x + ahead, self.y)) return;

    if (self.bounces) {
        self.motionDir = wrapAngle(self.motionDir + 180);
        self.timer -= bounceAgeing;
    } else {
        // The decrement at the end of step takes this below 0, so the ball goes in the same frame.
        self.timer = 0;
    }
}

}  // namespace

oMortarBall::oMortarBall() { sprite = sMortarBall; }

void oMortarBall::create() {
    oBullet::create();
    velY = -10;
    grav = 1;
    baseSpeed = 5;
    timer = 54;
}

void oMortarBall::step() {
    if (!keepFlying()) return;

    velY += grav;
    meetFloor(*this);
    meetWall(*this);
    y += velY;

    if (everyNthFrame(5)) leaveAfterimage(*this, tints::yellow, 5);
    if (--timer <= 0 || !objectOnscreen(*this)) destroy(*this);
}

void scatterMortarBalls(const Instance& bomb, Real speed) {
    for (const Real direction : {0, 180}) {
        auto& ball = spawn<oMortarBall>(bomb.x, bomb.y, bomb.depth - 10);
        ball.motionDir = direction;
        ball.baseSpeed = speed;
        ball.velY = -12;
        // Cuts the usual 54 frames to about 36, before bounces take their share.
        ball.timer *= 0.67;
    }
}

}  // namespace qp
