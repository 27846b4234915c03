/*
 * Moves two balls of lightning that share a look, a hum within earshot and a test for landing.
 * REVOR's flies left, then bounces or hovers where it lands, and ends after its timer or
 * offscreen. The stage's has no timer and moves by velY alone.
 */
#include "bosses/revor/ball.h"

#include "art/bosses/revor.h"
#include "bosses/moves.h"
#include "enemies/enemy.h"
#include "sound/bosses/revor.h"
#include "sound/roster/street.h"

namespace qp {
namespace {

constexpr Real earshot = 480;

// To the player's dodge, a ball is an attack that is past its wind-up.
void threaten(class_hazard& self) {
    self.state = ENEMY_STATE_ATTACK;
    self.attackPrep = 0;
}

// Looks ahead to where velY would take the ball, so it is turned before it enters the floor. A
// rising ball does not count.
bool isLanding(const class_hazard& self) { return self.velY > 0 && CollisionCheck(self, self.x, self.y + self.velY); }

void land(oRevorBall& self) {
    if (!self.bounces) return hover(self);
    // Each bounce keeps 95% of the speed: 10 down becomes 9.5 up.
    self.velY *= -0.95;
    playSound(snShotBounce);
}

}  // namespace

oRevorBall::oRevorBall() { sprite = sRevorBall; }

void oRevorBall::create() {
    class_hazard::create();
    grav = 1;
    motionDir = 180;
    motionSpeed = baseSpeed;
}

void oRevorBall::step() {
    // The flight to the left is not made in this method, so returning early would not stop it.
    motionSpeed = playIsHalted() ? 0 : baseSpeed;
    if (playIsHalted()) return;

    threaten(*this);
    velY += grav;
    if (isLanding(*this)) land(*this);
    y += velY;

    if (any<oPlayer>() && gapToPlayer(*this) <= earshot) playSoundIfIdle(snAEGBall);
    if (everyNthFrame(5)) leaveAfterimage(*this, tints::yellow, 5);
    if (--timer <= 0 || !objectOnscreen(*this)) destroy(*this);
}

oRevorBallH::oRevorBallH() { sprite = sRevorBall; }

void oRevorBallH::create() {
    class_hazard::create();
    grav = 0;
}

void oRevorBallH::step() {
    constexpr Real gravity = 0.5;
    if (playIsHalted()) return;

    threaten(*this);
    // Any gravity but 0 becomes 0.5, whatever number was placed.
    if (grav != 0) velY += grav = gravity;
    if (isLanding(*this)) velY = -velY;
    y += velY;

    const oPlayer* pyxa = first<oPlayer>();
    if (pyxa && objectOnscreen(*this) && distanceBetween(*this, *pyxa) <= earshot) playSoundIfIdle(snAEGBall);
}

REGISTER_KIND(oRevorBallH);

}  // namespace qp
