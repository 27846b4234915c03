#include "drive/autopilot/fists.h"

#include "core/camera/camera.h"
#include "drive/autopilot/legs.h"
#include "drive/autopilot/rails.h"
#include "drive/autopilot/switches.h"
#include "enemies/attackable.h"
#include "enemies/attacks/hitbox.h"
#include "gimmicks/drill/drill_zone.h"
#include "gimmicks/gimmick.h"
#include "gimmicks/pickups/star_node.h"
#include "gimmicks/rails/rail.h"
#include "gimmicks/zones/wind.h"
#include "player/player.h"
#include "stage/arena/arena.h"
#include "stage/arena/delayer.h"
#include "stage/hazards/lava.h"
#include "stage/props/break_gate.h"
#include "stage/training/tutorial.h"
#include "stage/zones/zones.h"

namespace qp::drive {
namespace {

bool standing(const class_attackable& thing) { return thing.HP > 0 && thing.state != ENEMY_STATE_DEAD; }

// A dummy or a ball would keep her there for ever.
bool canBeBeaten(const class_attackable& thing) {
    constexpr Real mostBlows = 1000;
    return !thing.intangible && thing.HP < mostBlows * thing.damageTaken;
}

// What has to go comes before what merely can be hit, and that before what her blows pass through: a guard that
// takes no harm may still answer a blow.
Real urgency(const oPlayer& pyxa, const class_attackable& foe) {
    constexpr Real afterthought = 2000;
    const Real futility = foe.intangible ? 2 : foe.damageTaken <= 0 ? 1 : 0;
    return -gapBetween(pyxa, foe) - futility * afterthought;
}

// Comes at it from the side that its arrow starts on.
void solve(const oPlayer& pyxa, const oTutCrate& crate, Hands& hands) {
    constexpr Real standOff = 48, slack = 24;
    const Real x = crate.x - crate.attackDirX * standOff, y = crate.y - crate.attackDirY * standOff;
    if (abs(x - pyxa.x) > slack || abs(y - pyxa.y) > slack) {
        headFor(pyxa, x, y, hands);
        if (pyxa.onGround && abs(x - pyxa.x) <= slack) hands.jump();
        return;
    }
    hands.steer(crate.attackDirX, crate.attackDirY);
    hands.attack();
}

// The fight that holds her: an arena stays shut while she is within 64 px of it, so one beside a wall that stands a
// little outside its box still holds her there.
const oArena* heldIn(const oPlayer& pyxa) {
    constexpr Real holdDistance = 64;
    const oArena* held = nullptr;
    for (const oArena& arena : each<oArena>()) {
        if (!arena.active || arena.done || gapBetween(arena, pyxa) > holdDistance) continue;
        if (!held || gapBetween(arena, pyxa) < gapBetween(*held, pyxa)) held = &arena;
    }
    return held;
}

}  // namespace

class_attackable* lessonTask(const oPlayer& pyxa) {
    const zoneObjective* lesson = touching<zoneObjective>(pyxa);
    if (!lesson) return nullptr;
    for (class_attackable* thing : allTouching<class_attackable>(*lesson)) {
        const oTutCrate* crate = as<oTutCrate>(*thing);
        if (crate ? !crate->active : is<class_enemy>(*thing) && standing(*thing)) return thing;
    }
    return nullptr;
}

bool heldInAFight(const oPlayer& pyxa) { return heldIn(pyxa) != nullptr; }

class_attackable* arenaFoe(const oPlayer& pyxa, bool hunts) {
    const oArena* arena = heldIn(pyxa);
    if (!arena) return nullptr;

    // On a rail she keeps to the foe that matters; what comes down onto the rail is for her to get out of the way of,
    // unless she hunts.
    const bool riding = pyxa.state == PLAYER_STATE_GIMMICK && !hunts;
    class_attackable* best = nullptr;
    for (class_enemy* foe : allTouching<class_enemy>(*arena)) {
        if (!standing(*foe) || is<oBossArenaDelayer>(*foe) || (riding && !foe->countsToScore)) continue;
        if (!best || urgency(pyxa, *foe) > urgency(pyxa, *best)) best = foe;
    }
    return best;
}

namespace {

bool worthHunting(const class_enemy& foe) {
    return foe.countsToScore && standing(foe) && canBeBeaten(foe) && objectOnscreen(foe);
}

}  // namespace

namespace {

// On foot: near, at about her height, and clear of lava.
bool withinReach(const oPlayer& pyxa, const class_enemy& foe) {
    constexpr Real reachX = 480, reachY = 96;
    return abs(foe.x - pyxa.x) <= reachX && abs(foe.box().bottom - pyxa.box().bottom) <= reachY &&
           !touching<oLavaZone>(foe);
}

// On the jet her pellets fly right, and she can fly to any height: a foe ahead of her that nothing stands in front of.
bool withinShot(const oPlayer& pyxa, const class_enemy& foe) {
    constexpr Real nearest = 48;
    const Box body = foe.box();
    return body.left - pyxa.x >= nearest && !CollisionCheck(Probe::line(pyxa.x, body.midY(), body.left, body.midY())) &&
           !CollisionCheck(Probe::line(pyxa.x, pyxa.y, pyxa.x, body.midY()));
}

}  // namespace

class_attackable* prey(const oPlayer& pyxa, std::span<const Ref<>> spared) {
    const bool flying = inGimmick(pyxa, PlayerGimmick_Jet);
    class_attackable* best = nullptr;
    for (class_enemy& foe : each<class_enemy>()) {
        if (!worthHunting(foe) || !(flying ? withinShot(pyxa, foe) : withinReach(pyxa, foe))) continue;
        if (std::ranges::find(spared, Ref<>(foe)) != spared.end()) continue;
        if (!best || gapBetween(pyxa, foe) < gapBetween(pyxa, *best)) best = &foe;
    }
    return best;
}

class_attackable* preyAbove(const oPlayer& pyxa, int way) {
    constexpr Real nearest = 60, furthest = 280, lowest = 32, highest = 300;
    for (class_enemy& foe : each<class_enemy>()) {
        const Real ahead = (foe.x - pyxa.x) * way, above = pyxa.y - foe.y;
        if (worthHunting(foe) && ahead >= nearest && ahead <= furthest && above >= lowest && above <= highest) {
            return &foe;
        }
    }
    return nullptr;
}

class_attackable* fuel(const oPlayer& pyxa) {
    constexpr Real lowFuel = 80, reach = 720;
    if (pyxa.status != PLAYER_STATUS_HYPER || pyxa.nodes >= lowFuel) return nullptr;
    oStarNode* best = nullptr;
    for (oStarNode& star : each<oStarNode>()) {
        if (star.HP <= 0 || !star.visible || !objectOnscreen(star) || gapBetween(pyxa, star) > reach) continue;
        if (!best || gapBetween(pyxa, star) < gapBetween(pyxa, *best)) best = &star;
    }
    return best;
}

class_attackable* obstacle(const oPlayer& pyxa, int way) {
    const Probe ahead = Probe::rect(pyxa.x, pyxa.y - 24, pyxa.x + way * 56, pyxa.y + 24);
    for (class_attackable* thing : allTouching<class_attackable>(ahead)) {
        const bool foe = is<class_enemy>(*thing) && thing->countsToScore && canBeBeaten(*thing);
        if (standing(*thing) && (foe || is<oBreakGate>(*thing) || needsShoving(*thing, way))) return thing;
    }
    return nullptr;
}

namespace {

// A break costs her the dashes that meet a blow. She keeps them while the foe's own blow is on its way, and when
// the foe stands in a guard that takes no harm.
bool keepsDashes(const class_attackable& foe) {
    const bool blowOnItsWay = foe.hitbox && foe.hitbox->attackDamage > 0;
    return blowOnItsWay || foe.damageTaken <= 0;
}

// A foe that cannot be hit behind something that hurts by touch is for keeping away from until it comes out.
bool shieldedByHarm(const class_attackable& foe) {
    if (!foe.intangible) return false;
    for (const class_hazard& hazard : each<class_hazard>()) {
        if (hazard.attackDamage > 0 && !hazard.counterable && overlaps(hazard, foe)) return true;
    }
    return false;
}

bool touchesCounterable(const oPlayer& pyxa) {
    for (const class_hazard* hazard : allTouching<class_hazard>(pyxa)) {
        if (hazard->counterable) return true;
    }
    return false;
}

// A foe that no blow reaches may still be worn down by what it sends: whatever can be parried, nearest first.
const class_attackable* nearestParryable(const oPlayer& pyxa) {
    const class_attackable* best = nullptr;
    for (const oEnemyParryzone& zone : each<oEnemyParryzone>()) {
        const class_attackable* owner = zone.attacker.get();
        if (!owner || owner->intangible || !objectOnscreen(*owner)) continue;
        if (!best || gapBetween(pyxa, *owner) < gapBetween(pyxa, *best)) best = owner;
    }
    return best;
}

// A foe whose body takes no harm may be hurt in some part of it that does, such as a core that its plates bare. The
// part is a foe of the same sort, so a star that drifts past a Diva is not taken for her heart.
const class_attackable* tenderSpot(const class_attackable& foe) {
    if (foe.damageTaken > 0) return nullptr;
    const Box body = foe.box();
    for (const class_attackable* spot :
         allTouching<class_attackable>(Probe::rect(body.left, body.top, body.right, body.bottom))) {
        if (spot != &foe && spot->type == foe.type && !is<class_hazard>(*spot) && spot->damageTaken > 0 &&
            canBeBeaten(*spot)) {
            return spot;
        }
    }
    return nullptr;
}

// On the jet she lines up with it from a little way off and keeps firing; her pellets fly right. Wary, she keeps
// farther off a boss, out of the mouth of what it fires and with time to see it coming.
void shootAt(const oPlayer& pyxa, const class_attackable& foe, Hands& hands, bool wary) {
    constexpr Real slack = 12;
    const Real standOff = wary && foe.type == ENEMY_TYPE_BOSS ? 400 : 160;
    const Box body = foe.box();
    const Real dx = body.left - standOff - pyxa.x, dy = clamp(pyxa.y, body.top + slack, body.bottom - slack) - pyxa.y;
    hands.steer(abs(dx) > slack ? sign(dx) : 0, abs(dy) > slack / 2 ? sign(dy) : 0);
    if (world().frame % 2 == 0) hands.attack();
}

// In drill ground she steers along both axes, and drives the drill into it, with a dash's boost from afar, which
// carries her against a wind.
void drillAt(const oPlayer& pyxa, const class_attackable& foe, Hands& hands) {
    constexpr Real slack = 12, afar = 96;
    const Box body = foe.box();
    const Real dx = body.midX() - pyxa.x, dy = body.midY() - pyxa.y;
    hands.steer(abs(dx) > slack ? sign(dx) : 0, abs(dy) > slack ? sign(dy) : 0);
    if (gapBetween(pyxa, foe) > afar && pyxa.dashes >= pyxa.maxDashes) hands.dash();
}

// A foe buried in drill ground that she stands on: she dashes down into it, at the foe. A wary player keeps out of
// the ground, where she cannot dodge, and fights what she can reach from above it.
bool diveInAfter(const oPlayer& pyxa, const class_attackable& foe, Hands& hands) {
    constexpr Real above = 4;
    const oDrillZone* ground = touching<oDrillZone>(foe);
    if (!ground || !pyxa.onGround || pyxa.dashes < 1 || pyxa.box().bottom > ground->box().top + above) return false;
    if (!touching<oDrillZone>(Probe::point(pyxa.x, pyxa.box().bottom + above))) return false;
    const Box body = foe.box();
    aimAt(pyxa, body.midX(), body.midY(), hands);
    hands.dash();
    return true;
}

// A wind that runs her on the spot, blowing her away from the foe: walking gets her no nearer. (On a rail she boosts.)
bool heldBackByWind(const oPlayer& pyxa, int side) {
    if (pyxa.state == PLAYER_STATE_GIMMICK) return false;
    const oWind* wind = touching<oWind>(pyxa);
    return wind && wind->absVelX > 0 && sign(wind->strengthX) == -side;
}

// So she leaps at one that hovers, and at the top of the leap dashes on at it; a wary player keeps a dash back while it
// attacks, for what it sends to meet her up there.
void leapAt(const oPlayer& pyxa, const class_attackable& foe, Hands& hands, bool wary) {
    const int needed = wary && foe.state == ENEMY_STATE_ATTACK ? 2 : 1;
    const Box body = foe.box();
    if (pyxa.onGround) return hands.jump();
    if (pyxa.velY < 0 || pyxa.dashes < needed || pyxa.state != PLAYER_STATE_FREE) return;
    aimAt(pyxa, body.midX(), body.midY(), hands);
    hands.dash();
}

}  // namespace

bool dropToward(const oPlayer& pyxa, const class_attackable& foe, Hands& hands) {
    const class_rail* rail = PlayerIsGrinding() ? touching<class_rail>(pyxa, pyxa.x, pyxa.y + 5) : nullptr;
    if (!rail || !rail->dropRail || foe.box().top <= pyxa.box().bottom) return false;
    hands.steer(0, 1);
    hands.jump();
    return true;
}

void fight(const oPlayer& pyxa, const class_attackable& foe, Hands& hands, bool wary, bool pressOn) {
    constexpr Real reach = 30, keepOff = 160, dashBack = 128, meetingReach = 90;
    constexpr int breakPeriod = 90;
    if (const oTutCrate* crate = as<oTutCrate>(foe)) return solve(pyxa, *crate, hands);
    // The guard leaves the hyper form to her: what can be countered she dashes into, and counters out of the stop.
    if (pyxa.hyperForm() && pyxa.dashDodge) return hands.attack();
    if (pyxa.hyperForm() && touchesCounterable(pyxa)) {
        if (pyxa.dashes >= 1 && pyxa.dodgeCD <= 0) hands.dash();
        return;
    }
    if (const class_attackable* thing = foe.intangible ? nearestParryable(pyxa) : nullptr) {
        return fight(pyxa, *thing, hands, wary);
    }
    if (const class_attackable* spot = tenderSpot(foe)) return fight(pyxa, *spot, hands, wary, pressOn);
    if (inGimmick(pyxa, PlayerGimmick_Jet)) return shootAt(pyxa, foe, hands, wary);
    if (inGimmick(pyxa, PlayerGimmick_Drill)) return drillAt(pyxa, foe, hands);
    if (!wary && diveInAfter(pyxa, foe, hands)) return;
    if (wary && shieldedByHarm(foe)) {
        if (gapBetween(pyxa, foe) < keepOff) hands.steer(pyxa.x < foe.x ? -1 : 1);
        return;
    }

    const Box body = foe.box();
    // Flying into a blow to parry it, she strikes as she comes, so that hers lands first.
    const Real strikeFrom = pyxa.hyperForm() && foe.parryZone ? meetingReach : reach;
    if (gapBetween(pyxa, foe) > strikeFrom) {
        if (rideToFoe(pyxa, foe, hands)) return;
        headFor(pyxa, clamp(pyxa.x, body.left, body.right), clamp(pyxa.y, body.top, body.bottom), hands);
        const bool hovers = body.bottom < pyxa.box().bottom - 48;
        if (pressOn && hovers && heldBackByWind(pyxa, sign(body.midX() - pyxa.x))) leapAt(pyxa, foe, hands, wary);
        // A rail carries her only as fast as it does: she boosts along it. On the board a dash spins it into a break,
        // which she keeps for a foe that is not high above her. Flying, she dashes back to what threw her off, before
        // the chance to parry it is gone.
        const bool farBelow = inGimmick(pyxa, PlayerGimmick_Board) && body.bottom < pyxa.box().top - 96;
        if (pyxa.state == PLAYER_STATE_GIMMICK && !farBelow && pyxa.dashes >= pyxa.maxDashes) hands.dash();
        if (pyxa.hyperForm() && foe.parryZone && gapBetween(pyxa, foe) > dashBack && pyxa.dashes >= 1) hands.dash();
        return;
    }

    // Up and down aim the blow; the side is only held to turn her round, since it would carry her past.
    const int side = sign(body.midX() - pyxa.x);
    const int height = body.bottom < pyxa.y - 24 ? -1 : body.top > pyxa.y + 24 ? 1 : 0;
    hands.steer(side != pyxa.facingDir || (height == 0 && gapBetween(pyxa, foe) > reach / 2) ? side : 0, height);
    // In the hyper form every blow breaks, and the heavy key stops time instead.
    const bool mayBreak = !(wary && keepsDashes(foe)) && !pyxa.hyperForm();
    if (mayBreak && pyxa.dashes >= pyxa.maxDashes && world().frame % breakPeriod < 10) return hands.breakAttack();
    if (world().frame % 4 == 0) hands.attack();
}

}  // namespace qp::drive
