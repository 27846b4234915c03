// The two ways in which the stage takes hold of her unasked: wind, and a rail under her feet.
#include "combat/attack.h"
#include "core/core.h"
#include "gimmicks/gimmick.h"
#include "gimmicks/rails/rail.h"
#include "gimmicks/zones/wind.h"
#include "player/phases.h"

namespace qp {
namespace {

// A break attack without a direction is still blown about; only an aimed one resists.
bool shrugsOffWind(const Player& self) {
    const bool aimedBreak = self.breakAttack && self.attackDirection != ATTACK_DIR_NEUTRAL;
    return self.forceIgnore || self.state == PLAYER_STATE_DASH || aimedBreak || self.series || inHitstop();
}

// The drill is made to follow the wind, and left and right only hold it back more or less.
void blowDrill(Player& self, const oWind& wind) {
    self.forceDrill = true;
    // Her own drilling direction survives only in wind with no sideways strength while left or
    // right is held. A forceDir on the wind overrules both.
    if (wind.strengthX != 0 || (!self.key_left && !self.key_right)) self.drillDirX = sign(wind.strengthX);
    if (wind.forceDir != 0) self.drillDirX = wind.forceDir;

    // Drag points against the drill. With a base speed of 8 and the drill going right, drillAddlX
    // is -8 with no direction held, -2 when she steers along and -18 when she steers against.
    // Straining against it without a boost makes it -31.5.
    Real drag = -self.drillDirX;
    if (self.drillDirX != 0 && wind.strengthX != 0) {
        self.forceDrillX = self.drillDirX;
        const int along = self.heldX() * sign(self.drillDirX);
        if (along < 0) {
            const bool straining = self.key_punch_hold || self.key_dash || self.key_heavy_hold || self.key_jump_hold;
            drag *= straining && self.drillBoostFrames <= 0 ? 2.25 * 1.75 : 2.25;
        } else if (along > 0) {
            drag *= 0.25;
        }
        // Applied anew on each call, so the sideways speed of a drill jump shrinks quickly in this
        // wind, fastest when she steers against it.
        if (self.drillJump) self.velX *= along < 0 ? 0.2 : along > 0 ? 0.75 : 0.5;
    }
    self.drillAddlX = self.drillBaseSpeed * drag;
}

void blowAlongRail(Player& self, const oWind& wind) {
    self.grindSpeed += wind.grindAccX;
    // Speed along the rail is signed by her facing, so below zero means sliding backwards. At a
    // stopper the wind may not bring that about unless she holds backwards herself.
    if (self.heldX() != -self.facingDir && touching<trigGrindRailStopper>(self)) atLeast(self.grindSpeed, 0);
    self.forceRun = true;
}

void pushAndDrive(Player& self, const oWind& wind) {
    const bool knockedBack = self.state == PLAYER_STATE_HIT;
    const auto push = [&](Real& axis, Real strength) {
        // Replaces the push instead of adding to it, so a strength of 3 stays 3 from call to call.
        // While she rides an enemy it is added to the push she has, and a knockback doubles it.
        if (strength != 0) axis = (self.riding ? axis : 0) + strength * (knockedBack ? 2 : 1);
    };
    push(self.addlX, wind.strengthX);
    push(self.addlY, wind.strengthY);

    const int way = sign(wind.absVelX);
    // She is still pushed, since that came first, but an attack into the wind is not turned
    // around.
    if (wind.ignoreAttack && self.state == PLAYER_STATE_ATTACK && self.facingDir == -way) return;
    if (!knockedBack && way != 0 && self.heldX() != -way) {
        self.forceRun = true;
        // Her own speed is kept if it is greater, but it is turned the wind's way: -9 in a wind of
        // 6 to the right becomes 9.
        self.velX = max(abs(wind.absVelX), abs(self.velX)) * way;
        self.face(way);
    } else if (!touching<oForceRun>(self)) {
        self.forceRun = false;
    }
}

void blow(Player& self, const oWind& wind) {
    // A drill she does not control only has its direction kept, and gets no push or drag.
    if (PlayerIsDrilling() && !self.hasControl && !self.drillJump) {
        if (self.forceDrillX != 0) self.drillDirX = self.forceDrillX;
        return;
    }
    if (self.drillJump || PlayerIsDrilling()) blowDrill(self, wind);

    if (wind.terminalVel > 0) {
        // This kind of wind changes nothing but how fast she may fall. A limit of 6 becomes 8 with
        // down held and 4 with up held.
        self.tempTerminalVel = wind.terminalVel + 2 * self.heldY();
        return;
    }
    if (self.windIgnoreFrames > 0 && !wind.windIgnoreOverride) return;

    if (wind.forceDir != 0) {
        self.face(wind.forceDir);
        self.zeroHorzDir = self.forceDir = wind.forceDir;
    }
    if (wind.ignoreMomentum) {
        dropMomentum(self);
        self.momentumBonus = 0;
    }
    if (PlayerIsGrinding()) {
        blowAlongRail(self, wind);
    } else {
        pushAndDrive(self, wind);
    }
}

}  // namespace

void PlayerWindCheck(Player& self) {
    if (shrugsOffWind(self)) {
        self.forceRun = false;
        return;
    }
    // Runs down outside the wind too, but stands still while she shrugs the wind off, as that
    // returns earlier.
    countDown(self.windIgnoreFrames);
    if (self.hyperWindFrames > 0) {
        --self.hyperWindFrames;
        self.windIgnoreFrames = 0;
    }

    const oWind* wind = touching<oWind>(self);
    if (!wind) {
        if (!touching<oForceRun>(self)) self.forceFall = false;
        return;
    }
    if (wind->hyperWind) {
        // For four more calls after she leaves such a wind, windIgnoreFrames is cleared, so an
        // ordinary wind next to it takes hold at once.
        atLeast(self.hyperWindFrames, 4);
        self.windIgnoreFrames = 0;
    }
    if ((!here().finale || wind->forceShowLines) && !any<fxSpeedLines>()) {
        spawn<fxSpeedLines>(self.x, self.y, self.depth).vert = wind->vert;
    }
    blow(self, *wind);
}

// Takes hold only from the ground, and only when a rail lies 16 pixels under her feet. While she
// is grinding already it does nothing, so the entry below runs once per rail.
void PlayerRailCheck(Player& self) {
    if (!self.onGround || self.state == PLAYER_STATE_HIT || self.dashCounter || self.breakAttack) return;
    if (self.hyperFlight || PlayerIsGrinding() || PlayerIsWarping()) return;
    if (!touching<class_rail>(Probe::point(self.x, self.box().bottom + 16))) return;

    if (PlayerIsBoarding()) {
        self.boardGrinding = true;
        self.boardBreak = false;
        self.boardBoostFrames = 0;
    } else {
        // These four are put back when the block ends, after both resets have run, so stepping
        // onto a rail does not cost her speed or a running dodge.
        ScopedValue speed(self.velX), refill(self.dashCD);
        ScopedValue dodge(self.dashDodge), stopped(self.timeStopped);
        PlayerAttackReset(self);
        PlayerDashReset(self);
    }
    self.zeroHorzDir = self.facingDir;
    // Not startGimmick: a board's count of frames runs on along the rail.
    self.state = PLAYER_STATE_GIMMICK;
    self.gimmickScript = PlayerGimmick_Grind;
    // setGrindEntrySpeed takes the sign of her travel, so standing still is turned into the
    // slightest movement forwards.
    if (self.velX == 0) self.velX = self.facingDir;
    self.onRail = true;
}

void setGrindEntrySpeed(Player& self, bool driven, Real leastSpeed) {
    const Real travel = self.velX + self.addlX;
    // With bounds of 6 and 20, a travel of 10 enters at 12 and a travel of 1 at 6. A driven entry
    // keeps her plain speed, without bounds. The sign is added afterwards, so sliding in backwards
    // at 10 gives -12.
    self.grindSpeed = driven ? abs(self.velX) : clamp(1.2 * abs(travel), leastSpeed, self.grindMaxSpeed);
    if (sign(travel) == -self.facingDir) self.grindSpeed = -self.grindSpeed;
}

}  // namespace qp
