// Zavo's two blows from close by: the chained punch, and the thunder clap with its tornado.
#include "art/fx/common.h"
#include "art/rivals/zavo/storm.h"
#include "art/rivals/zavo/zavo.h"
#include "bosses/kit.h"
#include "core/effects/screen.h"
#include "core/effects/trail.h"
#include "rivals/zavo/winds.h"
#include "rivals/zavo/zavo.h"
#include "sound/common.h"
#include "sound/rivals/zavo.h"
#include "sound/roster/pawn.h"

namespace qp {
namespace {

constexpr ShaderColor trailTint{0, 0.5, 1, 1};

void markForTheFinale(oEnemyHitbox& hitbox) { hitbox.hyperDamage = here().finale; }

// --- The punch ---

constexpr Real approachEnd = 18, firstStrike = 48, chainedStrike = 36, secondStrike = 12, timeLimit = 180;
constexpr int mostPunches = 3;

// A chained punch strikes 12 frames sooner than the first.
Real strikeFrame(const oZavo& self) { return self.punchesDone == 0 ? firstStrike : chainedStrike; }

// Turning comes first, because her facing decides on which side of the player she stops. With the
// player at 500 and her facing right, she heads for 436. The height is kept 64 below the top and
// 32 above the ground.
void rushIn(oZavo& self, Real frame) {
    constexpr Real shortOf = 64, belowTop = 64, aboveGround = 32;
    facePlayer(self);
    const Real x = self.playerX - shortOf * self.facingDir;
    const Real y = clamp(self.playerY, self.arenaTopY + belowTop, self.arenaGroundY - aboveGround);
    if (toInt(frame) % 2 == 0) leaveAfterimage(self, trailTint, 5);
    EnemyGotoPosition(self, x, y, {.rate = 2, .minSpeed = 10, .snapDist = 15, .maxSpeed = 999});
}

void armFist(oZavo& self) {
    markForTheFinale(armBlow(self, {.hitMask = sZavo_punchHB,
                                    .knockback = 10,
                                    .deflectDamage = 50,
                                    .parryMask = sZavo_punchParry,
                                    .parryArmor = 50}));
}

void lunge(oZavo& self) {
    constexpr Real lungeSpeed = 16;
    screenShake(10, 10);
    self.velX = lungeSpeed * self.facingDir;
    restartSound(snVYAPunch);
}

// The chance to go on is 0.75 after the first punch and 0.25 after the second; after the third it
// is below zero, so the chain ends there. A star node is left only when it does end.
void endPunch(oZavo& self) {
    constexpr Real cooldownShare = 0.6, firstChain = 0.75, lessEachTime = 0.5, nodeAhead = 64, nodeAbove = 32;
    self.state = ENEMY_STATE_FREE;
    self.attackCD = cooldownShare * self.maxAttackCD;
    if (Chance(firstChain - lessEachTime * self.punchesDone) && self.punchesDone < mostPunches) {
        ++self.punchesDone;
        // The next count is then 0, which makes VYA_ATK_Punch run its opening set-up again.
        self.elapsedATKFrames = -1;
        self.state = ENEMY_STATE_ATTACK;
        return;
    }
    const Real groundY = self.hardForm() ? self.y : self.arenaGroundY;
    createStarNode(self, self.x + nodeAhead * self.facingDir, self.y - nodeAbove, groundY);
}

// --- The thunder clap ---

constexpr Real clapApproachEnd = 40, windUpEnd = 80, releaseFrame = 85, fadingSound = 157, clapEnd = 187;
constexpr Real tornadoAhead = 75;

// Shared by the warning and the tornado, so that the one shows the true size of the other.
Real clapScale(const oZavo& self) { return self.hardForm() ? 1 : 0.5; }

void faceArenaMiddle(oZavo& self) {
    if (self.x != self.arenaMidX) self.facingDir = self.x < self.arenaMidX ? 1 : -1;
}

// Picks one of the walls at random, 16 px inside it, whatever the distance from her.
void chooseWall(oZavo& self) {
    constexpr Real offWall = 16, belowMiddle = 16;
    self.attackSprite = sZavo_flight;
    self.velY = 0;
    self.xTarg = choose({self.arenaLeft + offWall, self.arenaRight - offWall});
    self.yTarg = self.hardForm() ? self.arenaMidY : self.arenaMidY + belowMiddle;
    self.ammo = 6;
    faceArenaMiddle(self);
}

// She faces the middle from the wall, so the tornado is sent across the arena. The warning sits at
// the same 75 px ahead and the same depth where release will put the tornado.
void raiseHands(oZavo& self) {
    constexpr Real telegraphLoops = 8;
    self.x = self.xTarg;
    self.y = self.yTarg;
    faceArenaMiddle(self);
    showAttackSprite(self, sZavo_clap);
    markForTheFinale(CreateEnemyHitbox(self, sZavo_clapHB, 10, false, 0));
    CreateEnemyParryZone(self, sZavo_clapParry, false, 60);
    const Real scale = clapScale(self);
    fx_general& warning =
        createEffect(self.x + tornadoAhead * self.facingDir, self.y, self.depth + 10, sZavoTornadoTele,
                     {.follow = self, .scaleX = scale * self.facingDir, .scaleY = scale});
    warning.loops = true;
    warning.loopsLeft = telegraphLoops;
}

void release(oZavo& self) {
    // 72 frames, from the release at 85 to the closing sound at 157, so the two end together.
    constexpr Real tornadoFrames = fadingSound - releaseFrame;
    self.animFrame = 10;
    oZavoTornado& tornado = spawn<oZavoTornado>(self.x + tornadoAhead * self.facingDir, self.y, self.depth + 10);
    tornado.duration = tornadoFrames;
    tornado.configured = true;
    tornado.size = clapScale(self);
    tornado.xDir = self.facingDir;
    screenShake(15, 15);
    playSound(snVYATornado);
    playSound(snAEGThunder);
    screenFlash(true);
}

}  // namespace

// Rushes in, holds the wind-up, then strikes twice, 12 frames apart: at 48 and 60 for the first
// punch, at 36 and 48 for a chained one.
void VYA_ATK_Punch(oZavo& self) {
    constexpr Real heldImage = 3, windUpLeft = 11, drag = 0.75;
    const Real frame = self.elapsedATKFrames;
    const Real strike = strikeFrame(self), again = strike + secondStrike;
    if (frame == 0) {
        self.attackSprite = sZavo_flight;
        playSound(snBaseAggro);
        facePlayer(self);
    }
    if (frame < approachEnd) rushIn(self, frame);
    if (frame == approachEnd) {
        facePlayer(self);
        showAttackSprite(self, sZavo_punch);
    }
    // Holds the wind-up image until 11 frames before the strike, that is to frame 37, or 25 in a
    // chain, so the same stretch of animation leads into either blow.
    if (frame > approachEnd && frame <= strike - windUpLeft) holdFrame(self, heldImage);
    // Comes before the lunges, so their 16 is kept whole on the frame it is given, then drops to
    // 12 and 9.
    self.velX *= drag;
    if (frame == strike) {
        armFist(self);
        lunge(self);
    }
    if (frame == again) {
        lunge(self);
        // The second blow uses what is left of the first; only if its hitbox or parry zone is gone
        // are they armed anew.
        if (!self.hitbox || !self.parryZone) armFist(self);
    }
    // The limit, 180 frames after the second strike, ends the punch should its animation not
    // report an end.
    if (frame >= again + timeLimit || (frame > strike && attackAnimationEnded(self))) endPunch(self);
}

// Flies to a wall for 40 frames, winds up for 40, and lets the tornado go at 85. She then holds
// her last image until 187.
void VYA_ATK_ThunderClap(oZavo& self) {
    constexpr Real loopFrom = 6, loopTo = 8, releaseImage = 8;
    const Real frame = self.elapsedATKFrames;
    if (frame == 0) chooseWall(self);
    if (frame < clapApproachEnd)
        EnemyGotoPosition(self, self.xTarg, self.yTarg, {.rate = 10, .minSpeed = 2, .snapDist = 5});
    if (frame == clapApproachEnd) raiseHands(self);
    // Goes round images 6 to 8 for as long as the wind-up lasts.
    if (frame >= clapApproachEnd && frame < windUpEnd && self.animFrame >= loopTo) self.animFrame = loopFrom;
    // Wherever the loop stood, she is moved on to at least image 8, so the release follows on from
    // the same point each time.
    if (frame >= windUpEnd && frame < releaseFrame) atLeast(self.animFrame, releaseImage);
    if (frame == releaseFrame) release(self);
    if (frame > releaseFrame && attackAnimationEnded(self)) holdLastFrame(self);
    if (frame == fadingSound) playSound(snBoost);
    if (frame >= clapEnd) {
        clearEnemyHitboxes(self);
        endAttack(self);
    }
}

}  // namespace qp
