// Coming out of a dash: the speed she keeps, and the moment she hangs in the air.
#include "art/fx/common.h"
#include "combat/attack.h"
#include "core/core.h"
#include "dialogue/cutscene.h"
#include "gimmicks/zones/dash_zone.h"
#include "gimmicks/zones/wind.h"
#include "player/looks.h"
#include "player/phases.h"
#include "ui/hud/level_timer.h"

namespace qp {
namespace {

constexpr Real exitShare = 0.35;

bool diving(const Player& self) { return self.dashDirY > 0 && self.key_down; }

void endHyperDashEffect(Player& self) {
    if (!self.hyperDashFX) return;
    destroy(std::exchange(self.hyperDashFX, {}));
    const bool outOfControl = self.noControlFrames > 0 || !self.hasControl || cutsceneIsActive();
    if (self.velX != 0 && outOfControl) self.velX = self.addlX = 0;
}

// An attack keeps its own squash, but sprite, mask and rotation go back to rest in every case.
void straightenUp(Player& self) {
    if (self.dashDirX == 0 && self.dashDirY == 0) {
        resetSquashStretch(self);
    } else if (self.state != PLAYER_STATE_ATTACK) {
        startSquashStretch(self, self.dashDirX != 0 ? SquashPulse{.x = 2, .y = 0.5} : SquashPulse{.x = 0.75, .y = 1.5});
    }
    self.sprite = self.restingSprite;
    self.mask = self.maskSprite;
    self.rotation = 0;
}

// At speed 10 a plain dash to the right leaves her 3.5. Momentum, a wavedash or a force-run zone
// keeps the full 10. On the ground a dash against her facing is halved as well, so a plain
// backdash at 10 ends at 1.75.
void keepSpeedAcross(Player& self, Real speed) {
    self.velX = self.dashDirX * speed;
    if (self.momentumFrames > 0) {
        self.accelToRunSpeed = true;
    } else if (!self.accelToRunSpeed) {
        self.decelToWalkSpeed = true;
        if (!self.wavedash && !touching<oForceRun>(self)) self.velX *= exitShare;
    }

    if (!self.onGround) return;
    if (sign(self.dashDirX) == -self.facingDir) self.velX /= 2;
    // A dash with no sideways part gives back the momentum stored earlier, turned to the way she
    // faces now.
    if (self.dashDirX == 0 && self.state == PLAYER_STATE_DASH) self.velX = abs(self.storedMomentum) * self.facingDir;
}

void setExitSpeed(Player& self) {
    // An attack counts as a dash here, because a dash cancelled into a move calls PlayerDashReset
    // with the state already changed and should carry its speed over.
    if (self.homingDash || (self.state != PLAYER_STATE_DASH && self.state != PLAYER_STATE_ATTACK)) {
        self.velX = self.velY = 0;
        return;
    }
    const Real speed = max(self.dashSpeed, self.walkSpeed);
    keepSpeedAcross(self, speed);
    // Straight down with the key held she falls at terminal velocity or faster. Otherwise 35
    // percent of the vertical speed remains, so 10 upward becomes 3.5.
    self.velY = diving(self) && self.dashDirX == 0 ? max(speed, self.terminalVel) : self.dashDirY * speed * exitShare;
    if (self.onGround) self.velY = 0;
}

void hang(Player& self) {
    const bool level = self.dashDirX != 0 && self.dashDirY == 0;
    // A level dash is never a dive, so this only matters inside a zone with vertical pull: running
    // off a ledge there still earns the hang.
    const bool offLedge = self.state == PLAYER_STATE_DASH && level && self.groundedDash && !self.onGround;
    const oForceRun* zone = touching<oForceRun>(self);
    const bool pulledDown = diving(self) || (zone && zone->strengthY != 0);

    if (offLedge || !pulledDown) {
        self.grav = 0;
        atLeast(self.gravTimer, self.momentumFrames > 0 ? 8 : 17);
        if (level) self.velY = 0;
    }
    if (diving(self) && self.dashDirX == 0 && !self.committedDash) self.grav = self.baseGrav;
}

void forgetDash(Player& self) {
    self.lastBounceTime = self.framesBetweenBounces = self.consecutiveBounces = 0;
    self.maxConsecutiveBounces = 3;
    self.dashTarget = {};
    self.homingDash = self.elecHomingDash = self.hyperDash = self.superDash = false;
    self.committedDash = self.wavedash = self.dashVuln = false;
    self.breakAttack = self.setDamage = self.queueJump = false;
    self.dashDirX = self.dashDirY = self.dashSpeed = self.dashFrames = self.hyperDashFrames = 0;
    self.dashDecay = self.maxDashDecay;
    self.dashDamage = self.maxDashDamage;
    self.dashCD = self.maxDashCD;
    self.dashTrails = true;
    // A lock that is still counting down outlives the dash.
    if (self.noControlFrames <= 0) self.hasControl = true;
}

}  // namespace

// Leaves self.state to the caller. The direction and speed have to last through setExitSpeed, the
// puff and hang, so forgetDash, which zeroes them, comes after those.
void PlayerDashReset(Player& self) {
    const bool wasDashing = self.state == PLAYER_STATE_DASH;

    endHyperDashEffect(self);
    clearEnemiesHit(self);
    straightenUp(self);
    setExitSpeed(self);
    if (wasDashing) {
        effectOn(self, sPuff, {.scale = 0.5, .rotation = dashAngle(self)});
        atLeast(self.recoveryFrames, 20);
    }
    hang(self);
    forgetDash(self);

    // While time is still stopped the flag stays up and the level timer stays frozen, leaving both
    // for a later reset to end.
    if (self.dashDodge && !inHitstop()) {
        atLeast(self.recoveryFrames, self.maxRecovery / 3);
        self.dashDodge = false;
        freezeLevelTimer(false);
    }
    for (oDashzone& zone : each<oDashzone>()) zone.solid = true;
    // With nothing directly above or below she is lifted one pixel.
    if (!blocked(self, 0, -1) && !blocked(self, 0, 1)) --self.y;
    if (wasDashing && self.momentumFrames > 0) {
        self.momentumAirTurn = true;
        self.momentumAirTurnFrames = 7;
    }
}

}  // namespace qp
