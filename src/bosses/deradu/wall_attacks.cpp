// The construct's three attacks, each shaped by the configuration it stands in, and the hazard of each of its last
// three configurations.
#include "art/bosses/deradu/wall.h"
#include "art/stage/lava.h"
#include "bosses/deradu/wall.h"
#include "bosses/kit.h"
#include "sound/bosses/deradu.h"

namespace qp {
namespace {

// Each attack works from one clock, elapsedATKFrames. The configuration picks its timings or
// angles from a table, comparisons with the clock choose what happens on this frame, and the last
// stage hands over to endWallAttack. One-off steps test for an exact frame, so the clock must land
// on 0 and on each such frame or the step is missed. What frame 0 chooses is kept in xTarg, yTarg
// and railHeight for the later frames. The beam copies the construct's position, so steering the
// construct steers it too. The hazards only spawn something and place it.
int configOf(const oDeraduPhase1& self) { return toInt(self.wallConfig); }

// The cooldown restarts in full here, so the wait for the next attack counts from the end of this
// one.
void endWallAttack(oDeraduPhase1& self) {
    self.state = ENEMY_STATE_FREE;
    self.attackCD = self.maxAttackCD;
}

// Tests the thing as if it stood `dy` lower, or higher when negative, without moving it. With no
// lava about it is false, so the lifting loops below stop at once.
bool overlapsLava(const Instance& thing, Real dy) {
    const auto* lava = first<oLavaZoneF>();
    return lava && overlaps(Probe(thing, thing.x, thing.y + dy), *lava);
}

}  // namespace

// --- The volley ---

void FRA_ATK_Shot(oDeraduPhase1& self) {
    struct Volley {
        // Shots fall on `first` and every `every` frames after it, strictly before `lastBefore`;
        // the attack then idles until `end`. The first row fires on 45, 58, 71 and so on to 162,
        // which is ten shots, and ends on 195.
        int first, every, lastBefore, end;
        Real speed, size;
        std::optional<Real> direction;  // none: at Pyxa
    };
    constexpr Volley volleys[] = {{45, 13, 165, 195, 12, 1.35, {}}, {21, 6, 96, 126, 15, 1.35, 180},
                                  {45, 60, 345, 375, 5, 2, 135},    {45, 7, 285, 315, 12, 0.75, 180},
                                  {45, 18, 165, 195, 9, 1.35, {}},  {45, 30, 165, 195, 7, 1.35, {}}};
    // wallConfig is -1 before the first configuration; the clamp turns that into row 0 and keeps
    // the index within the six rows.
    const int config = clamp(configOf(self), 0, 5);
    const Volley& volley = volleys[config];
    const Real t = self.elapsedATKFrames;

    if (config == 1 && t < volley.first) EnemyGotoPosition(self, self.xTo, self.yTo, {5, 2, 8});
    if (config == 3 && t > volley.first && t < volley.lastBefore) {
        // Heights grow downward, so `min` lets it follow Pyxa up freely but never sends it lower
        // than 64 below the arena's middle.
        EnemyGotoPosition(self, self.x, min(self.playerY, self.arenaMidY + 64), {10, 2, 9.6});
    }
    if (t >= volley.first && t < volley.lastBefore && toInt(t - volley.first) % volley.every == 0) {
        // The aim is taken again for each shot, so a volley without a fixed direction follows Pyxa
        // as she moves.
        const Real direction = volley.direction.value_or(directionBetween(self.x, self.y, self.playerX, self.playerY));
        oBullet& shot = ShootBullet_NoCollide(self, self.x, self.y, sDeraduWallShot, direction, volley.speed,
                                              volley.size, self.depth - 10);
        shot.timer *= 3;
        playSound(snDeraduShot);
    }
    if (t >= volley.end) endWallAttack(self);
}

// --- The dash ---

void FRA_ATK_Dash(oDeraduPhase1& self) {
    struct Charge {
        // Angles are in degrees: 180 is left, 135 up and left, 270 down. It lines up until
        // `chargeFrame`, flies until `dashEnd`, and glides home until `end`.
        Real angle;
        int chargeFrame, dashEnd, end;
    };
    constexpr Charge charges[] = {{180, 45, 120, 150}, {180, 45, 120, 150}, {135, 45, 120, 150},
                                  {180, 75, 135, 165}, {180, 60, 120, 150}, {270, 45, 120, 150}};
    constexpr Real speed = 30, bandLength = 1920;
    const int config = clamp(configOf(self), 0, 5);
    const Charge& charge = charges[config];
    const Real t = self.elapsedATKFrames;

    self.deactiveOverride = true;
    if (t == 0) {
        self.ignoreCollision = true;
        if (config == 2) {
            // The ceiling slab is picked half the time, and only while it exists. The offset is
            // the same on both axes: about 271.5 right and down from the ceiling slab, or 203.6
            // left and up from the floor slab. With no slab it dashes from where it is.
            const bool fromCeiling = Chance(0.5) && self.wallTL.alive();
            const Instance* slab = fromCeiling ? static_cast<const Instance*>(self.wallTL.get()) : self.wallBR.get();
            const Real offset = 384 * cosDeg(45) * (fromCeiling ? 1 : -0.75);
            self.xTarg = slab ? slab->x + offset : self.x;
            self.yTarg = slab ? slab->y + offset : self.y;
        } else if (config == 5) {
            // A lost slab counts as 1e9 away, so wallTL is read only when it is alive. A tie goes
            // to wallBR, and with neither slab it keeps its own column.
            const Real toTL = self.wallTL.alive() ? abs(self.wallTL->x - self.playerX) : 1e9;
            const Real toBR = self.wallBR.alive() ? abs(self.wallBR->x - self.playerX) : 1e9;
            self.xTarg = toTL < toBR ? self.wallTL->x : self.wallBR.alive() ? self.wallBR->x : self.x;
        }
        const Real width = drawnHeight(self);
        CreateDangerRectFollow(self, self.x, self.y, bandLength, width, charge.angle, charge.chargeFrame, self, self);
        playSound(snDeraduDashPrep);
    }
    if (t < charge.chargeFrame) {
        switch (config) {
            case 0: EnemyGotoPosition(self, self.x, self.arenaGroundY + 32, {10, 1, 8}); break;
            case 1: EnemyGotoPosition(self, self.x, self.arenaMidY, {10, 1, 8}); break;
            case 2: EnemyGotoPosition(self, self.xTarg, self.yTarg, {10, 2, 6.4}); break;
            case 3:
                // It stops following Pyxa's height at 60 but leaves at 75, which gives her 15
                // frames to get out of the marked band.
                if (t < 60) EnemyGotoPosition(self, self.x, self.playerY, {40, 1, 6.4});
                break;
            case 4: EnemyGotoPosition(self, self.xTo, self.arenaMidY + 128, {20, 2, 8}); break;
            default: EnemyGotoPosition(self, self.xTarg, self.y, {20, 2, 6.4}); break;
        }
    }
    if (t == charge.chargeFrame) {
        // Lowered for the flight only; the last stage puts it back to 0.5.
        self.breakResist = 0.2;
        self.velX = alongX(speed, charge.angle);
        self.velY = alongY(speed, charge.angle);
        CreateEnemyHitbox(self, self.sprite, 10, true, 0);
        playSound(snDeraduDash);
    }
    if (t >= charge.chargeFrame && t < charge.dashEnd) {
        // The velocity is put back after the move, so that nothing moveTimes does to it can slow
        // or turn the dash.
        const Real vx = self.velX, vy = self.velY;
        moveTimes(self, 1);
        self.velX = vx;
        self.velY = vy;
        if (oEnemyHitbox* blow = as<oEnemyHitbox>(self.hitbox.get())) blow->x = self.x;
    }
    if (t == charge.dashEnd) {
        clearEnemyHitboxes(self);
        self.velX = self.velY = 0;
        // Having flown out on one side, it is set down outside the arena on the side it returns
        // from, and has the 30 frames up to `end` to glide home.
        if (config == 2) {
            self.x = self.xTo + 320, self.y = self.yTo + 320;
        } else if (config == 5) {
            self.x = self.arenaMidX, self.y = self.arenaTopY - 320;
        } else {
            self.x = self.arenaRight + 320, self.y = self.yTo;
        }
        EnemyFreeze(self);
        self.move = false;
    }
    if (t > charge.dashEnd && t < charge.end) EnemyGotoPosition(self, self.xTo, self.yTo, {5, 3, 8});
    if (t >= charge.end) {
        self.breakResist = 0.5;
        endWallAttack(self);
    }
}

// --- The beam ---

void FRA_ATK_Laser(oDeraduPhase1& self) {
    constexpr int fireFrame = 60, sweepFrom = 90, sweepTo = 210, endFrame = 240;
    constexpr Real bandLength = 2560, bandWidth = 256;
    const int config = clamp(configOf(self), 0, 5);
    const Real t = self.elapsedATKFrames;

    if (t == 0) {
        // Only configurations 0 and 5 have different first and last angles, so only their beams
        // sweep; 5 may also swap the two and sweep the other way.
        static constexpr Real starts[] = {270, 180, 135, 180, 270, 225}, ends[] = {200, 180, 135, 180, 270, 315};
        self.xTarg = starts[config];
        self.yTarg = ends[config];
        if (config == 5 && Chance(0.5)) std::swap(self.xTarg, self.yTarg);
        if (config == 1) {
            // The rail nearer to Pyxa's height is chosen once, on frame 0, so she can still change
            // rails before the beam fires. A missing rail is replaced by the arena's top or
            // ground.
            const Real y1 = self.rail1.alive() ? self.rail1->y : self.arenaTopY;
            const Real y2 = self.rail2.alive() ? self.rail2->y : self.arenaGroundY;
            self.railHeight = abs(y1 - self.playerY) < abs(y2 - self.playerY) ? y1 : y2;
        }
        // It glides on before it fires, and the band goes with it, so that it marks where the beam will come.
        CreateDangerRectFollow(self, self.x, self.y, bandLength, bandWidth, self.xTarg, fireFrame, self, self);
        playSound(snDeraduLaserPrep);
    }
    if (t < fireFrame) {
        if (config == 1) EnemyGotoPosition(self, self.xTo, self.railHeight, {10, 2, 6.4});
        if (config == 2 || config == 3) EnemyGotoPosition(self, self.xTo, self.yTo, {10, 2, 6.4});
        if (config == 5) EnemyGotoPosition(self, self.arenaMidX, self.yTo, {10, 2, 12.8});
    }
    // The beam stands still for its first 11 frames, then is dragged after Pyxa, because it takes
    // the construct's x on each step.
    if (config == 4 && t >= 71 && t < sweepTo) EnemyGotoPosition(self, self.playerX, self.y, {20, 2, 6.4});
    if (t == fireFrame) {
        static constexpr Real widths[] = {1, 0.75, 0.75, 1, 0.6, 1};
        oDeraduLaser& beam = spawn<oDeraduLaser>(self.x, self.y, self.depth - 10);
        beam.rotation = self.xTarg;
        // Scales the beam's own 2.5, so configuration 4 gets 1.5.
        beam.scaleY *= widths[config];
        playSound(snDeraduLaser);
    }
    if (t >= sweepFrom && t < sweepTo && self.xTarg != self.yTarg) {
        for (oDeraduLaser& beam : each<oDeraduLaser>()) {
            // Each frame closes a twentieth of what is left, so the sweep starts fast and slows
            // down. From 270 to 200 the first step is 3.5 degrees, and it comes within 2 and snaps
            // after 70 frames.
            beam.rotation += turnBetween(beam.rotation, self.yTarg) / 20;
            if (abs(turnBetween(beam.rotation, self.yTarg)) < 2) beam.rotation = self.yTarg;
        }
    }
    if (t >= endFrame) {
        // A beam fades out by itself once its duration is spent; this removes any that is still
        // there.
        destroyAll<oDeraduLaser>();
        endWallAttack(self);
    }
}

// --- Hazards ---

void FRA_HZD_DrillSpikes(oDeraduPhase1& self) {
    constexpr Real direction = 135, speed = 5;
    for (const Ref<oDeraduBattleFloor>& slab : {self.wallBR, self.wallTL}) {
        // Either slab may be gone; each one that is left sends out its own ball.
        if (!slab.alive()) continue;
        oDeraduGordo& ball = spawn<oDeraduGordo>(slab->x, slab->y, self.depth - 10);
        ball.direction = direction;
        ball.baseSpeed = speed;
    }
}

void FRA_HZD_LavaSpout(oDeraduPhase1& self) {
    constexpr Real lift = 2, above = 32, longest = 640;
    oLavaGeyser& geyser = spawn<oLavaGeyser>(self.arenaRight, self.arenaGroundY, self.depth - 10);
    geyser.velX = -10;
    geyser.noFall = true;
    geyser.riseTileRange = randomInt(6, 10);
    geyser.maxRiseCD = geyser.riseCD = 2;
    geyser.risingSpeed = 2;
    // Lifts the geyser out of the lava until a spot 32 above it is clear, which leaves its foot
    // just under the surface. `longest` counts steps of 2, so it rises 1280 at most.
    for (int i = 0; i < longest && overlapsLava(geyser, -above); ++i) geyser.y -= lift;
}

void FRA_HZD_LavaWave(oDeraduPhase1& self) {
    constexpr Real lift = 2, longest = 640;
    oBullet& wave = ShootBullet_NoCollide(self, self.arenaRight + 96, self.arenaGroundY - 224, sLavaWave, 180, 15, 2,
                                          self.depth - 10);
    // Touching something does not use the wave up; it runs on its timer instead.
    wave.destroyOnContact = false;
    wave.timer = 600;
    wave.autoAngle = false;
    wave.scaleX = wave.scaleY = 2;
    // Unlike the geyser, the wave is lifted until it no longer touches the lava at all, with the
    // same limit of 1280.
    for (int i = 0; i < longest && overlapsLava(wave, 0); ++i) wave.y -= lift;
    playSound(snDeraduLavaWave);
}

}  // namespace qp
