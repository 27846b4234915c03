/*
 * Swallows a player who hits it hard, sinks in and throws her out again. The base spawns the head;
 * on each step the head turns its HP into a position, so sinking, wobbling and dents are all just
 * changes of HP. catchHer ties her to it through springID, sinkIn shrinks HP and runs the timer,
 * and fire hands her to startFlight. Meanwhile PlayerGimmick_GigaSpring holds her at the seat,
 * which pose must have worked out first.
 */
#include "gimmicks/launchers/giga_spring.h"

#include "art/gimmicks/springs.h"
#include "gimmicks/launchers/flight.h"
#include "gimmicks/ride_kit.h"
#include "sound/rides.h"
#include "sound/stage.h"

namespace qp {
namespace {

constexpr Real baseThickness = 7;

void pose(oSpringBig& self, Real extension) {
    self.x = self.xStart + alongX(self.maxOffset * extension, self.rotation);
    self.y = self.yStart + alongY(self.maxOffset * extension, self.rotation);
    self.xDir = headingOf(self.rotation).x;
    self.yDir = headingOf(self.rotation).y;
    self.springPlayerOffsetX = alongX(info(self.sprite).width, self.rotation);
    self.springPlayerOffsetY = alongY(info(self.sprite).width, self.rotation);
}

// --- Being hit by her ---

bool comesInHard(const oSpringBig& self, const Player& pyxa) {
    const Real speedX = pyxa.velX + pyxa.addlX, speedY = pyxa.velY + pyxa.addlY;
    const bool fast = abs(speedX) >= pyxa.runSpeed + 1 || (abs(speedY) >= pyxa.terminalVel + 4 && !pyxa.isJumping);
    const bool flying = pyxa.state == PLAYER_STATE_DASH || inGimmick(pyxa, PlayerGimmick_GigaBounce) ||
                        inGimmick(pyxa, PlayerGimmick_RailCannonShot);
    // She must move against the heading on some axis. Facing right (xDir 1), a speedX of -12
    // counts and 12 doesn't; an axis with heading 0 yields 0 and has no say.
    return (fast || flying) && (speedX * self.xDir < 0 || speedY * self.yDir < 0);
}

bool nudges(const oSpringBig& self, const Player& pyxa) {
    const Real speedX = pyxa.velX + pyxa.addlX, speedY = pyxa.velY + pyxa.addlY;
    const bool moves = abs(speedX) > 1 || abs(speedY) > 1;
    const bool leaves = speedX * self.xDir > 0 || speedY * self.yDir > 0;
    const bool nears = sign(speedX) == -self.xDir || sign(speedY) == -self.yDir;
    return moves && !leaves && nears && overlaps({pyxa, pyxa.x + speedX, pyxa.y + speedY}, self);
}

// She can get under the head while it is open or stands far out. Closing round her there would wedge her.
bool isBehindFace(const oSpringBig& self, const Player& pyxa) {
    const Real ahead = alongX(pyxa.x - self.x, self.rotation) + alongY(pyxa.y - self.y, self.rotation);
    return ahead < info(self.sprite).width && overlaps(self, pyxa);
}

void wobble(oSpringBig& self) {
    constexpr Real turningFrame = oSpringBig::maxBounceFrames / 2;

    // HP 10 drops to 9 at once and to about 8.1 over seven frames, jumps to 9.3 at the turn, and
    // climbs back in the remaining eight.
    if (self.bounceFrames == self.maxBounceFrames) self.HP *= 0.9;
    --self.bounceFrames;
    self.HP *= self.bounceFrames > turningFrame ? 0.985 : self.bounceFrames == turningFrame ? 1.15 : 1.025;
}

void catchHer(oSpringBig& self, Player& pyxa) {
    constexpr Real reach = 8;

    // Leans toward her by 8 and half a step of her speed, so a fast hit is felt early: at velX -20
    // and xDir 1 the probe sits 18 ahead.
    const Probe face(self, self.x + reach * self.xDir - pyxa.velX / 2, self.y + reach * self.yDir - pyxa.velY / 2);
    if (!overlaps(face, pyxa) || inGimmick(pyxa, PlayerGimmick_GigaSpring) || PlayerIsWarping()) return;

    interruptPlayer(pyxa);
    destroy(pyxa.cannonShotFX);
    startGimmick(pyxa, PlayerGimmick_GigaSpring);
    pyxa.springID = self;
    self.active = true;
    playSound(snLandMineStart);
    playSound(snSpringBig);
    // Run now, so she is in her seat on this step already.
    PlayerGimmick_GigaSpring(pyxa);
}

// --- Firing ---

void fire(oSpringBig& self, Player& pyxa) {
    constexpr Real overshoot = 1.4, seatsOut = 1.5;

    self.active = false;
    // Set before the check below, so the head springs out even if she was knocked off it. HP 14 is
    // an extension of about 1.44.
    self.HP = overshoot * self.maxHP;
    if (!inGimmick(pyxa, PlayerGimmick_GigaSpring) || pyxa.springID != self) return;

    pyxa.x = self.xStart + seatsOut * self.springPlayerOffsetX;
    pyxa.y = self.yStart + seatsOut * self.springPlayerOffsetY;
    launchBurst(pyxa, pyxa.x, pyxa.y, 2, self.rotation);
    startFlight(pyxa, PlayerGimmick_GigaBounce,
                {.dirX = self.xDir, .dirY = self.yDir, .speed = self.maxBounceSpeed, .frames = 150});
    if (self.xDir != 0) pyxa.face(pyxa.forceDir = self.xDir);
    stopSound(snSpringBig);
    playSound(snBoost);
    playSound(snSpringBig2);
    PlayerGimmick_GigaBounce(pyxa);
}

void sinkIn(oSpringBig& self, Player& pyxa, Real extension) {
    self.solid = false;
    self.cooldown = self.maxCooldown;
    // Ten steps bring 10 down to about 1.97, which the next line snaps to 1, pressed flat. The
    // timer runs alongside, so of its 15 steps the last few are spent flat.
    self.HP *= 0.85;
    if (self.HP <= 2) self.HP = 1;
    // Still out from the last shot: wait for rest length before counting.
    if (extension > 1) return;
    if (self.timer <= 0) return fire(self, pyxa);
    --self.timer;
}

}  // namespace

oSpringBig::oSpringBig() { sprite = sSpringBig; }

void oSpringBig::create() {
    class_attackable::create();
    destroy(hpBar);
    deadInst = {};  // nothing can knock it out
    HP = maxHP = 10;
    damageTaken = 4;
    weight = 0;
    superArmor = 50;
    solid = eSolid = true;
}

void oSpringBig::step() {
    // Below 1 the extension would turn negative.
    atLeast(HP, 1);
    if (HP > maxHP && !active) HP = max(0.95 * HP, maxHP);
    oPlayer* pyxa = first<oPlayer>();
    if (!pyxa || gameIsPaused()) return;

    state = ENEMY_STATE_FREE;
    // Taken once, so pose and sinkIn agree although a wobble changes HP in between.
    const Real stoodOut = extension();
    if (stoodOut <= 0) damageTaken = 0;
    pose(*this, stoodOut);

    const bool opens = comesInHard(*this, *pyxa);
    if (!opens && bounceFrames <= 0 && nudges(*this, *pyxa)) bounceFrames = maxBounceFrames;
    if (bounceFrames > 0) wobble(*this);
    if (opens && cooldown <= 0) catchHer(*this, *pyxa);
    if (active) sinkIn(*this, *pyxa, stoodOut);
    if (!active) {
        // Refills dents at once, but leaves a wobble to finish its own curve.
        if (bounceFrames <= 0) atLeast(HP, maxHP);
        timer = maxTimer;
    }
    solid = cooldown <= 0 && !isBehindFace(*this, *pyxa);
    countDown(cooldown);
}

oSpringBig_base::oSpringBig_base() { sprite = sSpringBig_base; }

void oSpringBig_base::create() {
    class_active::create();
    spring = spawn<oSpringBig>(x + alongX(baseThickness, rotation), y + alongY(baseThickness, rotation), depth - 20);
    spring->rotation = rotation;
}

void oSpringBig_base::draw() {
    if (!spring) return;
    drawSelf(*this);
    // The coil runs from 0.6 pressed flat to 2.1 at rest.
    drawSprite(sBigSpringCoil, 0, spring->xStart, spring->yStart,
               {.scaleX = 0.6 + 1.5 * spring->extension(), .rotation = rotation});
}

REGISTER_KIND(oSpringBig_base);

void PlayerGimmick_GigaSpring(Player& self) {
    if (!self.springID.alive()) return letGo(self);
    const auto& spring = static_cast<oSpringBig&>(*self.springID);

    self.gimmickSprite = ballPose.of(self);
    PlayerButtonReset(self);
    atLeast(self.noControlFrames, 5);
    atLeast(self.recoveryFrames, 2);
    PlayerFreeze();
    self.x = spring.x + spring.springPlayerOffsetX;
    self.y = spring.y + spring.springPlayerOffsetY;
}

}  // namespace qp
