// How the fused fighter gets about: she runs at Pyxa and skids round when she passes her, jumps twice, dashes in or
// steps back, and hops away after a parry.
#include "art/bosses/deradu/fused.h"
#include "art/fx/common.h"
#include "bosses/deradu/fused.h"
#include "bosses/kit.h"
#include "core/effects/trail.h"
#include "player/player.h"
#include "sound/common.h"

namespace qp {
namespace {

constexpr ShaderColor runBlue{0.25, 0.75, 1, 1}, darkBlue{0, 0.2, 0.7, 1}, dashRed{1, 0.1, 0.1, 1};

void afterimageEvery(const oDeraduP2& self, int frames, ShaderColor color) {
    if (everyNthFrame(frames)) leaveAfterimage(self, color, 20);
}

void burst(const oDeraduP2& self, Real x, Real y, Real angle, Real scale = 4) {
    createEffect(x, y, self.depth - 10, sBoostBurst, {.scale = scale, .rotation = angle});
}

// Drops the script along with the state. The jump, the dash and the recovery set only the state
// when they end.
void freeAgain(oDeraduP2& self) {
    self.state = ENEMY_STATE_FREE;
    self.actionScript = {};
}

bool playerAttacks() { return player().state == PLAYER_STATE_ATTACK; }

}  // namespace

void FRA2_ACT_Move(oDeraduP2& self) {
    constexpr Real wallLook = 6, turnTime = 6, fastShare = 0.7;
    self.visible = true;
    self.restingSprite = sDeraduP2_idle;
    const bool seesPlayer = sideOfPlayer(self) == self.facingDir;
    const bool outside = self.x < self.arenaLeft || self.x > self.arenaRight;
    // The sign points from her toward the middle. With the middle at 500 and her at 1010 it is -1,
    // so facing right counts as facing out. It matters only once she is past an edge, and lets her
    // run back in without being turned.
    const bool facesOut = self.facingDir != sign(self.arenaMidX - self.x);
    // The look ahead grows with her speed, to leave room to brake: 6 at rest, 26 at a speed of 10.
    const bool seesWall = (outside && facesOut) || solidAhead(self, wallLook + 2 * abs(self.velX));

    if (self.onGround && seesPlayer) {
        afterimageEvery(self, 5, runBlue);
        if (abs(self.velX) < self.walkSpeed) {
            // Growth by half needs something to grow from, since 0 would stay 0. From 1 she goes
            // 1.5, 2.25, 3.375 and so on up to walkSpeed. A speed already above walkSpeed is not
            // cut here.
            if (abs(self.velX) < 1 || sign(self.velX) != self.facingDir) self.velX = self.facingDir;
            self.velX = clamp(self.velX * 1.5, -self.walkSpeed, self.walkSpeed);
            self.facingDir = sign(self.velX);
        }
        self.turnaroundTime = turnTime;
    }
    if (!seesPlayer) countDown(self.turnaroundTime);
    const bool fast = abs(self.velX) >= fastShare * self.walkSpeed;
    // Having passed Pyxa, she skids only at 70 percent of walkSpeed or more; a wall starts the
    // skid at any speed. Both need the floor.
    if (self.onGround && (!seesPlayer || seesWall) && (fast || seesWall)) {
        if (seesWall) {
            self.facingDir = -self.facingDir;
        } else if (self.turnaroundTime <= 0) {
            facePlayer(self);
        }
        self.velY = max(self.velY, 0);
        self.state = ENEMY_STATE_ACTION;
        self.actionScript = FRA2_ACT_Skid;
        self.actionFrames = 0;
    }
    if (abs(self.velX) > 1) afterimageEvery(self, 3, darkBlue);
}

// The slide keeps her facing along her travel and turns her to Pyxa only when it ends, below a
// speed of 1 or off the floor. From a speed of 10 that takes 22 frames.
void FRA2_ACT_Skid(oDeraduP2& self) {
    showActionSprite(self, sDeraduP2_skid);
    if (self.actionFrames == 0) {
        if (self.velX != 0) self.facingDir = sign(self.velX);
        if (abs(self.velX) >= 0.75 * self.walkSpeed) kickUpDust(self, self.facingDir);
        self.velY = self.addlX = self.addlY = 0;
    }
    self.velX *= 0.9;
    afterimageEvery(self, 3, darkBlue);
    if (abs(self.velX) < 1 || !self.onGround) {
        freeAgain(self);
        facePlayer(self);
    }
}

void FRA2_ACT_AirChain(oDeraduP2& self) {
    constexpr Real endFrame = 15;
    // Leaves her one more jump at most, and gives none back if she has used them up.
    self.jumps = min(self.jumps, 1);
    EnemyFreeze(self);
    showActionSprite(self, sDeraduP2_jump);
    for (const Real angle : {45, -45}) burst(self, self.x, self.y, angle + randomRange(-5, 5));
    // She hangs there for a frame while her next move is chosen.
    self.actionScript = FRA2_ACT_AirChain;
    // Overrides the wait that the jump has just set, so this must run after it. The jump has also
    // freed her state by then, which leaves her able to choose an action at once.
    self.actionCD = 0;
    if (self.actionFrames >= endFrame) {
        self.actionCD = 0.15 * self.maxActionCD;
        self.attackCD = 0.15 * self.maxAttackCD;
        self.state = ENEMY_STATE_FREE;
    }
}

// The first frame launches her, and later ones trim the climb until she nears the top or reaches
// frame 21. With a jump left in the air, she goes on to the air chain.
void FRA2_ACT_Jump(oDeraduP2& self) {
    constexpr Real endFrame = 21, nearPlayer = 80;
    const Real t = self.actionFrames;
    if (t == 0) {
        Real jumpSpeed = -24, sideSpeed = 10;
        // Tested before the count drops and onGround is cleared; afterwards, a first jump from the
        // floor would look like the second. The second launches at -8.4 and 11.5 instead of -24
        // and 10.
        if (!self.onGround && self.jumps == 1) {
            // Her second jump, in the air: lower and wider.
            jumpSpeed *= 0.35;
            sideSpeed *= 1.15;
            burst(self, self.x, self.box().bottom, 90);
        }
        self.velY = jumpSpeed;
        --self.jumps;
        self.onGround = false;
        showActionSprite(self, sDeraduP2_jump);
        playSound(snBoost);
        const bool apart = self.x != self.playerX && abs(self.playerX - self.x) > nearPlayer;
        const bool slow = sign(self.velX) != self.facingDir || abs(self.velX) < sideSpeed;
        // Sideways speed is set only when Pyxa is more than 80 away and she is not already going
        // that fast the way she faces, so a quick run carries into the jump.
        if (apart && slow) {
            facePlayer(self);
            self.velX = self.facingDir * sideSpeed;
        }
        return;
    }
    const bool apex = self.velY >= -1;
    if (!apex) {
        if (self.velY < 0) self.velY *= 0.9;
        self.velX *= 0.975;
        afterimageEvery(self, 3, darkBlue);
    }
    if (apex || t >= endFrame) {
        self.actionCD = 0.15 * self.maxActionCD;
        self.attackCD = 0.2 * self.maxAttackCD;
        self.state = ENEMY_STATE_FREE;
        // True after the first of two jumps. After the second the count is 0, so the chain cannot
        // repeat. The zeroed actionFrames starts the air chain from its beginning.
        if (!self.onGround && self.jumps == 1) {
            self.actionFrames = 0;
            FRA2_ACT_AirChain(self);
        }
    }
}

void FRA2_ACT_Dash(oDeraduP2& self) {
    constexpr Real moveFrame = 6, endFrame = 41, speed = 45, nearPlayer = 128;
    const Real t = self.actionFrames;
    // Kept on her rather than in a local, because it is drawn on frame 0 and used in the later
    // calls.
    Real& direction = self.dashDirection;
    if (t == 0) {
        self.dashCD = self.maxDashCD;
        EnemyFreeze(self);
        showActionSprite(self, sDeraduP2_run);
        direction = 1;
        facePlayer(self);
        // A step back, away from a player who attacks close by.
        if (self.playerDist <= nearPlayer && playerAttacks() && Chance(0.8)) direction = -0.67;
    }
    // Worked out anew in each call, so a chase turns into braking as soon as Pyxa is within
    // attackRange. A step back is never a chase.
    const bool chasing = direction > 0 && self.playerDist > self.attackRange;
    if (t == moveFrame) {
        burst(self, self.x - 64 * self.facingDir, self.y, facingAngle(self) + 180);
        playSound(snBoost);
        becomeIntangible(self, 10);
        // A chase starts at 67.5, a dash from within range at 45, and a step back at about 30 away
        // from Pyxa.
        self.velX = self.facingDir * speed * (chasing ? 1.5 : 1) * direction;
        self.velY = 0;
    }
    if (t > moveFrame) {
        leaveAfterimage(self, dashRed, 20);
        // The speed is not damped here while she chases and still heads for Pyxa. Once she is in
        // range or has passed her, it falls by a fifth each frame: 45, 36, 28.8.
        if (chasing && sign(self.velX) == sideOfPlayer(self)) {
            moveTimes(self, 1);
        } else {
            self.velX *= 0.8;
        }
    }
    if (t >= endFrame) {
        // Set again at the end, so the full wait runs from here and not from the start of the
        // dash.
        self.dashCD = self.maxDashCD;
        self.velX = 0;
        self.grav = self.baseGrav;
        self.state = ENEMY_STATE_FREE;
        self.actionCD = self.maxActionCD;
        if (Chance(0.35)) {
            // Straight into an attack.
            self.attackCD = 1;
            self.grav = 0;
            // Called last, with her state already free, so nothing in the dash overwrites what the
            // check sets.
            FRA2_AttackCheck(self);
        }
    }
}

void FRA2_ACT_Recover(oDeraduP2& self) {
    // The whole hop is set off in one call, which also frees her, so she flies it in the free
    // state. It needs actionFrames at 0 on entry; otherwise neither the hop nor the release
    // happens.
    if (self.actionFrames != 0) return;
    self.velX = -8 * self.facingDir;
    self.velY = -12.8;
    self.onGround = false;
    becomeIntangible(self, 10);
    showActionSprite(self, sDeraduP2_jump);
    self.state = ENEMY_STATE_FREE;
    self.actionCD = self.maxActionCD;
}

NAME_SCRIPT(FRA2_ACT_Move);
NAME_SCRIPT(FRA2_ACT_Skid);
NAME_SCRIPT(FRA2_ACT_AirChain);
NAME_SCRIPT(FRA2_ACT_Jump);
NAME_SCRIPT(FRA2_ACT_Dash);
NAME_SCRIPT(FRA2_ACT_Recover);

}  // namespace qp
