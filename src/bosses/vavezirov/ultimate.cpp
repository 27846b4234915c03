// "Aggression Wave".
#include "dialogue/cutins/ultimate.h"
#include "art/bosses/vavezirov.h"
#include "bosses/kit.h"
#include "bosses/shots/boss_laser.h"
#include "bosses/vavezirov/vavezirov.h"
#include "sound/bosses/vavezirov.h"
#include "sound/roster/street.h"

namespace qp {
namespace {

// Counted from the start of the attack, and in the order in which things happen. The shots span
// 270 frames, 18 whole periods of 15, so lastShotFrame falls on a shot's beat; keep that if you
// change any of the three.
constexpr int crashFrame = 75, inhaleFrame = 100, cutinFrame = 105, roarFrame = 130;
constexpr int firstShotFrame = 169, shotPeriod = 15, lastShotFrame = 439;
constexpr int retreatFrame = 454, chargeFrame = 484, beamFrame = 574, rewardFrame = 604, endFrame = 694;

// Frames of the roar sprite.
constexpr Real fullBreath = 4.8, mouthOpens = 5, fullRoar = 6;

// Gives the direction towards the middle, not the side he is on: 1, to the right, if he stands
// left of it or right on it. The beam, its warning and its rings all take their direction from
// this.
int sideOfMiddle(const oVavezirov& self) { return self.x <= self.arenaMidX ? 1 : -1; }
Real angleToMiddle(const oVavezirov& self) { return sideOfMiddle(self) > 0 ? 0 : 180; }

void leapOutOfSight(oVavezirov& self) {
    constexpr Real clearance = 360;

    showAttackSprite(self, sVavezirov_jump, 2);
    // Cleared on each frame, so that he hangs still once he is 360 px above the arena's top.
    self.velX = self.velY = 0;
    if (self.y <= self.arenaTopY - clearance) return;

    self.velY = -32;
    leaveAfterimage(self, tints::yellow, 10);
    // Lasts until the function returns, so he passes through the roof but collides again
    // afterwards. Three moves at -32 make 96 px a frame.
    ScopedValue throughRoof(self.ignoreCollision, true);
    moveTimes(self, 3);
}

void crash(oVavezirov& self) {
    playSound(snLDMImpact);
    screenShake(30, 20, 90);
    // He is set down in mid-arena first and then dropped, so he lands at the centre wherever the
    // leap took him.
    self.x = self.arenaMidX;
    self.y = self.arenaMidY;
    self.grav = self.baseGrav;
    dropToFloor(self);
    showAttackSprite(self, sVavezirov_blink);
    knockPlayerUp();
}

void announce(const oVavezirov& self) {
    constexpr Real eyeRow = 138;
    createBossUltCutinFull(
        self, ptVavezirovUlt, ptVavezirovUltFX, eyeRow,
        {"AGGRESSION WAVE", "RESONANT EDGE", "(It's charging something.)", "(Get ready to dodge.)", 60});
}

void roar(oVavezirov& self) {
    constexpr Real push = 3;
    oPlayer& pyxa = player();

    screenShake(15, 10);
    holdFrame(self, fullRoar);
    // If they share the same x there is no side to push her to, so she is nudged one pixel either
    // way.
    if (pyxa.x == self.x) pyxa.x += choose({-1, 1});
    // Assigned and not added, so the push is renewed on each frame of the roar without building
    // up. It is 3, or 9 while she is reeling from a hit.
    pyxa.addlX = push * sideOfPlayer(self) * (pyxa.state == PLAYER_STATE_HIT ? 3 : 1);
}

void fireStray(const oVavezirov& self) {
    constexpr Real speed = 9, size = 1.25;
    // Aims at where she is now, up to 3 degrees off, so standing still is no sure way to be hit or
    // missed.
    const Real aim = directionBetween(self.x, self.y, self.playerX, self.playerY) + randomInt(-3, 3);
    restartSound(snAEGShot);
    ShootBullet_NoCollide(self, self.x, self.y, sVavezirovShot, aim, speed, size);
}

void chooseFarWall(oVavezirov& self) {
    constexpr Real margin = 48;
    // He takes the wall on the other side of the middle from her and faces inwards, which puts her
    // in the path of the beam. If she is right on the middle he goes left.
    const bool toTheRight = self.playerX < self.arenaMidX;
    self.targetX = toTheRight ? self.arenaRight - margin : self.arenaLeft + margin;
    self.facingDir = toTheRight ? -1 : 1;
    showAttackSprite(self, sVavezirov_dashB);
}

void retreat(oVavezirov& self) {
    holdFrame(self, 2);
    leaveAfterimage(self, tints::yellow, 10);
    gotoTimes(self, 2, self.targetX, self.y, {.rate = 3, .minSpeed = 5, .snapDist = 32});
    // Once he is there the clock jumps ahead, so that the charge starts on the next frame instead
    // of after the full 30. If he is slow, the charge starts on time wherever he has got to.
    if (abs(self.x - self.targetX) < 1) self.elapsedATKFrames = chargeFrame - 1;
}

void startCharge(oVavezirov& self) {
    showAttackSprite(self, sVavezirov_roar);
    playSound(snLDMRev);
    // The warning lasts the 90 frames from charge to beam, so it runs out as the beam fires.
    CreateDangerRect(self, self.x, self.y, 1080, 320, angleToMiddle(self), beamFrame - chargeFrame);
}

void fireBeam(oVavezirov& self) {
    constexpr int rings = 4;
    constexpr Real ringSpacing = 96;

    self.animFrame = mouthOpens;
    stopSound(snLDMRev);
    for (const Sound sound : {snAEGThunder, snLDMGrunt, snLDMDashMove}) playSound(sound);
    screenShake(20, 10, 180);

    // The laser is turned a quarter further than the direction it is fired in.
    spawn<oBossLaser>(self.x, self.y, self.depth - 10).rotation = angleToMiddle(self) + 90;
    for (int i = 0; i < rings; ++i) {
        // The rings stand 0, 96, 192 and 288 px from him, towards the middle.
        createEffect(self.x + sideOfMiddle(self) * i * ringSpacing, self.y, self.depth - 20, sShoutBlast,
                     {.scale = 4, .scaleX = sideOfMiddle(self)});
    }
}

void leaveStars(const oVavezirov& self) {
    constexpr int dustClouds = 6;
    constexpr Real dustSpacing = 224;

    for (int i = 0; i < dustClouds; ++i) {
        createEffect(self.arenaLeft + i * dustSpacing, self.arenaGroundY, self.depth - 10, sDashPuff,
                     {.scale = 3, .scaleX = -sideOfMiddle(self)});
    }
    // In an arena from 0 to 1200 the stars land at 300, 600 and 900.
    for (const Real share : {0.25, 0.5, 0.75}) {
        createStarNode(self, lerp(self.arenaLeft, self.arenaRight, share), self.arenaGroundY, self.arenaGroundY);
    }
}

void burnOut(oVavezirov& self) {
    playSound(snPunchBreak);
    createEffect(self.x, self.y, self.depth - 10, sBreakBurst, {.scale = 3, .rotation = randomInt(10, 80)});
    VavezirovActionReset(self);
    // The stun is put on after the reset that ends the attack. With the second phase's maxStunTime
    // of 90 it lasts 270 frames, and reactToStun brings him out of it.
    self.stunTime = 3 * self.maxStunTime;
    self.state = ENEMY_STATE_HIT;
}

}  // namespace

void LDMATK_Ultimate(oVavezirov& self) {
    // A copy, so when retreat moves the clock the checks below still go by the old frame.
    const Real t = self.elapsedATKFrames;
    // Both cooldowns are filled up again on every frame, so neither runs down during the long
    // attack and he leaves it with full waits.
    self.attackCD = self.maxAttackCD;
    self.ultimateCD = self.maxUltimateCD;

    if (t == 0) {
        playSound(snBoost);
        playSound(snLDMJump);
    }
    if (t < crashFrame) leapOutOfSight(self);
    if (t == crashFrame) crash(self);
    if (t == inhaleFrame) showAttackSprite(self, sVavezirov_roar);
    if (t == cutinFrame) announce(self);

    if (t == roarFrame) playSound(snLDMScream);
    if (during(t, roarFrame, lastShotFrame)) roar(self);
    if (during(t, firstShotFrame, lastShotFrame) && (t - firstShotFrame) % shotPeriod == 0) fireStray(self);
    // Comes after the roar, which also runs up to this frame and would put its own pose back.
    if (t == lastShotFrame) showAttackSprite(self, self.restingSprite);

    if (t == retreatFrame) chooseFarWall(self);
    if (during(t, retreatFrame, chargeFrame - 1)) retreat(self);
    if (t == chargeFrame) startCharge(self);
    if (during(t, chargeFrame, beamFrame - 1)) loopFrames(self, 1, fullBreath - 0.1);
    if (t == beamFrame) fireBeam(self);
    if (t >= beamFrame) holdFrame(self, fullRoar);
    if (t == rewardFrame) leaveStars(self);
    if (t == endFrame) burnOut(self);
}

}  // namespace qp
