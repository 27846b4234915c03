// Soma's close work: the drill punch, the kicks and the stomp with its chains of ground spikes.
#include "art/fx/common.h"
#include "art/rivals/soma/soma.h"
#include "bosses/kit.h"
#include "core/effects/trail.h"
#include "gimmicks/pickups/star_node.h"
#include "rivals/soma/ground_spike.h"
#include "rivals/soma/soma.h"
#include "rivals/soma/spike_ball.h"
#include "sound/common.h"
#include "sound/gimmicks/machines.h"
#include "sound/rivals/soma.h"

namespace qp {
namespace {

void dustBehind(const oSoma& self, Real distance = 0) {
    createEffect(self.x - distance * self.facingDir, self.box().bottom, self.depth + 1, sDust,
                 {.scaleX = -self.facingDir});
}

void leaveTrail(const oSoma& self) { leaveAfterimage(self, oSoma::trailTint, 5); }

// --- The drill punch ---

constexpr Real aimFrame = 31, lungeFrame = 36, punchEnd = 111, secondWindUp = 15;

// Only the first punch is marked for hyperDamage; the second is armed with false.
void armDrill(oSoma& self, bool marked) {
    oEnemyHitbox& hitbox = CreateEnemyHitbox(self, sSoma_drillPunchHB, 10, false, 0);
    if (marked) hitbox.hyperDamage = here().finale;
    CreateEnemyParryZone(self, sSoma_drillPunchHB, false, 50);
}

bool punchesTwice(const oSoma& self) { return self.hardForm(); }

void windUp(oSoma& self, Real frame) {
    constexpr Real closeAhead = 128, easing = 0.75;
    // Tested before she turns, so a run past the player is not eased on that frame. Close ahead,
    // 14 drops to 10.5 and then to about 7.9.
    if (facesPlayer(self) && abs(self.playerX - self.x) < closeAhead) self.velX *= easing;
    facePlayer(self);
    // Frames 2 and 3 repeat until frame 31 lets the animation go on into the punch.
    if (frame < aimFrame && self.animFrame >= 4) self.animFrame = 2;
    if (frame == aimFrame) self.animFrame = 4;
}

void lunge(oSoma& self) {
    constexpr Real speed = 32, harder = 1.25, nodeDelay = 15;
    // 32, or 40 where she punches twice.
    self.velX = speed * self.facingDir * (punchesTwice(self) ? harder : 1);
    playSound(snSOMDrill);
    dustBehind(self);
    // ammo is 1 during the first punch and reaches 0 only when endPunch grants a second, so a
    // single punch leaves no node.
    if (self.ammo <= 0) createStarNode(self, self.x, self.arenaGroundY, self.arenaGroundY, nodeDelay);
}

void drillOn(oSoma& self) {
    constexpr Real drag = 0.9, awayDrag = 0.85;
    self.velX *= drag;
    // Once she is past the player both drags apply, 0.9 times 0.85, and she keeps about 0.77 of
    // her speed a frame.
    if (sign(self.velX) != sign(self.playerX - self.x)) self.velX *= awayDrag;
    leaveTrail(self);
    if (abs(self.velX) <= 1) self.velX = 0;
    // Ten across against one or two up sends the ball ahead on a shallow rise.
    SOM_ACT_HitBall(self, 10 * self.facingDir, randomInt(-2, -1));
}

// The push goes into addlX and the hop into velY because endPunch, which runs straight after,
// zeroes velX.
void bouncedOff(oSoma& self) {
    constexpr Real pushBack = 10, hop = 5;
    facePlayer(self);
    self.parriedThisFrame = false;
    clearEnemyHitboxes(self);
    self.attackCD = self.maxAttackCD;
    EnemyFreeze(self);
    self.addlX = -pushBack * self.facingDir;
    self.velY = -hop;
    self.onGround = false;
    self.grav = self.baseGrav;
    self.state = ENEMY_STATE_FREE;
}

void endPunch(oSoma& self) {
    clearEnemyHitboxes(self);
    self.velX = 0;
    self.attackCD = self.maxAttackCD;
    self.state = ENEMY_STATE_FREE;
    self.grav = self.baseGrav;
    // She is already free by this point; only a second punch still owed takes that back. This
    // holds after a parry too, so parrying the first punch does not cancel the second.
    if (!punchesTwice(self) || self.ammo <= 0) return;

    self.state = ENEMY_STATE_ATTACK;
    --self.ammo;
    // Starting at 15 leaves 21 frames before the lunge instead of 36. It also skips the setup of
    // frame 0, which would refill ammo and make the punches endless.
    self.elapsedATKFrames = secondWindUp;
    showAttackSprite(self, sSoma_drillPunch);
    armDrill(self, false);
}

// --- The kicks ---

constexpr Real kicksFrom = 36, kicksEnd = 117;

void armKicks(oSoma& self, bool marked) {
    oEnemyHitbox& hitbox = CreateEnemyHitbox(self, sSoma_kicksHB, 10, true, 0);
    if (marked) hitbox.hyperDamage = here().finale;
    CreateEnemyParryZone(self, sSoma_kicksParry, true, 0.2);
}

// Holding her knee up, she closes in to 64 short of the player.
void closeIn(oSoma& self, Real frame) {
    constexpr Real reach = 224, near = 64, easing = 0.85, awayDrag = 0.35, stopAt = 0.5;
    holdFrame(self, 1);
    if (facesPlayer(self) && abs(self.playerX - self.x) < reach) {
        self.velX *= easing;
        // From frame 31 she no longer steps closer, and only what is left of her run is eased off.
        if (frame < 31) {
            if (abs(self.playerX - self.x) <= near) {
                self.velX = 0;
            } else {
                const Real velX = self.velX;
                // The goal is 64 short of the player on the side she comes from, approached at no
                // more than 10 a frame.
                EnemyGotoPosition(self, self.playerX - near * self.facingDir, self.y,
                                  {.rate = 10, .minSpeed = 2, .snapDist = 4, .maxSpeed = 10});
                // Her run speed is kept apart from this step, so it goes on easing from its own
                // value.
                self.velX = velX;
            }
        }
    }
    // Running away from the player, 14 falls by this factor alone to 4.9, 1.7, 0.6 and 0.2, which
    // the next line makes 0.
    if (self.velX != 0 && sign(self.velX) != sign(self.playerX - self.x)) self.velX *= awayDrag;
    if (abs(self.velX) <= stopAt) self.velX = 0;
    facePlayer(self);
}

void startKicking(oSoma& self) {
    playSound(snWooshBreak2);
    facePlayer(self);
    self.animFrame = 1;
    armKicks(self, true);
}

void keepKicking(oSoma& self, Real frame) {
    constexpr Real near = 64;
    if (frame >= 57) atLeast(self.animFrame, 3);
    facePlayer(self);
    // The first five frames of the flurry stay in place; after that she follows the player at up
    // to 8 a frame.
    if (frame >= 41) {
        EnemyGotoPosition(self, self.playerX - near * self.facingDir, self.y,
                          {.rate = 25, .minSpeed = 1, .snapDist = 1, .maxSpeed = 8});
    }
    if (toInt(frame) % 5 == 0) {
        stopSound(snWoosh);
        playSound(snWoosh, {.pitch = 0.6});
        // A lost parry zone is looked for only on every fifth frame, so it can be missing for a
        // few frames before the kicks are armed again.
        if (!self.parryZone) armKicks(self, false);
    }
    SOM_ACT_HitBall(self, 5 * self.facingDir, randomInt(-5, 5));
}

// A parry pushes her back; one that has filled her meter most of the way ends the flurry.
bool kicksParried(oSoma& self) {
    constexpr Real pushBack = 8, broken = 80, thrownBack = 10, dustGap = 10;
    self.addlX = -pushBack * self.facingDir;
    self.parriedThisFrame = false;
    // Below 80 the flurry goes on with fresh boxes. At 80 or more she is freed, and the push of 10
    // replaces the 8 set above.
    if (self.breakPercent < broken) {
        armKicks(self, false);
        return false;
    }
    self.attackCD = self.maxAttackCD;
    self.state = ENEMY_STATE_FREE;
    self.addlX = -thrownBack * self.facingDir;
    createEffect(self.x - dustGap * self.facingDir, self.box().bottom, self.depth + 1, sDust,
                 {.scaleX = self.facingDir});
    clearEnemyHitboxes(self);
    return true;
}

// --- The stomp ---

constexpr Real leapFrame = 22, plungeFrame = 72, landFrame = 147, stompEnd = 177;

void leap(oSoma& self) {
    constexpr Real rise = 20;
    EnemyFreeze(self);
    // Without gravity the rise is shaped by hangOver alone, which takes a twentieth off it each
    // frame: 20, 19, then about 18.
    self.grav = 0;
    self.velY = -rise;
    self.animFrame = 4;
}

// Up to above the middle of the arena, and over the player.
void hangOver(oSoma& self) {
    constexpr Real easing = 0.95, above = 64;
    self.velY *= easing;
    // The climb stops 64 above the arena's middle, even if speed is left.
    if (self.y <= self.arenaMidY - above) self.velY = 0;
    const Real velY = self.velY;
    EnemyGotoPosition(self, self.playerX, self.y, {.rate = 7, .minSpeed = 2, .snapDist = 5});
    // The move is for x only; without this the call could disturb the climb.
    self.velY = velY;
    if (self.animFrame >= 10 || self.animFrame < 8) self.animFrame = 8;
}

void plunge(oSoma& self) {
    constexpr Real speed = 19.2;
    playSound(snSOMDrill);
    // leap left gravity at 0, so no fall is added to this speed by the attack itself.
    self.velY = speed;
    oEnemyHitbox& hitbox = CreateEnemyHitbox(self, sSoma_stompHB, 10, true, 0);
    CreateEnemyParryZone(self, sSoma_stompHB, true, 40);
    hitbox.hyperDamage = here().finale;
    self.animFrame = 12;
}

void land(oSoma& self) {
    constexpr Real spikeGap = 64;
    self.animFrame = 17;
    createEffect(self.x, self.box().bottom, self.depth - 1, sImpact);
    playSound(snAEGThunder);
    screenShake(15, 10, 90);
    raiseSpikesBothWays(self, spikeGap);
}

}  // namespace

void SOM_ATK_DrillPunch(oSoma& self) {
    const Real frame = self.elapsedATKFrames;
    if (frame == 0) {
        facePlayer(self);
        showAttackSprite(self, sSoma_drillPunch);
        armDrill(self, true);
        self.ammo = 1;  // the punches still to come after this one
    }
    if (frame < lungeFrame) windUp(self, frame);
    if (frame == lungeFrame) lunge(self);
    if (frame > lungeFrame) drillOn(self);

    if (self.parriedThisFrame) {
        bouncedOff(self);
        // Ends the punch here whatever the frame; endPunch then decides between freedom and the
        // second punch.
        return endPunch(self);
    }
    if (animation_end(self) || frame >= punchEnd) endPunch(self);
}

void SOM_ATK_Kicks(oSoma& self) {
    const Real frame = self.elapsedATKFrames;
    if (frame == 0) showAttackSprite(self, sSoma_kicks, 1);
    if (frame >= 1 && frame < kicksFrom) closeIn(self, frame);
    if (frame == kicksFrom) startKicking(self);
    if (frame >= kicksFrom) {
        // Neither value needs restoring when a parry cuts the flurry short: SomaStep resets both
        // on a frame where she is not attacking.
        self.breakResist = 0.25;
        self.damageTaken = 0.3;
    }
    // The last kicking frame is 115, one before the closing pause on 116.
    if (frame > kicksFrom && frame < kicksEnd - 1) keepKicking(self, frame);
    if (self.parriedThisFrame && kicksParried(self)) return;
    if (frame < kicksEnd) return;

    self.damageTaken = 1;
    clearEnemyHitboxes(self);
    self.state = ENEMY_STATE_FREE;
    self.attackCD = self.maxAttackCD;
}

void SOM_ATK_Stomp(oSoma& self) {
    constexpr Real crouchFrame = 12, aimFrame = 62, landingHeld = 171, nodeFrame = 165;
    if (self.elapsedATKFrames == 0) {
        EnemyFreeze(self);
        // The attack skips its first twelve frames. frame is read only after this, so the crouch
        // below starts in the same call.
        self.elapsedATKFrames = crouchFrame;
    }
    const Real frame = self.elapsedATKFrames;
    if (frame == crouchFrame) {
        showAttackSprite(self, sSoma_stomp);
        playSound(snSOMDrillSummon);
        EnemyFreeze(self);
    }
    if (frame == leapFrame) leap(self);
    if (frame > leapFrame && frame < aimFrame) hangOver(self);
    if (frame == aimFrame) self.animFrame = 10;
    if (frame == plungeFrame) plunge(self);
    if (frame > plungeFrame && frame < landFrame) {
        if (!self.onGround) {
            // Passing the ball's own horizontal speed with 10 downwards knocks it down while it
            // keeps its side; a resting ball, at 0, goes straight down.
            if (const oSomaSpikeball* ball = first<oSomaSpikeball>()) SOM_ACT_HitBall(self, ball->ballSpeedX, 10);
            loopFrames(self, 13, 16);
            return;
        }
        clearEnemyHitboxes(self);
        // Touching the floor early jumps the count to 147, and the call below lands her without
        // losing a frame. It cannot repeat, since 147 is outside this branch.
        self.elapsedATKFrames = landFrame;
        return SOM_ATK_Stomp(self);
    }
    if (frame == landFrame) land(self);
    // The third frame from the end is held from the landing to 171, which leaves six frames to
    // rise before the attack ends.
    if (frame >= landFrame && frame <= landingHeld) holdFrame(self, self.frameCount() - 3);
    if (frame == nodeFrame) createStarNode(self, self.x + 64, self.y - 32, self.arenaGroundY, 12);
    if (frame < stompEnd) return;
    self.state = ENEMY_STATE_FREE;
    self.attackCD = self.maxAttackCD;
    // Gravity has been 0 since the leap, and she would float in her next jump without it.
    self.grav = self.baseGrav;
}

}  // namespace qp
