// The Big Bang: Zizu flies up to the right wall, charges a sun for a second and a half while the world darkens and
// shakes, and throws it.
#include "art/rivals/zizu/ziduziv.h"
#include "art/rivals/zizu/zizu.h"
#include "bosses/kit.h"
#include "core/effects/screen.h"
#include "rivals/zizu/sun_ball.h"
#include "rivals/zizu/ziduziv.h"
#include "rivals/zizu/zizu.h"
#include "sound/rivals/zizu.h"
#include "sound/roster/districts.h"

namespace qp {
namespace {

// On the attack's clock: she flies until 24, the balls appear at 39, are thrown 90 frames later at
// 129, and she is free again at 204.
constexpr Real moveFrame = 24, teleFrame = 39, atkFrame = 129, endFrame = 204;

void faceArenaMiddle(oZizu& self) {
    // Straight under or over the middle the sign is 0, and she keeps her facing, so facingDir does
    // not become 0.
    if (const int side = sign(self.arenaMidX - self.x)) self.facingDir = side;
}

Real spotX(const oZizu& self) { return self.arenaRight; }
Real spotY(const oZizu& self) { return self.arenaMidY - 96; }

// Until she is at the spot, and her gun beside her, the clock waits six frames short of the charge.
void flyToSpot(oZizu& self, const oZiduziv* gun) {
    constexpr Glide flight{.rate = 3, .minSpeed = 5, .snapDist = 6.4, .maxSpeed = 14};
    constexpr Real arrived = 21.44, waitAt = moveFrame - 6;
    EnemyGotoPosition(self, spotX(self), spotY(self), flight);
    faceArenaMiddle(self);
    // With the offX of -8 set at the start, the gun counts as away when it is more than 12 px from
    // her sideways.
    const bool gunAway = gun && abs(gun->x - self.x) > abs(1.5 * gun->offX);
    // While either is away the clock is pulled back to 18. Once both are there it runs on, and the
    // remaining frames up to 24 let her close the last 21 px or so.
    if (abs(self.x - spotX(self)) > arrived || gunAway) self.elapsedATKFrames = min(self.elapsedATKFrames, waitAt);
}

void makeBalls(oZizu& self, const oZiduziv* gun) {
    constexpr Real handX = 56, handY = 16, gunX = 76, gunY = 142;
    faceArenaMiddle(self);
    // 165 frames, which is from here to the end of the attack.
    darkenBackground(endFrame - teleFrame, 0.5);
    spawn<oZizuBall>(self.x + handX * self.facingDir, self.y + handY, self.depth - 10);
    if (gun) {
        spawn<oZizuBall>(gun->x + gunX * self.facingDir, gun->y + gunY, gun->depth - 20).initDelay = 31;
    }
    for (oZizuBall& ball : each<oZizuBall>()) {
        // Diagonally down, to the left or the right as she faces. From the right wall she faces
        // left, so it is 225.
        ball.direction = self.facingDir < 0 ? 225 : 315;
        ball.projInit = true;
    }
    playSound(snAGNBallCharge);
}

void launch() {
    stopSound(snAGNBallCharge);
    playSound(snAGNBallLaunch);
    screenShake(15, 10);
    // This wakes every ball there is, her own and her gun's alike.
    for (oZizuBall& ball : each<oZizuBall>()) ball.active = true;
}

}  // namespace

void AGN_ATK_BigBang(oZizu& self) {
    const Real frame = self.elapsedATKFrames;
    // Null outside her hard form, so each use of the gun below is guarded.
    oZiduziv* gun = self.hardForm() ? posedPartner(self) : nullptr;
    if (frame == 0) {
        EnemyFreeze(self);
        self.knockbackX = self.knockbackY = 0;
        showAttackSprite(self, self.jumpingSprite, self.animFrame);
        self.onGround = false;
        if (gun) {
            gun->restingSprite = sZiduziv_bigBang;
            gun->offX = gun->offY = -8;
        }
    }
    if (gun) loopZiduziv(self);

    if (frame < moveFrame) return flyToSpot(self, gun);
    EnemyFreeze(self);
    if (frame == moveFrame) {
        // The flight may end a little off the spot, so she is put on it exactly before the balls
        // are placed from her position.
        self.x = spotX(self);
        self.y = spotY(self);
        showAttackSprite(self, sZizu_charge);
        faceArenaMiddle(self);
    }
    if (frame == teleFrame) makeBalls(self, gun);
    if (during(frame, 40, 125) && toInt(frame) % 5 == 0) screenShake(10, 20);
    if (during(frame, 40, 123)) loopFrames(self, 8, 10);
    // The loop over 8 to 10 has let go by now, so the animation runs on from 10 towards the throw
    // at 129.
    if (frame == 124) self.animFrame = 10;
    if (frame == atkFrame) launch();
    // Goes back to the last frame but one whenever the animation ends, so its last two frames
    // repeat until the attack is over.
    if (during(frame, atkFrame + 1, endFrame - 1) && animation_end(self)) self.animFrame = self.frameCount() - 2;
    if (frame >= endFrame) {
        self.attackScript = {};
        endAttack(self);
        self.grav = self.baseGrav;
        // Started only now, so the length of the attack does not eat into the cooldown.
        self.strongAtkCD = self.maxStrongAtkCD;
    }
}

}  // namespace qp
