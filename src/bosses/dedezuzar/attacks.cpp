// DEDEZUZAR's attacks. Each runs against its own clock, and ends with a full cooldown.
#include "art/bosses/dedezuzar/dedezuzar.h"
#include "bosses/dedezuzar/dedezuzar.h"
#include "bosses/dedezuzar/waterfall.h"
#include "bosses/kit.h"
#include "enemies/attacks/bullet.h"
#include "enemies/attacks/hitbox.h"
#include "enemies/attacks/telegraph.h"
#include "enemies/moves.h"
#include "gimmicks/zones/dash_zone.h"
#include "sound/bosses/dedezuzar.h"
#include "sound/hazards.h"

namespace qp {
namespace {

constexpr Real left = 180, down = 270;

// Hides the shared endAttack for this boss and adds the return to the resting sprite. The
// qualified call inside is needed, as a plain one would call this function again.
void endAttack(oWaterBoss& self) {
    qp::endAttack(self);
    self.sprite = self.restingSprite;
}

// A chosen wall attack that finds walls still on their way becomes another at once.
void turnIntoAnother(oWaterBoss& self) {
    // The slash is in the draw only while sharesHerSide holds; otherwise the geyser is certain.
    const EnemyScript slash = WTR_ATK_Slash, geyser = WTR_ATK_Geyser;
    const EnemyScript other = self.sharesHerSide() ? choose({slash, geyser}) : geyser;
    // The new attack sets itself up at frame 0 and is called right here, so the clock must be
    // zeroed first. lastAttack is rewritten too, so that the next pick avoids what was really
    // done.
    self.elapsedATKFrames = 0;
    self.lastAttack = other;
    self.attackScript = other;
    other(self);
}

enum class Cell { solid, open, dashZone };

// Cells 0 to 2 are the upper lane and 3 to 5 the lower. The first two openings go one to each
// lane, so neither is ever walled off; the others fall anywhere.
std::array<Cell, 6> layOutColumn(bool pinch) {
    constexpr int cells = 6, lane = 3;
    std::array<Cell, cells> column;
    column.fill(Cell::solid);

    int openings = 3;
    // Three openings are certain and up to three more are drawn, about 4.5 on average, or 3.6 in
    // the pinch. The total cannot pass six, so the search for a solid cell below always finds one.
    for (int i = 0; i < 3; ++i) openings += Chance(pinch ? 0.2 : 0.5);
    for (int i = 0; i < openings; ++i) {
        int cell = i == 0 ? randomInt(0, lane - 1) : i == 1 ? randomInt(lane, cells - 1) : randomInt(0, cells - 1);
        while (column[cell] != Cell::solid) cell = randomInt(0, cells - 1);
        // In the pinch every opening is a dash zone. Before it, one in four is left empty.
        column[cell] = pinch || !Chance(0.25) ? Cell::dashZone : Cell::open;
    }
    return column;
}

}  // namespace

void WTR_ATK_Blocks(oWaterBoss& self) {
    constexpr Real endFrame = 75, firstWall = 857.6, spacing = 640, pinchSpacing = 480;
    const Real t = self.elapsedATKFrames;

    if (t == 0) {
        playSound(snWTRAtkStart);
        // The walls outlive the attack that sent them: at 6 px a frame the first covers 450 px in
        // these 75 frames, and it starts 857.6 px beyond the arena. A second set would overlap
        // them, hence the change of attack.
        if (any<oWaterBossBlock>()) return turnIntoAnother(self);
        self.sprite = sWaterBoss_summon;
        self.animFrame = 0;
        spawn<oWaterBossPush>(self.x, self.y, self.depth).boss = self;
        for (int i = 0; i < 6; ++i) {
            // The six walls start up to 4057.6 px beyond the right wall, or 3257.6 in the pinch,
            // where they stand closer together.
            WaterBossSpawnBlocks(self, self.arenaRight + firstWall + i * (self.inPinch() ? pinchSpacing : spacing));
        }
    }
    if (t >= endFrame) endAttack(self);
}

void WaterBossSpawnBlocks(oWaterBoss& self, Real x) {
    constexpr Real cellSize = 96, upperLane = 32, lowerLane = 96, dashZoneScale = cellSize / 32, arrowScale = 2;
    const bool pinch = self.inPinch();
    const Real speed = pinch ? -7 : -6;
    const std::array<Cell, 6> column = layOutColumn(pinch);

    for (int i = 0; i < 6; ++i) {
        // The two lanes hang from different heights, the upper from the arena's top and the lower
        // from its middle. With a top of 0 and a middle of 360 the cells lie at 32, 128 and 224,
        // then at 456, 552 and 648.
        const Real y =
            i < 3 ? self.arenaTopY + upperLane + cellSize * i : self.arenaMidY + lowerLane + cellSize * (i - 3);
        if (column[i] == Cell::solid) {
            auto& block = spawn<oWaterBossBlock>(x, y, self.depth - 10);
            block.addlX = speed;
            block.deactiveOverride = true;
        } else if (column[i] == Cell::dashZone) {
            auto& zone = spawn<oDashzone>(x, y, self.depth - 10);
            zone.scaleX = zone.scaleY = dashZoneScale;
            // Blocks, zones and arrows of a column share one speed, or the column would come apart
            // on its way.
            zone.addlX = speed;
            zone.textureScroll = true;
            zone.textureVel = pinch ? -7 : zone.textureVel;
            zone.deactiveOverride = true;
            auto& arrow = spawn<oDashzoneRedirect>(x, y, self.depth);
            arrow.scaleX = arrow.scaleY = arrowScale;
            arrow.addlX = speed;
            arrow.deactiveOverride = true;
        }
    }
}

void WTR_ATK_Slash(oWaterBoss& self) {
    constexpr Real reach = 96, warnLength = 1600, warnWidth = 320, strikeFrame = 45, holdFrom = 40, endFrame = 75;
    constexpr Real loopBackTo = 5, waveSpeed = 18, waveTimer = 300;
    const Real t = self.elapsedATKFrames;
    const Real lastHeld = info(sWaterBoss_slashWindUp).frames - 2;

    if (t == 0) {
        self.sprite = sWaterBoss_slashWindUp;
        self.animFrame = 0;
        stopSound(snWTRAtkStart);
        playSound(snWTRScythePrep);
        CreateDangerRect(self, self.x - reach, self.y, warnLength, warnWidth, left, strikeFrame);
    }
    if (t > 0 && t < strikeFrame) {
        // The wind-up loops from its last held image back to image 5 until frame 40. From then on
        // it is kept at the held image or later, so the strike always follows from the end of the
        // wind-up.
        if (t < holdFrom && self.animFrame >= lastHeld) self.animFrame = loopBackTo;
        if (t >= holdFrom) self.animFrame = max(self.animFrame, lastHeld);
    }
    if (t == strikeFrame) {
        playSound(snWTRScytheSlash, {.pitch = 0.7});
        self.sprite = sWaterBoss_slash;
        self.animFrame = 0;
        CreateEnemyHitbox(self, sWaterBoss_slashHB, 10);
        CreateEnemyParryZone(self, sWaterBoss_slashHB, false, 50);
        oBullet& wave = ShootBullet_NoCollide(self, self.x - reach, self.y, sWaterBossWave, left, waveSpeed, 1);
        wave.timer = waveTimer;
        // The wave survives touching her, so its timer has to end it: 300 frames at 18 px is 5400
        // px.
        wave.destroyOnContact = false;
    }
    // It ends when the slash animation does, or at frame 75 at the latest. The strike frame itself
    // never counts as an end, since the sprite has only just been changed.
    if (t < endFrame && (t <= strikeFrame || !animation_end(self))) return;
    clearEnemyHitboxes(self);
    self.attackCD = self.maxAttackCD;
    self.numberHazards = 0;
    // The slash does not go through endAttack but runs on into WTR_ACT_Move in the attack slot.
    // The cooldown is refilled by hand, and the clock zeroed before the call because the move
    // starts in this same frame.
    startAttack(self, WTR_ACT_Move);
    self.elapsedATKFrames = 0;
    WTR_ACT_Move(self);
}

void WTR_ATK_Geyser(oWaterBoss& self) {
    constexpr Real fromTheWall = 160, spacing = 448, aboveTheTop = 48, length = 792, width = 192;
    constexpr Real fallFrame = 45, endFrame = 75;
    const Real t = self.elapsedATKFrames;
    const Real top = self.arenaTopY - aboveTheTop;
    // Warnings and waterfalls both take their x from here, so they line up: 160, 608 and 1056 px
    // from the left wall. Strips 192 px wide leave gaps of 256 px between them.
    const auto fallX = [&](int i) { return self.arenaLeft + fromTheWall + i * spacing; };

    if (t == 0) {
        playSound(snWTRAtkStart);
        self.sprite = sWaterBoss_geyser;
        self.animFrame = 0;
        for (int i = 0; i < 3; ++i) CreateDangerRect(self, fallX(i), top, length, width, down, fallFrame);
    }
    if (t == fallFrame) {
        playSound(snWTRWaterfall);
        for (int i = 0; i < 3; ++i) spawn<oWaterBossFall>(fallX(i), top, self.depth + 10);
    }
    if (t >= endFrame) endAttack(self);
}

void WTR_ATK_Lasers(oWaterBoss& self) {
    constexpr Real pinchSweep = 75;
    const oWaterBossLaser* base = first<oWaterBossLaser>();
    // The first laser speaks for all of them. If there is none, if it is already active or if the
    // hazard limit is reached, nothing is fired, yet the attack still ends with its cooldown
    // spent.
    if (self.elapsedATKFrames == 0 && self.numberHazards < self.maxHazards && base && !base->active) {
        for (oWaterBossLaser& laser : each<oWaterBossLaser>()) {
            laser.active = true;
            laser.windup = laser.maxWindup;
            laser.duration = 0;
            if (!self.inPinch()) continue;
            laser.maxDuration = pinchSweep;
            // The speed is worked out so that one crossing takes exactly 75 frames: a sweep 750 px
            // wide would move at 10 px a frame.
            laser.walkSpeed = (laser.sweepRight - laser.sweepLeft) / pinchSweep;
            laser.doubleSweep = true;
        }
    }
    // The lasers run by themselves once they are active, so the boss is free again in the same
    // frame.
    endAttack(self);
}

void WTR_ACT_ActivateLaser(oWaterBoss& /*self*/) {}

}  // namespace qp
