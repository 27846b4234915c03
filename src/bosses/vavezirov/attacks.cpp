// What Vavezirov does on his feet.
#include "art/bosses/vavezirov.h"
#include "bosses/kit.h"
#include "bosses/vavezirov/vavezirov.h"
#include "sound/bosses/vavezirov.h"
#include "sound/combat.h"
#include "sound/roster/pawn.h"
#include "sound/roster/street.h"

namespace qp {
namespace {

// Getting behind him counts as escaping just as 384 of distance does, since the punch only reaches
// forward.
bool playerHasEscaped(const oVavezirov& self) {
    constexpr Real outOfReach = 384;
    return abs(self.playerX - self.x) >= outOfReach || sideOfPlayer(self) == -self.facingDir;
}

// The line of fire is taken from where she is on this very frame, not from when he began the
// attack.
void fire(oVavezirov& self) {
    constexpr Real size = 1.5;
    restartSound(snLDMPunch);
    playSound(snAEGShot);
    ShootBullet_NoCollide(self, self.x, self.y, sVavezirovShot,
                          directionBetween(self.x, self.y, self.playerX, self.playerY), self.enraged() ? 7.5 : 5.5,
                          size);
}

}  // namespace

void LDMATK_Punch(oVavezirov& self) {
    constexpr int glintFrame = 20, stampFrame = 25, blowFrame = 50;
    const Real t = self.elapsedATKFrames;

    if (t == 0) {
        showAttackSprite(self, sVavezirov_punch);
        armBlow(self, {.hitMask = sVavezirov_punchHB,
                       .knockback = 20,
                       .deflectDamage = 20,
                       .parryMask = sVavezirov_punchParry,
                       .parryArmor = 50,
                       .parrySparkX = 220});
    }
    if (t == glintFrame) playSound(snLDMPunchPrep);
    if (t == stampFrame) playSound(snLDMLand);
    if (t == blowFrame) {
        playSound(snAEGPunch);
        playSound(self.enraged() ? snLDMPunch : snLDMGrunt2);
    }
    if (!attackAnimationEnded(self)) return;

    // Reset first, so that it does not wipe out the shot started below.
    VavezirovActionReset(self);
    if (self.enraged() && playerHasEscaped(self)) {
        startAttack(self, LDMATK_Shoot);
        // Called by hand so that the shot's first frame runs in this same step, with no idle frame
        // between punch and shot.
        LDMATK_Shoot(self);
    }
}

void LDMATK_Shoot(oVavezirov& self) {
    constexpr int fireFrame = 30;
    constexpr Real hopSpeed = 30, drag = 0.77;
    const Real t = self.elapsedATKFrames;

    self.grav = self.baseGrav;
    if (t == 0) {
        CreateEnemyParryZone(self, sVavezirov_shotParry, false, 40);
        facePlayer(self);
        showAttackSprite(self, sVavezirov_roar);
        playSound(snLDMShotPrep);
        self.attackPrep = 45;
        // Enraged, he hops away from her as he takes aim. The braking below already applies on
        // this frame, so 30 becomes 23.1 at once.
        if (self.enraged()) self.velX = -hopSpeed * self.facingDir;
    }
    if (self.velX != 0) {
        leaveAfterimage(self, tints::windUp, 5);
        // A calm shot does not hop, and the halved factor of 0.385 quickly kills any speed he
        // brought along.
        brake(self.velX, self.enraged() ? drag : drag / 2);
    }
    if (t == fireFrame) {
        brake(self.velX, 0.5);
        fire(self);
    }
    if (attackAnimationEnded(self)) VavezirovActionReset(self);
}

void LDMATK_Shout(oVavezirov& self) {
    constexpr int blastFrame = 25, endFrame = 60;
    constexpr Real drag = 0.67;
    const Real t = self.elapsedATKFrames;

    self.velX *= drag;
    self.velY *= drag;
    // Renewed on each frame, so he cannot be hurt during the shout, and it wears off shortly after
    // the last one.
    self.iFrames = 2;
    keepComboAlive();

    // The second test puts the roar back if another sprite has replaced it.
    if (t == 0 || self.attackSprite != sVavezirov_roar) {
        showAttackSprite(self, sVavezirov_roar);
        playSound(snBaseDodge);
    }
    if (t == blastFrame) {
        playSound(snLDMPunch);
        showShoutBlast(self);
        screenShake(12, 15, facingAngle(self));
    }
    loopLastTwoFrames(self);
    if (t > blastFrame) blowPlayerAway(self, 20.1);
    // The last two frames loop, so the frame count has to end the attack and not the animation.
    if (t < endFrame) return;

    VavezirovActionReset(self);
    self.attackScript = {};
    if (self.enraged()) self.attackCD /= 2;
}

// Shared with the roar of LDMACT_INTRO(), which repeats it every ten frames, while the shout shows
// it once.
void showShoutBlast(const oVavezirov& self) {
    constexpr Real ahead = 224;
    createEffect(self.x + self.facingDir * ahead, self.y, self.depth - 10, sShoutBlast,
                 {.scale = 3, .scaleX = self.facingDir});
}

void blowPlayerAway(const oVavezirov& self, Real strength) {
    // The push follows his facing, not the side she is on. Its strength drops by at most 1,
    // reached at a distance of 3.2, so beyond that the shout pushes at 19.1 and the intro at 11.
    player().addlX = self.facingDir * (strength - min(1, self.playerDist * 10 / 32));
}

}  // namespace qp
