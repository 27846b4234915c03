// A dash into an attack stops time for everyone else.
#include "art/fx/common.h"
#include "core/core.h"
#include "enemies/attackable.h"
#include "gimmicks/pickups/node.h"
#include "player/looks.h"
#include "player/phases.h"
#include "progress/achievements.h"
#include "sound/common.h"
#include "ui/hud/level_timer.h"
#include "ui/hud/mini_hud.h"

namespace qp {
namespace {

// A forced dodge passes mayDodge whatever the cooldowns say, and tryDodge then opens it without
// asking isAnAttack.
bool forced(const Player& self) { return self.forceDodge || self.forceSpecDodge; }

// Tops up a stop that is already running: with 100 frames left it becomes 220, unless
// baseMaxTimestopFrames is lower. Clearing forceDodge uses the request up, so the same call does
// not go on to open a second dodge on its account.
void prolongTimeStop(Player& self) {
    self.maxTimestopFrames = self.baseMaxTimestopFrames;
    globals().hitstopFrames = min(globals().hitstopFrames + 120, self.maxTimestopFrames);
    self.forceDodge = false;
}

bool inDodgeWindow(const Player& self) {
    // The last frame counts too. A committed dash is shut out unless it is the electric homing
    // one, which is why EXATK_Dash clears both committedDash and dashDamage before it calls
    // PlayerCheckHit.
    return self.state == PLAYER_STATE_DASH && self.dashFrames <= self.maxDodgeFrame &&
           (self.dashDamage == 0 || self.form == PLAYER_FORM_ELEC) && (!self.committedDash || self.elecHomingDash);
}

bool mayDodge(const Player& self) {
    if (forced(self)) return true;
    if (self.hyperDodgeCD > 0 || self.dodgeCD > 0 || self.timeStopped) return false;
    return self.status != PLAYER_STATUS_INVINCIBLE && (self.forceDodgeCheck || inDodgeWindow(self));
}

bool isAnAttack(const Contact& contact) {
    if (contact.hazard && (contact.hazard->counterable || contact.hazard->specDodgeable)) return true;
    if (contact.hitbox && contact.hitbox->counterable) return true;
    // The general case, for a thing with no dodge flag of its own. A hazard takes precedence over
    // the body, and it must be past its preparation, deal damage, and meet her with no more than 5
    // frames of hitstop left.
    const class_attackable* met = contact.hazard ? contact.hazard : contact.body;
    return met && met->state == ENEMY_STATE_ATTACK && met->attackPrep <= 0 && met->attackDamage != 0 &&
           globals().hitstopFrames <= 5;
}

void slipAside(Player& self) {
    PlayerButtonReset(self);
    resetSquashStretch(self);
    self.hyperDash = self.committedDash = self.forceDodge = false;
    self.dashSpeed = self.maxDashSpeed / 2;
    self.dashDecay = self.maxDashDecay;
    if (!self.dodgeKeepState) {
        self.state = PLAYER_STATE_DASH;
        self.noControlFrames = 5;
    }

    self.dodgeCD = self.maxDodgeCD;
    // A dodge spends every charge, so PlayerDashCheck refuses another dash until some come back.
    self.dashes = 0;
    self.dashCD = self.maxDashCD;
    atLeast(self.recoveryFrames, 15);
    self.iFrames = true;
    self.miniHUD->show();
    self.miniHUD->dodgeResFrames = 0;
}

void stopTime(Player& self) {
    self.dashDodge = self.timeStopped = self.hitstopIgnore = true;
    self.dashCounter = false;
    // The cap starts level with the stop itself. makeSpecial, which must therefore run after this,
    // overwrites both values.
    globals().hitstopFrames = self.maxTimestopFrames = self.dodgeFrames;
    globals().hardStop = false;
    game().globalShader = GLOBAL_SHADER_TIMESTOP;
    if (!isAlternateGameMode()) freezeLevelTimer(true);

    if (soundIsPlaying(snCounter1)) stopSound(snCounter2);
    restartSound(snCounter1);
    self.comboTimer = self.maxComboTime;
    if (self.fullRez()) {
        self.rezMaxedTimePercent = 100;
        self.rezMaxedTimeDecay = self.rezMaxedBaseDecay;
    }
}

// Longer, but with no counter in it.
void makeSpecial(Player& self) {
    constexpr Real hyperCost = 10;
    const bool hyper = self.hyperDodge && self.hyperForm();
    if (hyper) payHyperNodes(self, hyperCost);
    globals().hitstopFrames = hyper ? 90 : 180;
    self.maxTimestopFrames = self.baseMaxTimestopFrames;
    // With dashDodge off, reward gives no rez and PlayerDashReset skips its end-of-dodge branch.
    self.dashDodge = self.hyperDodge = self.forceSpecDodge = self.forceDodgeCheck = false;
}

void reward(Player& self) {
    constexpr int nodes = 5;

    // At 94 percent she goes to 99, and from 95 up she gains nothing here. The nodes spill in
    // either case.
    if (self.dashDodge && self.rezPercent < 95) self.rezPercent += 5;
    for (int i = 0; i < nodes; ++i) {
        const Real velX = randomRange(-32, 32);
        spillNode(self.x, self.y, self.depth, velX, randomRange(-32, 32));
    }
}

bool isHarmful(const class_attackable* thing) { return thing && thing->attackDamage > 0; }

void openDodge(Player& self, const Contact& contact) {
    if (self.onGround && sign(self.dashDirX) == -self.facingDir) unlockAchievement("BACKDASH");
    slipAside(self);
    stopTime(self);
    if (self.forceSpecDodge || self.hyperDodge || (contact.hazard && contact.hazard->specDodgeable)) makeSpecial(self);
    if (isHarmful(contact.hazard) || isHarmful(contact.hitbox)) reward(self);
    effectOn(self, sDodgeFlash, {.follow = self, .scale = 2}).guiDraw = true;
}

}  // namespace

bool tryDodge(Player& self, const Contact& contact) {
    if (self.forceDodge && (self.timeStopped || self.dashDodge)) prolongTimeStop(self);
    if (!mayDodge(self)) return false;
    if (forced(self) || isAnAttack(contact)) openDodge(self, contact);
    // True means that she was able to dodge, even if this contact was no attack and time runs on.
    return true;
}

}  // namespace qp
