/*
 * Catches the player in a bubble, lets her knock it about and sends her out of it in a long dash.
 * The bubble's step swallows her and moves it, while PlayerGimmick_Bubble follows it through
 * bubbleID and reads her keys. Bursting out passes dashDirX, dashDirY and dashSpeed on to
 * PlayerGimmick_BubbleDash. The trail watches her state by itself and needs no call from either.
 */
#include "gimmicks/launchers/bubble.h"

#include "art/gimmicks/bubbles.h"
#include "bosses/dedezuzar/dedezuzar.h"
#include "gimmicks/ride_kit.h"
#include "gimmicks/zones/dash_zone.h"

namespace qp {
namespace {

void swallow(oDashBubble& self, Player& pyxa) {
    // The bubble takes her direction but not her speed: -8 gives -12, and 2 gives 0. It is worked
    // out before she is interrupted and frozen.
    const auto recoil = [](Real speed) { return abs(speed) > 3 ? 12 * sign(speed) : 0; };
    self.velX = recoil(pyxa.velX + pyxa.addlX);
    self.velY = recoil(pyxa.velY + pyxa.addlY);

    interruptPlayer(pyxa);
    startGimmick(pyxa, PlayerGimmick_Bubble);
    pyxa.bubbleID = self;
    pyxa.face(1);
    PlayerFreeze();
    atLeast(pyxa.noControlFrames, 2);
    PlayerRestoreDashes(1);
    PlayerGimmick_Bubble(pyxa);
}

// Along one axis: the recoil dies away, and then it drifts home.
void settle(Real& position, Real& speed, Real home) {
    dampThrough(speed, 0.55, 1);
    if (speed == 0) {
        position += (home - position) / 3;
        // The drift covers a third of the way in each step, 30 to 20 to 13.3, and would not quite
        // arrive. The snap makes the position exact, which the test for rest in
        // PlayerGimmick_Bubble relies on.
        if (abs(home - position) <= 2) position = home;
    }
    position += speed;
}

// --- From the inside ---

void knock(oDashBubble& self, const Player& pyxa, Real speed) {
    // With no direction held it goes the way she faces. With only up or down held, it does not
    // move sideways.
    self.velX = speed * (pyxa.heldX() == 0 && pyxa.heldY() == 0 ? pyxa.facingDir : pyxa.heldX());
    self.velY = speed * pyxa.heldY();
    playSound(snPunchAbsorbed);
}

void burstOut(Player& self, oDashBubble& bubble) {
    knock(bubble, self, 25);
    bubble.cooldown = bubble.maxCooldown;

    self.grav = 0;
    self.gravTimer = 30;
    // The knock has just set the bubble's speed from the held keys, so its signs give her one of
    // eight directions. A diagonal gets the full 16 on both axes.
    self.dashDirX = sign(bubble.velX);
    self.dashDirY = sign(bubble.velY);
    self.dashSpeed = 16;
    // Bursting out costs a dash. PlayerGimmick_Bubble has made sure that she has at least one.
    countDown(self.dashes);
    launchBurst(self, self.x, self.y, 2, dashAngle(self));
    playSound(snDash);
    screenShake(15, 10, dashAngle(self));
    startGimmick(self, PlayerGimmick_BubbleDash);
    self.bubbleID = {};
}

// --- The trail ---

void drift(bubbleTrailStruct& bubble) {
    bubble.alph *= 0.995;
    if (--bubble.duration <= 0) {
        // Its time is up, so it stops and shrinks away. From full opacity it takes about 17 steps
        // to fall below the limit at which the trail drops it.
        bubble.alph *= 0.8;
        bubble.sc *= 0.5;
        return;
    }
    bubble.sc = bubble.baseScale + randomRange(-0.05, 0.05);
    bubble.xx += bubble.velX;
    bubble.yy += bubble.velY;
    bubble.velX *= 0.9;
    bubble.velY *= 0.9;
}

bubbleTrailStruct blowBubble(const Player& pyxa) {
    const Real angle = dashAngle(pyxa), aside = randomInt(-16, 16);
    const Real speed = randomInt(2, 6), size = randomRange(0.5, 1);
    // Starts up to 16 to either side of her path and moves the way she dashes.
    return {.xx = pyxa.x + alongX(aside, angle + 90),
            .yy = pyxa.y + alongY(aside, angle + 90),
            .img = randomInt(0, info(sTrailBubble).frames - 1),
            .baseScale = size,
            .sc = size,
            .duration = randomInt(30, 90),
            .velX = alongX(speed, angle),
            .velY = alongY(speed, angle)};
}

}  // namespace

oDashBubble::oDashBubble() { sprite = sDashBubble; }

void oDashBubble::step() {
    oPlayer* pyxa = first<oPlayer>();
    if (!pyxa) return;
    if (cooldown <= 0 && overlaps(*this, *pyxa) && !inGimmick(*pyxa, PlayerGimmick_Bubble) && !PlayerIsWarping()) {
        // Comes before the motion below, so the recoil already shows in this step.
        swallow(*this, *pyxa);
    }
    countDown(cooldown);
    settle(x, velX, xStart);
    settle(y, velY, yStart);
}

REGISTER_KIND(oDashBubble);

void PlayerGimmick_Bubble(Player& self) {
    if (!self.bubbleID.alive()) return letGo(self);
    // The cast relies on swallow, which stores an oDashBubble in this link.
    auto& bubble = static_cast<oDashBubble&>(*self.bubbleID);

    self.gimmickSprite = ballPose.of(self);
    self.x = bubble.x;
    self.y = bubble.y;
    self.dashCD = self.maxDashCD;
    atLeast(self.dashes, 1);
    atLeast(self.recoveryFrames, 5);
    keepMomentumAlive(self);

    const bool atRest = bubble.x == bubble.xStart && bubble.y == bubble.yStart;
    // A punch counts only once the bubble is exactly home, so knocks cannot be chained in flight.
    // A dash or a jump gets her out at any time.
    if ((self.key_punch || self.key_heavy) && atRest) {
        knock(bubble, self, 20);
    } else if (self.key_dash_tap || self.key_jump) {
        burstOut(self, bubble);
    }
}

void PlayerGimmick_BubbleDash(Player& self) {
    constexpr Real fullSpeedFrames = 210;

    self.grav = self.addlX = self.addlY = 0;
    self.velX = self.dashDirX * self.dashSpeed;
    self.velY = self.dashDirY * self.dashSpeed;
    atLeast(self.recoveryFrames, 15);
    const Real leastSpeed = keepMomentumAlive(self) ? self.runSpeed : self.walkSpeed - 1;
    // Until then the speed does not fade by itself. Afterwards it halves in each step, 16 to 8 to
    // 4, and soon drops under the limit that ends the dash.
    if (self.gimmickFrames > fullSpeedFrames || touching<oWaterBossSpout>(self)) self.dashSpeed /= 2;

    self.gimmickSprite = ballPose.of(self);
    faceAlong(self, self.dashDirX);
    leaveAfterimage(self, tints::cyan, 5);
    // Pressing against a wall wears the speed down, 16 to 13.9 to 12.1, so a brief touch need not
    // end the dash.
    if (blocked(self, self.velX, self.velY)) self.dashSpeed *= 0.87;

    if (self.dashSpeed > leastSpeed && !CheckGrounded(self)) return;
    endGimmick(self);
    self.grav = self.baseGrav;
}

void fx_bubbleTrail::step() {
    const oPlayer* pyxa = playerInPlay();
    if (!pyxa) return;

    std::erase_if(bubbles, [](const bubbleTrailStruct& bubble) { return bubble.alph <= 0.025; });
    for (bubbleTrailStruct& bubble : bubbles) drift(bubble);

    const bool inZone = pyxa->state == PLAYER_STATE_DASH && touching<oDashzone>(*pyxa);
    if (!inZone && !inGimmick(*pyxa, PlayerGimmick_BubbleDash)) return;
    for (int count = randomInt(1, 3); count > 0; --count) bubbles.push_back(blowBubble(*pyxa));
}

void fx_bubbleTrail::draw() {
    for (const bubbleTrailStruct& bubble : bubbles) {
        drawSprite(sTrailBubble, bubble.img, bubble.xx, bubble.yy, {.scale = bubble.sc, .opacity = bubble.alph});
    }
}

}  // namespace qp
