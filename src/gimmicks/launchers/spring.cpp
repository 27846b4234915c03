/*
 * Fires her along the spring's heading and slows that flight down until she can have ordinary
 * control back. The spring's step works out its heading, launches her on contact and then sees to
 * its own rearming. launch() splits the strength between speed and push, and PlayerGimmick_Spring
 * wears both down together, axis by axis. The active flag keeps one contact from launching her
 * again on the next step.
 */
#include "gimmicks/launchers/spring.h"

#include "art/gimmicks/springs.h"
#include "gimmicks/ride_kit.h"
#include "sound/rides.h"

namespace qp {
namespace {

Real incomingRun(const Player& pyxa) {
    const Real speed = abs(pyxa.velX) + abs(pyxa.addlX);
    return speed < pyxa.walkSpeed ? 0 : speed * sign(pyxa.velX + pyxa.addlX);
}

// A third of the strength is her own speed, and the rest a push.
void giveSpeed(const oSpring& self, Player& pyxa, Real run) {
    constexpr Real fastRun = 16.5;

    // Strength 24 pointing right gives velX 8 and addlX 16, together 24.
    pyxa.velX = self.strength * self.xDir / 3;
    pyxa.velY = self.strength * self.yDir / 3;
    pyxa.addlX = 2 * pyxa.velX;
    pyxa.addlY = 2 * pyxa.velY;
    faceAlong(pyxa, self.xDir);
    // A vertical spring lets her keep her run, but from 16.5 up its size becomes that of the
    // vertical push: at strength 24, a run of 20 becomes 16.
    if (self.xDir == 0) pyxa.velX = abs(run) >= fastRun ? abs(pyxa.addlY) * sign(run) : run;
}

void launch(oSpring& self, Player& pyxa) {
    const Real facing = self.rotation + 90, lift = 0.1 * info(self.sprite).height;
    // Must be read before giveSpeed() overwrites velX and addlX.
    const Real run = incomingRun(pyxa);

    self.fire();
    pyxa.rotation = 0;
    PlayerButtonReset(pyxa);
    interruptPlayer(pyxa);
    startGimmick(pyxa, PlayerGimmick_Spring);
    pyxa.x = self.x + alongX(lift, facing);
    pyxa.y = self.y + alongY(lift, facing);
    pyxa.grav = pyxa.jumpBuffer = 0;
    pyxa.gravTimer = 10;
    pyxa.jumps = pyxa.maxJumps - 1;
    pyxa.onGround = pyxa.closeToGround = pyxa.isJumping = false;
    pyxa.noControlFrames = 4;
    giveSpeed(self, pyxa, run);
    PlayerCollisionMove(pyxa);

    pyxa.sprite = Pose{player_anim_jump_spin, player_anim_jumpMAX, player_anim_jumpEX}.of(pyxa);
    restartSound(snSpring, {.pitch = randomRange(1, 1.15)});
    createEffect(self.x, self.y, self.depth - 10, sPuff, {.rotation = facing});
}

// Two ways to get ready again: she has left while the animation is at rest or in its last two
// frames, or the animation has ended, even if she still touches it.
void rearm(oSpring& self) {
    const bool settled = self.animFrame == 0 || self.animFrame >= self.frameCount() - 2;
    if (settled && !touching<oPlayer>(self)) self.active = false;
    if (!animation_end(self)) return;
    self.active = false;
    self.animFrame = self.animSpeed = 0;
}

// True once the axis is no faster than `least`. She often comes in at exactly that speed, and nothing slows her
// further.
bool slowDown(Real& speed, Real& push, Real least, Real factor) {
    // Both parts shrink by the same factor, so their proportion stays. At strength 24 straight up,
    // with least 10 and factor 0.92, the sum falls from 24 to 9.59 in eleven calls if nothing else
    // changes it.
    if (abs(speed + push) > least) {
        speed *= factor;
        push *= factor;
    }
    return abs(speed + push) <= least;
}

}  // namespace

oSpring::oSpring() {
    sprite = sSpring;
    animSpeed = 0;
}

void oSpring::create() {
    class_active::create();
    // One that appears on top of her counts as fired, so it does not throw her at once.
    active = touching<oPlayer>(*this);
}

void oSpring::step() {
    oPlayer* pyxa = first<oPlayer>();
    if (!pyxa || gameIsPaused()) return;
    xDir = headingOf(rotation + 90).x;
    yDir = headingOf(rotation + 90).y;
    if (!active && overlaps(*this, *pyxa) && !pyxa->hyperFlight && !PlayerIsWarping()) launch(*this, *pyxa);
    rearm(*this);
}

void oSpring::fire() {
    animFrame = 1.4;
    animSpeed = 1;
    active = true;
}

REGISTER_KIND(oSpring);

void PlayerGimmick_Spring(Player& self) {
    struct Decay {
        Real leastX, leastY, factor;
    };

    if (self.hyperForm()) {
        self.hyperFlight = false;
        self.baseGrav = self.constDefGrav;
    }
    self.gimmickSprite = launchPose.of(self);

    Decay decay{self.walkSpeed, 10, 0.92};
    if (momentumIsForward(self)) {
        keepMomentumAlive(self);
        // Her sideways speed is not worn down below the momentum she brought along.
        decay.leastX = abs(self.storedMomentum);
    }
    if (!self.onGround) self.jumpBuffer = self.clingCD = 0;
    PlayerOnWallCeilCheck(self);
    WallJumpCheck(self);
    // Under a ceiling the climb is lost faster and to a lower limit, and the momentum limit set
    // above is dropped.
    if (self.atCeil) decay = {self.walkSpeed / 2, 2, 0.8};

    // Kept as two statements: joined in one && expression, the second axis would go undamped while
    // the first is still fast.
    const bool spentX = slowDown(self.velX, self.addlX, decay.leastX, decay.factor);
    const bool spentY = slowDown(self.velY, self.addlY, decay.leastY, decay.factor);
    leaveAfterimage(self, {0, 0.67, 0, 1}, 5);

    const bool over = self.onGround || (spentX && spentY) || self.forceFall;
    if (over && self.state == PLAYER_STATE_GIMMICK) endGimmick(self);  // unless she has taken hold of a wall
}

}  // namespace qp
