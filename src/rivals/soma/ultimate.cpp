// "Hyper Tunnel": five drill dashes from wall to wall, each behind a warning along her lane, the later ones out of a
// tunnel with two clones racing behind her; then she sinks into the middle of the floor and erupts straight up out
// of it, with two rising clones and three waves of ground spikes after her.
#include "dialogue/cutins/ultimate.h"
#include "art/fx/common.h"
#include "art/rivals/soma/soma.h"
#include "bosses/kit.h"
#include "core/effects/screen.h"
#include "enemies/attacks/telegraph.h"
#include "player/terrain.h"
#include "rivals/soma/drill_clone.h"
#include "rivals/soma/ground_spike.h"
#include "rivals/soma/soma.h"
#include "rivals/soma/spike_ball.h"
#include "sound/bosses/vavezirov.h"
#include "sound/gimmicks/machines.h"
#include "sound/rivals/soma.h"

namespace qp {
namespace {

// One frame clock, elapsedATKFrames, drives the whole attack: SOM_ATK_Ultimate reads it once a
// frame and runs the steps due then. A dash that ends with more to come rewinds the clock to just
// before laneFrame, so the stretch from warning to wall is played once per dash and these frame
// numbers are not the attack's running time. After the last dash the clock runs on from dashEnd
// through the eruption to worn. The steps share the dash count in ammo, the warning in lane and
// the tunnel mouth in fx.
constexpr Real inPlace = 30, cutinFrame = 36, laneFrame = 42, lastAim = 102, dashFrame = 117, dashEnd = 597;
constexpr Real warnFrame = 627, rumbleFrom = 638, columnsFrame = 657, eruptFrame = 747, solidAgain = 752;
constexpr Real eruptEnd = 909, ultEnd = 969;
constexpr int dashes = 5;
// Height grows downwards, so the rising speed is negative. The darkness is as long as the clock,
// but markLane asks for it afresh, because the rewinding can make the attack outlast it.
constexpr Real drillSpeed = 17.6, risingSpeed = -28.8, darkFrames = 969, darkness = 0.5;

int byArena(const oSoma& self) { return self.x > self.arenaMidX ? -1 : 1; }

void start(oSoma& self) {
    self.breakPercent = 0;
    self.breakResist = 0.1;
    self.ammo = dashes;  // the dashes still to make
    showAttackSprite(self, sSoma_runB);
    EnemyFreeze(self);
    destroy(self.fx);
    for (oSomaSpikeball& ball : each<oSomaSpikeball>()) {
        ball.ignoreCollision = true;
        ball.velX = ball.ballSpeedX = 0;
        ball.velY = ball.ballSpeedY = -32;
    }
    self.xTarg = self.arenaRight;
    self.facingDir = -1;
    self.grav = self.baseGrav;
}

void atTheWall(oSoma& self) {
    self.x = self.arenaRight;
    self.facingDir = -1;
    EnemyFreeze(self);
    darkenBackground(darkFrames, darkness);
}

void announce(const oSoma& self) {
    constexpr Real eyeRow = 226;
    createBossUltCutinFull(self, ptSomaUlt, ptSomaUltFX, eyeRow,
                           {"HYPER TUNNEL", "METEOR EDGE", "Can you just...", "...drop dead already?", 60});
    for (oBossUltimateCutin& cutin : each<oBossUltimateCutin>()) cutin.bossPtEarlySprite = ptSomaIntro;
}

// The warning lasts 75 frames, from 42 to the dash at 117, and takeLane moves it along with her.
// Gravity stays off from here until worn, through the dashes and the rise.
void markLane(oSoma& self) {
    constexpr Real length = 1280, width = 160;
    constexpr int deeper = 40;
    playSound(snSOMDrillSummon);
    self.facingDir = byArena(self);
    destroy(self.lane);
    oDangerRect& lane = CreateDangerRect(self, self.x, self.y, length, width, facingAngle(self), dashFrame - laneFrame);
    lane.depth = self.depth + deeper;
    self.lane = lane;
    darkenBackground(darkFrames, darkness);
    self.grav = 0;
}

// The first dash from 96 above the floor in plain view; the later ones from wherever Pyxa is, hidden until they start.
void takeLane(oSoma& self, Real frame) {
    constexpr Glide glide{.rate = 5, .minSpeed = 5, .snapDist = 10};
    constexpr Real firstLane = 96, highest = 96, lowest = 64;
    if (self.ammo == dashes) {
        EnemyGotoPosition(self, self.x, self.arenaGroundY - firstLane, glide);
    } else {
        // No new height is sought after frame 102, so the player has the last frames before the
        // dash to leave the lane.
        if (frame <= lastAim) {
            self.ignoreCollision = true;
            const Real lane = clamp(self.playerY, self.arenaTopY + highest, self.arenaGroundY - lowest);
            EnemyGotoPosition(self, self.x, lane, glide);
        }
        self.animFrame = 0;
        self.opacity = 0;
        self.intangible = true;
        self.iFrames = 5;
        self.facingDir = byArena(self);
    }
    if (oDangerRect* lane = self.lane.get()) {
        lane->y = self.y;
        lane->rotation = facingAngle(self);
    }
}

void launchDash(oSoma& self) {
    constexpr Real cloneGap = 12;
    constexpr int deeper = 20;
    destroy(self.fx);
    self.opacity = 1;
    EnemyFreeze(self);
    self.velX = drillSpeed * self.facingDir;
    playSound(snSOMDrill);
    showAttackSprite(self, sSoma_drillDash);
    CreateEnemyHitbox(self, sSoma_drillDashHB, 10, true, 0);
    // The first dash goes alone: ammo keeps its full count until leaveLane takes one off.
    if (self.ammo == dashes) return;
    // A quarter of the half width outside the edge behind her: in an arena from 0 to 1280, facing
    // right, 640 - 1.25 * 640 = -160. Both clones start there, and their delays of 12 and 24
    // frames space them out.
    const Real behind = self.arenaMidX - 1.25 * (self.arenaRight - self.arenaLeft) / 2 * self.facingDir;
    for (int i = 1; i <= 2; ++i) {
        auto& clone = spawn<oSomaDrillClone>(behind, self.y, self.depth + deeper);
        clone.facingDir = self.facingDir;
        clone.active = true;
        clone.initDelay = clone.maxInitDelay = cloneGap * i;
    }
}

// At twice her speed, until the first solid ahead.
void drill(oSoma& self, Real frame) {
    self.velX = drillSpeed * self.facingDir;
    EnemyCollisionMove(self);
    loopFrames(self, 0, 3);
    // Moving the clock to dashEnd makes SOM_ATK_Ultimate call leaveLane in this same frame. A dash
    // that meets nothing solid gets there by itself after 480 frames.
    if (frame > dashFrame && CollisionCheck(self, self.x + 2 * self.facingDir + self.velX, self.y)) {
        self.elapsedATKFrames = dashEnd;
    }
}

// Into the wall, and out of sight along it to her next lane; or, after the last, down under the middle of the floor.
void leaveLane(oSoma& self) {
    constexpr Real outside = 64;
    clearEnemyHitboxes(self);
    self.opacity = 0;
    // The dash just made is still counted, so 1 means that it was the last. The clock then stays
    // at dashEnd and goes on to the eruption.
    if (self.ammo <= 1) {
        self.ammo = 0;
        EnemyFreeze(self);
        self.ignoreCollision = true;
        self.intangible = true;
        atLeast(self.iFrames, eruptFrame - dashEnd);
        self.x = self.arenaMidX;
        self.y = self.arenaGroundY;
        return;
    }
    // One short of laneFrame, so that the next frame is laneFrame itself and markLane runs again.
    self.elapsedATKFrames = laneFrame - 1;
    self.animFrame = 0;
    self.iFrames = 10;
    self.intangible = true;
    const Real edge = self.x > self.arenaMidX ? self.arenaRight + outside : self.arenaLeft - outside;
    createEffect(edge, self.y, self.depth - 1, sDashBurst, {.rotation = 90.0 * self.facingDir});
    // After the burst, which is turned by the old direction, and before the loop, which walks her
    // a pixel at a time in the new one.
    self.facingDir = -self.facingDir;
    // Out of the wall she drilled into, but never further than across the arena.
    const Real across = self.arenaRight - self.arenaLeft;
    for (Real moved = 0; moved < across && CollisionCheck(self, self.x, self.y); ++moved) self.x += self.facingDir;
    --self.ammo;
    self.fx = createEffect(edge, self.y, self.depth + 1, sSomaTunnel, {.follow = self, .rotation = 90});
    if (fx_general* mouth = self.fx.get()) {
        mouth->loops = true;
        mouth->loopsLeft = fx_general::forever;
    }
}

void openTheFloor(oSoma& self) {
    self.breakResist = 0;
    self.intangible = true;
    atLeast(self.iFrames, eruptFrame - warnFrame);
    self.x = self.arenaMidX;
    self.y = self.arenaGroundY;
    self.fx = createEffect(self.x, self.y, self.depth + 1, sSomaTunnel, {.follow = self, .scaleX = 0.15});
    if (fx_general* mouth = self.fx.get()) {
        mouth->loops = true;
        mouth->loopsLeft = fx_general::forever;
    }
}

void rumble(oSoma& self) {
    constexpr Real widest = 2, widening = 1.1;
    self.x = self.arenaMidX;
    self.y = self.arenaGroundY;
    self.facingDir = 1;
    EnemyFreeze(self);
    screenShake(5, 5, 90);
    // A tenth wider each frame: the 19 frames from 638 to 656 make it about 6.1 times as wide,
    // with 2 as the limit.
    if (fx_general* mouth = self.fx.get()) mouth->xSize = min(mouth->xSize * widening, widest);
}

void warnOfEruption(const oSoma& self) {
    constexpr Real floorLength = 3840, floorWidth = 128, columnLength = 1440, columnWidth = 384;
    screenShake(15, 15, 90);
    // Both warnings end as she erupts, 90 frames on: one along the floor for the spikes, one
    // upright in the middle for her and her clones.
    const Real until = eruptFrame - columnsFrame;
    CreateDangerRect(self, self.arenaLeft - 96, self.arenaGroundY - 64, floorLength, floorWidth, 0, until);
    CreateDangerRect(self, self.arenaMidX, self.arenaGroundY, columnLength, columnWidth, 90, until);
}

void spikesBothWays(const oSoma& self) {
    constexpr Real gap = 64;
    for (const int way : {-1, 1}) {
        oSomaSpike2& spike = spawn<oSomaSpike2>(self.x + way * gap, self.arenaGroundY, self.depth + 1);
        spike.createDirX = way;
    }
}

void erupt(oSoma& self) {
    constexpr Real risingGap = 66, below = 320, aside = 48;
    constexpr int deeper = 20;
    self.visible = true;
    self.opacity = 1;
    self.velY = risingSpeed;
    atLeast(self.iFrames, 10);
    showAttackSprite(self, sSoma_drillUp);
    destroy(self.fx);
    screenShake(20, 20, 90);
    CreateEnemyHitbox(self, sSoma_drillUpHB, 50, true, 0);
    createEffect(self.x, self.y, self.depth - 1, sImpact);
    playSound(snAEGThunder);
    createEffectDebris(self.x, self.arenaGroundY, self.depth + 1, sDebris, 40,
                       {.minVelX = -10, .maxVelX = 10, .minVelY = -48, .maxVelY = -10});
    for (const int side : {-1, 1}) {
        createEffectDebris(self.arenaMidX + side * aside, self.arenaGroundY, self.depth + 1, sDebris, 10,
                           {.minVelX = 5, .maxVelX = 10, .velXFactor = Real(side), .minVelY = -10, .maxVelY = -2});
    }
    // Their delays of 66 and 132 frames match the second and third waves of spikes in
    // SOM_ATK_Ultimate.
    for (int i = 1; i <= 2; ++i) {
        auto& clone = spawn<oSomaDrillClone>(self.arenaMidX, self.arenaGroundY + below, self.depth + deeper);
        clone.facingDir = 1;
        clone.ultVer = clone.active = true;
        clone.initDelay = clone.maxInitDelay = risingGap * i;
        clone.baseSpeed = risingSpeed;
    }
}

// Slowing all the way, and sharply once high in the arena: she comes to hang in the air.
void rise(oSoma& self) {
    constexpr Real slowing = 0.95, high = 80, sharply = 0.5;
    // At 0.95 a frame, 28.8 takes 66 frames to fall to 1. Once she is higher than 80 below the
    // middle both factors apply: 10 becomes 4.75, 2.26, 1.07 and 0.51, which the last line makes
    // 0. Without that she would go on creeping upwards.
    self.velY *= slowing;
    if (self.y < self.arenaMidY + high) self.velY *= sharply;
    if (abs(self.velY) <= 1) self.velY = 0;
}

void leaveStars(oSoma& self) {
    constexpr Real above = 32, delay = 15;
    for (const Real dx : {-64, 64, -128, 128}) {
        createStarNode(self, self.arenaMidX + dx, self.arenaGroundY - above, self.arenaGroundY, delay);
    }
    clearEnemyHitboxes(self);
    // Past the loop of frames 0 to 3, so that the animation can reach the end that
    // SOM_ATK_Ultimate waits for.
    atLeast(self.animFrame, 4);
}

// She is left open for long after it.
void worn(oSoma& self) {
    cancelBGDarken();
    self.attackCD = self.maxAttackCD;
    self.strongAtkCD = self.maxStrongAtkCD;
    self.ultimateCD = self.maxUltimateCD;
    self.attackScript = {};
    self.iFrames = 0;
    self.stunTime = 5 * self.maxStunTime;
    self.state = ENEMY_STATE_HIT;
    self.grav = self.baseGrav;
}

void underground(oSoma& self, Real frame) {
    if (frame < eruptFrame) self.ignoreCollision = true;
    if (frame == warnFrame) openTheFloor(self);
    if (during(frame, rumbleFrom, columnsFrame - 1)) rumble(self);
    if (frame == columnsFrame) warnOfEruption(self);
    if (frame == eruptFrame) erupt(self);
    // Five frames beyond the eruption too, so that the floor she starts in does not stop her.
    if (frame < solidAgain) self.ignoreCollision = true;
}

}  // namespace

void SOM_ATK_Ultimate(oSoma& self) {
    // A copy: drill and leaveLane move the clock itself. Tests on elapsedATKFrames below see that
    // in the same frame, while tests on frame still go by the frame being played.
    const Real frame = self.elapsedATKFrames;
    self.strongAtkCD = self.maxStrongAtkCD;
    PlayerResetComboTime();
    if (frame == 0) start(self);
    if (frame < inPlace) {
        // Kept over the glide, which is wanted for x alone, so that she can still fall to the
        // floor.
        const Real velY = self.velY;
        EnemyGotoPosition(self, self.arenaRight, self.y, {.rate = 10, .minSpeed = 2, .snapDist = 4});
        self.velY = velY;
    }
    if (frame == inPlace) atTheWall(self);
    if (frame >= cutinFrame && self.sprite == sSoma_drillPunch) holdFrame(self, 3);
    if (frame == cutinFrame) {
        showAttackSprite(self, sSoma_drillPunch);
        announce(self);
    }
    if (frame == laneFrame) markLane(self);
    if (during(frame, laneFrame, dashFrame - 1)) takeLane(self, frame);
    if (frame == dashFrame) launchDash(self);
    if (during(frame, dashFrame, dashEnd - 1)) drill(self, frame);
    if (self.elapsedATKFrames == dashEnd) leaveLane(self);
    if (self.elapsedATKFrames < dashEnd) return;

    // Not yet in the frame that ends the last dash: the copy is still at or below dashEnd then.
    if (frame > dashEnd) underground(self, frame);
    if (frame == eruptFrame || frame == eruptFrame + 66 || frame == eruptFrame + 132) spikesBothWays(self);
    if (during(frame, eruptFrame, eruptEnd - 1)) loopFrames(self, 0, 3);
    if (during(frame, eruptFrame + 1, eruptEnd - 1)) rise(self);
    if (frame == eruptEnd) leaveStars(self);
    // Ends early once the animation is done, or 60 frames after eruptEnd at the latest; the clock
    // is set before the next test, so worn follows at once.
    if (frame > eruptEnd && animation_end(self)) self.elapsedATKFrames = ultEnd;
    if (self.elapsedATKFrames >= ultEnd) worn(self);
}

}  // namespace qp
