// The wind titan's four attacks. Each shows its attack pose, which bares its core, and ends with a full cooldown.
#include "art/bosses/wind_titan.h"
#include "bosses/kit.h"
#include "bosses/wind_titan/wind_titan.h"
#include "enemies/attacks/bullet.h"
#include "player/player.h"
#include "sound/roster/street.h"

namespace qp {
namespace {

constexpr Real shotSpeed = 14, shotSize = 1;
constexpr int inFront = 10;

// Back in the free state, the titan's step sets elapsedATKFrames to 0, which is what lets the next
// attack run its set-up at t == 0.
void finish(oWindTitan& self) {
    self.state = ENEMY_STATE_FREE;
    self.attackCD = self.maxAttackCD;
}

}  // namespace

// Eight volleys, at 0, 30 and so on up to 210, then 30 frames of rest before it ends.
void WND_ATK_Meteor(oWindTitan& self) {
    constexpr int period = 30, lastVolley = 210, endFrame = 240, perVolley = 3, columns = 8;
    constexpr Real inset = 160, columnWidth = 160, above = 32;
    const Real t = self.elapsedATKFrames;

    if (t == 0) showAttackSprite(self, sWindTitan_attack);
    if (onBeat(t, 0, lastVolley, period)) {
        int last = -1;
        for (int i = 0; i < perVolley; ++i) {
            // Only the column just used is barred, so 2, 5, 2 can come up, and a volley covers at
            // least two columns.
            int column = randomInt(0, columns - 1);
            while (column == last) column = randomInt(0, columns - 1);
            last = column;
            spawn<oWindTitan_meteor>(self.arenaLeft + inset + columnWidth * column, self.arenaTopY - above,
                                     self.depth - inFront);
        }
    }
    if (t >= endFrame) finish(self);
}

// Six walls, at 60, 102 and so on up to 270.
void WND_ATK_Tornado(oWindTitan& self) {
    constexpr int firstWall = 60, lastWall = 270, period = 42, endFrame = 300, slots = 7, mostGaps = 3, gapsBy = 5;
    constexpr Real beyond = 128, firstSlot = 64, slotHeight = 96, gapChance = 0.3;
    const Real t = self.elapsedATKFrames;

    if (t == 0) showAttackSprite(self, sWindTitan_attack);
    if (onBeat(t, firstWall, lastWall, period)) {
        int gaps = 0;
        for (int i = 0; i < slots; ++i) {
            // Every wall has two or three gaps. Chance may open up to three among the first five
            // slots; from slot 5 on a gap is forced until there are three. With none so far, slots
            // 5 and 6 both open; with three already, both are filled.
            if (gaps < mostGaps && (Chance(gapChance) || i >= gapsBy)) {
                ++gaps;
                continue;
            }
            spawn<oWindTitan_tornado>(self.arenaRight + beyond, self.arenaTopY + firstSlot + slotHeight * i,
                                      self.depth - inFront);
        }
    }
    if (t >= endFrame) finish(self);
}

void WND_ATK_ShootFan(oWindTitan& self) {
    constexpr int firstVolley = 30, lastVolley = 117, period = 3, sweepEnd = 120, volleys = 30;
    constexpr Real wider = 1.25;
    const Real t = self.elapsedATKFrames;

    if (t == 0) {
        showAttackSprite(self, sWindTitan_attack);
        self.ammo = 1;  // the sweeps back still to come
        const Real fromX = self.arenaRight, fromY = self.arenaMidY;
        self.shotAngle = directionBetween(fromX, fromY, self.arenaMidX, self.arenaTopY);
        self.shotAngleInverse = directionBetween(fromX, fromY, self.arenaMidX, self.arenaGroundY);
        // The two aims start at the top and the ground and change places over 30 volleys: were
        // they 60 degrees apart, each would turn 2 a volley. Turning the rate round then leads
        // them back the same way.
        self.shotAngleRate = (self.shotAngleInverse - self.shotAngle) / volleys;
    }
    if (onBeat(t, firstVolley, lastVolley, period)) {
        restartSound(snBASShot);
        const int front = player().depth - 1;
        for (const Real angle :
             {wider * self.shotAngle, self.shotAngle, self.shotAngleInverse, wider * self.shotAngleInverse}) {
            ShootBullet_NoCollide(self, self.x, self.y, sWindTitanBullet, angle, shotSpeed, shotSize, front);
        }
        self.shotAngle += self.shotAngleRate;
        self.shotAngleInverse -= self.shotAngleRate;
    }
    if (t == sweepEnd) {
        if (self.ammo > 0) {
            --self.ammo;
            self.shotAngleRate = -self.shotAngleRate;
            // One short of the first volley, so that the counter's next tick lands on it. The
            // set-up at t == 0 is not run again, and the angles go on from where the first sweep
            // left them.
            self.elapsedATKFrames = firstVolley - 1;
        } else {
            finish(self);
        }
    }
}

void WND_ATK_ShootSpread(oWindTitan& self) {
    constexpr int firstVolley = 30, lastVolley = 48, period = 3, burstEnd = 51, restart = 3, endFrame = 96;
    constexpr Real outX = 96, downY = 160;
    const Real t = self.elapsedATKFrames;

    if (t == 0) {
        showAttackSprite(self, sWindTitan_attack);
        self.ammo = 4;  // the bursts still to come after this one
    }
    const Box body = self.box();
    const Real fromX = body.left - outX, fromY = body.top + downY;
    // Aimed once per burst, so its seven volleys follow the same five lines and she can step
    // between them. The counter passes this mark again in each burst, which takes a new aim.
    if (t == firstVolley) self.shotAngle = directionBetween(fromX, fromY, self.playerX, self.playerY);
    if (onBeat(t, firstVolley, lastVolley, period)) {
        restartSound(snBASShot);
        for (const Real spread : {0, 35, -35, 70, -70}) {
            ShootBullet_NoCollide(self, fromX, fromY, sWindTitanBullet, self.shotAngle + spread, shotSpeed, shotSize,
                                  self.depth - inFront);
        }
    }
    // Goes back to frame 3 and not to 0, where ammo would be filled up again and the attack would
    // never end. That leaves 27 frames before the next burst, five bursts in all; after the last
    // the counter runs on to 96.
    if (t == burstEnd && self.ammo > 0) {
        --self.ammo;
        self.elapsedATKFrames = restart - 1;
    } else if (t >= endFrame) {
        finish(self);
    }
}

}  // namespace qp
