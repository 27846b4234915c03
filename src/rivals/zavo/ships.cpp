// Her fleet, which flies through her second arena: a lane lights up, and two seconds later a ship roars down it.
#include "rivals/zavo/ships.h"

#include "art/rivals/zavo/storm.h"
#include "bosses/kit.h"
#include "core/effects/trail.h"
#include "rivals/zavo/zavo.h"
#include "sound/common.h"

namespace qp {
namespace {

constexpr ShaderColor shipTint{1, 1, 0, 1};

bool zavoIsGone() { return !any<oZavo>(); }

}  // namespace

oZavoShipTele::oZavoShipTele() {
    sprite = sZavoShipTele;
    scaleX = 0;
    animSpeed = 0.5;
    deactiveOverride = true;
}

// Counts down only while active, and stands still in hitstop and pauses. From 120 the animation
// runs at speed 1 on the first step and 2 once fewer than 60 are left; a longer delay would begin
// at 0.5. At zero it makes the ship and removes itself.
void oZavoShipTele::step() {
    constexpr Real quicker = 60, quickest = 120;
    if (inHitstop() || gameIsPaused()) return;
    if (zavoIsGone()) return destroy(*this);
    if (!active) return;

    --spawnDelay;
    scaleX = baseScale * xDir;
    animSpeed = spawnDelay < quicker ? 2 : spawnDelay < quickest ? 1 : animSpeed;
    if (spawnDelay > 0) return;

    oZavoShip& ship = spawn<oZavoShip>(x, y, depth);
    ship.xDir = sign(scaleX);
    ship.velX = ship.baseSpeed * ship.xDir;
    ship.active = true;
    playSound(snKBWoosh);
    destroy(*this);
}

void oZavoShipTele::draw() {
    hitstopFreeze(*this);
    drawSelf(*this);
}
REGISTER_KIND(oZavoShipTele);

oZavoShip::oZavoShip() { sprite = sZavoShip; }

void oZavoShip::create() {
    class_hazard::create();
    attackDamage = damage = 1;
    counterable = true;
    intangible = true;
}

// The ship starts off screen, so the first ten active steps skip the edge test that could
// otherwise use up its allowance early. Each later step off screen takes one from endDelay, which
// is not refilled.
void oZavoShip::step() {
    constexpr int trailEvery = 3;
    constexpr Real trailFrames = 5;
    if (enemyFreezeCheck(*this)) return;
    if (zavoIsGone()) return destroy(*this);

    mask = sZavoShipHB;
    velX = baseSpeed * xDir;
    if (active) {
        x += velX;
        if (initDelay > 0) {
            --initDelay;
        } else if (!objectOnscreen(*this)) {
            if (--endDelay <= 0) return destroy(*this);
        } else if (toInt(frames) % trailEvery == 0) {
            leaveAfterimage(*this, shipTint, trailFrames);
        }
        ++frames;
    }
    scaleX = xDir;
}
REGISTER_KIND(oZavoShip);

// Picks a side at random, 320 px beyond the wall, and a height within 160 of the middle, then
// points the lane inwards. The wait for the next ship varies by up to 120 either way.
void VYA_ACT_Ship(oZavo& self) {
    constexpr Real beyondWalls = 320, spread = 160, leeway = 120;
    const Real x = choose({self.arenaLeft - beyondWalls, self.arenaRight + beyondWalls});
    const Real y = self.arenaMidY + randomInt(-spread, spread);
    const int way = x < self.arenaMidX ? 1 : -1;

    oZavoShipTele& lane = spawn<oZavoShipTele>(x, y, self.depth + 20);
    lane.active = true;
    lane.scaleX = lane.xDir = way;
    self.shipCD = self.shipMaxCD + randomInt(-leeway, leeway);
}
NAME_SCRIPT(VYA_ACT_Ship);

}  // namespace qp
