/*
 * An orb that catches the player on touch and swings her round until she jumps off. The orb's step
 * does the catching and keeps the cooldown, and from then on PlayerGimmick_Orbit moves her,
 * finding the orb through orbitID. For the first orbitInitFrames PlayerGimmick_OrbitIn eases her
 * onto the circle. flingOff ends the ride and starts the cooldown, without which the orb could
 * catch her again while she still overlaps it.
 */
#include "art/gimmicks/warps.h"
#include "gimmicks/heading.h"
#include "gimmicks/ride_kit.h"
#include "sound/stage.h"

namespace qp {
namespace {

// Catches the player and swings her round itself, until she jumps off along the tangent.
struct oOrbitOrb : class_active {
    static constexpr int maxCooldown = 10;

    bool active = false;  // it has her
    int cooldown = 0;

    oOrbitOrb() { sprite = sOrbitOrb; }
    void step() override;
};

void placeRound(Player& self, const Instance& orb, Real radius, Real angle) {
    self.x = orb.x + alongX(radius, angle);
    self.y = orb.y + alongY(radius, angle);
}

void catchPlayer(oOrbitOrb& self, Player& pyxa) {
    interruptPlayer(pyxa);
    startGimmick(pyxa, PlayerGimmick_Orbit);
    pyxa.orbitID = self;
    pyxa.orbitInitFrames = pyxa.orbitInitMaxFrames;

    // Compares her bearing now with the one her speed would give her a frame later: from 90 to 100
    // she swings with orbitDir 1. If she heads straight at the orb or stands still, the two match
    // and chance decides. Both are measured before placeRound moves her.
    const Real now = directionBetween(self, pyxa);
    const Real next =
        directionBetween(self.x, self.y, pyxa.x + pyxa.velX + pyxa.addlX, pyxa.y + pyxa.velY + pyxa.addlY);
    placeRound(pyxa, self, pyxa.orbitOffset, now);
    pyxa.orbitDir = next != now ? sign(next - now) : choose({-1, 1});

    playSound(snLandMineStart);
    launchBurst(self, self.x, self.y, 3, 90);
    self.active = true;
}

// A fifteenth of the way, but at least 1 so that she does arrive: 60 gives 4, and 6 gives 1.
Real pullOver(Real distance) {
    constexpr Real frames = 15;
    return sign(distance) * max(abs(distance) / frames, 1);
}

// One frame of settling onto the circle. It begins with a dip toward the orb.
void PlayerGimmick_OrbitIn(Player& self, const Instance& orb) {
    // Until the count first drops the target is the orb's centre, which makes the dip. After that
    // it is the circle.
    const Real radius = self.orbitInitFrames == self.orbitInitMaxFrames ? 0 : self.orbitOffset;
    const Real angle = directionBetween(orb, self);
    self.grav = self.addlX = self.addlY = 0;
    self.velX = pullOver(orb.x + alongX(radius, angle) - self.x);
    self.velY = pullOver(orb.y + alongY(radius, angle) - self.y);
    // Counts only while she is within orbitOffset, so the settling cannot run out with her still
    // outside the circle.
    if (distanceBetween(orb, self) <= self.orbitOffset) --self.orbitInitFrames;

    PlayerCollisionMove(self);
    PlayerFreeze();
    leaveAfterimage(self, tints::cyan, 10);
}

void holdInOrbit(Player& self) {
    stopDead(self);
    hang(self, 10);
    self.onGround = false;
    self.gimmickSprite = ballPose.of(self);
    atLeast(self.noControlFrames, 10);
    atLeast(self.windIgnoreFrames, 20);

    // Her own state must not act on the keys, but the orbit does.
    readInputAfresh(self);
    self.hasControl = false;
}

void passOnMomentum(Player& self, int held) {
    self.momentumFrames += self.noControlFrames;
    self.storedMomentum = turnedTo(self.storedMomentum, self.velX);
    if (self.velX == 0 || held == sign(self.velX)) self.storedMomentum = turnedTo(self.storedMomentum, held);
}

void flingOff(Player& self, oOrbitOrb& orb, Real swingSpeed) {
    // Read before the button reset below. The speeds in turn are set after endGimmick, so that
    // ending the ride cannot undo them.
    const int held = self.heldX();
    orb.cooldown = orb.maxCooldown;
    orb.active = false;
    PlayerButtonReset(self);
    endGimmick(self);
    self.isJumping = false;
    self.gravTimer = 7;

    // A swing speed of 10 gives 16.5 along the tangent, and orbitDir chooses which way along it.
    const Real speed = 1.65 * swingSpeed * self.orbitDir;
    self.velX = alongX(speed, self.orbitTangent);
    self.velY = alongY(speed, self.orbitTangent);
    self.addlX = 0.9 * self.velX;
    self.addlY = 0.9 * self.velY;
    faceAlong(self, self.velX);
    if (self.momentumFrames > 0) {
        passOnMomentum(self, held);
    } else {
        self.decelToWalkSpeed = true;
    }
    self.decelIgnoreTime = 12;
    playSound(snWoosh);
}

void oOrbitOrb::step() {
    oPlayer* pyxa = first<oPlayer>();
    if (!pyxa) return;
    // Stays at 10 while the orb has her, then falls by one a step, and a new catch needs it at 0.
    cooldown = active ? maxCooldown : max(cooldown - 1, 0);

    if (!overlaps(*this, *pyxa)) {
        active = false;
        sprite = sOrbitOrb;
    } else if (!active && cooldown == 0 && !PlayerIsWarping() && !inGimmick(*pyxa, PlayerGimmick_Orbit)) {
        catchPlayer(*this, *pyxa);
    }
}

}  // namespace

void PlayerGimmick_Orbit(Player& self) {
    auto* orb = as<oOrbitOrb>(self.orbitID.get());
    if (!orb) return letGo(self);
    holdInOrbit(self);

    const bool hurried = self.orbitInitFrames > 0 && holdsMomentum(self);
    if (hurried) keepMomentumAlive(self);
    const Real speed = self.runSpeed - (hurried ? 1 : 3);
    const bool aiming = self.key_punch_hold || self.key_heavy_hold || self.key_dash;
    // Degrees per frame: a runSpeed of 12 gives a speed of 9 and a turn of 5, or 1.25 while
    // aiming. Aiming slows only the turn, since flingOff is given speed itself.
    const Real turn = (speed - 4) * self.orbitDir * (aiming ? 0.25 : 1);
    orb->sprite = aiming ? sOrbitOrb_slow : sOrbitOrb;

    const Real angle = directionBetween(*orb, self);
    if (self.orbitInitFrames > 0) PlayerGimmick_OrbitIn(self, *orb);
    // While she settles she may be inside the circle. Afterwards orbitOffset is the least radius.
    // The count is tested again because PlayerGimmick_OrbitIn may just have lowered it.
    const Real radius = max(distanceBetween(*orb, self), self.orbitInitFrames > 0 ? 0 : self.orbitOffset);
    placeRound(self, *orb, radius, angle + turn);
    self.orbitTangent = angle + 90;

    // She may jump before she has fully settled, once no more than orbitJumpAvail frames remain.
    // This comes last because flingOff needs the tangent set above, and the speed it gives must
    // not be overwritten by the orbit.
    if (self.key_jump && self.orbitInitFrames <= self.orbitJumpAvail) flingOff(self, *orb, speed);
}

REGISTER_KIND(oOrbitOrb);

}  // namespace qp
