#include "drive/autopilot/fists.h"

#include "drive/autopilot/legs.h"
#include "enemies/attackable.h"
#include "player/player.h"
#include "stage/arena/arena.h"
#include "stage/arena/delayer.h"
#include "stage/props/break_gate.h"

namespace qp::drive {
namespace {

bool standing(const class_attackable& thing) { return thing.HP > 0 && thing.state != ENEMY_STATE_DEAD; }

// What has to go comes before what merely can be hit.
Real urgency(const oPlayer& pyxa, const class_attackable& foe) {
    constexpr Real afterthought = 2000;
    const bool futile = foe.intangible || foe.damageTaken <= 0;
    return -gapBetween(pyxa, foe) - (futile ? afterthought : 0);
}

}  // namespace

class_attackable* arenaFoe(const oPlayer& pyxa) {
    const oArena* arena = arenaOf(pyxa);
    if (!arena || !arena->active || arena->done) return nullptr;

    class_attackable* best = nullptr;
    for (class_enemy* foe : allTouching<class_enemy>(*arena)) {
        if (!standing(*foe) || is<oBossArenaDelayer>(*foe)) continue;
        if (!best || urgency(pyxa, *foe) > urgency(pyxa, *best)) best = foe;
    }
    return best;
}

class_attackable* obstacle(const oPlayer& pyxa, int way) {
    const Probe ahead = Probe::rect(pyxa.x, pyxa.y - 24, pyxa.x + way * 56, pyxa.y + 24);
    for (class_attackable* thing : allTouching<class_attackable>(ahead)) {
        const bool foe = is<class_enemy>(*thing) && thing->countsToScore && !thing->intangible && thing->damageTaken > 0;
        if (standing(*thing) && (foe || is<oBreakGate>(*thing))) return thing;
    }
    return nullptr;
}

void fight(const oPlayer& pyxa, const class_attackable& foe, Hands& hands) {
    constexpr Real reach = 30;
    constexpr int breakPeriod = 90;
    const Box body = foe.box();
    if (gapBetween(pyxa, foe) > reach) {
        return headFor(pyxa, clamp(pyxa.x, body.left, body.right), clamp(pyxa.y, body.top, body.bottom), hands);
    }

    // Up and down aim the blow; the side is only held to turn her round, since it would carry her past.
    const int side = sign(body.midX() - pyxa.x);
    const int height = body.bottom < pyxa.y - 24 ? -1 : body.top > pyxa.y + 24 ? 1 : 0;
    hands.steer(side != pyxa.facingDir || (height == 0 && gapBetween(pyxa, foe) > reach / 2) ? side : 0, height);
    if (pyxa.dashes >= pyxa.maxDashes && world().frame % breakPeriod < 10) return hands.breakAttack();
    if (world().frame % 4 == 0) hands.attack();
}

}  // namespace qp::drive
