// Deradu's first form fights with charges that go off a beat after they appear: walls that march across her lab and
// rings that widen round her. Her beams, her shots and the cross are attacks that her choice never draws.
#include "art/bosses/deradu/deradu.h"
#include "bosses/deradu/deradu.h"
#include "bosses/kit.h"
#include "sound/bosses/deradu.h"
#include "sound/roster/pawn.h"

namespace qp {
namespace {

constexpr int attackEnd = 182;
constexpr int firstWave = 27, waveEvery = 30, waves = 5;

// The wave that falls on this frame, or -1.
int waveAt(Real t) {
    const int frame = toInt(t);
    if (frame < firstWave || (frame - firstWave) % waveEvery != 0) return -1;
    const int wave = (frame - firstWave) / waveEvery;
    return wave < waves ? wave : -1;
}

void setCharge(const oDeraduP0& self, Real x, Real y) { spawn<oDeraduExplosion>(x, y, self.depth - 10); }

void endCharges(oDeraduP0& self) {
    if (self.elapsedATKFrames < attackEnd) return;
    self.state = ENEMY_STATE_FREE;
    self.attackCD = self.maxAttackCD;
}

}  // namespace

// She blinks to one edge at mid height and sends five walls of eight charges across, each 224 px further on.
void FRA0_ATK_ExplosionWall(oDeraduP0& self) {
    constexpr Real step = 224, rows = 8, rowGap = 256, aboveTop = 64;
    const Real t = self.elapsedATKFrames;

    EnemyFreeze(self);
    if (t == 0) {
        showAttackSprite(self, sDeraduP0_cast);
        self.xTarg = choose({self.arenaRight, self.arenaLeft});
        self.yTarg = self.arenaMidY;
    }
    const bool arrived = FRA0_ACT_Teleport(self, self.xTarg, self.yTarg);
    if (const int wave = waveAt(t); wave >= 0 && arrived) {
        self.facingDir = self.x <= self.arenaMidX ? 1 : -1;
        for (int i = 0; i < rows; ++i) {
            setCharge(self, self.x + step * (wave + 1) * self.facingDir, self.arenaTopY - aboveTop + rowGap * i);
        }
    }
    endCharges(self);
}

// She blinks somewhere and sets five rings round herself, each wider and fuller than the last.
void FRA0_ATK_ExplosionWheel(oDeraduP0& self) {
    constexpr Real firstRadius = 320, radiusStep = 192, firstCount = 6, countStep = 4, offsetAngle = 30;
    const Real t = self.elapsedATKFrames;

    EnemyFreeze(self);
    if (t == 0) showAttackSprite(self, sDeraduP0_cast);
    teleportRandomly(self);
    if (const int wave = waveAt(t); wave >= 0) {
        const Real count = firstCount + countStep * wave, radius = firstRadius + radiusStep * wave;
        const Real start = wave % 2 == 1 ? offsetAngle : 0;
        for (int i = 0; i < count; ++i) {
            const Real angle = start + 360 * i / count;
            setCharge(self, self.x + alongX(radius, angle), self.y + alongY(radius, angle));
        }
    }
    endCharges(self);
}

// From the top of the middle, two beams either side of her, which turn twice.
void FRA0_ATK_Laser(oDeraduP0& self) {
    constexpr int warnFrame = 30, fireFrame = 60, firstTurn = 99, secondTurn = 138, beamEnd = 207, endFrame = 222;
    constexpr Real aside = 64, bandLength = 1280, bandWidth = 64, down = 270, turn = 30;
    const Real t = self.elapsedATKFrames;

    EnemyFreeze(self);
    if (t == 0) showAttackSprite(self, sDeraduP0_cast);
    FRA0_ACT_Teleport(self, self.arenaMidX, self.arenaTopY + 160);
    if (t == warnFrame) {
        for (const int side : {-1, 1})
            CreateDangerRect(self, self.x + aside * side, self.y, bandLength, bandWidth, down, 30);
    }
    if (t == fireFrame) {
        for (const int side : {-1, 1}) {
            oLaser& beam = ShootLaser(self, self.x + aside * side, self.y, sDeraduRay, down - 90, 1);
            beam.duration = beamEnd - fireFrame;
            beam.angTo = beam.rotation;
            beam.attacker = self;
        }
    }
    if (t == firstTurn || t == secondTurn) {
        for (oLaser& beam : each<oLaser>()) {
            if (beam.attacker.get() != &self) continue;
            const int side = beam.x < self.x ? -1 : 1;
            beam.angTo += (t == firstTurn ? turn : -2 * turn) * side;
        }
    }
    if (t >= endFrame) {
        self.state = ENEMY_STATE_FREE;
        self.attackCD = self.maxAttackCD;
    }
}

// Six bands round her, and then two rings of six shots along them, the second turned half a gap.
void FRA0_ATK_Shot(oDeraduP0& self) {
    constexpr int warnFrame = 22, firstRing = 62, secondRing = 102, endFrame = 132;
    constexpr Real gap = 60, bandLength = 1920, bandWidth = 64, speed = 16, size = 1.5;
    const Real t = self.elapsedATKFrames;

    EnemyFreeze(self);
    if (t == 0) showAttackSprite(self, sDeraduP0_cast);
    if (t == warnFrame) {
        for (Real angle = 0; angle < 360; angle += gap)
            CreateDangerRect(self, self.x, self.y, bandLength, bandWidth, angle, 40);
    }
    if (t == firstRing || t == secondRing) {
        const Real start = t == secondRing ? gap / 2 : 0;
        for (Real angle = start; angle < 360 + start; angle += gap) {
            ShootBullet_NoCollide(self, self.x, self.y, sDeraduShot, angle, speed, size).destroyOnContact = false;
        }
    }
    if (t >= endFrame) {
        self.state = ENEMY_STATE_FREE;
        self.attackCD = self.maxAttackCD;
    }
}

void FRA0_ATK_ExplosionCross(oDeraduP0& self) {
    constexpr int endFrame = 105;
    if (self.elapsedATKFrames < endFrame) return;
    self.state = ENEMY_STATE_FREE;
    self.attackCD = self.maxAttackCD;
}

// --- The charge ---

oDeraduExplosion::oDeraduExplosion() {
    sprite = sDeraduCharge;
    deactiveOverride = true;
}

void oDeraduExplosion::step() {
    constexpr Real warningRadius = 96, preview = 0.35;

    if (inHitstop() || gameIsPaused()) {
        animSpeed = 0;
        return;
    }
    if (initFrames > 0) {
        if (!std::exchange(warned, true)) CreateDangerCircle(*this, x, y, warningRadius, maxInitFrames, *this);
        --initFrames;
        animFrame = 0;
        animSpeed = 0;
        opacity = preview;
        size = randomRange(0.9, 1.1);
        if (initFrames <= 0) {
            size = opacity = 1;
            restartSound(snBaseDodge);
        }
    } else {
        animSpeed = 1;
        opacity = 1;
        size = 1;
        if (animation_end(*this)) {
            restartSound(snDeraduExplosion);
            oExplosion& blast = createExplosion(*this, x, y, sDeraduBlast,
                                                {.damagePlayer = true, .boomSound = Sound{}, .breakDamage = 0});
            blast.attackKB = 20;
            blast.inactiveFrame = 4;
            blast.eDamage = 0;
            return destroy(*this);
        }
    }
    scaleX = scaleY = size;
}

void oDeraduExplosion::draw() {
    hitstopFreeze(*this);
    Instance::draw();
}

REGISTER_KIND(oDeraduExplosion);

}  // namespace qp
