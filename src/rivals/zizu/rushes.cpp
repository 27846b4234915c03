// Zizu's two rushes: the burn dash along the floor, and the jump kick.
#include "art/rivals/zizu/ziduziv.h"
#include "art/rivals/zizu/zizu.h"
#include "bosses/kit.h"
#include "rivals/zizu/ground_fire.h"
#include "rivals/zizu/ziduziv.h"
#include "rivals/zizu/zizu.h"
#include "sound/combat.h"
#include "sound/roster/pawn.h"
#include "sound/stage.h"

namespace qp {
namespace {

void faceArenaMiddle(oZizu& self) {
    // Exactly in the middle the sign is 0, and she keeps her facing rather than being given a
    // direction of 0.
    if (const int side = sign(self.arenaMidX - self.x)) self.facingDir = side;
}

void stayTangible(oZizu& self) {
    self.iFrames = 0;
    self.intangible = false;
}

// --- The burn dash ---

struct BurnDash {
    // She takes her place before frame 30, winds up until 99 with the warning at 39, and strikes
    // at 99. The dash then runs up to atkEndFrame and the skid up to endFrame: 105 and 180, or 114
    // and 189 in the hard form.
    static constexpr Real posFrame = 30, teleFrame = 39, atkFrame = 99;
    Real atkEndFrame, endFrame;
    Real startX, endX, fireX;
    Real fireGrowth, fireLength;  // in tiles
    int extraMoves;

    // It is built anew from her on each call of the attack, so nothing written to it lasts into
    // the next frame.
    explicit BurnDash(const oZizu& self)
        : atkEndFrame(self.hardForm() ? 114 : 105),
          endFrame(atkEndFrame + 75),
          startX(self.arenaLeft + 11.2),
          endX(self.arenaRight - 48),
          fireX(self.arenaLeft - 48),
          fireGrowth(self.hardForm() ? 7 : 5),
          fireLength(self.hardForm() ? 32 : 17),
          extraMoves(self.hardForm() ? 4 : 2) {}
};

void takePosition(oZizu& self, const BurnDash& dash) {
    constexpr Glide glide{.rate = 10, .minSpeed = 5, .snapDist = 10, .maxSpeed = 30};
    if (self.x != dash.startX) EnemyGotoPosition(self, dash.startX, self.y, glide);
}

void warn(oZizu& self) {
    constexpr Real length = 1280, width = 128, lasts = BurnDash::atkFrame - BurnDash::teleFrame;
    stayTangible(self);
    faceArenaMiddle(self);
    // Y grows downwards, so max can only bring her down: with a sprite 100 high, she ends no
    // higher than 67 above the ground.
    self.y = max(self.y, self.arenaGroundY - 0.67 * info(self.sprite).height);
    playSound(snBaseAggro);
    screenShake(20, 48, 90);
    CreateDangerRect(self, self.x, self.arenaGroundY - 64, length, width, self.x < self.arenaMidX ? 0 : 180, lasts);
}

void strike(oZizu& self) {
    // She must be open to hits and parries from here on, whatever intangibility she carried in.
    stayTangible(self);
    self.breakResist = 1;
    armBlow(self, {.hitMask = sZizu_dashHB,
                   .knockback = 20,
                   .deflectDamage = 0,
                   .parryMask = sZizu_dashParry,
                   .parryArmor = 40,
                   .hazardBox = true})
        .hyperDamage = here().finale;
    playSound(snAEGThunder);
    screenShake(30, 20, 180);
    self.velX = 30 * self.facingDir;
    EnemyCollisionMove(self);
    showAttackSprite(self, sZizu_burnDash);
}

// The first call only spawns the fire at scale 3. The sign then flips, and each later call adds
// fireGrowth to the length: with growth 5 and limit 17 the scale runs 3, -2, -7, -12, -17 and
// stays there.
void lengthenFire(oZizu& self, const BurnDash& dash) {
    if (!any<oZizuFire>()) {
        spawn<oZizuFire>(dash.fireX, self.arenaGroundY, self.depth + 5).scaleX = 3;
        return;
    }
    for (oZizuFire& fire : each<oZizuFire>()) {
        ++fire.duration;
        fire.x = dash.fireX;
        fire.scaleX = -min(abs(fire.scaleX - dash.fireGrowth), dash.fireLength);
    }
}

// The extra moves carry her on within a single frame, so the boxes are brought to her new x
// afterwards. Either may be missing, and their height is left alone.
void carryBoxes(const oZizu& self) {
    if (self.hitbox) self.hitbox->x = self.x;
    if (self.parryZone) self.parryZone->x = self.x;
}

// A parried dash throws her back into a skid, puts out the fire and leaves a star at each wall and in the middle.
bool thrownBack(oZizu& self) {
    // With her break full or a stun running, the parry is left to whatever handles those, and its
    // flag stays set.
    if (!self.parriedThisFrame || self.breakPercent >= 100 || self.stunTime > 0) return false;
    destroyAll<oZizuFire>();
    self.actionFrames = 0;
    playSound(snAEGPunch);
    self.parriedThisFrame = false;
    self.state = ENEMY_STATE_ACTION;
    self.velX = -30 * self.facingDir;
    createEffect(self.x, self.y, self.depth - 10, sCritImpact, {.scale = 4});
    self.actionScript = AGN_ACT_Skid;
    for (const Real x : {self.arenaRight, self.arenaLeft, self.arenaMidX}) {
        createStarNode(self, x, self.arenaGroundY, self.arenaGroundY);
    }
    // Running the skid at once, with actionFrames at 0, shows its sprite in this same frame and
    // turns her to face the way she is thrown.
    AGN_ACT_Skid(self);
    return true;
}

void dash(oZizu& self, BurnDash& move) {
    // On reaching the far end she is pinned there and the counter is put one short of atkEndFrame,
    // so that its next step lands on the frame that calls skidOut. The fire is set to its full
    // length even if the dash was too short to grow it.
    if (self.x >= move.endX) {
        self.velX = 0;
        self.elapsedATKFrames = move.atkEndFrame - 1;
        self.x = move.endX;
        for (oZizuFire& fire : each<oZizuFire>()) fire.scaleX = -move.fireLength;
        return;
    }
    leaveAfterimage(self, tints::yellow, 2);
    lengthenFire(self, move);
    self.velX = 30 * self.facingDir;
    moveTimes(self, move.extraMoves);
    carryBoxes(self);
    thrownBack(self);
}

void skidOut(oZizu& self) {
    constexpr Real heel = 64;
    self.breakResist = self.baseResist;
    showAttackSprite(self, sZizu_skid);
    clearEnemyHitboxes(self);
    self.grav = self.baseGrav;
    createEffect(self.x - heel * self.facingDir, self.box().bottom, self.depth + 1, sSkidDust,
                 {.scaleX = self.facingDir});
}

// --- The kick ---

constexpr Real kickFrame = 30, kickEnd = 90, slashFrame = 50, swoopFrame = 70;

bool hangsLow(const oZizu& self) {
    constexpr Real near = 112;
    return self.arenaGroundY - self.y < near;
}

// Within 96 of the player she only brakes, so she doesn't sail past. Further off she glides
// towards the player in frames 15 to 29 if already moving, and brakes more gently once the kick is
// out.
void steerKick(oZizu& self, Real frame) {
    constexpr Real close = 96;
    constexpr Glide homing{.rate = 25, .minSpeed = 1, .snapDist = 2, .maxSpeed = 20};
    if (abs(self.playerX - self.x) <= close) return brake(self.velX, 0.45);
    if (during(frame, 15, 29) && abs(self.velX) > 2) {
        // The velocity is put back after the glide, so the homing can't replace the momentum she
        // brought in.
        const Real velX = self.velX, velY = self.velY;
        EnemyGotoPosition(self, self.playerX, self.y, homing);
        self.velX = velX;
        self.velY = velY;
    } else if (frame > kickFrame) {
        brake(self.velX, 0.75);
    }
}

void kick(oZizu& self) {
    playSound(snWooshBreak);
    self.animFrame = 12;
    // A fall is cancelled before the lift is added, but a rise is kept: falling at 6 gives -10,
    // rising at 4 gives -14.
    self.velY = min(0, self.velY) - 10;
    playSound(snAEGThunder);
    fx_general& blast = createEffect(self.x, self.y, self.depth + 1, sZizu_kickBlast, {.scaleX = self.facingDir});
    blast.hitstopIgnore = false;

    oEnemyHitbox& hitbox = CreateEnemyHitbox(self, sZizu_kickHB, 10, false, 0);
    hitbox.followAttacker = false;
    hitbox.ignoreState = true;
    hitbox.animFrame = 0;
    hitbox.hyperDamage = here().finale;
    CreateEnemyParryZone(self, sZizu_kickParry, false, 5);
}

void slash(oZiduziv& gun, Real frame) {
    if (frame == slashFrame) {
        poseZiduziv(gun, sZiduziv_slash, -16, -32);
        gun.state = ENEMY_STATE_ATTACK;
        CreateEnemyHitbox(gun, sZiduziv_slashHB, 20, false, 0).ignoreState = true;
    }
    if (frame == swoopFrame) {
        gun.offX = 96;
        playSound(snBaseSlash);
    }
}

// Shared by the normal end and the parry, so that both clear the hitboxes and restore the gravity
// that hovering may have changed.
void endKick(oZizu& self) {
    endAttack(self);
    clearEnemyHitboxes(self);
    self.grav = self.baseGrav;
}

}  // namespace

void AGN_ATK_BurnDash(oZizu& self) {
    BurnDash move(self);
    const Real frame = self.elapsedATKFrames;
    if (frame == 0) {
        self.ignoreCollision = false;
        showAttackSprite(self, self.jumpingSprite, self.animFrame);
        // The jump is borrowed for its lift. It frees her state and picks its own velX when it
        // leaves the ground, so both must be set again after it. A lift of 20.8 becomes about 13.9
        // here.
        AGN_ACT_Jump(self);
        self.velX = self.hardForm() ? 96 : 32;
        self.velY *= 0.67;
        self.state = ENEMY_STATE_ATTACK;
        self.grav = self.baseGrav;
    }
    if (frame < BurnDash::posFrame) {
        self.grav = self.baseGrav;
        takePosition(self, move);
        faceArenaMiddle(self);
        // While she is more than 32 from her mark the counter is held at 25 or less, so the
        // wind-up can't begin before she gets there, however far she has to come.
        if (abs(self.x - move.startX) > 32) self.elapsedATKFrames = min(self.elapsedATKFrames, 25);
        return;
    }
    if (frame < BurnDash::atkFrame) {
        takePosition(self, move);
        self.ignoreCollision = false;
        stayTangible(self);
        self.breakResist = 0.33;
        // Any distance still left is closed at once, so the warning and the dash start from the
        // same spot every time.
        self.x = move.startX;
        showAttackSprite(self, sZizu_burnWindUp, self.sprite == sZizu_burnWindUp ? self.animFrame : 0);
        self.grav = self.baseGrav;
        if (frame == BurnDash::teleFrame) warn(self);
        return;
    }
    if (frame == BurnDash::atkFrame) return strike(self);
    if (frame < move.atkEndFrame) return dash(self, move);
    if (frame == move.atkEndFrame) skidOut(self);
    if (frame < move.endFrame) {
        if (self.x <= self.arenaLeft) self.velX = 0;
        stayTangible(self);
        return;
    }
    self.ignoreCollision = false;
    self.grav = self.baseGrav;
    stayTangible(self);
    endAttack(self);
}

void AGN_ATK_Kick(oZizu& self) {
    const Real frame = self.elapsedATKFrames;
    const bool low = hangsLow(self);
    // Outside the hard form there is no partner, and the null pointer keeps the slash out of the
    // kick.
    oZiduziv* gun = self.hardForm() ? posedPartner(self) : nullptr;
    if (frame == 0) {
        playSound(snLandMineStart);
        showAttackSprite(self, sZizu_kick);
        if (self.velY > 0) {
            self.velY *= 0.5;
            if (low) hover(self);
        }
        // A kick begun almost at a standstill and away from the player gets a push of its own,
        // since steerKick homes only when she is already moving.
        if (abs(self.velX) <= 10 && abs(self.playerX - self.x) > 96) {
            facePlayer(self);
            self.velX = 10.4 * self.facingDir;
        }
    }
    if (frame <= 28) {
        if (toInt(frame) % 2 == 0) leaveAfterimage(self, tints::yellow, 5, 3);
        facePlayer(self);
    }
    // Above the low band gravity comes back from frame 20, with an extra pull unless the player is
    // 160 or more below her.
    if (frame >= 20 && !low) {
        self.grav = self.baseGrav;
        if (self.playerY - self.y < 160) self.velY += 0.25;
    }
    if (self.velY > 0 && low) hover(self);
    steerKick(self, frame);
    if (frame == kickFrame) kick(self);

    if (self.parriedThisFrame) {
        self.parriedThisFrame = false;
        // A parry ends the kick in the same frame. Returning here also keeps the partner's slash
        // from starting after it.
        self.elapsedATKFrames = max(self.elapsedATKFrames, kickEnd);
        clearEnemyHitboxes(self);
        self.velX = -10 * self.facingDir;
        self.velY = -5;
        showAttackSprite(self, self.jumpingSprite);
        return endKick(self);
    }
    if (frame > kickFrame && gun) {
        loopLastTwoFrames(self);
        slash(*gun, frame);
    }
    // Frame 90 ends the kick even if the animation is still running. The slash frames, 50 and 70,
    // have to stay below it.
    if ((frame > kickFrame && animation_end(self)) || frame >= kickEnd) endKick(self);
}

}  // namespace qp
