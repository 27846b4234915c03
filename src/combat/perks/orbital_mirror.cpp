// The mirror: one air jump that hovers inside a ring of panes, parries what strikes it and sends shots back.
#include "combat/move_kit.h"
#include "combat/shots/jet_shots.h"
#include "rivals/zavo/winds.h"

namespace qp {
namespace {

constexpr int lastDeflectFrame = 16;

Sprite mirrorSprite(const Player& self) { return self.fullRez() ? sMirrorMAX : sMirror; }

void raiseMirror(Player& self) {
    // The count leaves 0 inside frame 0, so this set-up is not repeated on the next call.
    ++self.elapsedATKFrames;
    PlayerButtonReset(self);
    playSoundIfIdle(snMirrorStart, {.gain = 0.67});
    showMoveSprite(self, mirrorSprite(self));
    if (isCoasting(self)) self.velX *= 0.8;
    self.velY *= 0.8;
    atLeast(self.recoveryFrames, lastDeflectFrame);
}

void hover(Player& self) {
    constexpr Real driftSpeed = 5;

    // Without jump held she slows to a halt on both axes. With it held she hangs still, sinks at 1
    // or climbs at 2.
    if (!self.key_jump_hold) {
        if (isCoasting(self)) dampThrough(self.velX, 0.8, 1);
        return dampThrough(self.velY, 0.8, 1);
    }
    if (isCoasting(self) && abs(self.velX) <= driftSpeed && self.heldX() != 0) self.velX = driftSpeed * self.heldX();
    self.velY = self.key_down ? 1 : self.key_up ? -2 : 0;
}

// At the nearest enemy, or else back the way it came.
Real returnAngle(const class_attackable& shot) {
    const class_enemy* enemy = nearest<class_enemy>(shot.x, shot.y);
    if (enemy && !enemy->intangible && enemy->visible) {
        return directionBetween(shot.x, shot.y, enemy->box().midX(), enemy->box().midY());
    }
    // A shot moves either by motionSpeed and motionDir or by velX and velY, so the heading is
    // taken from whichever is in use. A motionDir of 30 sends it back at 210.
    return wrapAngle(180 + (shot.motionSpeed != 0 ? shot.motionDir : directionOf(shot.velX, shot.velY)));
}

void reflect(Player& self, class_attackable& shot) {
    rewardDeflection(self);

    oMirrorShot2& pellet = spawn<oMirrorShot2>(shot.x, shot.y, shot.depth + 1);
    // The new pellet's velX is read as its plain speed, so this must happen before the two lines
    // that spread it over both axes.
    const Real speed = 0.9 * pellet.velX;
    pellet.rotation = returnAngle(shot);
    pellet.velX = alongX(speed, pellet.rotation);
    pellet.velY = alongY(speed, pellet.rotation);

    // Every shot sent back opens the window anew.
    self.animFrame = 0;
    // Back to 1 rather than 0, as 0 would run raiseMirror again. Deflecting then stays open until
    // frame 16 once more.
    self.elapsedATKFrames = min(self.elapsedATKFrames, 1);
    createEffect(shot.x, shot.y, shot.depth - 1, sDeflectSpark);
    destroy(shot);
}

void deflect(Player& self) {
    atLeast(self.recoveryFrames, 2);
    clearEnemiesHit(self);
    self.attackSound = {};
    ProcessAttack(self, mirrorSprite(self), sMirrorMask, {});  // harmless, but parry zones answer to it

    {
        // The swap lasts for this block only, so that the search for shots uses the mirror's shape
        // instead of her own.
        ScopedValue mask(self.mask, sMirrorMask);
        for (Instance* shot : allTouching<class_projHazard>(self)) reflect(self, static_cast<class_hazard&>(*shot));
    }
    if (oPlayer* pyxa = as<oPlayer>(self)) reflectVortex(*pyxa, sMirrorMask);
}

}  // namespace

bool MirrorJumpCheck(Player& self) {
    if (!self.hoverJumpUnlock || self.hoverJumpDone || !asksForAirPerk(self)) return false;
    if (self.dashDodge || self.queueJump || self.jumpBuffer > 0) return false;

    startPerkMove(self, SPATK_OrbitalMirror);
    // Blocks a second mirror for as long as it stays set. Nothing in the move itself clears it.
    self.hoverJumpDone = true;
    self.parryTriggered = false;
    SPATK_OrbitalMirror(self);
    return true;
}

void SPATK_OrbitalMirror(Player& self) {
    constexpr int wallGrabFrame = 6, shortest = 10;

    self.cancelOverride = true;
    self.hoverJumpCD = self.hoverJumpMaxCD;
    if (self.elapsedATKFrames >= wallGrabFrame) {
        WallJumpCheck(self);
        // If WallJumpCheck made her cling, the move must stop here, or hover would go on changing
        // her speed.
        if (self.state == PLAYER_STATE_CLING) return;
    }
    if (self.elapsedATKFrames == 0) raiseMirror(self);
    hover(self);
    if (self.elapsedATKFrames <= lastDeflectFrame) deflect(self);
    // Each reflected shot restarts both the animation and the count, so the mirror can outlast a
    // single run of its sprite.
    if (self.elapsedATKFrames > shortest) endWithAnimation(self);
}
NAME_SCRIPT(SPATK_OrbitalMirror);

}  // namespace qp
