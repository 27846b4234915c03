/*
 * Sets up bosses that float after a marker and carries the shared pieces of their step.
 * vehicleMustWait comes first in that step; followMarker, updateSolidity and nodesAreDue then work
 * on the boss's own fields. Without a marker the boss stays where it is.
 */
#include "bosses/vehicle.h"

#include "bosses/kit.h"

namespace qp {

void VehicleBoss::create() {
    class_enemy::create();
    keepOwnDepth(*this);
    type = ENEMY_TYPE_BOSS;
    phase = BOSS_PHASE_TWO;

    setArmor(*this, 50);
    setGravity(*this, 0);
    setWeight(*this, 0);
    eSolid = true;
    shakeCoeff = 0.33;
    aggroRange = 1024;
    walkSpeed = 0;
    moveScript = {};

    deadInst = {};
    deadOverride = true;
    armKOSequence(*this, 240, false);
    giveBossBar(*this);
}

bool vehicleMustWait(VehicleBoss& self) {
    if (!arenaIsOpen(self)) return true;
    if (self.hpBar) self.hpBar->visible = true;
    return enemyFreezeCheck(self);
}

void followMarker(VehicleBoss& self, Real rate, Real maxSpeed, ShaderColor trailColor) {
    constexpr Real farFromMarker = 96;
    const Instance* marker = self.marker.get();
    if (!marker) return;

    // Each axis is capped on its own. At rate 20 with 200 pixels to go it moves 10, then 9.5,
    // slowing as it nears.
    self.x += clamp((marker->x - self.x) / rate, -maxSpeed, maxSpeed);
    self.y += clamp((marker->y - self.y) / rate, -maxSpeed, maxSpeed);
    if (gapBetween(self, *marker) > farFromMarker && everyNthFrame(4)) leaveAfterimage(self, trailColor, 15);
}

void updateSolidity(VehicleBoss& self) { self.solid = !touching<oPlayer>(self); }

// The first wait is 270 by default, later ones 135.
bool nodesAreDue(VehicleBoss& self) {
    countDown(self.nodeSpawnTimer);
    if (self.nodeSpawnTimer > 0) return false;
    self.nodeSpawnTimer = self.maxNodeSpawnTimer;
    return true;
}

void markStart(Instance& marker) {
    if (game().hasCheckpoint()) return destroy(marker);
    game().checkpointX = marker.x;
    game().checkpointY = marker.y;
}

}  // namespace qp
