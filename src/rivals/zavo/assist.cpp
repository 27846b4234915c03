#include "rivals/zavo/assist.h"

#include "art/enemies/impacts.h"
#include "art/rivals/zavo/assist.h"
#include "enemies/enemy.h"
#include "rivals/ally.h"

namespace qp {
namespace {

constexpr ShaderColor trailColor{0.25, 0.85, 1, 1};

// A break and a long stun, and a heavy toll on its health that never takes it below 20.
void breakTitan(class_attackable& titan) {
    constexpr Real heavyHit = 30, sparedAbove = 50, leastLeft = 20;
    raiseHitstop(30);
    createEffect(titan.x, titan.y, titan.depth - 10, sBreakImpact, {.scale = 2});
    titan.breakPercent = 150;
    titan.stunTime = titan.maxStunTime;
    titan.state = ENEMY_STATE_HIT;
    // A boss already below what she leaves it is not healed by her.
    titan.HP = titan.HP > sparedAbove ? titan.HP - heavyHit : min(titan.HP, leastLeft);
    playSound(snPunchBreak);
    createEffect(titan.x, titan.y, titan.depth - 10, sBreakBurst, {.scale = 3});
}

void sweepShots(const oZavoTitanAssist& self) {
    for (Instance* shot : allTouching<class_projHazard>(self)) {
        createEffect(shot->x, shot->y, shot->depth - 1, sHitBurst);
        destroy(shot);
    }
}

}  // namespace

oZavoTitanAssist::oZavoTitanAssist() {
    sprite = sZavo_assistDash;
    deactiveOverride = true;
}

void oZavoTitanAssist::step() {
    constexpr int subSteps = 4;
    constexpr Real stride = 24, trailFrames = 7;
    if (playIsHalted()) return;

    y = yStart;
    // Out of sight a puff would never play out, and the camera would keep it for good.
    if (objectOnscreen(*this)) createEffect(x, y, depth - 10, sDashPuff, {.rotation = 180});
    leaveAfterimage(*this, trailColor, trailFrames);
    for (int i = 0; i < subSteps; ++i) {
        sweepShots(*this);
        x += stride;
        if (!enemyHit && titan && overlaps(*this, *titan)) {
            breakTitan(*titan);
            enemyHit = true;
            break;
        }
    }
    if (!objectOnscreen(*this) && --timer <= 0) destroy(*this);
}

void oZavoTitanAssist::draw() {
    hitstopFreeze(*this);
    outlineSprite(*this, allyOutline);
}

void callZavoWhenHit(class_attackable& self, ZavoAssistCall& call) {
    --call.allyCooldown;
    if (self.hitThisFrame && call.allyCooldown <= 0) VYA_ALLY_Punch(self, call);
}

void VYA_ALLY_Punch(class_attackable& self, ZavoAssistCall& call) {
    constexpr Real fromBeyond = 160;
    constexpr int inFront = 10;
    spawn<oZavoTitanAssist>(self.arenaLeft - fromBeyond, self.y, self.depth - inFront).titan = self;
    playSound(snWooshBreak2);
    call.allyCooldown = call.maxAllyCooldown;
}

}  // namespace qp
