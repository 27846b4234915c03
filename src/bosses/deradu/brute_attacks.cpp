// What Deradu's brute strikes with: the rocket fist, the dash across her box and the stomp that raises spikes.
#include "art/bosses/deradu/brute.h"
#include "bosses/deradu/deradu.h"
#include "bosses/kit.h"
#include "combat/attack.h"
#include "core/camera/camera.h"
#include "core/effects/trail.h"
#include "enemies/attacks/telegraph.h"
#include "enemies/moves.h"
#include "rivals/soma/ground_spike.h"
#include "sound/combat.h"
#include "sound/common.h"
#include "sound/rides.h"
#include "sound/roster/pawn.h"

namespace qp {
namespace {

void endAttack(DeraduBrute& self) {
    // The qualifier reaches the shared endAttack. Without it this function would call itself
    // without end.
    qp::endAttack(self);
    showAttackSprite(self, self.restingSprite);
}

void burst(const Instance& self, Real x, Real y, Real angle, Real scale = 4) {
    createEffect(x, y, self.depth - 10, sBoostBurst, {.scale = scale, .rotation = angle});
}

// Her heavy blows: a box that hurts and a wider one that a parry meets.
void armHeavyBlow(DeraduBrute& self, Sprite hitMask, Sprite parryMask) {
    constexpr Real knockback = 30, deflectDamage = 20, parryArmor = 80;
    CreateEnemyHitbox(self, hitMask, knockback, true, deflectDamage);
    CreateEnemyParryZone(self, parryMask, true, parryArmor);
}

}  // namespace

// --- The rocket fist ---

oDeraduP1_Fist::oDeraduP1_Fist() { sprite = sDeraduP1_fist2; }

void oDeraduP1_Fist::create() {
    class_hazard::create();
    // Until it strikes, the fist is intangible and deals no damage; it only shows where the blow
    // will land.
    intangible = true;
    attackDamage = 0;
    xTarg = x;
    yTarg = y;
    fx_general& mark = createEffect(x, y, depth + 1, sDeraduP1_fistMark);
    mark.loops = true;
    mark.loopsLeft = fx_general::forever;
    fx = mark;
    playSound(snHitWarning);
}

// A fist passes through three phases, switched by FRA1_ATK_Punch. While aimable it tracks the
// player, once that is cleared its target stays fixed, and when active is set it strikes and then
// lives on its timer.
void oDeraduP1_Fist::step() {
    if (playIsHalted() || !any<oPlayer>()) return;
    const oPlayer& pyxa = player();
    fx_general* mark = fx.get();

    if (aimable && !active) {
        sprite = sDeraduP1_fist2;
        const Real angle = directionBetween(x, y, pyxa.x, pyxa.y);
        const Real distance = distanceBetween(x, y, pyxa.x, pyxa.y);
        // A player within range is targeted exactly. One further off gives a point on the line
        // toward them, at range from the fist.
        xTarg = distance >= range ? x + alongX(range, angle) : pyxa.x;
        yTarg = distance >= range ? y + alongY(range, angle) : pyxa.y;
        rotation = angle;
        // Pointing left would turn the sprite upside down, so it is mirrored as well: at 180
        // scaleY is -1. Exactly 90 stays unflipped, while 270 is flipped.
        const bool flipped = wrapAngle(angle) > 90 && wrapAngle(angle) <= 270;
        scaleY = flipped ? -1 : 1;
        if (mark) {
            mark->x = xTarg;
            mark->y = yTarg;
            mark->rotation = rotation;
            mark->scaleY = scaleY;
            // The mark is held on its first frame during aiming. When the aim locks, the branch
            // below lets it play.
            mark->animFrame = 0;
            mark->animSpeed = 0;
        }
    } else if (!active) {
        if (mark) mark->animSpeed = 1;
    }
    if (!active) return;

    // Health is refilled on each active frame, so damage alone cannot wear the fist down. It ends
    // by its timer, a parry, a stun or a full break.
    HP = maxHP;
    sprite = sDeraduP1_fist;
    destroy(fx);
    // A fist strikes whenever its point lies anywhere else: level with it or straight above or below it too.
    if (!attackDone && (x != xTarg || y != yTarg)) {
        breakResist = 0.1;
        // It is a blow in itself: a break attack that meets its parry zone parries it.
        breakExposed = breakForceExposed = true;
        damageTaken = 0.4;
        intangible = false;
        // The fist does not fly: it is put on its target in one step. The impact and the parry
        // zone are created after this so that they start from the new place.
        x = xTarg;
        y = yTarg;
        counterable = true;
        attackDamage = 1;
        attackDone = true;
        playSound(snPunchSuperHard);
        createEffect(x, y, depth - 10, sImpact, {.follow = *this, .scale = 2, .rotation = rotation});
        CreateEnemyParryZone(*this, sprite, true, 70);
    }
    // Position follows the target for as long as the fist is active. This is how the punch reels
    // it in, by rewriting xTarg and yTarg.
    x = xTarg;
    y = yTarg;
    countDown(activeTimer);
    ++elapsedATKFrames;
    // The damage is dropped by the fist's own clock, so it can remain in view, and be reeled in,
    // after it has stopped hurting.
    if (elapsedATKFrames >= harmless) attackDamage = 0;
    const bool broken = parriedThisFrame || stunTime > 0 || breakPercent >= 100;
    if (activeTimer <= 0 || broken) {
        createEffect(x, y, depth - 10, sBallBurst, {.scale = 1.5});
        destroy(*this);
    }
}

void oDeraduP1_Fist::cleanUp() {
    class_hazard::cleanUp();
    // The mark loops forever and would stay behind if the fist were destroyed before it struck.
    destroy(fx);
}

REGISTER_KIND(oDeraduP1_Fist);

void FRA1_ATK_Punch(DeraduBrute& self) {
    constexpr Real fireFrame = 16, lockFrame = 64, strikeFrame = 74, reelFrom = 99, vanishFrame = 104, endFrame = 119;
    constexpr Real retract = 0.925;
    // A reference, so assigning to t moves the attack's real clock. The steps below use that to
    // skip ahead.
    Real& t = self.elapsedATKFrames;

    if (t == 0) {
        showAttackSprite(self, sDeraduP1_punch);
        EnemyFreeze(self);
    }
    if (t == fireFrame) {
        oDeraduP1_Fist& fist = spawn<oDeraduP1_Fist>(self.x, self.y, self.depth - 10);
        fist.owner = self;
        // It takes its maker's facing: the form that punched may be the only brute there is.
        fist.rotation = self.facingDir < 0 ? 180 : 0;
        fist.scaleY = self.facingDir < 0 ? -1 : 1;
        self.animFrame = 6;
    }
    if (t < strikeFrame) {
        if (t >= fireFrame) loopFrames(self, 6, 11.75);
        // She stops turning on the frame the fists lose their aim, so her facing and the target
        // are settled 10 frames before the strike.
        if (t < lockFrame) facePlayer(self);
    }
    if (t == lockFrame) {
        playSound(snHitWarning);
        for (oDeraduP1_Fist& fist : each<oDeraduP1_Fist>()) fist.aimable = false;
    }
    if (t == strikeFrame) {
        self.animFrame = 12;
        playSound(snAEGThunder);
        screenShake(20, 20);
        for (oDeraduP1_Fist& fist : each<oDeraduP1_Fist>()) fist.active = true;
    }
    if (t > strikeFrame && t < vanishFrame) {
        if (!any<oDeraduP1_Fist>()) {
            // With no fist left, by a parry for instance, there is nothing to reel in. The
            // vanishFrame step stands further down, so it still runs in this same call.
            t = vanishFrame;
        } else {
            if (self.animFrame < 14) self.animFrame = 14;
            loopFrames(self, 14, 17.75);
            if (t >= reelFrom) {
                for (oDeraduP1_Fist& fist : each<oDeraduP1_Fist>()) {
                    // Each pass sets the target at 92.5 percent of the present distance: a fist
                    // 400 away is sent to 370, and from there to about 342.
                    const Real distance = distanceBetween(self.x, self.y, fist.x, fist.y) * retract;
                    const Real angle = directionBetween(self.x, self.y, fist.x, fist.y);
                    fist.xTarg = self.x + alongX(distance, angle);
                    fist.yTarg = self.y + alongY(distance, angle);
                }
            }
        }
    }
    if (t == vanishFrame) {
        // An expired timer makes each fist burst in its own step. The loop at endFrame removes any
        // that are still there.
        for (oDeraduP1_Fist& fist : each<oDeraduP1_Fist>()) fist.activeTimer = 0;
        self.animFrame = 18;
        playSound(snWoosh);
    }
    if (t > vanishFrame && t < endFrame && attackAnimationEnded(self)) t = endFrame;
    if (t >= endFrame) {
        for (oDeraduP1_Fist& fist : each<oDeraduP1_Fist>()) destroy(fist);
        endAttack(self);
    }
}

namespace {

constexpr Real dashInset = 128;  // how far in from her box's side the dash sets out

// She faces across her box, winds up, and a warning band follows her along the line of the dash.
void windUpTheDash(DeraduBrute& self) {
    constexpr Real bandLength = 1920, bandWidth = 192;
    self.facingDir = self.x < self.arenaMidX ? 1 : -1;
    playSound(snBaseAggro);
    showAttackSprite(self, sDeraduP1_windUp);
    burst(self, self.x, self.y, randomRange(5, 85), 5);
    burst(self, self.x, self.y, randomRange(5, 85), 6);
    // The 45 equals the wait from warnFrame at 24 to dashFrame at 69; change one and the other has
    // to follow.
    CreateDangerRectFollow(self, self.x, self.y + 32, bandLength, bandWidth, facingAngle(self), 45, {}, self);
}

void launchTheDash(DeraduBrute& self) {
    constexpr Real speed = 32;
    self.trails = false;
    showAttackSprite(self, sDeraduP1_dash);
    // The dash runs out past the side of her box, so collision stays off until she is back or a
    // parry stops her.
    self.ignoreCollision = true;
    EnemyFreeze(self);
    // Set after EnemyFreeze, so that call cannot undo the dash's speed.
    self.velX = speed * self.facingDir;
    playSound(snRailBoost);
    screenShake(20, 20);
    burst(self, self.x - 64 * self.facingDir, self.y, facingAngle(self) + 180);
    armHeavyBlow(self, sDeraduP1_dashHB, sDeraduP1_dashParry);
}

// Back in from the side she set out from, a little further in than she left.
void comeBackIn(DeraduBrute& self) {
    self.trails = true;
    // Fifteen i-frames match the stretch from backFrame at 129 to endFrame at 144.
    atLeast(self.iFrames, 15);
    self.intangible = true;
    clearEnemyHitboxes(self);
    EnemyFreeze(self);
    // With her box's left side at 63104 and dashFrom at -1, she set out from 63232. She reappears
    // outside at 62976 and glides to 63360.
    self.x = self.dashFrom < 0 ? self.arenaLeft - dashInset : self.arenaRight + dashInset;
    self.xTarg = self.dashFrom < 0 ? self.arenaLeft + 2 * dashInset : self.arenaRight - 2 * dashInset;
}

}  // namespace

void FRA1_ATK_Dash(DeraduBrute& self) {
    constexpr Real warnFrame = 24, lineUpEnd = 54, dashFrame = 69, earliestExit = 74, backFrame = 129, homeFrom = 134,
                   endFrame = 144;
    Real& t = self.elapsedATKFrames;

    if (t == 0) {
        playSound(snBoost);
        self.xTarg = self.arenaRight - dashInset;
        // From the left half she always sets out on the left. From the right half it is an even
        // chance, so she may cross over first.
        if (self.x < self.arenaMidX || Chance(0.5)) self.xTarg = self.arenaLeft + dashInset;
        // The side is stored because x will have changed by the time comeBackIn needs it.
        self.dashFrom = self.xTarg < self.arenaMidX ? -1 : 1;
    }
    if (t < warnFrame) {
        self.facingDir = self.x < self.arenaMidX ? 1 : -1;
        showAttackSprite(self, sDeraduP1_flyBack, self.animFrame);
        EnemyGotoPosition(self, self.xTarg, self.y, {5, 4, 5});
    }
    if (t == warnFrame) windUpTheDash(self);
    if (t > warnFrame && t < lineUpEnd) {
        // She matches the player's height but stays at least 96 above the ground, since y grows
        // downward. This stops at 54, which leaves 15 frames with the line fixed before launch.
        EnemyGotoPosition(self, self.x, min(self.playerY, self.arenaGroundY - 96), {10, 2, 2, 10});
    }
    if (t == dashFrame) launchTheDash(self);
    if (t >= dashFrame && t < backFrame) {
        // Hits do nothing to her during the dash. A parry, the end of the attack and DeraduStep1_2
        // outside attacks each put it back to 1.
        self.damageTaken = 0;
        leaveAfterimage(self, tints::yellow, 20);
        moveTimes(self, 1);
        if (self.parriedThisFrame) {
            self.damageTaken = 1;
            FRA1_ACT_Recoil(self);
            // The recoil has already changed her state and cleared her hitboxes, so nothing
            // further down may run on this frame.
            return;
        }
        // Once out of view she need not use up the remaining frames: the clock jumps and
        // comeBackIn runs in this same call. Otherwise the dash lasts until 129.
        if (t > earliestExit && !objectOnscreen(self)) t = backFrame;
    }
    if (t == backFrame) comeBackIn(self);
    if (t >= homeFrom && t < endFrame) {
        showAttackSprite(self, sDeraduP1_flyBack, self.animFrame);
        EnemyGotoPosition(self, self.xTarg, self.y, {10, 4, 4, 10});
    }
    if (t >= endFrame) {
        self.damageTaken = 1;
        // The glide home may stop short, so she is set on the exact spot before collision comes
        // back on.
        self.x = self.xTarg;
        self.ignoreCollision = false;
        endAttack(self);
    }
}

void FRA1_ATK_Stomp(DeraduBrute& self) {
    constexpr Real warnFrame = 15, hoverEnd = 45, dropFrame = 60, heldAt = 96, landFrame = 99, endFrame = 114;
    constexpr Real bandLength = 1600, bandWidth = 192, speed = 32, spikeGap = 128;
    Real& t = self.elapsedATKFrames;

    if (t == 0) {
        showAttackSprite(self, sDeraduP1_fly);
        self.xTarg = self.arenaMidX;
        self.yTarg = self.arenaTopY - 64;
    }
    if (t < warnFrame) EnemyGotoPosition(self, self.xTarg, self.yTarg, {10, 7, 10});
    if (t == warnFrame) {
        showAttackSprite(self, sDeraduP1_windUp);
        CreateDangerRectFollow(self, self.x, self.box().bottom, bandLength, bandWidth, 270, 45, self, {});
    }
    // Only x follows the player, so she hovers over them at one height. From 45 she holds her
    // column, giving 15 frames to step aside before the drop.
    if (t >= warnFrame && t < hoverEnd) EnemyGotoPosition(self, self.playerX, self.y, {5, 1, 2});
    if (t == dropFrame) {
        showAttackSprite(self, sDeraduP1_stomp);
        // One mask serves for both the blow and the parry here, unlike in the dash.
        armHeavyBlow(self, sDeraduP1_stompHB, sDeraduP1_stompHB);
        EnemyFreeze(self);
        self.velY = speed;
    }
    if (t >= dropFrame && t < landFrame) {
        moveTimes(self, 1);
        leaveAfterimage(self, tints::yellow, 20);
        if (self.parriedThisFrame) {
            FRA1_ACT_Recoil(self);
            return;
        }
        // Her clock waits for the floor; the room keeps one under the whole of her box.
        if (!CheckGrounded(self)) {
            // In the air the clock is pulled back to 96 whenever it passes it, so counting alone
            // can never reach 99. Touching the floor sets 99 at once, even early in the drop, and
            // the landing below runs in the same call.
            t = min(t, heldAt);
        } else {
            t = landFrame;
        }
    }
    if (t == landFrame) {
        showAttackSprite(self, sDeraduP1_land);
        // The blow ends with the fall, so standing beside her while she lands costs nothing from
        // these boxes.
        clearEnemyHitboxes(self);
        playSound(snAEGThunder);
        const Box body = self.box();
        createEffect(body.left, body.bottom, self.depth - 1, sPuff, {.scale = 3, .scaleX = -1});
        createEffect(body.right, body.bottom, self.depth - 1, sPuff, {.scale = 3});
        screenShake(20, 20, 90);
        raiseSpikesBothWays(self, spikeGap);
    }
    if (t > landFrame && t < endFrame && attackAnimationEnded(self)) t = endFrame;
    if (t >= endFrame) endAttack(self);
}

void FRA1_ATK_Shot(DeraduBrute& self) {
    if (self.elapsedATKFrames < 1) return;
    self.ignoreCollision = false;
    endAttack(self);
}

}  // namespace qp
