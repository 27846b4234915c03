/*
 * Runs five attacks of the gun and the reticle that one of them sends out. The attack scripts are
 * called once a frame with elapsedATKFrames as their clock: they fly the gun to its post, show a
 * pose, let go their strike at a set frame and finish through endAttack. The reticle has its own
 * clock, age, and is tied to the gun both ways: it puts the gun back into HST_ATK_Snipe if it is
 * doing something else, and that script does not end while a reticle is alive.
 */
#include "art/rivals/zizu/ziduziv.h"
#include "art/rivals/zizu/zizu.h"
#include "bosses/kit.h"
#include "bosses/shots/fire_shot.h"
#include "bosses/shots/shockwave.h"
#include "bosses/shots/snipe_blast.h"
#include "enemies/attacks/telegraph.h"
#include "rivals/zizu/beam.h"
#include "rivals/zizu/geyser.h"
#include "rivals/zizu/ziduziv.h"
#include "rivals/zizu/zizu.h"
#include "sound/bosses/revor.h"
#include "sound/common.h"
#include "sound/roster/pawn.h"
#include "sound/roster/street.h"
#include "sound/stage.h"

namespace qp {
namespace {

constexpr Glide flight{.rate = 10, .minSpeed = 3, .snapDist = 8};
constexpr Real sideMargin = 96;

// The side of the arena away from her, facing back across it.
Real farSide(oZiduziv& self) {
    const oZizu* zizu = self.partner.get();
    // Without Zizu the gun takes the side it is already on: right of the middle it acts as if she
    // were on the left.
    const bool sheIsLeft = zizu ? zizu->x < self.arenaMidX : self.x > self.arenaMidX;
    self.facingDir = sheIsLeft ? -1 : 1;
    return sheIsLeft ? self.arenaRight - sideMargin : self.arenaLeft + sideMargin;
}

void flyTo(oZiduziv& self, Real x, Real y) {
    if (self.x != x || self.y != y) EnemyGotoPosition(self, x, y, flight);
}

void faceTheMiddle(oZiduziv& self) {
    // Exactly at the middle the sign is 0, and the old facing is kept.
    if (const int side = sign(self.arenaMidX - self.x)) self.facingDir = side;
}

// On each axis it speeds up toward her until it is close enough to sit on her there.
void chase(Real& at, Real& speed, bool& locked, Real target) {
    // The speed gains a fifth of the gap, but at least 10, and is held to 25 either way. From
    // rest, a gap of 200 asks for 40 and gets 25; a gap of 45 asks for 9 and gets 10.
    constexpr Real snap = 40, least = 10, most = 25, share = 5;
    if (locked) return;
    const Real gap = target - at;
    if (abs(gap) <= snap) {
        at = target;
        speed = 0;
        // Once locked, the axis stays put for good: a player who moves on afterwards is not
        // followed.
        locked = true;
        return;
    }
    speed = clamp(speed + sign(gap) * max(abs(gap) / share, least), -most, most);
    at += speed;
}

}  // namespace

void HST_ATK_Shot(oZiduziv& self) {
    constexpr Real warnFrame = 60, fireFrame = 90, endFrame = 120, below = 64, muzzle = 32;
    constexpr Real reach = 1280, width = 128;
    const Real frame = self.elapsedATKFrames;
    // The side is chosen anew on each frame up to the shot, so the gun crosses over if she passes
    // the middle. From fireFrame on its place and facing are settled.
    if (frame < fireFrame) flyTo(self, farSide(self), self.arenaMidY + below);
    if (frame == 0) showAttackSprite(self, sZiduziv_idle);
    if (frame == warnFrame) {
        // Shown at 60 for 90 - 60 = 30 frames, so it runs out as the beam is fired.
        CreateDangerRect(self, self.x, self.y, reach, width, facingAngle(self), fireFrame - warnFrame);
        playSound(snAEGShotPrep);
    }
    if (frame == fireFrame) {
        showAttackSprite(self, sZiduziv_horz);
        auto& beam = spawn<oZizuLaser>(self.x + muzzle * self.facingDir, self.y, self.depth - 10);
        // The beam's rotation is not the facing angle used for the warning: here 90 points right
        // and 270 left.
        beam.rotation = self.facingDir > 0 ? 90 : 270;
        playSound(snAEGThunder);
        screenShake(30, 20, 180);
    }
    // The animation counts just after the shot, when the firing pose is on; the end of the idle
    // one must not cut the attack short. Frame 120 ends it in any case.
    if (frame >= endFrame || (frame > fireFrame && attackAnimationEnded(self))) endAttack(self);
}

void HST_ATK_GroundWave(oZiduziv& self) {
    constexpr Real poseFrame = 40, waveFrame = 60, endFrame = 95, muzzle = 32, size = 3;
    constexpr Real waveSpeed = 4 * 1.5;  // half as fast again as a boss's usual wave
    constexpr Real hoverOverFloor = 40;
    const Real frame = self.elapsedATKFrames;
    // Moves until the cut, so the wave starts from the place and facing of the last frame before
    // it.
    if (frame < waveFrame) flyTo(self, farSide(self), self.arenaGroundY - hoverOverFloor);
    if (frame == 0) showAttackSprite(self, sZiduziv_idle);
    if (frame == poseFrame) showAttackSprite(self, sZiduziv_slash);
    if (frame >= poseFrame && frame < waveFrame) holdFrame(self, 1);  // the blade drawn back until it cuts
    if (frame == waveFrame) {
        sendShockwave(self, self.x + muzzle * self.facingDir, self.arenaGroundY, self.facingDir, size, waveSpeed);
        playSound(snBaseSlash);
    }
    if (frame > endFrame || (frame > waveFrame && attackAnimationEnded(self))) endAttack(self);
}

void HST_ATK_Snipe(oZiduziv& self) {
    constexpr Real lockFrame = 15, endFrame = 90;
    const Real frame = self.elapsedATKFrames;
    flyTo(self, farSide(self), self.arenaMidY);
    if (frame == 0) showAttackSprite(self, sZiduziv_horz);
    // The reticle may have started this script itself, and then no second one may be sent out.
    if (frame == lockFrame && !any<oZiduzivSnipe>()) {
        spawn<oZiduzivSnipe>(self.x, self.y, self.depth - 20);
        playSound(snBASMissileLock);
    }
    // Past frame 90 it still waits for the reticle to strike or vanish. Ending sooner would just
    // have the reticle start the script again.
    if (frame > endFrame && !any<oZiduzivSnipe>()) endAttack(self);
}

void HST_ATK_Plumes(oZiduziv& self) {
    constexpr Real warnFrame = 15, warnFor = 60, eruptFrame = 75, endFrame = 225;
    constexpr Real aboveTop = 64, spread = 64, lineHeight = 48;
    constexpr std::array<Real, 4> vents{32096, 32384, 32896, 33184};  // the mouths in her second arena's floor
    const Real frame = self.elapsedATKFrames;
    flyTo(self, self.arenaMidX, self.arenaTopY + aboveTop);
    faceTheMiddle(self);
    if (frame == 0) showAttackSprite(self, sZiduziv_ult);
    if (frame == warnFrame) {
        for (const Real vent : vents) {
            // Each warning is 128 px wide, 64 to either side of the vent, and its 60 frames from
            // 15 run out at eruptFrame, 75.
            CreateDangerLine(self, vent - spread, self.arenaGroundY - lineHeight, vent + spread, self.arenaGroundY,
                             warnFor);
        }
    }
    if (frame == eruptFrame) {
        // Sets off all geysers alive, wherever they stand. The warnings come from the fixed list
        // of vents, so the two agree only while the geysers are placed at those positions.
        for (oLavaGeyserZizu& geyser : each<oLavaGeyserZizu>()) geyser.riseCD = 0;
    }
    if (frame >= endFrame) endAttack(self);
}

void HST_ATK_Grenade(oZiduziv& self) {
    constexpr Real throwFrame = 30, endFrame = 120, apart = 36;
    constexpr int shots = 7;
    const Real frame = self.elapsedATKFrames;
    flyTo(self, self.arenaMidX, self.arenaMidY);
    faceTheMiddle(self);
    if (frame == 0) showAttackSprite(self, sZiduziv_ult);
    if (frame == throwFrame) {
        playSound(snAEGPunchPrep);
        for (int i = 0; i < shots; ++i) {
            auto& shot = spawn<oZiduzivBall>(self.x, self.y, self.depth - 10);
            shot.arenaLeft = self.arenaLeft;
            shot.arenaRight = self.arenaRight;
            shot.arenaGroundY = self.arenaGroundY - 16;
            // Fans the shots evenly about straight up: i from 0 to 6 gives -18, 18, 54, 90, 126,
            // 162 and 198 degrees.
            shot.motionDir = 90 + (i - shots / 2) * apart;
            shot.xDir = self.facingDir;
            shot.projInit = true;
        }
    }
    if (frame >= endFrame) endAttack(self);
}

oZiduzivSnipe::oZiduzivSnipe() {
    sprite = sZizu_lockOn;
    deactiveOverride = true;
}

void oZiduzivSnipe::create() { playSound(snLandMineStart); }

void oZiduzivSnipe::step() {
    constexpr Real flickerEvery = 4;
    oZiduziv* gun = first<oZiduziv>();
    // The reticle cannot outlive its gun, and a stun breaks it off without a blast. The rest of
    // the step can rely on the gun being there.
    if (!gun || gun->stunTime > 0) return destroy(*this);
    // Comes before the halt check, so the gun is held to its sniping even while play is halted.
    if (gun->attackScript != EnemyScript(HST_ATK_Snipe)) startAttack(*gun, HST_ATK_Snipe);
    if (playIsHalted()) return;

    tint = toInt(age) % toInt(flickerEvery) == 0 ? colors::yellow : colors::white;
    // Ages 0 to 38 chase, 39 to 44 hold still as a last chance to get away, and 45 strikes. With
    // no player about, it stays where it is but ages all the same.
    if (age < chaseFrames) {
        const oPlayer* pyxa = first<oPlayer>();
        if (pyxa) {
            chase(x, chaseX, lockedX, pyxa->x);
            chase(y, chaseY, lockedY, pyxa->y);
        }
    } else if (age >= chaseFrames + holdFrames) {
        screenShake(50, 30, 90);
        playSound(snAEGThunder);
        spawn<oZiduzivSnipeBlast>(x, y, depth);
        createStarNode(*this, x, y, gun->arenaGroundY);
        return destroy(*this);
    }
    ++age;
}
REGISTER_KIND(oZiduzivSnipe);

}  // namespace qp
