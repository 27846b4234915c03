// Soma's strong attack: the drill spin.
#include "art/fx/common.h"
#include "art/rivals/soma/soma.h"
#include "bosses/kit.h"
#include "core/effects/effect.h"
#include "core/effects/screen.h"
#include "core/effects/trail.h"
#include "gimmicks/pickups/star_node.h"
#include "player/terrain.h"
#include "rivals/soma/soma.h"
#include "sound/bosses/vavezirov.h"
#include "sound/rivals/soma.h"
#include "sound/roster/pawn.h"

namespace qp {
namespace {

// She glides to the middle until 15, winds up until 120, races for 180 frames and has until 360 to
// finish her closing animation.
constexpr Real middleFrame = 15, revFrame = 30, bladesFrame = 60, shakeFrame = 90, launchFrame = 120, stopFrame = 300,
               spinEnd = 360;

Real spinSpeed(const oSoma& self) {
    constexpr Real speed = 17;
    return self.hardForm() ? 2 * speed : speed;
}

// The hyperDamage mark goes only on the blades of frame 60; the renewals during the race pass
// false.
void armSpin(oSoma& self, bool marked) {
    oEnemyHitbox& hitbox = CreateEnemyHitbox(self, sSoma_spinHB, 10, true, 0);
    if (marked) hitbox.hyperDamage = here().finale;
    CreateEnemyParryZone(self, sSoma_spinHB, true, 80);
}

void dustBothWays(const oSoma& self) {
    constexpr Real apart = 96;
    for (const int side : {-1, 1}) {
        createEffect(self.x + side * apart, self.box().bottom, self.depth + 1, sDust, {.scaleX = -side});
    }
}

void toTheMiddle(oSoma& self, Real frame) {
    if (frame == 0) {
        playSound(snBaseAggro);
        self.grav = self.baseGrav;
        facePlayer(self);
        // She keeps facing the player while she glides, so the sprite shows whether she is going
        // forwards or backwards. Exactly on the middle the sign is 0, and she gets sSoma_runB.
        const bool facesMiddle = sign(self.arenaMidX - self.x) == self.facingDir;
        self.attackSprite = facesMiddle ? sSoma_run : sSoma_runB;
    }
    const Real velY = self.velY;
    EnemyGotoPosition(self, self.arenaMidX, self.y, {.rate = 10, .minSpeed = 3, .snapDist = 6});
    // Only x should follow the glide; putting velY back lets a fall go on whatever the call left
    // in it.
    self.velY = velY;
}

void windUp(oSoma& self, Real frame) {
    // Started on frame 15, 345 frames of darkness reach exactly to spinEnd.
    constexpr Real darkFrames = 345, darkness = 0.5;
    if (frame == middleFrame) {
        // Fifteen frames of gliding may fall short from far away, so she is set on the middle
        // outright.
        self.x = self.arenaMidX;
        showAttackSprite(self, sSoma_spin);
        darkenBackground(darkFrames, darkness);
        EnemyFreeze(self);
        self.grav = self.baseGrav;
    }
    if (frame > middleFrame && frame <= 22) self.animFrame = clamp(self.animFrame, 1, 2);
    if (frame == 23) self.animFrame = 3;
    if (frame > 23 && frame < revFrame) holdFrame(self, 5);
    if (frame == revFrame) {
        playSound(snSOMSpin, {.loop = true});
        showAttackSprite(self, sSoma_spinLoop);
    }
    // SOM_ACT_HitBall does nothing without a hitbox, and this attack makes its first at frame 60.
    // The ball's own cooldown spaces out the knocks, though the call is made on each frame.
    if (frame >= revFrame && frame < launchFrame) SOM_ACT_HitBall(self, randomInt(-5, 5), randomInt(-5, 5));
}

void bladesOut(oSoma& self, Real frame) {
    if (frame == bladesFrame) {
        clearEnemyHitboxes(self);
        showAttackSprite(self, sSoma_spin, 6);
        armSpin(self, true);
    }
    if (frame == bladesFrame || frame == 80 || frame == 100) dustBothWays(self);
    // The new hitbox carries no hyperDamage mark, and no parry zone is made with it; launch makes
    // one at frame 120.
    if (frame == shakeFrame) {
        screenShake(15, 10, 90);
        clearEnemyHitboxes(self);
        CreateEnemyHitbox(self, sSoma_spinHB, 10, true, 0);
        createEffectImpactBeams(self, self.x, self.y, 7, 0, 180);
    }
}

void launch(oSoma& self) {
    constexpr Real behind = 96, up = 32;
    CreateEnemyParryZone(self, sSoma_spinHB, true, 80);
    stopSound(snSOMSpin);
    playSound(snSOMSpinLaunch);
    facePlayer(self);
    // She sets off away from the player: with the player to her right she leaves leftwards at 17,
    // or 34 in her hard form, and first comes back off the wall.
    self.facingDir = -self.facingDir;
    self.velX = spinSpeed(self) * self.facingDir;
    createEffect(self.x - behind * self.facingDir, self.y - up, self.depth - 1, sBoostBurst,
                 {.scaleX = self.facingDir});
}

// From wall to wall; a parry only turns her away from the player and renews her blades.
void race(oSoma& self, Real frame) {
    constexpr Real ahead = 48, above = 32;
    if (toInt(frame) % 2 == 0) leaveAfterimage(self, oSoma::trailTint, 5);
    // The probe looks only to the side she faces. Flipping facingDir is enough to turn her,
    // because velX is rebuilt from it at the end of the frame.
    if (CollisionCheck(self, self.x + ahead * self.facingDir, self.y - above)) {
        playSound(snLDMImpact, {.gain = 0.5, .pitch = 2});
        self.facingDir = -self.facingDir;
        screenShake(10, 10);
    }
    if (self.parriedThisFrame || !self.hitbox) {
        armSpin(self, false);
        // This comes after the wall check, so on a frame with both, the direction away from the
        // player wins.
        if (self.parriedThisFrame) {
            facePlayer(self);
            self.facingDir = -self.facingDir;
            createEffect(self.x, self.y, self.depth - 1, sBoostBurst, {.scale = 2});
        }
    }
    // SomaStep clears this flag only outside attacks; left set, it would renew the blades and
    // force her direction on every frame of the race.
    self.parriedThisFrame = false;
    self.velX = spinSpeed(self) * self.facingDir;
}

void stop(oSoma& self) {
    constexpr Real apart = 64, nodeDelay = 60;
    clearEnemyHitboxes(self);
    self.velX = 0;
    // Frame 14 lies past the loop that the race runs in, so the rest of the animation can play
    // out.
    self.animFrame = 14;
    // Clamped to the arena: if she stops 30 short of the right edge, the node goes on the edge
    // instead of 34 beyond it.
    createStarNode(self, min(self.x + apart, self.arenaRight), self.y, self.arenaGroundY, nodeDelay);
    createStarNode(self, max(self.x - apart, self.arenaLeft), self.y, self.arenaGroundY, nodeDelay);
}

}  // namespace

void SOM_ATK_Spin(oSoma& self) {
    const Real frame = self.elapsedATKFrames;
    // Refilled on each frame of the spin, so the wait for the next one is counted from its end and
    // not from its start.
    self.strongAtkCD = self.maxStrongAtkCD;
    if (frame < middleFrame) return toTheMiddle(self, frame);
    windUp(self, frame);
    bladesOut(self, frame);
    // Loops the spinning part from 6 to 13.5. From stopFrame on the loop is off, and the animation
    // can reach its end.
    if (frame > bladesFrame && frame < stopFrame && self.animFrame >= 13.5) self.animFrame = 6;
    if (frame == launchFrame) launch(self);
    if (frame > launchFrame && frame < stopFrame) race(self, frame);
    if (frame == stopFrame) stop(self);
    if ((frame > stopFrame && animation_end(self)) || frame >= spinEnd) {
        // The animation may end before frame 360, when the darkness would still have time to run.
        cancelBGDarken();
        self.state = ENEMY_STATE_FREE;
        self.attackCD = self.maxAttackCD;
    }
}

}  // namespace qp
