// Deradu's brute: how it comes in, decides, repositions, answers a parry and goes down. Its attacks are in
// brute_attacks.cpp.
#include "art/bosses/deradu/brute.h"
#include "art/dialogue/props.h"
#include "bosses/arena_portals.h"
#include "bosses/deradu/deradu.h"
#include "bosses/kit.h"
#include "combat/attack.h"
#include "core/camera/camera.h"
#include "core/effects/trail.h"
#include "dialogue/cutscene.h"
#include "dialogue/scenes/scenes.h"
#include "enemies/attacks/laser.h"
#include "sound/combat.h"
#include "sound/common.h"

namespace qp {
namespace {

// Removes the fists of every owner at once. DeraduStep1_2 calls this whenever she is not
// attacking, so a fist cannot outlast a punch that was cut short.
void destroyFists() {
    for (oDeraduP1_Fist& fist : each<oDeraduP1_Fist>()) destroy(fist);
}

void burstToward(const Instance& self, Real x, Real y, Real angle, Real scale = 4) {
    createEffect(x, y, self.depth - 10, sBoostBurst, {.scale = scale, .rotation = angle});
}

}  // namespace

oDeraduP1::oDeraduP1() { sprite = sDeraduP1_idle; }

void oDeraduP1::create() {
    class_enemy::create();
    const int placedDepth = depth;
    BossInit(*this);
    // The depth she was placed at is read before BossInit and written back to both fields here, so
    // nothing BossInit does to depth lasts.
    depth = ogDepth = placedDepth;

    breakMaxExposeTime = 240;
    damageTaken = 1;
    deadOverride = true;
    setEnemyArenaCoords(*this, 63104, 64256, 63680, 4672, 4000, 4352);
    SetEnemySprites(
        *this,
        {.resting = sprite, .running = sDeraduP1_fly, .jumping = sprite, .hit = sDeraduP1_hit, .ko = {sDeraduP1_hit}});
    maskSprite = jumpingSprite = restingSprite;
    setHealth(*this, 200);
    bossArenaActive = false;
    giveBossBar(*this);
    attackSprite = restingSprite;
    setWeight(*this, 0);
    baseResist = breakResist = 0.25;
    setArmor(*this, 200);
    setGravity(*this, 0);
    setAttackCooldown(*this, 60);
    setActionCooldown(*this, 6);
    armKOSequence(*this, 120, majorBossBoom);
    // Starting in the action state keeps DeraduStep1_2 from drawing an attack, which it does only
    // in the free state. The intro sets her free on its frame 150.
    state = ENEMY_STATE_ACTION;
    actionScript = FRA1_ACT_Intro;
    attackScript = moveScript = {};
    boomScript = FRA_KO_P1_2;
    walkSpeed = 0;
}

void oDeraduP1::step() {
    if (gameIsPaused() || !deraduArenaGate(*this, arenaWidened)) return;
    DeraduStep1_2(*this);
}

REGISTER_KIND(oDeraduP1);

void FRA1_ArenaClamp(DeraduBrute& self) { keepNearBox(self); }

// One frame of the brute. The player's position is copied first because the move and attack
// scripts aim by playerX and playerY. A due attack is chosen before EnemyStep, and the check for
// death comes last, so damage that shows up during the step counts on the same frame.
void DeraduStep1_2(DeraduBrute& self) {
    if (gameIsPaused() || !any<oPlayer>() || enemyFreezeCheck(self) || cutscene().cutsceneActive) return;
    FRA1_ArenaClamp(self);
    self.playerX = player().x;
    self.playerY = player().y;
    self.hazardImmune = true;
    // An attack can end midway with collision off or, in the dash, with damageTaken at 0.
    // Restoring both here on each frame outside an attack means no exit path has to remember them.
    if (self.state != ENEMY_STATE_ATTACK) {
        self.ignoreCollision = false;
        self.damageTaken = 1;
        destroyFists();
    }
    runIFrames(self);

    if (self.state != ENEMY_STATE_DEAD) {
        // An attack therefore begins with trails on. The dash turns them off at launch, since it
        // leaves yellow images of its own, and on again when she comes back in.
        if (self.state == ENEMY_STATE_FREE) self.trails = true;
        const bool showsTrail = self.state == ENEMY_STATE_FREE || (self.state == ENEMY_STATE_ATTACK && self.trails);
        if (showsTrail && everyNthFrame(2)) leaveAfterimage(self, tints::cyan, 20);
        // Nothing attacks from out of view, and a flight can end there: she comes back toward her box's middle.
        if (self.state == ENEMY_STATE_FREE && !objectOnscreen(self)) {
            EnemyGotoPosition(self, self.arenaMidX, self.arenaMidY, {20, 4, 8, 12});
        }
        if (self.state == ENEMY_STATE_FREE && attackIsDue(self)) {
            self.trails = true;
            // The attack scripts do their setup when elapsedATKFrames is 0, so the clock has to be
            // reset before the state changes.
            self.elapsedATKFrames = self.attackCD = 0;
            pickAttack(self, {FRA1_ATK_Dash, FRA1_ATK_Stomp, FRA1_ATK_Punch});
            self.state = ENEMY_STATE_ATTACK;
        }
        EnemyStep(self);
    }
    // Once here she is held here: the state is pinned to dead and the i-frames are refilled on
    // each frame. FRA_KO_P1_2 gets her out by setting HP to 2 and the state to action.
    if (self.HP <= 0 || self.state == ENEMY_STATE_DEAD) {
        constexpr Real forGood = 99'999;
        self.intangible = true;
        self.iFrames = forGood;
        self.state = ENEMY_STATE_DEAD;
        if (self.boomTimer > 0) bossBoomTimer(self);
    }
}

// Frame 0 lifts her 960 above her place and keeps the landing height in yTarg. She comes down
// until frame 30, shrinks and shivers until 90, roars, and is handed to the fight at 150.
void FRA1_ACT_Intro(DeraduBrute& self) {
    constexpr Real drop = 960, landFrame = 30, roarFrame = 90, endFrame = 150, shrink = 0.7, shiver = 0.1;
    const Real t = self.actionFrames;
    self.iFrames = 2;
    self.intangible = self.ultimateIntangible = true;
    self.showFlashing = false;

    if (t == 0) {
        self.deactiveOverride = true;
        self.ignoreCollision = true;
        self.yTarg = self.y;
        self.y -= drop;
        showActionSprite(self, sDeraduP1_descent);
        self.opacity = 1;
    }
    if (t > 0 && t < landFrame) {
        leaveAfterimage(self, tints::cyan, 20);
        gotoTimes(self, 2, self.xStart, self.yTarg, {10, 15, 20});
    }
    // The glide may stop short of its target, so the landing frame puts her exactly on her
    // starting place.
    if (t == landFrame) {
        self.x = self.xStart;
        self.y = self.yStart;
    }
    if (t >= landFrame && t < roarFrame) {
        // The divisor is 90 although this phase lasts 60 frames, so she never shrinks by the full
        // 0.7. Leaving the shiver aside, size is 1 at frame 30, about 0.77 at 60 and about 0.54 at
        // 89.
        self.size = 1 - (t - landFrame) / roarFrame * shrink + randomRange(-shiver, shiver);
    }
    if (t == roarFrame) {
        showActionSprite(self, sDeraduP1_roar);
        self.size = 1;
        createEffectShockwave(self.x, self.y, 45, 4, sBossRing, 1, 1.1);
        playSound(snAEGThunder);
    }
    if (t == endFrame) {
        self.ignoreCollision = false;
        self.state = ENEMY_STATE_FREE;
        self.attackCD = self.maxAttackCD;
        self.actionCD = 30;
        self.ultimateIntangible = false;
        self.iFrames = 0;
        self.actionScript = FRA1_ACT_Move;
        self.showFlashing = true;
        // The scene is called last, when she is already free with her cooldowns set. DeraduStep1_2
        // returns early for as long as a cutscene is active.
        CUT_FRA1_B1();
    }
}

void FRA1_ACT_Move(DeraduBrute& self) {
    constexpr Real burstFrame = 1, glideEnd = 22, endFrame = 28, farthest = 640, nearest = 64;
    const Real t = self.actionFrames;
    // Rolled on every call but read only on frame 0, so the target stays put for the rest of the
    // move.
    const Real offsetX = randomInt(224, 448), offsetY = randomInt(-224, 32);

    if (t == 0) {
        showActionSprite(self, self.restingSprite);
        // She keeps to the side of the player she is already on, and a coin decides when their x
        // is equal. With the player at 1000, her at 2200, an offset of 300 and no height to cover,
        // dx is -900. That is cut to -640, so xTarg is 1560.
        const Real side = self.x != self.playerX ? sign(self.x - self.playerX) : choose<Real>({-1, 1});
        Real dx = self.playerX + offsetX * side - self.x, dy = self.playerY + offsetY - self.y;
        const Real length = lengthOf(dx, dy);
        if (length > farthest) {
            dx *= farthest / length;
            dy *= farthest / length;
        }
        self.xTarg = self.x + dx;
        self.yTarg = self.y + dy;
        facePlayer(self);
        // This tests the length before any cut. A target under 64 away ends the move at once, and
        // the cooldown is still charged.
        if (length < nearest) {
            self.state = ENEMY_STATE_FREE;
            self.actionCD = self.maxActionCD;
            return;
        }
    }
    if (t == burstFrame) {
        burstToward(self, self.x, self.y, directionBetween(self.x, self.y, self.xTarg, self.yTarg));
    }
    if (t >= burstFrame && t < glideEnd) {
        // Her facing was fixed on frame 0, so a target on the other side of her is reached flying
        // backwards.
        const bool behind = sign(self.xTarg - self.x) == -self.facingDir;
        showActionSprite(self, behind ? sDeraduP1_flyBack : sDeraduP1_fly, self.animFrame);
        EnemyGotoPosition(self, self.xTarg, self.yTarg, {7, 3, 4});
    }
    if (t >= glideEnd) showActionSprite(self, sDeraduP1_flyBack, self.animFrame);
    if (t >= endFrame) {
        self.state = ENEMY_STATE_FREE;
        self.actionCD = self.maxActionCD;
        showActionSprite(self, self.restingSprite);
    }
}

// An attack calls this directly on the frame it is parried, and from then on it is her action
// script. The first call does the setup and frame 0 together.
void FRA1_ACT_Recoil(DeraduBrute& self) {
    constexpr Real pushBack = 160, endFrame = 30, nodeAhead = 64;
    const bool starts = self.actionScript != EnemyScript(FRA1_ACT_Recoil) || self.parriedThisFrame;
    if (starts) {
        // While this flag is set the setup runs again and puts actionFrames back to 0, so leaving
        // it set would keep the recoil from ever ending.
        self.parriedThisFrame = false;
        EnemyFreeze(self);
        FRA1_ArenaClamp(self);
        // The attack is dropped midway and never reaches its own cleanup, so its hitboxes have to
        // go here.
        clearEnemyHitboxes(self);
        self.ignoreCollision = false;
        facePlayer(self);
        self.state = ENEMY_STATE_ACTION;
        self.actionScript = FRA1_ACT_Recoil;
        self.actionFrames = 0;
        burstToward(self, self.x + 96 * self.facingDir, self.y, facingAngle(self) + randomRange(-12, 12));
    }
    const Real t = self.actionFrames;
    showActionSprite(self, sDeraduP1_flyBack, self.animFrame);
    if (t == 0) {
        createStarNode(self, withinArena(self, self.x + nodeAhead * self.facingDir), self.arenaGroundY - 64,
                       self.arenaGroundY);
        playSound(snPunchSuperHard);
        // She faces the player, so this is away from them: facing right at x 1000, she is sent to
        // 840.
        self.xTarg = self.x - pushBack * self.facingDir;
    }
    EnemyGotoPosition(self, self.xTarg, self.y, {10, 1, 2});
    if (t >= endFrame) {
        self.state = ENEMY_STATE_FREE;
        self.attackCD = self.maxAttackCD;
        // After her first recoil she no longer repositions between attacks.
        self.actionScript = EnemyScript{};
    }
}

void FRA_KO_P1_2(DeraduBrute& self) {
    constexpr Real homeEnd = 30, beamsFrom = 90, fasterFrom = 150, fastestFrom = 270, endFrame = 390, beamDepth = 320;
    // She arrives here in another state, so the clock restarts once. Later calls find the action
    // state and let it run.
    if (self.state != ENEMY_STATE_ACTION) self.actionFrames = 0;
    self.state = ENEMY_STATE_ACTION;
    self.attackCD = self.maxAttackCD;
    self.intangible = self.ultimateIntangible = true;
    self.iFrames = 9999;
    self.HP = 2;
    self.actionScript = FRA_KO_P1_2;
    self.boomTimer = 0;
    oPlayer& pyxa = player();
    // Renewed on each call, so the player stays without control for as long as this script runs.
    atLeast(pyxa.noControlFrames, 2);

    const Real t = self.actionFrames;
    if (t == 0) {
        showActionSprite(self, sDeraduP1_flyBack);
        PlayerAttackReset(pyxa);
        PlayerDashReset(pyxa);
        pyxa.state = PLAYER_STATE_FREE;
    }
    if (t < homeEnd) EnemyGotoPosition(self, self.xStart, self.yStart, {5, 10, 20});
    if (t > homeEnd) {
        if (self.actionSprite != sDeraduP1_roar) showActionSprite(self, sDeraduP1_roar);
        screenShake(10, 10);
    }
    // Beams fall every 15 frames from 90 to 150, then every 10 from 160 to 270, then every 5 from
    // 275 to 385.
    const Real interval = t > fastestFrom ? 5 : t > fasterFrom ? 10 : 15;
    // The last beam rises at 385: on the portal's frame she is gone, and a beam would thunder in the next arena.
    if (t >= beamsFrom && t < endFrame && toInt(t - beamsFrom) % toInt(interval) == 0) {
        playSound(snAEGThunder, {.pitch = randomRange(0.95, 1.05)});
        fx_teleportLaser& beam = createTeleportLaser(self, randomInt(self.arenaLeft, self.arenaRight),
                                                     self.arenaGroundY + beamDepth, sDeraduBeam);
        beam.startXScale = randomRange(0.5, 1.25);
    }
    if (t >= endFrame) {
        // The transition takes her as its argument, so she is destroyed only after it.
        OGN_ArenaTransition(self);
        destroy(self);
    }
}

}  // namespace qp
