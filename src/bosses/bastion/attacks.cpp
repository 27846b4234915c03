// BASTION's three attacks. Each runs against its own clock, and ends through BastionAttackReset.
#include "art/bosses/bastion/bastion.h"
#include "bosses/bastion/bastion.h"
#include "bosses/bastion/clone.h"
#include "bosses/bastion/missile.h"
#include "bosses/kit.h"
#include "enemies/attacks/bullet.h"
#include "sound/bosses/bastion.h"
#include "sound/common.h"
#include "sound/roster/street.h"

namespace qp {
namespace {

// Decides between one round and three for the shots and clones. For the missiles it means ten
// instead of five, at half the interval.
bool lastsThreeTimes(const oBastion& self) { return self.inPinch(); }

// The caller makes sure that there is a turret and a round left. Aiming stops here and resumes
// only in BastionAttackReset, so all the volleys of one attack go out at the same angle: at 180,
// the shells fly at 160, 180 and 200.
void fireVolley(oBastion& self, oBastionGun& turret) {
    constexpr Real muzzle = 170, spread = 20, speed = 17;
    const Real angle = turret.rotation;
    const Real x = turret.x + alongX(muzzle, angle), y = turret.y + alongY(muzzle, angle);

    turret.aimStop = true;
    --self.ammo;
    restartSound(snBASShot);
    for (const Real turn : {-spread, Real(0), spread}) {
        ShootBullet_NoCollide(self, x, y, sBastion_shell, angle + turn, speed, 1, turret.depth - 5);
    }
    createEffect(x, y, turret.depth - 10, sBastion_muzzle, {.rotation = angle});
}

}  // namespace

void BAS_ATK_Shoot(oBastion& self) {
    constexpr int fireFrame = 30, nextVolley = 15;
    constexpr Real chargeFrame = 2;
    oBastionGun* turret = self.gun.get();
    // With the turret gone there is nothing to fire, and without this reset it would stay stuck in
    // the attack.
    if (!turret) return BastionAttackReset(self);

    if (self.elapsedATKFrames == 0) {
        self.ammo = lastsThreeTimes(self) ? 3 : 1;
        playSound(snBASShotCharge);
        turret->sprite = sBastion_gunFire;
        turret->animFrame = 0;
    }
    if (self.elapsedATKFrames == fireFrame && self.ammo > 0) {
        fireVolley(self, *turret);
        if (self.ammo > 0) {
            // Turns the clock back from 30 to 15, so the next volley needs only half the first
            // wind-up, and the turret's animation skips its first frames to match.
            self.elapsedATKFrames = nextVolley;
            turret->animFrame = chargeFrame;
        }
    }
    if (self.ammo <= 0) BastionAttackReset(self);
}

void BAS_ATK_Clone(oBastion& self) {
    constexpr int leapFrame = 1, spawnFrame = 10, endFrame = 90;
    const Real t = self.elapsedATKFrames;

    if (t == 0) self.ammo = lastsThreeTimes(self) ? 3 : 1;
    if (t == leapFrame) BAS_ACT_RailSwitch(self);
    if (t == spawnFrame) {
        --self.ammo;
        restartSound(snBASCloneCreate);
        for (int i = 0; i < 3; ++i) {
            const Real railY = self.railHeight(i);
            // Leaves out the rail it stands on. The exact comparison works because a leap and the
            // glide both end by copying the marker's height, so normally two clones appear.
            if (railY == self.y) continue;
            auto& clone = spawn<oBastionClone>(self.x, railY, self.depth + 100);
            clone.facingDir = self.facingDir;
            clone.scaleX = self.facingDir;
        }
    }
    if (t < endFrame) return;
    if (self.ammo > 0) {
        // The repeat relies on the clock having moved past 0 by the next call: at 0 the rounds
        // would be loaded afresh and never run out.
        self.elapsedATKFrames = 0;
        return;
    }
    BastionAttackReset(self);
    // Has to follow the reset, which fills the cooldown up again: 60 becomes 30.
    if (self.inPinch()) self.attackCD *= 0.5;
}

void BAS_ATK_Missile(oBastion& self) {
    constexpr Real above = 32, step = 32, endFrame = 180;
    const Real t = self.elapsedATKFrames;
    const int interval = lastsThreeTimes(self) ? 15 : 30;

    if (t == 0) self.ammo = lastsThreeTimes(self) ? 10 : 5;
    // Five missiles leave at 0, 30, 60, 90 and 120, or ten at every 15th frame up to 135. Both are
    // done well before the attack ends at 180.
    if (toInt(t) % interval == 0 && self.ammo > 0) {
        --self.ammo;
        restartSound(snKBWoosh, {.pitch = randomRange(1.2, 1.35)});
        // A draw of 0 starts the missile 32 behind it, 1 right above it and 5 at 128 ahead.
        const Real x = self.x - self.facingDir * (step - step * randomInt(0, 5));
        auto& missile = spawn<oBastionMissile>(x, self.y - above, self.depth + 10);
        missile.topY = self.missileTop;
        missile.rightX = self.missileRightX;
    }
    if (t >= endFrame && self.ammo <= 0) BastionAttackReset(self);
}

}  // namespace qp
