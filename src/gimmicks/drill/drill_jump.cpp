// Out of the ground: a falling arc that ends in more soft ground, or in a blast.
#include "art/enemies/explosions.h"
#include "art/gimmicks/drill.h"
#include "gimmicks/drill/drill.h"
#include "gimmicks/ride_kit.h"
#include "sound/gimmicks/machines.h"

namespace qp {
namespace {

void flyAt(Player& self, Real speed) {
    self.velX = speed * self.drillDirX;
    self.velY = speed * self.drillDirY;
}

void breakOut(Player& self, Real speed) {
    // The kick lasts for this one frame. From the next one flyDrillJump flies her at
    // drillJumpSpeed instead: with a `speed` of 10 that is 15. As `speed` includes the boost
    // bonus, a boost that is running at the exit carries over into the whole arc.
    const Real kick = self.carriesMomentum() ? 3.5 : self.drillBoostFrames > 0 ? 2.5 : 1.5;
    flyAt(self, kick * self.drillMaxSpeed);
    self.drillJump = true;
    self.drillJumpSpeed = 1.5 * speed;

    playSound(snWooshBreak2);
    playSound(snSOMDrill, {.pitch = 1.67});
    effectOn(self, sDashBurst, {.rotation = directionOf(self.velX, self.velY)});
    createEffectDebris(self.x, self.y, self.depth - 10, sDebrisRock, 20,
                       {.minVelX = 0.5 * self.velX - 5,
                        .maxVelX = 1.5 * self.velX + 5,
                        .minVelY = 0.5 * self.velY,
                        .maxVelY = 1.5 * self.velY});
}

// Gravity is off in the drill, so this makes the arc. Leaving with a drillDirY of -1, she turns
// downward on the 18th frame, as 18 * 0.0575 is 1.035. The direction is not normalized, so her
// fall quickens until drillDirY reaches 10. The leeway renewed here makes break mode free when she
// dives back in.
void bendDown(Player& self) {
    constexpr Real bend = 0.0575, steepest = 10;
    self.drillBreakLeewayFrames = 3;
    self.drillBoostFrames = 0;
    if (abs(self.drillDirY) >= steepest) return;
    self.drillDirY += bend;
    self.drillAngle = self.drillAngleTo = directionOf(self.drillDirX, self.drillDirY);
}

void leaveWake(const Player& self) {
    // As drillJumpSpeed is 1.5 times the exit speed, afterimages appear only if she left at more
    // than two thirds of drillMaxSpeed.
    if (self.drillJumpSpeed > self.drillMaxSpeed && everyNth(self, 2)) {
        fx_trail& trail = leaveAfterimage(self, {0.6, 1, 0, 1}, 10);
        trail.rotation = self.drillAngle;
        trail.scaleX = 1;
        trail.scaleY = self.facingDir;
    }
    if (everyNth(self, 10)) effectOn(self, sRezSpark, {.scale = 0.5});
}

// It feels below her even while she rises, so a ceiling does not set it off.
bool meetsHardGround(const Player& self) {
    // Feels a fifth of her speed ahead, but no less than 1, so that slow movement still notices
    // rock. A velX of 20 with a drillDirX of 1 feels 4 ahead.
    const auto feeler = [](Real speed) { return max(1, 0.2 * abs(speed)); };
    return blocked(self, feeler(self.velX) * self.drillDirX, 0) ||
           blocked(self, 0, feeler(self.velY) * abs(self.drillDirY));
}

void explode(Player& self) {
    effectOn(self, sExplosion, {.scale = 1.5});
    effectOn(self, sSpeedRing, {.scale = 2});
    self.rotation = 0;
    // A blast ordered from outside uses up its flag and deals no damage of its own. Only one set
    // off by hard ground attacks.
    if (!std::exchange(self.drillForceExplode, false)) {
        ProcessAttack(self, self.sprite, sHitMaskBurst,
                      {.damage = 20, .knockbackX = 50, .knockbackY = 50, .breakDamage = 300});
    }
    playSound(snPunchDeep);
    screenShake(40, 30);
    globals().hitstopFrames = 10;

    // PlayerGimmick_Drill tests the state that this changes, and so leaves angle and camera alone.
    // The speeds set below replace those of the arc and throw her upward.
    endGimmick(self);
    self.grav = self.baseGrav;
    self.holdAttackIgnore = self.drillJump = false;
    PlayerDashReset(self);
    PlayerAttackReset(self);
    self.maskSprite = skin_pyxa;
    self.velX = 0;
    self.velY = -12.8;
}

void strikeInPassing(Player& self) {
    self.forceHSFrames = 1;
    ProcessAttack(self, self.sprite, sHitMaskBody, {.damage = 10, .breakDamage = 30});
    self.forceHSFrames = 7;
    ProcessAttack(self, self.sprite, sHitMaskDrill,
                  {.damage = 10, .knockbackX = 10, .knockbackY = 10, .breakDamage = 30});
    // Both attacks borrow this field for their own hitstop. Without putting it back, the 7 would
    // stay behind for later attacks.
    self.forceHSFrames = computedHitstop;
    if (everyNth(self, 15)) clearEnemiesHit(self);
}

void diveBackIn(Player& self) {
    self.drillJump = false;
    if (!self.drillBreak) return;
    // Control was off during the arc, so the buttons are read anew before they decide whether
    // break mode goes on. Without break mode only the flag above changes.
    readInputAfresh(self);
    self.hasControl = false;
    self.drillBreak = holdsBreakButton(self);
}

}  // namespace

void flyDrillJump(Player& self, Real speed) {
    self.noControlFrames = 2;
    const bool breakingOut = !self.drillJump;
    if (breakingOut) breakOut(self, speed);
    // On the first frame the kick has already been aimed, so it follows the direction she drilled
    // in. After that the bend comes first, and flyAt uses the bent direction.
    bendDown(self);
    if (!breakingOut) flyAt(self, self.drillJumpSpeed);
    leaveWake(self);

    // Hard ground is tested before soft: where she meets both in one frame, she explodes instead
    // of diving in.
    if (self.drillForceExplode || meetsHardGround(self)) return explode(self);
    strikeInPassing(self);
    if (isInSoftGround(self)) diveBackIn(self);
}

}  // namespace qp
