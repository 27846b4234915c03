// His blink, the flicker before every move, and the moves themselves. Every position comes from his box or from Pyxa.
#include "art/bosses/zevuv/zevuv.h"
#include "bosses/kit.h"
#include "bosses/zevuv/zevuv.h"
#include "core/effects/screen.h"
#include "core/effects/trail.h"
#include "sound/bosses/deradu.h"
#include "sound/bosses/zevuv.h"
#include "sound/common.h"
#include "sound/progress.h"
#include "sound/roster/pawn.h"
#include "sound/roster/street.h"
#include "sound/stage.h"

namespace qp {
namespace {

constexpr Real laneWidth = 128, edgeInset = 64;
constexpr int lanes = 5;

// A move counts on its own clock, an action on the action's.
Real& clockOf(ZevuvBody& self) { return self.state == ENEMY_STATE_ATTACK ? self.elapsedATKFrames : self.actionFrames; }

void squashToVanish(ZevuvBody& self) {
    startSquashStretch(self, {.x = 0.4,
                              .y = 2,
                              .anchorX = -1,
                              .anchorY = 0,
                              .overshootAt = 0.2,
                              .overshootX = 0.1,
                              .overshootY = 4,
                              .decay = 0.96});
}

void vanish(ZevuvBody& self) {
    resetSquashStretch(self);
    self.opacity = 0;
    leaveAfterimage(self, zevuvMagenta, 5);
}

// Passing false for rest leaves attackCD as it stands; among the moves here only VDH_ATK_Huge does
// so.
void endMove(ZevuvBody& self, bool rest = true) {
    self.state = ENEMY_STATE_FREE;
    if (rest) self.attackCD = self.maxAttackCD;
}

Real laneX(const ZevuvBody& self, int lane) { return self.arenaLeft + edgeInset + lane * laneWidth; }

}  // namespace

// Runs the short blink and returns true only on the step it ends. The clock then goes to 1 and not
// to 0, because a move's block for 0 clears teleportDone and would start the blink again. A move
// that uses this must clear teleportDone at 0 and count its later frames from the arrival.
bool arrive(ZevuvBody& self, Real x, Real y) {
    if (self.teleportDone) return false;
    if (!VDH_ACT_TeleportTarg(self, x, y)) return false;
    self.teleportDone = true;
    clockOf(self) = 1;
    return true;
}

// --- The blink ---

namespace {

// The frames of a blink: he vanishes, shows at the spot, and it is over.
struct BlinkMarks {
    int vanish, arrive, done;
};

// Has to be called on each step with the same marks, on a clock that starts at 0, and returns
// false until marks.done. The vanishing and the arrival are matched by equality, so a clock that
// jumped over a mark would miss that part.
bool blink(ZevuvBody& self, Real x, Real y, BlinkMarks marks) {
    constexpr Real burstAhead = 24;
    Real& t = clockOf(self);

    if (t == 0) {
        // Already invisible, as after VDH_ACT_VanishIllusion, he skips the vanishing: with marks
        // {3, 6, 9} the clock jumps from 0 to 6 and he shows in this same call.
        if (self.opacity <= 0) {
            t = marks.arrive;
        } else {
            EnemyFreeze(self);
            self.xTarg = x;
            self.yTarg = y;
            squashToVanish(self);
        }
    }
    if (t == marks.vanish) {
        vanish(self);
        // A blink never cuts short a longer spell of untouchability, such as that of his last scene.
        self.intangible = true;
        atLeast(self.iFrames, marks.arrive - marks.vanish + 4);
        playSound(snWoosh);
    }
    if (t == marks.arrive) {
        self.x = x;
        self.y = self.floatY = y;
        self.opacity = 1;
        facePlayer(self);
        playSound(snWoosh);
        createEffect(self.x + self.facingDir * burstAhead, self.y, self.depth - 10, sTeleport,
                     {.rotation = Real(randomInt(10, 80))});
    }
    if (t < marks.done) return false;
    if (self.state == ENEMY_STATE_ACTION) {
        self.state = ENEMY_STATE_FREE;
        self.actionCD = self.maxActionCD;
    }
    return true;
}

}  // namespace

bool VDH_ACT_TeleportTarg(ZevuvBody& self, Real x, Real y) { return blink(self, x, y, {3, 6, 9}); }

bool VDH_ACT_Teleport(ZevuvBody& self) {
    if (clockOf(self) == 0) {
        // The target is chosen only at 0 and kept in xTarg and yTarg for the later steps. There
        // are six spots, and the loop draws again if it hits the one he is on, so the blink takes
        // him somewhere else.
        const Real xs[] = {self.arenaRight - edgeInset, self.arenaMidX, self.arenaLeft + edgeInset};
        const Real ys[] = {self.arenaGroundY, self.arenaMidY};
        do {
            self.xTarg = xs[randomInt(0, 2)];
            self.yTarg = ys[randomInt(0, 1)];
        } while (self.xTarg == self.x && self.yTarg == self.y);
    }
    return blink(self, self.xTarg, self.yTarg, {2, 7, 14});
}

// --- The flicker before each move ---

void VDH_ACT_VanishStart(ZevuvBody& self) {
    constexpr int goneFrame = 3, flickerFrame = 27;
    constexpr Real guarded = 15;
    Real& t = self.actionFrames;

    self.intangible = true;
    atLeast(self.iFrames, guarded);
    if (t == 0) {
        showActionSprite(self, self.restingSprite);
        EnemyFreeze(self);
        squashToVanish(self);
    }
    if (t == goneFrame) {
        vanish(self);
        playSound(snDeraduTeleport);
    }
    if (t == flickerFrame) {
        // The illusion is called in this same step with the clock at 0, because its block for 0
        // sets the number of warps and puts him in the middle.
        t = 0;
        self.actionScript = VDH_ACT_VanishIllusion;
        self.maxAmmo = 6;
        VDH_ACT_VanishIllusion(self);
    }
}

void VDH_ACT_VanishIllusion(ZevuvBody& self) {
    constexpr Real awayChance = 0.8, edgeRoom = 32, aboveGround = 48;
    const Real every = self.timings.warpEvery;
    const Real t = self.actionFrames;

    self.opacity = 0;
    self.intangible = true;
    atLeast(self.iFrames, 2);
    if (t == 0) {
        // Here maxAmmo counts the warps after the first. With warpEvery 6 and illusionEnd 30 it is
        // 4: he warps at 0, 6, 12, 18 and 24, and the flicker ends at 30.
        self.maxAmmo = self.timings.illusionEnd / every - 1;
        self.x = self.arenaMidX;
        self.y = self.floatY = self.arenaMidY;
    }
    if (self.breakerCharging) self.maxAmmo = 0;

    if (t >= 1 && t >= every * (1 + self.maxAmmo)) {
        // If VoidAttackCheck puts him in an attack, its script runs in this same step on a clock
        // of 0. He is still invisible, so a blink at its start goes straight to the arrival.
        // actionScript is put back first, so the next flicker begins with the vanishing again.
        self.attackCD = 0;
        self.elapsedATKFrames = 0;
        self.actionScript = VDH_ACT_VanishStart;
        VoidAttackCheck(self);
        if (self.state == ENEMY_STATE_ATTACK && self.attackScript) self.attackScript(self);
        return;
    }
    if (toInt(t) % toInt(every) != 0) return;

    screenShake(5, 5);
    restartSound(snVDHTeleImpact);
    int side = Chance(0.5) ? 1 : -1;
    // Four times in five he goes to the other side of the middle; the coin above decides the rest,
    // so he changes sides about nine times in ten. From the exact middle, where he starts, this
    // rule picks the right.
    if (Chance(awayChance)) side = self.x > self.arenaMidX ? -1 : 1;
    const Real offset = randomInt(0, toInt(self.arenaMidX - self.arenaLeft - edgeRoom));
    self.x = self.arenaMidX + side * offset;
    self.y = self.floatY = randomInt(toInt(self.arenaTopY), toInt(self.arenaGroundY - aboveGround));
    self.facingDir = self.x > self.arenaMidX ? -1 : 1;
    createEffect(self.x, self.y, self.depth, sZevuvWarp, {.scaleX = Real(self.facingDir)});
}

// --- The swing ---

void VDH_ATK_Swing(ZevuvBody& self) {
    constexpr int slashFrame = 7, laterSlashFrame = 17, lungeFrame = 27;
    constexpr Real beside = 112, aboveHer = 16, aboveGround = 48, pushBack = 10, lunge = 32, starAhead = 128;
    constexpr Real laterSlashImage = 4;
    Real& t = self.elapsedATKFrames;

    if (t == 0) {
        self.teleportDone = false;
        showAttackSprite(self, sZevuvStaffPose);
        playSound(snBaseAggro);
        // Even ammo puts him to her right, odd to her left, so the swings of one series alternate.
        // The spot is fixed here, before the blink, and does not follow her afterwards.
        const int side = toInt(self.ammo) % 2 == 0 ? 1 : -1;
        self.xTo = clamp(self.playerX + side * beside, self.arenaLeft + edgeInset, self.arenaRight - edgeInset);
        self.yTo = clamp(self.playerY - aboveHer, self.arenaTopY, self.arenaGroundY - aboveGround);
    }
    if (!self.teleportDone) {
        arrive(self, self.xTo, self.yTo);
        return;
    }

    if (std::exchange(self.parriedThisFrame, false)) {
        clearEnemyHitboxes(self);
        self.velX = -self.facingDir * pushBack;
        createEffect(self.x, self.y, self.depth - 10, sDashBurst, {.scale = 2});
    }
    brake(self.velX, 0.8);

    if (t == slashFrame) {
        showAttackSprite(self, sZevuvSlash);
        CreateEnemyHitbox(self, sZevuvSlashHB, 10);
        CreateEnemyParryZone(self, sZevuvSlashParry, false, 5);
        // A swing with some ammo already spent jumps from 7 to 17, so its lunge at 27 comes 10
        // counts after the slash, not 20.
        if (self.ammo < self.maxAmmo) {
            t = laterSlashFrame;
            self.animFrame = laterSlashImage;
        }
    }
    if (t == lungeFrame) {
        playSound(snVDHSwing);
        self.velX = lunge * self.facingDir;
    }
    // The swing ends with the slash animation and not at a set count; the sprite test keeps the
    // end of the staff pose from counting.
    if (t <= slashFrame || self.sprite != sZevuvSlash || !animation_end(self)) return;

    if (self.ammo > 0) {
        --self.ammo;
        // Set to -1 so that the clock stands at 0 on the next step and a new blink begins. With
        // ammo 2 there are three swings.
        t = -1;
        return;
    }
    self.attackScript = VDH_ATK_Fake;
    t = 0;
    showAttackSprite(self, self.restingSprite);
    createStarNode(self, withinArena(self, self.x + self.facingDir * starAhead), self.y, self.arenaGroundY);
}

// --- The jab ---

void VDH_ATK_Jab(ZevuvBody& self) {
    struct Slot {
        Real ahead, up, wait;
    };
    constexpr Slot slots[] = {{8, -48, 36}, {24, 0, 66}, {8, 48, 87}};
    constexpr int staffFrame = 15, watchFrom = 20;
    constexpr Real above = 96;
    Real& t = self.elapsedATKFrames;

    if (t == 0) {
        self.teleportDone = false;
        showAttackSprite(self, sZevuvRaise);
    }
    if (t < staffFrame && !self.teleportDone) {
        arrive(self, self.arenaRight - edgeInset, self.arenaMidY - above);
        return;
    }
    if (t == staffFrame) {
        for (const Slot& slot : slots) {
            auto& staff = spawn<oZevuvStaffExtend>(self.x, self.y, self.depth - 10);
            staff.xTo = self.x + self.facingDir * slot.ahead;
            staff.yTo = self.y + slot.up;
            staff.initDelay = slot.wait;
            staff.aimTime = self.timings.lanceAim;
            staff.move = true;
        }
    }
    // No staff is spawned before 15, so the test for none left waits until after 20; without that
    // it would end the move during the blink. The latest end is 15 + 3 * perJabStaff, which is 135
    // for a perJabStaff of 40.
    const bool spent = t > watchFrom && !any<oZevuvStaffExtend>();
    if (spent || t >= staffFrame + 3 * self.timings.perJabStaff) {
        destroyAll(kind<oZevuvStaffExtend>);
        endMove(self);
    }
}

// --- The boomerang ---

void VDH_ATK_Boomerang(ZevuvBody& self) {
    constexpr int staffFrame = 5, secondHalfFrame = 39;
    constexpr Real windUpImages = 7, throwImage = 7, heldImage = 8, below = 32, high = 32, low = 64;
    Real& t = self.elapsedATKFrames;
    const bool secondHalf = self.ammo > 0;

    // The clock is 0 again when the second half begins; a staff still in flight keeps this block
    // from running then.
    if (t == 0 && !any<oZevuvStaffSpin>()) {
        showAttackSprite(self, sZevuvThrow);
        self.teleportDone = self.teleportDone2 = false;
        self.ammo = 0;  // the half of the throw: 0 for the first, 1 for the second
        self.xTo = self.x >= self.arenaMidX ? self.arenaLeft + edgeInset : self.arenaRight - edgeInset;
        self.yTo = self.y > self.arenaMidY ? self.arenaTopY + high : self.arenaGroundY - low;
    }
    if (!secondHalf) {
        if (t < secondHalfFrame && !self.teleportDone) {
            arrive(self, self.xTo, self.yTo);
            if (!self.teleportDone) return;
        }
        if (t < self.timings.throwPose) {
            if (self.animFrame >= windUpImages) self.animFrame = 0;
        } else if (t == self.timings.throwPose) {
            self.animFrame = throwImage;
        } else {
            self.animFrame = heldImage;
        }
        if (t == staffFrame && !any<oZevuvStaffSpin>()) {
            auto& staff = spawn<oZevuvStaffSpin>(self.x, self.y + below, self.depth + 10);
            staff.maxOscFrames = self.timings.spinPeriod;
            playSound(snLandMineStart);
        }
        if (t == secondHalfFrame) {
            self.ammo = 1;
            self.yTo = self.y >= self.arenaGroundY - low ? self.arenaTopY + high : self.arenaGroundY - low;
            t = -1;
        }
        return;
    }

    // The second blink goes on the clock of the second half, from which its latest end counts.
    self.animFrame = heldImage;
    // arrive() would refuse here, since teleportDone is still set from the first half, so this
    // blink has its own flag and does not set the clock to 1 at its end.
    if (!self.teleportDone2) {
        self.teleportDone2 = VDH_ACT_TeleportTarg(self, self.x, self.yTo);
        return;
    }
    if (t >= self.timings.boomerangEnd) {
        // Has to be 0 again: secondHalf is read at the top, before the setup, so a leftover 1
        // would send the next throw into its second half on its first step.
        self.ammo = 0;
        endMove(self);
    }
}

// --- The guard and its answer ---

void VDH_ATK_Parry(ZevuvBody& self) {
    constexpr int shieldFrame = 5, guardFrame = 15, fadeFrame = 60, endFrame = 75;
    Real& t = self.elapsedATKFrames;

    self.opacity = 1;
    self.damageTaken = 0.1;
    self.breakParryCap = true;
    if (self.sprite != sZevuvGuard) showAttackSprite(self, sZevuvGuard);
    if (t == 0) playSound(snLandMineStart, {.pitch = 0.67});
    if (t == shieldFrame) spawn<oZevuvShield>(self.x, self.y, self.depth - 10);
    if (t == guardFrame) CreateEnemyParryZone(self, sZevuvMask, true, 0.2);
    if (t > guardFrame && std::exchange(self.parriedThisFrame, false)) {
        // The counter runs in this same step on a clock of 0, which its first block needs to spawn
        // the laser. It resets breakParryCap and damageTaken itself, so leaving early here does
        // not keep the guard's values.
        t = 0;
        self.state = ENEMY_STATE_ATTACK;
        self.attackScript = VDH_ATK_Counter;
        VDH_ATK_Counter(self);
        return;
    }
    if (t == fadeFrame) {
        for (oZevuvShield& shield : each<oZevuvShield>()) shield.on = false;
        clearEnemyHitboxes(self);
    }
    if (t >= endFrame) {
        self.breakParryCap = false;
        self.damageTaken = 1;
        clearEnemyHitboxes(self);
        endMove(self);
    }
}

void VDH_ATK_Counter(ZevuvBody& self) {
    constexpr int openFrame = 5, endFrame = 105;
    Real& t = self.elapsedATKFrames;

    if (self.sprite != sZevuvGuard) showAttackSprite(self, sZevuvGuard);
    EnemyFreeze(self);
    self.breakPercent = 0;
    self.breakParryCap = false;
    clearEnemyHitboxes(self);
    if (t == 0) {
        self.showFlashing = false;
        self.intangible = self.ultimateIntangible = true;
        self.iFrames = 3;
        self.damageTaken = 0;
        playSound(snAEGShotPrep, {.pitch = 1.25});
        darkenBackground(105, 0.3);
        for (oZevuvShield& shield : each<oZevuvShield>()) shield.on = false;
        spawn<oZevuvLaser>(self.x, self.y, self.depth + 10);
    }
    // damageTaken is 0 for counts 0 to 4 and 1 from 5 on, so he is protected only while the
    // counter opens and can be hurt for the rest of it.
    if (t >= openFrame) {
        self.showFlashing = true;
        self.intangible = self.ultimateIntangible = false;
        self.iFrames = 0;
        self.damageTaken = 1;
    } else {
        self.damageTaken = 0;
    }
    if (t >= endFrame) {
        destroyAll(kind<oZevuvLaser>);
        endMove(self);
    }
}

// --- The fall of giant staves ---

void VDH_ATK_Huge(ZevuvBody& self) {
    constexpr int staffFrame = 3, fallFrame = 57, nextFrame = 87, endFrame = 147;
    constexpr Real aboveTop = 48, belowTop = 48, starAbove = 8;
    Real& t = self.elapsedATKFrames;

    EnemyFreeze(self);
    if (t == 0) {
        self.teleportDone = false;
        showAttackSprite(self, sZevuvRaise);
        // The lane left free is drawn again until it differs from the last one, so the gap moves
        // in each round. For this, staffIgnoreIdx has to keep its value between rounds.
        int lane = randomInt(0, lanes - 1);
        while (lane == self.staffIgnoreIdx) lane = randomInt(0, lanes - 1);
        self.staffIgnoreIdx = lane;
        darkenBackground(117, 0.5);
    }
    if (!self.teleportDone) {
        if (arrive(self, laneX(self, self.staffIgnoreIdx), self.arenaTopY + belowTop)) {
            showAttackSprite(self, sZevuvSummon);
        }
        return;
    }
    if (t == staffFrame) {
        playSound(snLandMineStart, {.pitch = 0.5});
        for (int lane = 0; lane < lanes; ++lane) {
            if (lane == self.staffIgnoreIdx) continue;
            hangGiantStaff(self, laneX(self, lane), aboveTop);
        }
    }
    if (t == fallFrame) {
        playSound(snWooshBreak);
        playSound(snVDHSwing, {.pitch = 0.7});
        bool first = true;
        for (oZevuvBigStaff& staff : each<oZevuvBigStaff>()) {
            // Skips staves of a cutscene and those that have already landed, so a later round does
            // not start the earlier ones again.
            if (staff.cutscene || staff.y >= staff.landingY) continue;
            staff.active = true;
            staff.playSound = std::exchange(first, false);
        }
    }
    if (t == nextFrame) {
        // Each ammo gives one more round with a new gap; only the last round leaves star nodes, in
        // the four lanes where its staves fell.
        if (self.ammo > 0) {
            --self.ammo;
            t = -1;
            return;
        }
        for (int lane = 0; lane < lanes; ++lane) {
            if (lane != self.staffIgnoreIdx) {
                createStarNode(self, laneX(self, lane), self.arenaGroundY - starAbove, self.arenaGroundY);
            }
        }
    }
    if (t >= endFrame && self.ammo <= 0) {
        destroyGiantStaves();
        endMove(self, false);
    }
}

// The tail of VDH_ATK_Swing, which sets the clock to 0 for it: he slows down for 40 counts, and
// only then does attackCD start from its full value.
void VDH_ATK_Fake(ZevuvBody& self) {
    constexpr int endFrame = 40;
    brake(self.velX, 0.9);
    brake(self.velY, 0.9);
    self.opacity = 1;
    if (self.elapsedATKFrames >= endFrame) endMove(self);
}

}  // namespace qp
