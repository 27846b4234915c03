/*
 * Decides whether a rail holds the player up, and runs a kind of rail that falls once she grinds
 * on it. A level rail leaves the choice to oJumpThru, and a sloping one works it out in
 * beSolidFromAbove. The answer is kept in solid, which drawing reads too. The falling rail runs
 * that same step until active is set, then trembles, drops, and either is destroyed or goes home,
 * where clearing active starts the cycle again.
 */
#include "gimmicks/rails/rail.h"

#include "art/fx/common.h"
#include "art/gimmicks/rails.h"
#include "core/core.h"
#include "enemies/attackable.h"
#include "gimmicks/gimmick.h"

namespace qp {
namespace {

// Whether the rail would meet her if it lay that much further along its upward normal.
bool meetsRaised(const class_rail& self, const Player& pyxa, Real distance) {
    const Real up = self.rotation + 90;
    return overlaps({self, self.x + alongX(distance, up), self.y + alongY(distance, up)}, pyxa);
}

bool isBelow(const class_rail& self, const Player& pyxa) {
    return alongX(pyxa.x - self.x, self.rotation + 90) + alongY(pyxa.y - self.y, self.rotation + 90) < 0;
}

// Unless she is grinding, the rail turns solid only when her origin is not below it and its copy
// raised by 64 or 32 meets her, but neither the rail itself nor its copy lowered by 32 does. Clear
// of all four, solid keeps its last value.
void beSolidFromAbove(class_rail& self, const Player& pyxa) {
    constexpr Real reach = 448, bandAbove = 64, bandBelow = 32;

    if (gapBetween(self, pyxa) > reach) return;
    if (PlayerIsGrinding()) {
        self.solid = true;
        self.solidTimer = self.maxSolidTimer;
        return;
    }
    if (isBelow(self, pyxa)) {
        self.solid = false;
    } else if (meetsRaised(self, pyxa, 0) || meetsRaised(self, pyxa, -bandBelow)) {
        // Returning before the refill below lets the count run down from step to step while she
        // stays caught.
        countDown(self.solidTimer);
        if (self.solidTimer <= 0) self.solid = false;
        return;
    } else if (meetsRaised(self, pyxa, bandAbove) || meetsRaised(self, pyxa, bandAbove / 2)) {
        self.solid = true;
    }
    self.solidTimer = self.maxSolidTimer;
}

void flashAtEnds(const oFallingRail& self, Sprite flash) {
    const Real halfLength = info(self.sprite).width * self.scaleX / 2;
    for (const Real end : {-halfLength, halfLength}) {
        createEffect(self.x + alongX(end, self.rotation), self.y + alongY(end, self.rotation), self.depth - 10, flash);
    }
}

void giveWay(oFallingRail& self) {
    constexpr Real gravity = 0.6;

    self.animSpeed = 1;
    // True on the first call alone: fifteen calls count down from 15 to 0, and the sixteenth
    // starts the fall.
    if (self.startTime == self.defStartTime) flashAtEnds(self, sWarningSpark);
    if (self.startTime > 0) {
        --self.startTime;
        return;
    }
    self.grav = gravity;
    self.solid = false;
    self.velY += self.grav;
    self.y += self.velY;
}

void comeBack(oFallingRail& self) {
    if (!self.respawns) return destroy(self);
    countDown(self.respawnTimer);
    if (self.respawnTimer > 0 || touching<oPlayer>(self) || touching<class_attackable>(self)) return;

    self.x = self.xStart;
    self.y = self.yStart;
    // While active is false, step zeroes velY and refills respawnTimer, so neither needs a reset
    // here.
    self.active = false;
    self.startTime = self.defStartTime;
    self.grav = 0;
    flashAtEnds(self, sArrival);
}

}  // namespace

class_rail::class_rail() {
    sprite = sRail;
    overrideMetSolidCheck = true;
    fallThru = false;
}

void class_rail::create() {
    oJumpThru::create();
    rotation = turnBetween(0, rotation);  // its sign tells which way the rail rises
}

void class_rail::step() {
    const oPlayer* pyxa = first<oPlayer>();
    if (!pyxa) return;
    if (forceIgnore || pyxa->hyperFlight) {
        solid = false;
    } else if (rotation == 0) {
        oJumpThru::step();
    } else {
        beSolidFromAbove(*this, *pyxa);
    }
}

void class_rail::draw() {
    ScopedValue tinted(tint, solid ? tint : oneWayBlue);
    drawSelf(*this);
}

oFallingRail::oFallingRail() { sprite = sFallingRail; }

void oFallingRail::step() {
    constexpr Real standingGap = 5;

    const oPlayer* pyxa = playerInPlay();
    if (!pyxa) return;
    if (!active) {
        animFrame = animSpeed = velY = 0;
        respawnTimer = maxRespawnTimer;
        class_rail::step();
        // Needs the solid that class_rail::step has just settled. Lifting the copy by 5 lets it
        // meet her when she merely stands on the edge.
        active = solid && pyxa->onGround && PlayerIsGrinding() && overlaps({*this, x, y - standingGap}, *pyxa);
    }
    if (!active) return;
    giveWay(*this);
    if (y > roomHeight() || !objectOnscreen(*this)) comeBack(*this);
}

void oFallingRail::draw() {
    const bool trembles = active && startTime > 0;
    ScopedValue shaken(y, trembles ? y + randomInt(-7, 7) : y);
    ScopedValue tinted(tint, active && !trembles ? oneWayBlue : tint);
    drawSelf(*this);
}

REGISTER_KIND(class_rail);
REGISTER_KIND(oFallingRail);
REGISTER_KIND(trigGrindRailStopper);

Real checkForAboveRail(const Player& self, std::optional<Real> fromX) {
    constexpr int range = 288, spacing = 8;
    // If she is still, sign gives 0 and both probes share one point.
    const Real x = fromX.value_or(self.x), ahead = x + 64 * sign(self.velX + self.addlX);

    for (int height = spacing; height <= range; height += spacing) {
        const Real y = self.y - height;
        if (touching<class_rail>(Probe::point(x, y)) || touching<class_rail>(Probe::point(ahead, y))) return range;
    }
    return -1;
}

}  // namespace qp
