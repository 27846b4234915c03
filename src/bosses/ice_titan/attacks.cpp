// The ice titan's five attacks. Each shows its attack pose and ends with a full cooldown.
#include "art/bosses/ice_titan.h"
#include "bosses/ice_titan/ice_titan.h"
#include "bosses/kit.h"
#include "enemies/attacks/telegraph.h"
#include "sound/bosses/ice_titan.h"
#include "sound/stage.h"

namespace qp {
namespace {

constexpr int inFront = 10;

// attackScript stays set here. What counts is the state: once it is FREE, the titan's step puts
// elapsedATKFrames back to 0, so the next attack starts on the t == 0 branch that its setup hangs
// on.
void finish(oIceTitan& self) {
    self.state = ENEMY_STATE_FREE;
    self.attackCD = self.maxAttackCD;
}

// The middle of the band across the upper half of its hall.
Real upperBandY(const oIceTitan& self) { return self.arenaTopY + (self.arenaMidY - self.arenaTopY) / 2; }

}  // namespace

void ICE_ATK_blades2(oIceTitan& self) {
    constexpr int blades = 8, endFrame = 90;
    // Eight blades leave seven gaps, so steps of 180 / 7 put the first at 180 degrees and the last
    // at 360: from left, down through 270, to right.
    constexpr Real above = 176, reach = 64, fan = 180.0 / 7;
    const Real t = self.elapsedATKFrames;

    if (t == 0) {
        showAttackSprite(self, sIceTitan_attack);
        restartSound(snLandMineStart);
        const Real fromX = self.arenaMidX, fromY = self.arenaMidY - above;
        for (int i = 0; i < blades; ++i) {
            const Real direction = 180 + i * fan;
            auto& blade = spawn<oIceTitan_blade>(fromX + alongX(reach, direction), fromY + alongY(reach, direction),
                                                 self.depth - inFront);
            // The blade reads its direction only when its 45 frames of hanging are over, so
            // setting it after the spawn is soon enough.
            blade.direction = direction;
            blade.rotation = direction + 90;
        }
    }
    if (t >= endFrame) finish(self);
}

void ICE_ATK_moonBlades(oIceTitan& self) {
    constexpr int throwAt = 39, endFrame = 120;
    constexpr Real length = 1280, rightOff = 34, leftOff = 30;
    const Real t = self.elapsedATKFrames;

    if (t == 0) {
        showAttackSprite(self, sIceTitan_attack);
        // The warning lasts throwAt frames, so it runs out as the crescents are thrown on frame
        // 39.
        CreateDangerRect(self, self.arenaLeft, upperBandY(self), length, self.arenaMidY - self.arenaTopY, 0, throwAt);
    }
    if (t == throwAt) {
        restartSound(snIceTitanCrescent);
        const Real y = upperBandY(self);
        spawn<oIceTitan_moonblade>(self.arenaMidX + rightOff, y, self.depth - inFront).direction = 0;
        spawn<oIceTitan_moonblade>(self.arenaMidX + leftOff, y, self.depth - inFront).direction = 180;
    }
    if (t >= endFrame) finish(self);
}

void ICE_ATK_waterBlades(oIceTitan& self) {
    constexpr int first = 30, last = 219, period = 27, columns = 9, endFrame = 240;
    constexpr Real inset = 64, columnWidth = 128, below = 320;
    const Real t = self.elapsedATKFrames;

    if (t == 0) {
        showAttackSprite(self, sIceTitan_attack);
        // The leftmost column is at arenaLeft + 64, so 0 matches none and leaves the first pick
        // free.
        self.prevX = 0;
    }
    // From 30 to 219 in steps of 27 there are eight beats: 30, 57, 84 and so on up to 219.
    if (onBeat(t, first, last, period)) {
        // Starting x at prevX makes the loop draw at least once; it ends because at least eight of
        // the nine columns differ from the last.
        Real x = self.prevX;
        while (x == self.prevX) x = self.arenaLeft + inset + columnWidth * randomInt(0, columns - 1);
        self.prevX = x;
        restartSound(snIceTitanRise, {.gain = 0.6});
        spawn<oIceTitan_waterBlade>(x, self.arenaGroundY + below, self.depth - inFront);
    }
    if (t >= endFrame) finish(self);
}

void ICE_ATK_Vortex(oIceTitan& self) {
    constexpr int endFrame = 150;
    const Real t = self.elapsedATKFrames;

    if (t == 0) {
        showAttackSprite(self, sIceTitan_attack);
        restartSound(snIceTitanWhirl);
        spawn<oIceTitan_vortex>(self.arenaMidX, self.arenaGroundY, self.depth - inFront);
        auto& mirrored = spawn<oIceTitan_vortex>(self.arenaMidX, self.arenaGroundY, self.depth - inFront);
        // Both are set, since the vortex takes xDir from the sign of scaleX while it winds up.
        mirrored.scaleX = mirrored.xDir = -1;
    }
    if (t >= endFrame) finish(self);
}

void ICE_ATK_Geysers(oIceTitan& self) {
    constexpr int first = 45, period = 21, endFrame = 225;
    constexpr Real firstOffset = 64, spacing = 112, sunk = 16;
    const Real t = self.elapsedATKFrames;

    if (t == 0) {
        showAttackSprite(self, sIceTitan_attack);
        self.geyserOffset = firstOffset;
        self.ammo = 4;  // the pairs of geysers still to rise
    }
    // Pairs rise on frames 45, 66, 87 and 108, at 64, 176, 288 and 400 pixels from the middle;
    // after that ammo is 0, which stops the later beats before frame 225.
    if (t >= first && toInt(t - first) % period == 0 && self.ammo > 0) {
        for (const int side : {-1, 1}) {
            spawn<oIceTitan_geyser>(self.arenaMidX + side * self.geyserOffset, self.arenaGroundY + sunk,
                                    self.depth - inFront);
        }
        self.geyserOffset += spacing;
        --self.ammo;
    }
    if (t >= endFrame) finish(self);
}

}  // namespace qp
