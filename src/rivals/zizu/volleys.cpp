// Zizu's volleys: five bursts of fire that hang where they were thrown, lock on to the player, and fly at that spot.
#include "art/rivals/zizu/ziduziv.h"
#include "art/rivals/zizu/zizu.h"
#include "bosses/kit.h"
#include "bosses/shots/fire_shot.h"
#include "rivals/zizu/ziduziv.h"
#include "rivals/zizu/zizu.h"
#include "sound/roster/street.h"

namespace qp {
namespace {

// The marks of both volleys.
constexpr Real firstBurst = 30, burstSpacing = 5, lockOn = 51, secondMarker = 56, endFrame = 61;
// The bursts fall on frames 30, 35, 40, 45 and 50. lockOn at 51 comes right after the last, so all
// five are in the air when they are given their target; more bursts or a wider spacing would need
// it moved.
constexpr int bursts = 5;

// Holds what differs between the two volleys, so that both run through the same burst and
// aimAndFire. The x offsets are mirrored by facing when used, the y offsets are not.
struct Volley {
    bool air;
    Real aimDown;     // degrees below her facing
    Real muzzle;      // ahead of her
    Real gunX, gunY;  // of Ziduziv's second shot, from its origin along her facing
    Sprite gunPose;
    Real gunOffX, gunOffY;
};

constexpr Volley ground{.air = false,
                        .aimDown = 0,
                        .muzzle = 16,
                        .gunX = 186,
                        .gunY = -2,
                        .gunPose = sZiduziv_horz,
                        .gunOffX = -32,
                        .gunOffY = -32};
constexpr Volley aerial{.air = true,
                        .aimDown = 45,
                        .muzzle = 8,
                        .gunX = 76,
                        .gunY = 142,
                        .gunPose = sZiduziv_diag,
                        .gunOffX = -32,
                        .gunOffY = -48};

void fire(const oZizu& self, Real x, Real y, Real angle) {
    // A shot thrown at frame 30 with a wind-up of 22 reaches frame 52, just past the lock at 51.
    constexpr Real windUp = 22, slower = 0.75, faster = 1.25;
    auto& shot = spawn<oZiduzivBall>(x, y, self.depth - 10);
    shot.arenaLeft = self.arenaLeft;
    shot.arenaRight = self.arenaRight;
    shot.arenaGroundY = self.arenaGroundY - 16;
    shot.homing = false;
    shot.motionDir = angle;
    // A stand-by aim, back the way it was thrown; lockOnToPlayer replaces it with the bearing to
    // the player.
    shot.angTo = angle + 180;
    shot.projInit = true;
    shot.maxInitDelay = shot.initDelay = windUp;
    const Real pace = self.hardForm() ? faster : slower;
    // The speed is scaled from the shot's own default, while the size limit is replaced outright
    // by the same number.
    shot.maxSpeed *= pace;
    shot.maxSize = pace;
    shot.xDir = self.facingDir;
    shot.yDir = 0;
}

void burst(oZizu& self, const Volley& volley) {
    constexpr int scatter = 7, wobble = 5;
    stopSound(snBaseShot);
    playSound(snBaseShot);

    // Multiplying by facingDir turns the aim downward on both sides: with 45 degrees, facing right
    // gives 0 - 45 = -45 and facing left gives 180 + 45 = 225, before the scatter of up to 7.
    const Real angle = facingAngle(self) - volley.aimDown * self.facingDir + randomInt(-scatter, scatter);
    const Real x = self.x + volley.muzzle * self.facingDir, y = self.y - 8 + randomInt(-wobble, wobble);
    fire(self, x, y, angle);
    if (self.hardForm()) {
        const oZiduziv* gun = posedPartner(self);
        // The second shot shares the first one's angle, so the pair starts out parallel. Without a
        // gun both leave from her own muzzle.
        gun ? fire(self, gun->x + volley.gunX * self.facingDir, gun->y + volley.gunY, angle) : fire(self, x, y, angle);
    }

    // Recoil. It pushes her back with each burst, and upward too in the air, and the brakes at the
    // end of the two attacks wear it down again.
    self.velX -= (volley.air ? 2 : 1) * self.facingDir;
    if (volley.air) self.velY -= 2;
}

void lockOnToPlayer(oZizu& self) {
    playSound(snBASMissileLock);
    // Goes over all such balls alive, and works out the bearing from where each one hangs, so
    // their paths meet at the player's present spot. That spot is also kept in xTarg and yTarg for
    // the ground volley's second marker.
    for (oZiduzivBall& shot : each<oZiduzivBall>()) {
        shot.angTo = directionBetween(shot.x, shot.y, self.playerX, self.playerY);
    }
    self.xTarg = self.playerX;
    self.yTarg = self.playerY;
    fx_general& marker = createEffect(self.xTarg, self.yTarg, self.depth - 20, sZizu_lockOn, {.scale = 2});
    marker.animSpeed = 2;
    marker.hitstopIgnore = false;
}

void markAgain(const oZizu& self, Real x, Real y) {
    constexpr Real moreLoops = 4;
    fx_general& marker = createEffect(x, y, self.depth - 20, sZizu_lockOn);
    marker.loops = true;
    marker.loopsLeft = 1 + moreLoops;
    marker.hitstopIgnore = false;
}

void aimAndFire(oZizu& self, const Volley& volley, Real frame) {
    constexpr Real heldBefore = 25, heldAt = 4, loopFrom = 7, loopTo = 11;
    if (frame < heldBefore) holdFrame(self, heldAt);
    if (during(frame, firstBurst + 1, firstBurst + burstSpacing * (bursts - 1))) loopFrames(self, loopFrom, loopTo);
    // She turns with the player up to frame 19 and is committed to her side after that, well
    // before the first burst at 30.
    if (frame <= 19) facePlayer(self);
    if (during(frame, firstBurst, firstBurst + burstSpacing * (bursts - 1)) &&
        toInt(frame - firstBurst) % toInt(burstSpacing) == 0) {
        burst(self, volley);
    }
    if (frame == lockOn) lockOnToPlayer(self);
    loopZiduziv(self);
}

void poseGun(oZizu& self, const Volley& volley) {
    if (oZiduziv* gun = posedPartner(self)) poseZiduziv(*gun, volley.gunPose, volley.gunOffX, volley.gunOffY);
}

// Acts just when she is past an edge, and passes her own y so that the glide aims sideways alone.
void glideBackInside(oZizu& self, const Glide& glide) {
    if (self.x < self.arenaLeft) EnemyGotoPosition(self, self.arenaLeft, self.y, glide);
    if (self.x > self.arenaRight) EnemyGotoPosition(self, self.arenaRight, self.y, glide);
}

// A rising Zizu does not count as close, whatever her height. The hard form counts from 160 px
// instead of 64.
bool closeToGround(const oZizu& self) {
    constexpr Real near = 64, nearer = 160;
    return self.arenaGroundY - self.box().bottom < (self.hardForm() ? nearer : near) && self.velY >= 0;
}

}  // namespace

void AGN_ATK_Volley(oZizu& self) {
    constexpr Glide back{.rate = 10, .minSpeed = 2, .snapDist = 5};
    const Real frame = self.elapsedATKFrames;
    if (frame == 0 && !self.onGround) {
        showAttackSprite(self, self.jumpingSprite, self.animFrame);
        if (self.velY < 0) self.velY *= 0.5;
        self.grav = self.baseGrav;
        self.velY += 1;
        // Still in the air, she holds the clock at its start: -1 becomes 0 by the next call, so
        // this branch repeats until she lands and the volley then begins from its first frame.
        self.elapsedATKFrames = -1;
        return;
    }
    if (frame == 0) {
        poseGun(self, ground);
        showAttackSprite(self, sZizu_volley);
        self.grav = self.baseGrav;
    }
    if (frame < 25) glideBackInside(self, back);
    aimAndFire(self, ground, frame);
    if (frame == secondMarker) markAgain(self, self.xTarg, self.yTarg);
    brake(self.velX, 0.9);
    if (frame >= endFrame) endAttack(self);
}

void AGN_ATK_AirVolley(oZizu& self) {
    constexpr Glide rise{.rate = 3, .minSpeed = 5, .snapDist = 10, .maxSpeed = 10};
    constexpr Glide back{.rate = 10, .minSpeed = 2, .snapDist = 5, .maxSpeed = 10};
    constexpr Real hoverHeight = 192;
    const Real frame = self.elapsedATKFrames;
    if (self.velY > 0) self.velY *= 0.5;
    if (frame == 0) {
        poseGun(self, aerial);
        showAttackSprite(self, sZizu_airVolley);
        // Together with the halving above, a fall is cut to 0.5 * 0.6 = 0.3 of its speed as the
        // attack begins.
        if (self.velY > 0) self.velY *= 0.6;
        self.grav = 0;
        if (self.onGround || closeToGround(self)) {
            // Too low for the air volley, she hands over to the ground one. The clock at -1 lets
            // it start from its own frame 0, where it also replaces the gun's aerial pose.
            self.attackScript = AGN_ATK_Volley;
            self.elapsedATKFrames = -1;
            showAttackSprite(self, self.jumpingSprite);
            return;
        }
    }
    self.grav = 0;
    if (frame < 25) {
        if (closeToGround(self)) EnemyGotoPosition(self, self.x, self.arenaGroundY - hoverHeight, rise);
        glideBackInside(self, back);
    }
    aimAndFire(self, aerial, frame);
    // This marker goes to where the player is now, not to the spot the shots were aimed at five
    // frames earlier.
    if (frame == secondMarker) markAgain(self, self.playerX, self.playerY);
    brake(self.velY, 0.6);
    brake(self.velX, 0.75);
    if (frame >= endFrame) {
        endAttack(self);
        // Gravity was held at 0 on every frame of the attack, so it has to be given back here or
        // she would stay afloat.
        self.grav = self.baseGrav;
    }
}

}  // namespace qp
