// Her lightning: the spark fist, a punch aimed along a warning that tracks the player's height, and the chain that it
// lets go, which hunts the player in legs across and up and down.
#include "rivals/zavo/lightning.h"

#include "art/rivals/zavo/storm.h"
#include "art/rivals/zavo/zavo.h"
#include "art/roster/shots.h"
#include "bosses/kit.h"
#include "core/effects/trail.h"
#include "enemies/attacks/telegraph.h"
#include "player/player.h"
#include "rivals/zavo/zavo.h"
#include "sound/common.h"
#include "sound/rivals/zavo.h"
#include "sound/roster/street.h"

namespace qp {
namespace {

// VYA_ATK_SparkFist takes Zavo across the arena, lets her follow the player's height and, on the
// strike frame, starts an unseen chain object. The chain then steps by itself: it plans a leg,
// aims it for maxBoltCD frames, fires a bolt along it and begins the next where that one ended.
// Bolts and orbs copy the chain's duration while one exists, so they stay harmful together and
// fade together. The attack in turn waits for the chain to be gone, and the chain stops if Zavo
// leaves her attack.
constexpr ShaderColor trailTint{0, 0.5, 1, 1};
constexpr Real leastLeg = 64, lastLegLength = 2560, lastBoltScale = 20;

Real boltWidth() { return info(sZavoBolt).width; }

// --- The chain ---

bool lastBoltComes(const oZavoLightningChain2& self) { return self.bolts == self.maxBolts - 1; }

// Leaves the chain's step only its last branch, which takes duration below 0 and destroys the
// chain in that same step. With bolts past maxBolts no further leg is planned either.
void stopAtOnce(oZavoLightningChain2& self) {
    self.duration = 0;
    self.bolts = self.maxBolts + 1;
    self.boltCD = 0;
}

// Each leg after the first turns to the other axis, and is warned of from where the last one ended.
void planLeg(oZavoLightningChain2& self) {
    constexpr Real thickness = 64;
    // 0 is a leg up or down, 1 a leg across. A new chain starts at 1, so the first leg planned
    // here is vertical.
    self.config = self.config == 1 ? 0 : 1;
    self.dangerTarg = CreateDangerTarget(self, self.lastXTo, self.lastYTo, sTargetMark, self.maxBoltCD);
    // Made with no length or angle: aimLeg fills both in later in the same step.
    self.dangerRect = CreateDangerRectFollow(self, self.lastXTo, self.lastYTo, 0, thickness, 0, self.maxBoltCD, {}, {});
}

// At least a leg's length from where the last one ended, towards the player's side of it.
void aimLeg(oZavoLightningChain2& self, const oPlayer& pyxa) {
    const ArenaBox& box = self.arena;
    const Real x = clamp(pyxa.x, box.arenaLeft + 16, box.arenaRight - 16);
    const Real y = clamp(pyxa.y, box.arenaTopY + 16, box.arenaGroundY - 32);
    if (self.config == 0) {
        const Real distance = max(abs(y - self.lastYTo), leastLeg);
        const int side = sign(y - self.lastYTo);
        self.targetX = self.lastXTo;
        self.targetY = self.lastYTo + distance * side;
        // A short leg stretched to 64 may end under the floor, and is then turned the other way.
        // From 40 above the floor towards a player 32 above it, 8 becomes 64, which ends 24 below;
        // turned, it ends 104 above.
        if (self.targetY > box.arenaGroundY) self.targetY = self.lastYTo - distance * side;
    } else {
        self.targetX = self.lastXTo + max(abs(x - self.lastXTo), leastLeg) * sign(x - self.lastXTo);
        self.targetY = self.lastYTo;
    }
    if (oDangerTarget* mark = self.dangerTarg.get()) {
        mark->x = self.targetX;
        mark->y = self.targetY;
    }
    if (oDangerRect* band = self.dangerRect.get()) {
        band->rotation = directionBetween(self.lastXTo, self.lastYTo, self.targetX, self.targetY);
        band->length = lastBoltComes(self) ? lastLegLength
                                           : distanceBetween(self.lastXTo, self.lastYTo, self.targetX, self.targetY);
    }
}

void fireBolt(oZavoLightningChain2& self) {
    const bool last = lastBoltComes(self);
    const Real angle = directionBetween(self.lastXTo, self.lastYTo, self.targetX, self.targetY);
    playSound(snVYAPunch);
    if (!last) {
        oZavoLightningOrb& orb = spawn<oZavoLightningOrb>(self.targetX, self.targetY, self.depth - 10);
        orb.configured = true;
        orb.ultVer = self.ultVer;
    }
    oZavoLightningTargeted& bolt = spawn<oZavoLightningTargeted>(self.lastXTo, self.lastYTo, self.depth);
    bolt.xTarg = self.targetX;
    bolt.yTarg = self.targetY;
    bolt.configured = true;
    bolt.rotation = angle;
    bolt.scaleX = distanceBetween(self.lastXTo, self.lastYTo, self.targetX, self.targetY) / boltWidth();
    if (last) {
        bolt.scaleX = lastBoltScale;
        bolt.ignoreTarg = true;
    }
    createEffect(self.targetX, self.targetY, self.depth - 10, sZavoBoltBurst, {.scale = 2, .rotation = angle});
    // The next leg starts here, and the full boltCD makes the next step plan it if bolts remain.
    // With 22, bolts come 23 steps apart: 22 to aim and one to fire.
    self.lastXTo = self.targetX;
    self.lastYTo = self.targetY;
    self.boltCD = self.maxBoltCD;
    ++self.bolts;
}

// Bolts and orbs keep no link to the chain that made them; they follow whichever one is found
// first.
const oZavoLightningChain2* aChain() { return first<oZavoLightningChain2>(); }

// --- The bolt ---

bool hasLength(const oZavoLightningTargeted& self) { return self.x != self.xTarg || self.y != self.yTarg; }

void reachTarget(oZavoLightningTargeted& self) {
    self.rotation = directionBetween(self.x, self.y, self.xTarg, self.yTarg);
    self.scaleX = distanceBetween(self.x, self.y, self.xTarg, self.yTarg) / boltWidth();
}

void harmful(class_hazard& self, bool harms) {
    self.attackDamage = self.damage = harms ? 1 : 0;
    self.counterable = harms;
}

// --- The orb ---

void flicker(oZavoLightningOrb& self) {
    constexpr Real settling = 0.8, least = 0.95, most = 1.05;
    // From 1.25 it shrinks to 1, then jitters from 0.95 to 1.05. A draw above 1, such as 1.04,
    // takes the first branch next and comes back to 1.
    if (self.size > 1) {
        self.size = clamp(self.size * settling, 1, 1.5);
    } else {
        self.size = randomRange(least, most);
    }
}

void fadeOut(oZavoLightningOrb& self) {
    constexpr Real shrinking = 0.8, gone = 0.025, nodeChance = 0.5, above = 32;
    self.size *= shrinking;
    // From a size of 1 this takes 17 steps. The orb may leave a star only then, on an even chance,
    // and none if ultVer is set.
    if (self.size > gone) return;
    if (!self.ultVer && Chance(nodeChance)) createStarNode(self, self.x, self.y - above, self.y);
    destroy(self);
}

// --- The spark fist ---

constexpr Real crossingEnd = 45, aimBefore = 20, drawBack = 15, timeLimit = 240;

// Aiming starts at crossingEnd, so the warning lasts 41 frames in the hard form and 60 otherwise.
Real strikeFrame(const oZavo& self) { return self.hardForm() ? 86 : 105; }

void faceArenaMiddle(oZavo& self) {
    if (self.x != self.arenaMidX) self.facingDir = self.x < self.arenaMidX ? 1 : -1;
}

void cross(oZavo& self, Real frame) {
    faceArenaMiddle(self);
    self.attackSprite = sZavo_flight;
    if (toInt(frame) % 4 == 0) leaveAfterimage(self, trailTint, 5);
    EnemyGotoPosition(self, self.xTarg, self.y, {.rate = 10, .minSpeed = 2, .snapDist = 6});
}

void takeAim(oZavo& self, Real strike) {
    constexpr Real ahead = 16, thickness = 64;
    const Real warning = strike - crossingEnd;
    // Snapped into place, as the glide may fall short. xTarg is then free, and followAim reuses it
    // for the aim of the punch.
    self.x = self.xTarg;
    showAttackSprite(self, sZavo_sparkFist);
    self.velX = self.addlX = 0;
    self.dangerRect = CreateDangerRectFollow(self, self.x + ahead * self.facingDir, self.y, abs(self.playerX - self.x),
                                             thickness, facingAngle(self), warning, {}, self);
    self.dangerTarg = CreateDangerTarget(self, self.playerX, self.y, sTargetMark, warning);
}

// She follows the player's height; the chain's first leg goes at least 192 px ahead of her.
void followAim(oZavo& self) {
    constexpr Real leastAhead = 192;
    EnemyGotoPosition(self, self.x, self.playerY, {.rate = 6, .minSpeed = 3, .snapDist = 6});
    const Real ahead = (self.playerX - self.x) * self.facingDir;
    // A player close by or behind her is passed over for a point 192 ahead. The chain starts 75
    // ahead, so its first leg is at least 117 long and goes the way she faces.
    const Real aimX = ahead < leastAhead ? self.x + leastAhead * self.facingDir : self.playerX;
    if (oDangerTarget* mark = self.dangerTarg.get()) {
        mark->x = aimX;
        mark->y = self.y;
    }
    if (oDangerRect* band = self.dangerRect.get()) band->length = abs(aimX - self.x);
    self.xTarg = aimX;
    self.yTarg = self.y;
}

void strikeOut(oZavo& self) {
    constexpr Real ahead = 75, above = 15, hardCD = 22;
    constexpr int hardBolts = 5;
    CreateEnemyHitbox(self, sZavo_sparkFistHB, 20, false, 0);
    const Real x = self.x + ahead * self.facingDir, y = self.y - above;
    oZavoLightningChain2& chain = chainLightning(self, x, y, self.xTarg, y);
    if (self.hardForm()) {
        chain.maxBoltCD = hardCD;
        chain.maxBolts = hardBolts;
    }
    playSound(snAEGThunder);
    playSound(snLandMineAtk);
    createEffect(x, y, self.depth - 10, sZavoBoltBurst, {.scale = 2});
    screenShake(15, 10);
}

}  // namespace

oZavoLightningChain2::oZavoLightningChain2() {
    visible = false;
    deactiveOverride = true;
}

void oZavoLightningChain2::create() {
    class_active::create();
    lastXTo = x;
    lastYTo = y;
    if (const oZavo* zavo = first<oZavo>()) arena = *zavo;
}

void oZavoLightningChain2::step() {
    if (inHitstop() || gameIsPaused() || !configured) return;
    const oPlayer* pyxa = first<oPlayer>();
    if (!pyxa) return;
    const oZavo* zavo = first<oZavo>();
    if (!zavo || zavo->state != ENEMY_STATE_ATTACK) stopAtOnce(*this);

    // Aiming, firing and lingering each take a frame of their own.
    if (boltCD == maxBoltCD && bolts < maxBolts) planLeg(*this);
    // boltCD runs down once more after the last bolt before duration starts to fall, so the
    // earlier bolts stay live for as long as the chain is still firing.
    if (boltCD > 0) {
        --boltCD;
        aimLeg(*this, *pyxa);
    } else if (bolts < maxBolts) {
        fireBolt(*this);
    } else if (--duration <= 0) {
        destroy(*this);
    }
}
REGISTER_KIND(oZavoLightningChain2);

oZavoLightningChain2& chainLightning(const class_attackable& from, Real startX, Real startY, Real x, Real y) {
    oZavoLightningChain2& chain = spawn<oZavoLightningChain2>(startX, startY, from.depth + 10);
    chain.targetX = x;
    chain.targetY = y;
    chain.config = 1;
    chain.configured = true;
    return chain;
}

oZavoLightningTargeted::oZavoLightningTargeted() { sprite = sZavoBolt; }

void oZavoLightningTargeted::create() {
    class_hazard::create();
    intangible = true;
    harmful(*this, false);
    visible = false;
    xTarg = x;
    yTarg = y;
}

void oZavoLightningTargeted::step() {
    constexpr Real loopFrom = 3, fadeFrom = 7;
    if (gameIsPaused() || !configured) return;
    const oZavoLightningChain2* chain = aChain();
    visible = hasLength(*this);
    // A leg of no length shows and does nothing; it goes with its chain.
    if (!visible) return chain ? void() : destroy(*this);

    // Counts down by itself, from the last value copied, once no chain is left.
    duration = chain ? chain->duration : duration - 1;
    harmful(*this, duration > 0);
    // While harmful the animation circles from 3 to 7; afterwards it is moved to 7 at least, and
    // runs on to the end that destroys the bolt.
    if (duration > 0) {
        if (animFrame >= fadeFrom) animFrame = loopFrom;
    } else {
        atLeast(animFrame, fadeFrom);
    }
    // The last bolt keeps the scale and angle that fireBolt gave it; this would fit it to its
    // target again.
    if (!ignoreTarg) reachTarget(*this);
    if (duration <= 0 && animation_end(*this)) destroy(*this);
}
REGISTER_KIND(oZavoLightningTargeted);

oZavoLightningOrb::oZavoLightningOrb() { sprite = sZavoOrb; }

void oZavoLightningOrb::create() {
    class_hazard::create();
    intangible = true;
    harmful(*this, false);
    size = 1.25;
    visible = false;
}

void oZavoLightningOrb::step() {
    if (gameIsPaused() || inHitstop() || !configured) return;
    visible = true;
    const oZavoLightningChain2* chain = aChain();
    duration = chain ? chain->duration : duration - 1;
    harmful(*this, duration > 0);
    duration > 0 ? flicker(*this) : fadeOut(*this);
    scaleX = scaleY = size;
}
REGISTER_KIND(oZavoLightningOrb);

void VYA_ATK_SparkFist(oZavo& self) {
    constexpr Real offWall = 48, holdFrom = 1, holdPast = 3, loopFrom = 14, loopTo = 18;
    const Real frame = self.elapsedATKFrames;
    const Real strike = strikeFrame(self);
    if (frame == 0) {
        self.attackSprite = sZavo_flight;
        self.velY = 0;
        self.xTarg = self.x > self.arenaMidX ? self.arenaLeft + offWall : self.arenaRight - offWall;
    }
    if (frame < crossingEnd) cross(self, frame);
    if (frame == crossingEnd) takeAim(self, strike);
    if (frame > crossingEnd && frame < strike) {
        // Until 15 frames before the strike the pose goes round frames 1 and 2; then the animation
        // starts over from 0 for the blow.
        if (frame < strike - drawBack && self.animFrame >= holdPast) self.animFrame = holdFrom;
        if (frame == strike - drawBack) self.animFrame = 0;
        if (toInt(frame) % 2 == 0) leaveAfterimage(self, trailTint, 5);
    }
    // Her aim stays fixed for the 20 frames before the strike: the last frame that follows the
    // player is 65 in the hard form, 84 otherwise.
    if (frame > crossingEnd && frame <= strike - aimBefore - 1) followAim(self);
    if (frame == strike) strikeOut(self);

    const bool chained = any<oZavoLightningChain2>();
    Real endTest = frame;
    if (frame > strike) {
        if (chained) {
            // Capped 10 short of the limit, so that time alone cannot end the attack while a chain
            // lives. With a strike at 86, frame 400 counts as 316, under 326; once the chain is
            // gone, 400 itself ends it.
            endTest = min(frame, strike + timeLimit - 10);
            if (self.animFrame >= loopTo) self.animFrame = loopFrom;
        } else {
            // Out of the loop, so that the animation can run to its end and close the attack.
            atLeast(self.animFrame, loopTo);
        }
    }
    if (endTest >= strike + timeLimit || (frame > strike && attackAnimationEnded(self))) {
        clearEnemyHitboxes(self);
        endAttack(self);
    }
}

}  // namespace qp
