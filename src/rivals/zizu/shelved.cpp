/*
 * Runs a set of attacks, actions and a KO as functions called once a frame, each reading a counter
 * on Zizu and doing its work at set frame numbers. Many steps wait for one exact number, so a
 * counter that skipped it would skip the step too. AGN_ACT_AmmoSwitch flips shotType, which
 * AGN_ATK_Shot and AGN_ATK_MidFan read to choose between plain bullets at 0 and oZizuShot
 * otherwise. The attacks end through endAttack, mostly by way of endAndRest, while the ultimate
 * puts her straight into the hit state with a full stun.
 */
#include "rivals/zizu/shelved.h"

#include "art/bosses/shots.h"
#include "art/enemies/shots.h"
#include "art/rivals/zizu/zizu.h"
#include "bosses/kit.h"
#include "dialogue/cutins/ultimate.h"
#include "rivals/zizu/beam.h"
#include "rivals/zizu/ground_fire.h"
#include "rivals/zizu/zizu.h"
#include "sound/combat.h"
#include "sound/roster/pawn.h"
#include "sound/roster/street.h"

namespace qp {
namespace {

constexpr Real bulletSpeed = 9, fireShotSpeed = 8;

// The last shot's sound is cut first, so a quick string of shots restarts it instead of piling up
// copies.
void bang() {
    stopSound(snBaseShot);
    playSound(snBaseShot);
}

void fireBullet(const oZizu& self, Real angle) {
    bang();
    ShootBullet(self, self.x + 16 * self.facingDir, self.y - 8, sBullet, angle, bulletSpeed, 1);
}

// The shot is handed back so the caller can still change it, as AGN_ATK_MidFan does to mark the
// ones that leave stars.
oZizuShot& fireShot(const oZizu& self, Real angle) {
    bang();
    auto& shot = spawn<oZizuShot>(self.x + 16 * self.facingDir, self.y - 8, self.depth - 10);
    shot.motionDir = angle;
    shot.baseSpeed = fireShotSpeed;
    return shot;
}

void fireRing(const oZizu& self, int count, Real from) {
    // The real 360.0 keeps the steps even when count doesn't divide the circle. Eight bullets
    // stand 45 degrees apart, and a count of 0 fires none.
    for (int i = 0; i < count; ++i) fireBullet(self, from + i * 360.0 / count);
}

// The cooldown is written after endAttack so that the caller's value is the one that stands.
void endAndRest(oZizu& self, Real cooldown) {
    endAttack(self);
    self.attackCD = cooldown;
    self.grav = self.baseGrav;
    self.intangible = false;
}

void faceArenaMiddle(oZizu& self) {
    if (const int side = sign(self.arenaMidX - self.x)) self.facingDir = side;
}

}  // namespace

void AGN_ATK_Shot(oZizu& self) {
    constexpr Real firstShot = 15, spacing = 4, scatter = 5, fanSpacing = 9;
    const Real frame = self.elapsedATKFrames;
    // Read afresh each frame, so landing or leaving the ground partway changes both the pattern
    // and the end frame.
    const bool air = !self.onGround;
    if (frame == 0) showAttackSprite(self, air ? sZizu_airVolley : sZizu_volley, 7);

    if (self.shotType == 0) {
        // Shots fall on frames 15, 19, 23 and so on to 39, seven in all. The first flies straight
        // and the others stray by up to 5 degrees either way.
        if (!air && frame >= firstShot && toInt(frame - firstShot) % toInt(spacing) == 0 &&
            frame < firstShot + 7 * spacing) {
            const Real wobble = frame == firstShot ? 0 : randomRange(-scatter, scatter);
            fireBullet(self, facingAngle(self) + wobble);
        }
        if (air && frame == firstShot) {
            // Five bullets 9 degrees apart, centred 45 degrees off her facing: offsets of -63 to
            // -27 when facingDir is 1, and 27 to 63 when it is -1.
            for (int i = -2; i <= 2; ++i) fireBullet(self, facingAngle(self) - 45 * self.facingDir + i * fanSpacing);
            self.velX = -12 * self.facingDir;
            self.velY = -8;
        }
    } else if (frame == firstShot || (!air && frame == 27)) {
        // One fire shot at frame 15, and a second at 27 only if she is on the ground then.
        fireShot(self, facingAngle(self));
    }

    const Real end = self.shotType == 0 ? (air ? 40 : 60) : (air ? 30 : 75);
    if (frame >= end) endAttack(self);
}

// She flies to the middle during the first 19 frames and hovers there until the end. She stays
// intangible throughout, because only endAndRest clears it.
void AGN_ATK_MidFan(oZizu& self) {
    constexpr Glide flight{.rate = 4, .minSpeed = 6, .snapDist = 8, .maxSpeed = 30};
    constexpr Real firstRing = 45;
    const Real frame = self.elapsedATKFrames;
    if (frame < 19) {
        self.intangible = true;
        hover(self);
        EnemyGotoPosition(self, self.arenaMidX, self.arenaMidY, flight);
    }
    if (frame == 19) showAttackSprite(self, sZizu_airVolley, 7);
    hover(self);

    if (self.shotType == 0) {
        // Rings leave every third frame from 45 to 72, ten in all. Each starts from angle 0, so
        // the bullets follow one another along the same eight lines.
        if (frame >= firstRing && frame < firstRing + 30 && toInt(frame - firstRing) % 3 == 0) {
            fireRing(self, 8, 0);
        }
    } else if (frame == firstRing || frame == firstRing + 15) {
        const Real turn = frame == firstRing ? 0 : 45;
        for (int i = 0; i < 4; ++i) {
            oZizuShot& shot = fireShot(self, turn + i * 90);
            // Only the last two shots of the second cross, at 225 and 315 degrees, leave stars.
            shot.starNode = turn > 0 && i >= 2;
        }
    }
    if (frame >= (self.shotType == 0 ? 90 : 132)) {
        self.ammoSwapCD = 0;
        endAndRest(self, self.maxAttackCD);
    }
}

void AGN_ATK_Shotgun(oZizu& self) {
    constexpr Glide run{.rate = 6, .minSpeed = 8, .snapDist = 8, .maxSpeed = 30};
    constexpr Real firstFan = 60, spacing = 15;
    const Real frame = self.elapsedATKFrames;
    if (frame < firstFan) {
        self.intangible = true;
        // In the air she is driven down first, and the run to the wall starts only once she has
        // landed.
        if (!self.onGround) self.velY = 20;
        if (self.onGround) EnemyGotoPosition(self, self.arenaLeft + 32, self.y, run);
        self.facingDir = 1;
    }
    for (int fan = 0; fan < 3; ++fan) {
        // The fans come at frames 60, 75 and 90. The first also ends the intangibility that
        // covered her run.
        if (frame != firstFan + fan * spacing) continue;
        self.intangible = false;
        showAttackSprite(self, sZizu_volley, 7);
        // The middle fan is turned by half a step: the outer two cover -70 to 70 in steps of 20,
        // and it covers -60 to 80, so its bullets pass through their gaps.
        const Real shift = fan % 2 ? 10 : 0;
        for (int i = 0; i < 8; ++i) fireBullet(self, -70 + i * 20 + shift);
        if (fan == 2) createStarNode(self, self.x + 64, self.arenaGroundY, self.arenaGroundY);
    }
    if (frame >= 120) {
        self.ammoSwapCD = 0;
        endAndRest(self, self.maxAttackCD);
    }
}

void AGN_ACT_AmmoSwitch(oZizu& self) {
    constexpr Real swapCD = 540;
    const Real frame = self.actionFrames;
    self.intangible = true;
    showActionSprite(self, self.restingSprite, self.animFrame);
    if (frame == 15) {
        // This swaps 0 and 1, and works only as long as shotType holds one of those two.
        self.shotType = 1 - self.shotType;
        playSound(snDodgeCD);
        createEffect(self.x, self.y, self.depth - 10, sZizu_ballFlash);
    }
    if (frame < 24) return;
    EnemyFreeze(self);
    self.ammoSwapCD = swapCD;
    self.actionCD = self.maxActionCD;
    self.attackCD = self.maxAttackCD;
    self.intangible = false;
    self.actionScript = {};
    self.state = ENEMY_STATE_FREE;
}

// Three stretches: taking her place until frame 90, the dash until dashEnd, and a wait until 180
// before she is released. The dash lasts 6 frames, or 12 from phase two on.
void AGN_ATK_BurnDashOld(oZizu& self) {
    constexpr Glide glide{.rate = 10, .minSpeed = 5, .snapDist = 10, .maxSpeed = 30};
    constexpr Real warnFrame = 36, dashFrame = 90, endFrame = 180;
    const Real frame = self.elapsedATKFrames;
    const Real startX = self.arenaRight - 11.2, fireX = self.arenaRight + 48;
    const Real dashEnd = self.phase >= BOSS_PHASE_TWO ? 102 : 96;
    const Real growth = self.phase >= BOSS_PHASE_TWO ? 7 : 4, longest = self.phase >= BOSS_PHASE_TWO ? 34 : 14;

    if (frame < dashFrame) {
        // She can't be hit while she gets into place, but can be from the warning on, which gives
        // the player 54 frames to strike first.
        self.intangible = frame < warnFrame;
        EnemyGotoPosition(self, startX, self.y, glide);
        faceArenaMiddle(self);
        showAttackSprite(self, sZizu_burnWindUp, self.sprite == sZizu_burnWindUp ? self.animFrame : 0);
    }
    if (frame == warnFrame) {
        playSound(snBaseAggro);
        CreateDangerRect(self, self.x, self.arenaGroundY - 64, 1280, 128, 180, dashFrame - warnFrame);
    }
    if (frame == dashFrame) {
        self.breakResist = 3;
        armBlow(self, {.hitMask = sZizu_dashHB, .knockback = 20, .deflectDamage = 0, .hazardBox = true});
        showAttackSprite(self, sZizu_burnDash);
        playSound(snAEGThunder);
    }
    if (frame >= dashFrame && frame < dashEnd) {
        self.velX = 30 * self.facingDir;
        moveTimes(self, 2);
        leaveAfterimage(self, tints::yellow, 2);
        if (!any<oZizuFire>()) spawn<oZizuFire>(fireX, self.arenaGroundY, self.depth + 5).scaleX = growth;
        for (oZizuFire& fire : each<oZizuFire>()) {
            ++fire.duration;
            fire.x = fireX;
            // The fire grows by 4 a frame up to 14, or by 7 up to 34 from phase two on. The scale
            // is positive here, unlike in the dash from the other wall, and fireX lies beyond the
            // right wall.
            fire.scaleX = min(fire.scaleX + growth, longest);
        }
    }
    if (frame == dashEnd) {
        self.breakResist = self.baseResist;
        clearEnemyHitboxes(self);
        showAttackSprite(self, sZizu_skid);
        const Real width = self.arenaRight - self.arenaLeft;
        // In an arena 1280 wide the stars stand 320 and 960 from the left wall.
        for (const Real share : {0.25, 0.75}) {
            createStarNode(self, self.arenaLeft + share * width, self.arenaGroundY, self.arenaGroundY);
        }
    }
    if (frame >= endFrame) endAndRest(self, 2 * self.maxAttackCD);
}

namespace {

// The sweeps drop beams at 120, 144, 168 and 192, and at 240, 264, 288 and 312. The cross follows
// at 384, the X at 444 and the top beam at 516, and she breaks at 686. Moving one start means
// checking that the step before it has finished.
constexpr Real oldCutin = 30, firstSweep = 120, secondSweep = 240, sweepSpacing = 24, crossFrame = 384;
constexpr Real xFrame = 444, topFrame = 516, oldEnd = 686;
constexpr int sweepBeams = 4;

// A beam behind its own warning, from her or from the ceiling of her arena.
oZizuLaser& warnedBeam(const oZizu& self, Real x, Real y, Real rotation, Real width) {
    auto& beam = spawn<oZizuLaser>(x, y, self.depth + 10);
    beam.rotation = rotation;
    beam.scaleX = width;
    // The delay is started at its full length, so each beam gives its whole warning.
    beam.initDelay = beam.maxInitDelay;
    beam.playSound = true;
    return beam;
}

// Four beams down from the ceiling, one a beat from each wall inward, and a star under the last.
void sweep(const oZizu& self, Real frame, Real start, int inward) {
    // Only whole beats drop a beam: with a start of 120, frame 144 gives beat 1, while frame 130
    // gives about 0.42 and does nothing.
    const Real beat = (frame - start) / sweepSpacing;
    if (frame < start || beat >= sweepBeams || beat != floor(beat)) return;
    const Real wall = inward > 0 ? self.arenaLeft : self.arenaRight;
    // The centres lie half a width from the wall, then one and a half, two and a half and three
    // and a half, so neighbours are one full width apart.
    const Real x = wall + inward * (ZizuBeam::fullWidth / 2 + ZizuBeam::fullWidth * beat);
    warnedBeam(self, x, self.arenaTopY, 0, 1);
    if (beat == sweepBeams - 1) createStarNode(self, x, self.arenaTopY, self.arenaGroundY);
}

void fourBeams(const oZizu& self, Real turn) {
    // A turn of 0 gives the upright cross, and 45 gives the X between its arms.
    for (int i = 0; i < 4; ++i) warnedBeam(self, self.x, self.y, turn + 90 * i, 0.5);
}

}  // namespace

void AGN_ATK_UltimateOLD(oZizu& self) {
    constexpr Glide walk{.rate = 10, .minSpeed = 3, .snapDist = 5};
    constexpr Glide flight{.rate = 6, .minSpeed = 4, .snapDist = 8, .maxSpeed = 20};
    constexpr Real belowTop = 64, topBeamWidth = 3, topBeamFrames = 120, topBeamDamage = 2;
    const Real frame = self.elapsedATKFrames;
    self.ultimateIntangible = true;

    if (frame < oldCutin) {
        self.intangible = true;
        showAttackSprite(self, self.runningSprite, self.sprite == self.runningSprite ? self.animFrame : 0);
        if (const int side = sign(self.arenaMidX - self.x)) self.facingDir = side;
        // Her fall is kept across the glide, which is meant to move her only sideways towards the
        // middle.
        const Real velY = self.velY;
        EnemyGotoPosition(self, self.arenaMidX, self.y, walk);
        self.velY = velY;
    }
    if (frame == oldCutin) {
        self.intangible = false;
        showAttackSprite(self, sZizu_ultStance);
        // The text and offset belong to the cut-in, so they are set only if one was made.
        if (createBossUltimateCutin(self, ptZizuUlt, ptZizuUltFX)) {
            setBossCutinText({"SOLAR FLARE", "SUNSPOT SWEEP", "Feeling the heat yet?", "Then dance for me!", 60});
            setBossCutinOffset(199);
        }
    }
    sweep(self, frame, firstSweep, 1);
    sweep(self, frame, secondSweep, -1);

    // Up into the middle of her arena for the cross and the X, and then to its top.
    if (frame > secondSweep + sweepSpacing * sweepBeams && frame < topFrame) {
        // She rises from frame 337. The target stays at the middle until 474, 30 frames after the
        // X is called, and then becomes the spot 64 below the top, leaving her 42 frames to arrive
        // before the last beam.
        const Real toY = frame < xFrame + 30 ? self.arenaMidY : self.arenaTopY + belowTop;
        self.grav = 0;
        EnemyGotoPosition(self, self.arenaMidX, toY, flight);
        showAttackSprite(self, self.jumpingSprite, self.sprite == self.jumpingSprite ? self.animFrame : 0);
    }
    if (frame == crossFrame) fourBeams(self, 0);
    if (frame == xFrame) fourBeams(self, 45);
    if (frame == topFrame) {
        showAttackSprite(self, sZizu_ultFinish);
        oZizuLaser& beam = warnedBeam(self, self.x, self.y, 0, topBeamWidth);
        // These replace what the beam was spawned with, so they must follow warnedBeam.
        beam.duration = topBeamFrames;
        beam.strength = topBeamDamage;
        beam.counterable = false;
    }
    if (frame >= topFrame) hover(self);
    if (frame < oldEnd) return;

    for (const Real dx : {-160, 160}) createStarNode(self, self.arenaMidX + dx, self.y, self.arenaGroundY);
    game().globalShader = GLOBAL_SHADER_NONE;
    self.grav = self.baseGrav;
    self.intangible = false;
    // The break and the stun are filled by hand and the state set to match, in place of a normal
    // end to the attack.
    self.breakPercent = 100;
    self.stunTime = self.maxStunTime;
    self.attackCD = 4 * self.maxAttackCD;
    self.state = ENEMY_STATE_HIT;
}

void AGN_ACT_Dodge(oZizu& self) {
    constexpr Real length = 15, push = 60, drag = 0.7;
    const Real frame = self.actionFrames;
    self.grav = 0;
    // A rise is cancelled but a fall goes on, and without gravity it gets no faster.
    self.velY = max(self.velY, 0);
    if (frame == 0) {
        becomeIntangible(self, 9);
        const bool wallBehind = solidAhead(self, -48);
        if (wallBehind) self.facingDir = -self.facingDir;
        self.velX = (wallBehind ? push : -push) * self.facingDir;
        playSound(snBaseDodge);
    } else {
        // The push fades quickly: a speed of 60 drops to 42, then 29.4, and is below 1 after
        // twelve frames, inside the dodge's length.
        self.velX *= drag;
    }
    leaveAfterimage(self, tints::yellow, 5);
    if (frame < length) return;
    self.attackCD = 5;
    self.actionCD = self.maxActionCD;
    self.dodgeCD = self.maxDodgeCD;
    self.grav = self.baseGrav;
    self.actionScript = {};
    self.state = ENEMY_STATE_FREE;
}

// Follows boomTimer as it runs down: the launch comes one below its maximum and the departure at
// 2, so the maximum has to be well above that.
void AGN_KO(oZizu& self) {
    constexpr Real thrown = 15;
    if (self.boomTimer == self.maxBoomTimer - 1) {
        // She is thrown up at 15 or more: a knockbackY of -4 gives -15, and -10 gives -20.
        self.velY = min(2 * self.knockbackY, -thrown);
        self.velX = -self.facingDir * max(2 * abs(self.knockbackX), thrown * self.facingDir);
        becomeIntangible(self, 99);
        self.sprite = sZizu_KO;
    }
    if (toInt(self.boomTimer) % 4 == 0) leaveAfterimage(self, tints::orange, 10);
    if (self.boomTimer != 2) return;
    EnemyFreeze(self);
    spawn<oZizuLaserKO>(self.x, self.y, self.depth - 10);
    playSound(snBoost);
    // The timer is cut to 0 here, so the departure can't run a second time.
    self.boomTimer = 0;
}

oZizuShot::oZizuShot() { sprite = sFireShot; }

// The burst hangs on destruction, not on a hit, so it comes however the shot ends.
void oZizuShot::onDestroy() {
    createExplosion(*this, x, y, sExplosion, {.size = 3, .damagePlayer = true});
    createEffect(x, y, depth - 1, sHitBurst);
    screenShake(10, 10);
    if (starNode) createStarNode(*this, x, y, y + 320);
}
REGISTER_KIND(oZizuShot);

oZizuMiniBall::oZizuMiniBall() { sprite = sFireShot; }

void oZizuMiniBall::create() {
    // The base setup runs first, so that the damage set here isn't overwritten by it.
    class_hazard::create();
    damage = attackDamage = 1;
    if (const oZizu* zizu = first<oZizu>()) arenaGroundY = zizu->arenaGroundY;
}

void oZizuMiniBall::step() {
    if (!any<oPlayer>()) return destroy(*this);
    // The ball stands still until its maker has set projInit, which leaves time to give it a
    // velocity.
    if (!projInit || playIsHalted()) return;
    x += velX;
    y += velY;
    // The count drops only in steps spent off screen and isn't refilled when the ball comes back,
    // so the default of 15 covers all its absences together.
    if (!objectOnscreen(*this) && --cleanupTime <= 0) destroy(*this);
}
REGISTER_KIND(oZizuMiniBall);

}  // namespace qp
