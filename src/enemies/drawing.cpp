/*
 * Draws an enemy, either from plain sprites or from a clip with its own clock. Both ways run the
 * same chain: hitstop, status icon, squash, jitter, choice of sprite, shake and painting, with the
 * flash on top. Position and scale are changed only for the drawing and then put back, but the
 * shake and flash counters and the skeletal clock really advance here, so drawing twice in a frame
 * would run them too fast. pickSprite chooses for both ways, writing to sprite in one and to
 * skelAnim in the other.
 */
#include "enemies/drawing.h"

#include "art/fonts.h"
#include "core/core.h"
#include "dialogue/cutscene.h"
#include "enemies/feedback.h"
#include "enemies/moves.h"
#include "enemies/step.h"
#include "player/player.h"

namespace qp {
namespace {

constexpr ShaderColor outlineRed{1, 0, 0, 1}, outlineAttacking{1, 1, 0.5, 1}, outlineReeling{1, 0.5, 0, 1};
constexpr ShaderColor outlineCyan{0, 1, 1, 1};
constexpr ShaderColor timeStopTint{0.9, 0.2, 1.1, 2}, trainingTint{0.25, 0.6, 3, 1.5};

// Squash and shake are only for the eye: this takes them back when the drawing is done.
class [[nodiscard]] KeptPose {
public:
    explicit KeptPose(Instance& self) : x_(self.x), y_(self.y), scaleX_(self.scaleX), scaleY_(self.scaleY) {}

private:
    ScopedValue<Real> x_, y_, scaleX_, scaleY_;
};

void drawStateLabel(const class_attackable& self) {
    if (!game().debugMode) return;
    drawText(EnemyStateToString(self.state), self.x, self.box().bottom + 8,
             {.font = fMenu, .align = Align::top, .scale = 0.5});
}

void raiseStatusIcon(class_attackable& self) {
    // The stored reference keeps a second icon from being made while the first is there.
    if (!self.statusIcon && (self.stunTime > 0 || isStartingAttack(self))) {
        self.statusIcon = CreateEnemyStatusIcon(self);
    }
}

void squash(class_attackable& self) {
    if (self.squashStretchAmount <= 0) return;
    squashStretchSprite(self, inHitstop() || self.hitstunFrames > 0);

    const Real amount = self.squashStretchAmount;
    const Box box = self.box();
    const SpriteInfo& shape = info(self.sprite);
    if (self.squashDirX != 0) {
        const Real edge = self.squashDirX > 0 ? box.right : box.left;
        // Moves the sprite so that the pressed edge stays in place while the rest gives way. With
        // a width of 100, a squashX of 0.6, an amount of 1 and a push to the right, x ends 30 left
        // of the box's right edge.
        self.x = lerp(self.x, edge, amount) - shape.width * 0.5 * self.squashX * amount * self.squashDirX;
    }
    if (self.squashDirY != 0) {
        const Real edge = self.squashDirY > 0 ? box.bottom : box.top;
        self.y = lerp(self.y, edge, amount) - shape.height * 0.5 * self.squashY * amount;
    }
    // The sign keeps a mirrored sprite mirrored, and min stops the blend from overshooting when
    // the amount is above 1.
    self.scaleX = lerp(self.scaleX, self.squashX * sign(self.scaleX), min(1, amount));
    self.scaleY = lerp(self.scaleY, self.squashY, min(1, amount));
}

// While the blow is frozen, its victim trembles along the way that it is about to fly.
void jitter(class_attackable& self) {
    if (self.state != ENEMY_STATE_HIT || !inHitstop()) return;
    // The reach shrinks with the hitstop that is left, from 20 down to 2. Both axes share one
    // random sign, so the sprite moves back and forth on a single line; an axis without knockback
    // stays still.
    const Real reach = clamp(globals().hitstopFrames, 2, 20) * choose({-1, 1});
    self.x += reach * sign(self.knockbackX);
    self.y += reach * sign(self.knockbackY);
}

void shake(class_attackable& self, Real least, Real most) {
    if (inHitstop()) return;
    const auto shakeAxis = [&](Real& position, Real& frames) {
        if (frames <= 0) return;
        // Every third count pushes the other way: frames 6 to 3 give minus, plus, plus, minus. The
        // count is not part of the kept pose, so it really runs down, though not in hitstop.
        position += randomRange(least, most) * self.shakeCoeff * (frames % 3 == 0 ? -1 : 1);
        --frames;
    };
    shakeAxis(self.x, self.shakeFramesX);
    shakeAxis(self.y, self.shakeFramesY);
}

// AsItIs lets the current frame run on; the other two are reported only when the sprite has really
// changed.
enum class Start { AsItIs, FirstFrame, AnyFrame };

// Changes `shown` to what its state calls for, and tells where that should start.
Start pickSprite(class_attackable& self, Sprite& shown) {
    Start start = Start::AsItIs;
    const auto switchTo = [&](Sprite sprite, Start from) {
        // Without the comparison an attack would go back to its first frame on every draw.
        if (std::exchange(shown, sprite) != sprite) start = from;
    };

    // The attack is tested before the stun, so an attacking enemy keeps its attack sprite even
    // while stunTime runs.
    if (self.state == ENEMY_STATE_ATTACK) {
        switchTo(self.attackSprite, Start::FirstFrame);
    } else if (self.state == ENEMY_STATE_HIT || self.state == ENEMY_STATE_HITDASH || self.stunTime) {
        // With a stunSprite set, or no hitSprite, the enemy goes on showing what it had.
        if (self.hitSprite && !self.stunSprite) switchTo(self.hitSprite, Start::AnyFrame);
    } else if (self.state == ENEMY_STATE_ACTION) {
        shown = self.actionSprite;
    } else if (self.state == ENEMY_STATE_FREE && !self.onGround) {
        shown = self.jumpingSprite;
    } else if (self.state == ENEMY_STATE_FREE) {
        // While hitstop holds the enemy, the speed of 1 goes to hitstopImgSpeed, because writing
        // it to animSpeed would start the parked animation again.
        shown = abs(self.velX) ? self.runningSprite : self.restingSprite;
        (self.hitStopped ? self.hitstopImgSpeed : self.animSpeed) = 1;
    }
    // Comes last, so a beaten enemy shows its hit sprite whatever its state.
    if (self.HP <= 0 && self.hitSprite) shown = self.hitSprite;
    return start;
}

bool hasTrainingLook(const class_attackable& self) { return here().sandbox && !self.overrideOverlay; }

bool hasTimeStopLook(const class_attackable& self) {
    return globals().hitstopFrames && self.guiDraw && !self.intangible;
}

// A boss's KO opens with a still, which a flash would spoil.
bool mayFlash(const class_attackable& self) {
    // The still is the moment when boomTimer has not yet moved from its maximum.
    return self.showFlashing && (self.HP > 0 || self.boomTimer != self.maxBoomTimer);
}

void drawStatusOutlines(const class_attackable& self) {
    if (self.superArmor) outlineSprite(self, self.state == ENEMY_STATE_ATTACK ? outlineAttacking : outlineCyan);

    const bool knocked = self.superArmor <= 0 && self.state == ENEMY_STATE_HIT && self.weight >= 1;
    if (knocked || (self.stunTime && self.maxStunTime > 0)) {
        outlineSprite(self, self.freezeStun ? outlineCyan : outlineReeling, self.guiDraw);
    }
}

void paint(class_attackable& self) {
    // In the sandbox the body is left for later, so that it lies over the status outlines. A
    // forced overlay takes its place altogether, unless overrideOverlay is set.
    if (self.overrideOverlay || (!here().sandbox && !self.forceOverlay)) {
        if (globals().outlineEnemies) {
            outlineSprite(self, self.state == ENEMY_STATE_ATTACK ? outlineAttacking : outlineRed);
        } else {
            drawSelf(self);
        }
    }
    if (self.forceOverlay) {
        shadeOverlay(self, self.forceOverlayCol, 1);
        if (self.forceHardOverlay) shadeOverlay(self, self.forceOverlayCol, 1);
    }
    // The time-stop tint ends the painting, so neither status outlines nor flashes are drawn with
    // it.
    if (hasTimeStopLook(self)) return shadeOverlay(self, timeStopTint, 1, true);

    if (globals().outlineEnemies && !self.forceOverlay) drawStatusOutlines(self);
    if (hasTrainingLook(self)) drawSelf(self);
    if (mayFlash(self) && !cutsceneIsActive()) EnemyFlash(self);
}

// The length of one drawing in ticks of a clock that makes 60 a second: at 12 frames a second each
// lasts 5 ticks.
Real skeletalStep(const class_attackable& self) { return ratio(60, self.skelImgFPS); }

// skelImgIdx is the running time, and skelImgFrame the time at which the present drawing began.
// With 5 ticks to a drawing the latter goes 0, 5, 10, moving on by at most one drawing per call.
void runSkeletalClock(class_attackable& self) {
    self.skelImgIdx += globals().gameSpeed * self.animSpeed;
    if (self.skelImgIdx >= self.skelImgFrame + skeletalStep(self)) self.skelImgFrame += skeletalStep(self);
}

void paintSkeleton(class_attackable& self) {
    // The clip and its frame are lent to sprite and animFrame just for the painting; outside it
    // the enemy keeps skelSprite.
    ScopedValue clip(self.sprite, self.skelAnim);
    ScopedValue frame(self.animFrame, skeletalFrame(self));

    if (!hasTrainingLook(self)) drawSelf(self);
    if (hasTimeStopLook(self)) return shadeOverlay(self, timeStopTint, 1, true);
    if (hasTrainingLook(self)) shadeOverlay(self, trainingTint, 1);
    if (mayFlash(self)) EnemyFlash(self);
}

// With a period of 15, true on the frames whose remainder is 0 or 1.
bool twoFramesIn(int period) { return game().frames % period <= 1; }

ShaderColor damageFlashColor(const class_attackable& self) {
    constexpr ShaderColor red{3, 0, 0, 1}, orange{2, 1, 0, 1}, yellow{1.5, 1.5, 0, 1};
    if (self.HP <= 0) return yellow;
    const Real health = ratio(self.HP, self.maxHP);
    // Orange marks the middle range only; both above 65 percent and at 25 percent or less the
    // flash is red.
    return health > 0.25 && health < 0.65 ? orange : red;
}

void drawHitFlash(const class_attackable& self) {
    constexpr ShaderColor ice{0, 1.25, 2, 1};

    // Tested before showFlashing, so ice is tinted even on an enemy whose flashes are turned off.
    if (self.freezeStun) return shadeOverlay(self, ice, 2, true);
    if (!self.showFlashing) return;
    // A critical hit replaces the coloured flash while its time lasts, and bleaches the sprite
    // only if criticalFlash is set.
    if (self.criticalFlashTime <= 0) {
        if (everyNthFrame(5)) shadeOverlay(self, damageFlashColor(self), 7);
    } else if (self.criticalFlash && twoFramesIn(4)) {
        shadeSprite(self, shaders::bleach);
    }
}

}  // namespace

void EnemyAnims(class_attackable& self) {
    // Each of the two entry points hands over to the other if skeletalAnims does not suit it, so a
    // caller may use either.
    if (self.skeletalAnims) return EnemySkeletalAnims(self);
    drawStateLabel(self);

    // The status icon is made from here, and has to come out in front of the player.
    ScopedValue depth(self.depth);
    const bool struck =
        self.parriedThisFrame || self.hitThisFrame || self.stunTime > 0 || self.state == ENEMY_STATE_HIT;
    if (struck && any<oPlayer>()) self.depth = player().depth - 10;

    // Has to stand before the first change of pose, since it restores what it finds here when the
    // function ends.
    KeptPose pose(self);
    hitstopFreeze(self);
    raiseStatusIcon(self);
    squash(self);
    jitter(self);

    const Start start = pickSprite(self, self.sprite);
    if (start == Start::FirstFrame) self.animFrame = 0;
    if (start == Start::AnyFrame) showRandomFrame(self);

    shake(self, 2, 5);
    paint(self);
}

void EnemySkeletalAnims(class_attackable& self) {
    if (!self.skeletalAnims) return EnemyAnims(self);
    // The exchange returns the old value, so this block runs on the first draw only.
    if (!std::exchange(self.skelAnimInit, true)) {
        self.skelAnim = self.restingSprite;
        resetSkeletalAnim(self);
    }
    drawStateLabel(self);
    self.sprite = self.skelSprite;
    self.mask = self.maskSprite;

    KeptPose pose(self);
    runSkeletalClock(self);
    hitstopFreeze(self);
    raiseStatusIcon(self);
    squash(self);
    jitter(self);

    const Sprite before = self.skelAnim;
    if (pickSprite(self, self.skelAnim) == Start::AnyFrame) {
        // Both clock values are set to the start of the chosen drawing, so that they agree: at 12
        // frames a second drawing 3 starts at 15.
        self.skelImgIdx = self.skelImgFrame = randomInt(0, info(self.skelAnim).frames - 1) * skeletalStep(self);
    } else if (self.skelAnim != before) {
        // A change of clip restarts the clock here, so the new clip does not begin at a time
        // reached in the old one.
        resetSkeletalAnim(self);
    }

    shake(self, 0.5, 2);
    if (game().debugMode || room() == Room::testRoom) EnemyAnchorWeakpoints(self);
    paintSkeleton(self);
}

void EnemyFlash(class_attackable& self) {
    constexpr ShaderColor ghostly{0, 1.5, 1.5, 1}, failing{2, 0, 0, 1};
    const bool standing = self.HP > 0 && self.state != ENEMY_STATE_DEAD;

    // On the frames between two ghostly ones the later branches get their turn, so an intangible
    // enemy can still show a hit flash.
    if (standing && self.showFlashing && isIntangible(self) && everyNthFrame(2)) {
        shadeOverlay(self, ghostly, 4);
    } else if (self.flashTime > 0 || self.stunTime > 0 || self.criticalFlashTime > 0) {
        drawHitFlash(self);
        // During a stun this can take flashTime below zero, which the tests treat like zero.
        --self.flashTime;  // on top of the step's count: flinches are tuned to both
    } else if (self.showFlashing && self.HP <= 0.2 * self.maxHP && twoFramesIn(15)) {
        shadeOverlay(self, failing, 2);
    }
}

void resetSkeletalAnim(class_attackable& self) { self.skelImgIdx = self.skelImgFrame = 0; }

// Turns the start time back into a frame number: 10 ticks at 5 each is frame 2. Rounding absorbs
// the error of steps that are not whole, such as 2.5 ticks at 24 frames a second.
Real skeletalFrame(const class_attackable& self) { return round(ratio(self.skelImgFrame, skeletalStep(self))); }

}  // namespace qp
