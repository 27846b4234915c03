// What each timed status does to her, every frame that it lasts.
#include "art/fx/common.h"
#include "art/pyxa/poses.h"
#include "combat/attack.h"
#include "combat/move_kit.h"
#include "combat/moves.h"
#include "combat/strike.h"
#include "core/core.h"
#include "gimmicks/gimmick.h"
#include "music/tunes.h"
#include "player/looks.h"
#include "player/phases.h"

namespace qp {
namespace {

// runTimers clears a status once its timer reaches zero, so beInvincible and beSuper must give
// back what they raised while these last frames still run.
constexpr Real windDownFrames = 2;

bool invincibleMusicPlays() { return the<game_sound>().music == mInvincible; }

void endInvincibleMusic() {
    if (invincibleMusicPlays()) playMusic(the<game_sound>().mainBGM);
}

void windDown(Player& self) {
    self.walkSpeed = self.maxWalkSp;
    endInvincibleMusic();
}

// The speeds are worked out afresh from their base values, so the bonus cannot pile up from frame
// to frame. With full rez in the hyper form, runSpeed is baseRunSpeed + 1. While revived is set,
// the invincible tune may play on.
void beOrdinary(Player& self) {
    self.statusTimer = 0;
    if (!self.revived) endInvincibleMusic();
    const bool exceeding = self.fullRez() && self.hyperForm();
    self.walkSpeed = self.maxWalkSp + self.fullRez() + exceeding;
    self.runSpeed = self.baseRunSpeed + exceeding;
    destroy(self.invFX);
    SPATK_GrindBoost(self);
}

// Her own total velocity is the knockback. forceHSFrames is 0 for this one call and goes back to
// -1 afterwards, the value endFrame also leaves.
void bowlEnemiesOver(Player& self) {
    self.setDamage = true;
    self.momentumBonus = 0;
    self.forceHSFrames = 0;
    ProcessAttack(self, self.sprite, sHitMaskLarge,
                  {.damage = 50,
                   .knockbackX = acrossScreen(self, self.velX + self.addlX),
                   .knockbackY = self.velY + self.addlY,
                   .breakDamage = 600});
    self.forceHSFrames = -1;
    if (self.state != PLAYER_STATE_ATTACK && self.statusTimer % 3 == 0) clearEnemiesHit(self);
}

// The aura and the tune go a moment early, as a warning.
void showInvincibility(Player& self) {
    constexpr Real warningFrames = 15;

    // With another tune playing this branch is not taken, and the aura stays up to the end.
    if (self.statusTimer <= warningFrames && invincibleMusicPlays()) {
        fadeSound(mInvincible, 0, 0.25);
        return destroy(self.invFX);
    }
    fx_general& aura = self.invFX
                           ? *self.invFX
                           : effectOn(self, self.hyperForm() ? sInvincibleAuraEX : sInvincibleAura, {.follow = self});
    self.invFX = aura;
    aura.loops = true;
    aura.loopsLeft = 99;
    aura.xDir = self.facingDir;
}

// Nearly all of this is written anew each frame, so HP lost since the last one is made good.
// recoveryFrames starts again from 15 and so still has frames to run when the status winds down.
void beInvincible(Player& self) {
    self.invFlash = true;
    if (self.statusTimer <= windDownFrames) return windDown(self);

    self.HP = self.maxHP;
    self.attackRezValue = 0;
    self.accelToRunSpeed = self.hitstopIgnore = true;
    self.comboTimer = self.maxComboTime;
    self.windIgnoreFrames = 5;
    if (!self.hyperForm() && self.statusTimer % 5 == 0 && (self.velX != 0 || self.velY != 0)) {
        leaveAfterimage(self, tints::cyan, 10);
    }
    bowlEnemiesOver(self);
    self.iFrames = true;
    self.recoveryFrames = 15;
    showInvincibility(self);
}

// The status has to go too, or beHyper would put the form and the rez back on the next frame.
void burnOut(Player& self) {
    self.iFrames = false;
    self.recoveryFrames = 0;
    self.noControlFrames = 999;
    self.status = PLAYER_STATUS_NONE;
    self.form = PLAYER_FORM_BASE;
    self.rezPercent = self.lastRezPercent = self.HP = 0;
    PlayerState_Dead(self, {});
}

void beHyper(Player& self) {
    // Renewed each frame, so the countdown in runTimers does not end this status.
    self.statusTimer = endlessStatus;
    self.form = PLAYER_FORM_HYPER;
    self.hyperFlight = true;
    // baseGrav is cleared as well, because holdGravity puts grav back to it and would otherwise
    // make her fall.
    self.grav = self.baseGrav = 0;
    self.dashes = min(self.dashes, self.maxDashes);
    self.maxDashCD = 9;
    self.batkCost = 0;
    self.lastRezPercent = 100;
    atLeast(self.rezPercent, 100);
    PlayerComboFreeze(self);
    if (self.hyperNodeTick && self.nodes <= 0) burnOut(self);
}

// HP is held at twice its maximum and dashes at ten times theirs: with maxDashes 3 she has 30. The
// wind-down therefore has to bring both back to their normal limits.
void beSuper(Player& self) {
    if (self.statusTimer <= windDownFrames) {
        self.HP = self.maxHP;
        self.dashes = self.maxDashes;
        return windDown(self);
    }
    self.rezPercent = 100;
    atLeast(self.chargePercent, 70);
    if (self.key_dash) {
        self.superDash = self.dashCharging = true;
        self.dashChargePercent = 100;
        // The press is used up here. runState has already run this frame, so PlayerState_Dash gets
        // its first turn on the next one.
        self.key_dash = false;
        self.state = PLAYER_STATE_DASH;
    } else if (self.state == PLAYER_STATE_FREE && everyNth(self, 2) && self.chargePercent <= 70) {
        createTrail(self, shaders::revive, 10);
    }
    self.iFrames = true;
    self.recoveryFrames = 30;
    self.HP = 2 * self.maxHP;
    self.dashes = 10 * self.maxDashes;
}

void beFrozen(Player& self) {
    self.state = PLAYER_STATE_FREE;
    self.overrideSprite = pyxa_frozen;
    // applyControlLock takes one off per frame, so 2 becomes 1 and is raised again here before her
    // input can get through.
    atLeast(self.noControlFrames, 2);
}

}  // namespace

void runStatus(Player& self) {
    switch (self.status) {
        case PLAYER_STATUS_NONE: return beOrdinary(self);
        case PLAYER_STATUS_INVINCIBLE: return beInvincible(self);
        case PLAYER_STATUS_SUPER: return beSuper(self);
        case PLAYER_STATUS_HYPER: return beHyper(self);
        case PLAYER_STATUS_SLOW:
            if (self.state != PLAYER_STATE_DASH) self.velX /= 2;
            return;
        // Half of baseGrav, not of grav, so repeating it does not shrink gravity further. A state
        // that set it lower still keeps its own value.
        case PLAYER_STATUS_LOWGRAV: self.grav = min(self.grav, self.baseGrav / 2); return;
        case PLAYER_STATUS_FROZEN: return beFrozen(self);
    }
}

}  // namespace qp
