// The lunar wave that his ultimate sends after Pyxa, and the void beam.
#include "art/bosses/zevuv/zevuv.h"
#include "art/dialogue/props.h"
#include "bosses/kit.h"
#include "bosses/zevuv/zevuv.h"
#include "gimmicks/gimmick.h"
#include "gimmicks/heading.h"
#include "sound/bosses/vavezirov.h"
#include "sound/common.h"
#include "stage/hazards/hazard_kit.h"
#include "stage/hazards/lava.h"

namespace qp {
namespace {

// Pyxa's lead over the front of a wave that grows to the right, and how many times a step may close it.
constexpr int catchUps = 20;
constexpr Real catchUpShare = 0.067;

// Positive while she is ahead of the front, negative once it has passed her.
Real leadOver(const oLunarWave& self, const oPlayer& pyxa) { return pyxa.x - self.box().right; }

// Widens the wave by px pixels. The scale counts in sprite widths, so on a sprite 64 px wide 16 px
// would add 0.25. baseWidth has to be set first, as create does.
void grow(oLunarWave& self, Real px) { self.scaleX += px / self.baseWidth; }

}  // namespace

oLunarWave::oLunarWave() { sprite = sLunarWave; }

void oLunarWave::create() {
    class_hazard::create();
    baseWidth = info(sprite).width;
    scaleX = 0;
    counterable = false;
    intangible = true;
    hazardImmune = true;
    setHarmful(*this, false);
}

void oLunarWave::step() {
    constexpr Real grownDamage = 2;
    oPlayer* pyxa = playerInPlay();
    if (!pyxa) return;

    const Heading flow = headingOf(rotation);
    if (overlaps(*this, *pyxa)) {
        carryAlong(*pyxa, expSpeed, flow);
        if (pyxa->recoveryFrames > 0) --pyxa->recoveryFrames;  // her safety after a hit runs out twice as fast in it
    }
    // A stopped wave grows no further, but the carrying and sweeping above go on for as long as it
    // stands there.
    if (touching<trigLavaWaveEnd>(*this)) active = false;
    for (class_enemy* enemy : allTouching<class_enemy>(*this)) sweepAlong(*enemy, flow);  // every one in its way
    if (!active) return;

    deactiveOverride = true;
    grow(*this, expSpeed);
    // Only a wave running straight right catches up. With expSpeed 16, maxDist 320 and a lead of
    // 640, the first pass adds 0.067 * 16 * 2, about 2.1 px, and twenty passes at most 43.
    if (dist && flow.x > 0 && flow.y == 0) {
        for (int i = 0; i < catchUps; ++i) {
            const Real lead = leadOver(*this, *pyxa);
            if (lead <= maxDist) break;
            grow(*this, catchUpShare * expSpeed * lead / maxDist);
        }
    }
    attackDamage = damage = grownDamage;
    visible = true;
}

void trigLunarWaveStress::step() {
    if (!touching<oPlayer>(*this)) return;
    for (oLunarWave& wave : each<oLunarWave>()) {
        if (!wave.active || !wave.dist) continue;
        // Half the distance makes the catching up begin sooner and doubles its strength for the
        // same lead. The trigger then removes itself, so this happens once.
        wave.maxDist /= 2;
        playSound(snLDMDashMove, {.pitch = 0.8});  // it surges
    }
    destroy(*this);
}

oVoidBeam::oVoidBeam() { sprite = sVoidBeam; }

void oVoidBeam::create() {
    class_hazard::create();
    deactiveOverride = true;
    intangible = ultimateIntangible = true;
    hyperDamage = false;
    counterable = false;
    scaleY = ySize = 0;
    setHarmful(*this, true);
}

void oVoidBeam::step() {
    constexpr Real thinnest = 0.1, growth = 1.5, slowed = 0.25, warnAt = 40;
    if (playIsHalted()) return;
    scaleX = baseSize;
    scaleY = ySize;

    // Tested before the growth below, or a closing beam would open again. From a height of 1 it
    // halves to 0.5, 0.25 and 0.125, and is gone on the fourth step.
    if (duration <= 0) {
        hyperDamage = false;
        ySize /= 2;
        if (ySize < thinnest) destroy(*this);
        return;
    }
    // Opens by half as much again each step: a baseSize of 1 is reached in six. Until then
    // duration does not count and her nodes are left alone.
    if (ySize < baseSize) {
        ySize = min(max(thinnest, ySize) * growth, baseSize);
        return;
    }
    setHarmful(*this, true);
    if (cooldown > 0) --cooldown;
    --duration;
    oPlayer* pyxa = touching<oPlayer>(*this);
    // The cooldown runs down whether or not she is in the beam, and stopped time spares her. A
    // touch that counts cuts her speed to a quarter and takes nodes, down to 0 at the lowest.
    if (!pyxa || cooldown > 0 || pyxa->timeStopped) return;
    pyxa->velX *= slowed;
    pyxa->velY *= slowed;
    cooldown = maxCooldown;
    playSound(snEXNodeCost);
    pyxa->nodes = max(pyxa->nodes - cost, 0);
    GenerateNodesDefunct(*pyxa, pyxa->x, pyxa->y, cost);
    if (pyxa->nodes <= warnAt) restartSound(snEXNodeWarning);
}

REGISTER_KIND(oLunarWave);
REGISTER_KIND(trigLunarWaveStress);
REGISTER_KIND(oVoidBeam);

}  // namespace qp
