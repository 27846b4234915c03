/*
 * Runs missile barrages that triggers begin. A barrage waits until she touches it, then alternates
 * between marking a target and launching a missile when attackCD runs out. In an arena each launch
 * costs ammo, and the run ends when none is left; in a chase the ammo stays untouched, so the run
 * goes on until something else removes it, such as the end trigger here.
 */
#include "art/roster/shots.h"
#include "bosses/bastion/stage_missile.h"
#include "enemies/enemy.h"
#include "gimmicks/zones/wind.h"
#include "sound/roster/street.h"
#include "stage/hazards/barrages.h"
#include "stage/hazards/hazard_kit.h"

namespace qp {
namespace {

constexpr Real chaseMarkLead = 160;

// In the air, she needs something solid 160 px ahead and 160 px below before a mark is placed.
bool hasGroundAhead(const oPlayer& pyxa) {
    return pyxa.onGround || CollisionCheck(pyxa, pyxa.x + chaseMarkLead, pyxa.y + chaseMarkLead);
}

void lockOn(trigTrainMissileHazard& self, const oPlayer& pyxa) {
    constexpr Real wallClearance = 32, chaseHeight = 540;
    if (self.noArena) {
        self.targetX = pyxa.x + chaseMarkLead;
        self.arenaTopY = self.arenaGroundY - chaseHeight;
    } else {
        // An arena target is fixed here, so she can move out from under it. It stays 32 px off the
        // walls: with the left wall at 0, a player at 10 is marked at 32.
        self.targetX = clamp(pyxa.x, self.arenaLeft + wallClearance, self.arenaRight - wallClearance);
    }
    fx_general& mark = createEffect(self.targetX, self.arenaGroundY, pyxa.depth - 10, sTargetMark, {.scale = 0.5});
    mark.loops = true;
    mark.loopsLeft = 7;
    self.fx = mark;
    self.attackPrep = true;
    playSound(snBASMissileLock);
}

void launch(trigTrainMissileHazard& self, const oPlayer& pyxa) {
    constexpr Real chaseLead = 800, nose = 64;
    // A chase reads her position again at launch, while an arena missile keeps to the mark.
    const Real aimX = self.noArena ? pyxa.x + chaseLead : self.targetX;
    const Real slant = -alongX(self.arenaGroundY - self.arenaTopY, oBastionMissileH::slantDirection);
    auto& missile = spawn<oBastionMissileH>(aimX + slant + nose, self.arenaTopY, pyxa.depth - 10);
    missile.targetY = self.arenaGroundY;
    missile.vertical = self.vertical;
    missile.projInit = true;

    self.attackPrep = false;
    self.attackCD = self.maxAttackCD;
    if (!self.noArena) --self.ammo;
}

// Ends every barrage that has begun.
struct trigTrainMissileHazardEnd : Zone {
    void step() override {
        // A barrage she has not yet touched is not active, so it survives this.
        if (touching<oPlayer>(*this)) endActive<trigTrainMissileHazard>(*this);
    }
};

// Drops one missile on her from above the view.
struct trigHXMissileHazard : Zone {
    void step() override {
        constexpr Real lead = 16, height = 0.6 * screenHeight;
        const oPlayer* pyxa = playIsHalted() ? nullptr : touching<oPlayer>(*this);
        if (!pyxa) return;

        // The lead follows the way she is moving, and the height grows with the zoom to suit a
        // wider view.
        auto& missile = spawn<oBastionMissileH>(pyxa->x + lead * sign(pyxa->velX), camera().y - height * camera().zoom,
                                                pyxa->depth - 10);
        missile.vertical = missile.projInit = true;
        missile.targetY = pyxa->y;
        missile.baseSpeed = 20.1;
        destroy(*this);
    }
};

}  // namespace

void trigTrainMissileHazard::step() {
    const oPlayer* pyxa = first<oPlayer>();
    if (!pyxa || inHitstop()) return;
    if (!active) {
        active = overlaps(*this, *pyxa);
        return;
    }
    if (noArena && --cooldown <= 0) {
        screenShake(10, 10, 90);
        cooldown = maxCooldown;
    }

    if (attackPrep) {
        // In a chase the mark keeps its lead on her until the launch.
        if (noArena && fx) fx->x = pyxa->x + chaseMarkLead;
        if (--attackCD <= 0) launch(*this, *pyxa);
    } else if (attackCD > maxAttackCD) {
        // An attackCD set above maxAttackCD delays only the first lock: 100 against 60 waits 40
        // frames. Each launch sets it back to the maximum, so later locks follow at once.
        --attackCD;
    } else if (ammo <= 0) {
        destroy(*this);
    } else if (!noArena || hasGroundAhead(*pyxa)) {
        lockOn(*this, *pyxa);
    }
}

void trigTrainMissileHazard::onDestroy() {
    // A chase shut no arena, so only an arena run has a marker and winds to clear away.
    if (noArena) return;
    releaseArena(*this);
    for (oWind* wind : allTouching<oWind>(*this)) destroy(wind);
}

REGISTER_KIND(trigTrainMissileHazard);
REGISTER_KIND(trigTrainMissileHazardEnd);
REGISTER_KIND(trigHXMissileHazard);

}  // namespace qp
