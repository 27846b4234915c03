/*
 * Keeps the player's stance: its unlocks, its switching and its effects. PlayerFormChecks() is the
 * entry for each frame; it counts down the pause after a switch or reads the input, and then
 * applies the effect of whatever stance she is in. A switch goes through changeStance(), which has
 * PlayerFormStats() work out her handling from the table. Some stances then overwrite the damage
 * and critical factors every frame, so for them the table's values do not last. Unlocks are flags
 * in the save records, keyed by the stance's name.
 */
#include "combat/shelved/stances.h"

#include "art/combat/shots.h"
#include "combat/move_kit.h"
#include "core/effects/player_effects.h"
#include "dialogue/textbox.h"
#include "player/hurtbox.h"
#include "progress/records.h"
#include "progress/saves.h"
#include "ui/bindings.h"

namespace qp {
namespace {

// The table below is indexed by PlayerForm, so its order must follow that enum. The defaults
// change nothing in her movement: bonuses are added and the other movement values multiplied. An
// empty record marks a form that cannot be unlocked.
struct Stance {
    std::string_view record;  // its name in the save file
    Real walkBonus = 0;
    Real dashSpeed = 1, dashDecay = 1, dashCD = 1;  // factors on her own
    Real extraJumps = 0;
    Real hangtime = 1;
    Real rezCoeff = 1, critFactor = 1.25, damageFactor = 1;
};

// By form.
constexpr Stance stances[] = {
    {.critFactor = 1.5},
    {.record = "fireForm", .damageFactor = 0.5},
    {.record = "iceForm", .dashCD = 1.5, .rezCoeff = 0.125, .critFactor = 1.5, .damageFactor = 0.2},
    {.record = "windForm", .dashSpeed = 0.25, .dashDecay = 10, .extraJumps = 1},
    {.record = "elecForm", .walkBonus = 2, .dashSpeed = 1.25, .dashDecay = 0.67, .dashCD = 0.8, .hangtime = 0},
    {.record = "shieldForm",
     .walkBonus = -1,
     .dashCD = 1.75,
     .rezCoeff = 0.67,
     .critFactor = 1.15,
     .damageFactor = 0.8},
    {.walkBonus = 4, .extraJumps = 1},
};

// Gives \"fireForm-unlock\" for fire. A changed record name would no longer find the flags in
// existing saves.
std::string unlockKey(PlayerForm form) { return std::string(stances[form].record) + "-unlock"; }

// The swirl under her feet while the wind stance has her in the air.
struct oWindAirStatus : class_active {
    oWindAirStatus() { sprite = sWindAirStatus; }

    void step() override {
        const oPlayer* owner = first<oPlayer>();
        if (!owner) return destroy(*this);
        x = owner->x;
        y = owner->y + 32;
        depth = owner->depth + 1;
        // In other stances it is only hidden, not destroyed, so rideTheWind() finds it again when
        // she returns to wind.
        visible = owner->form == PLAYER_FORM_WIND && !owner->onGround && !owner->closeToGround && !owner->onWall;
        sprite = owner->windHovering ? sWindHover : sWindAirStatus;
    }
};

// --- Switching ---

// Any other button takes the form key out of play until it is pressed anew.
void restrictFormKey(Player& self) {
    // Tested before the form key, and clears it, so pressing both in one frame still leaves the
    // key out of play.
    if (self.key_dash_tap || self.key_punch || self.key_heavy) {
        self.key_form_restrict = true;
        self.key_form = false;
    }
    if (self.key_form) self.key_form_restrict = false;
    if (self.key_form_restrict) self.key_form_hold = self.key_form_release = false;
}

std::optional<PlayerForm> pickByButtons(const Player& self) {
    // The release counts as well as the hold. With several directions down, up wins, then down,
    // then left. Shield cannot be picked this way.
    if (!self.key_form_hold && !self.key_form_release) return {};
    if (self.key_up) return PLAYER_FORM_WIND;
    if (self.key_down) return PLAYER_FORM_ICE;
    if (self.key_left) return PLAYER_FORM_FIRE;
    if (self.key_right) return PLAYER_FORM_ELEC;
    return {};
}

std::optional<PlayerForm> pickByStick(const Player& self) {
    if (!bindings().form_stick) return {};
    if (self.s_stickDir == ATTACK_DIR_UP) return PLAYER_FORM_WIND;
    if (self.s_stickDir == ATTACK_DIR_DOWN) return PLAYER_FORM_ICE;
    if (self.s_stickDir == ATTACK_DIR_SIDE) return self.s_stickHorz > 0 ? PLAYER_FORM_ELEC : PLAYER_FORM_FIRE;
    // The reset leads back to base, and from base to shield.
    if (self.key_form_reset) return self.form == PLAYER_FORM_BASE ? PLAYER_FORM_SHIELD : PLAYER_FORM_BASE;
    return {};
}

void changeStance(Player& self, PlayerForm form) {
    // Must be set before PlayerFormStats(), which looks the table up by it.
    self.form = form;
    spawn<fxModeChange>(self.x, self.y, self.depth - 10);
    PlayerFormStats(self);
    playSound(form == PLAYER_FORM_BASE ? snModeReset : snModeChange);
    self.recoveryFrames = 5;
    self.formCD = self.maxFormCD;
    self.lastEnemyHit = {};
}

// Picking the current stance by button leaves it.
void switchOnInput(Player& self) {
    restrictFormKey(self);
    const std::optional<PlayerForm> byButtons = pickByButtons(self);
    // The stick goes before the buttons, and with neither the pick is her current form.
    PlayerForm pick = pickByStick(self).value_or(byButtons.value_or(self.form));
    // Base has no unlock flag, so it has to be let through here. A locked pick becomes the current
    // form, which by button then means base: in wind, asking for a locked fire ends wind.
    if (pick != PLAYER_FORM_BASE && !checkFormUnlocked(pick)) {
        pick = self.form;
        if (byButtons) playSound(snStance);
    }
    if (byButtons && pick == self.form) pick = PLAYER_FORM_BASE;

    if (pick == self.form) {
        self.showFormWheel = self.key_form_hold;
        return;
    }
    changeStance(self, pick);
    // The key may still be held when the pause after the switch ends. Without this it would pick
    // the same stance again, and so leave it.
    if (byButtons) self.key_form_restrict = true;
}

// --- Standing effects ---

void setFactors(Player& self, Real damage, Real crit) {
    self.finalDamageFactor = damage;
    self.critDamageFactor = crit;
}

void renewShield(Player& self) {
    if (self.dashDodge) self.hitstopIgnore = true;
    // While this cooldown runs, the shield is not renewed. When it is over she gets a new shield,
    // or 5 REZ if she still has one.
    if (self.shieldModPassiveCD > 0) return;

    self.shieldModPassiveCD = self.shieldModPassiveMaxCD;
    if (std::exchange(self.shielded, true)) {
        self.rezPercent += 5;
        return;
    }
    playSound(snShield);
    createEffect(self.x, self.y, self.depth - 1, sDeflectSpark, {.follow = self});
    spawn<oPlayerShield>(self.x, self.y, self.depth - 1);
}

// The higher she is, the harder she hits.
void weighAltitude(Player& self) {
    if (self.onGround) {
        setFactors(self, 0.5, 1.1);
        self.attackRezCoeff = 0;
        // On the ground the combo loses 3 more a frame, down to 0.
        self.comboTimer = max(self.comboTimer - 3, 0);
    } else if (!self.onWall && self.closeToGround) {
        setFactors(self, 1.1, 1.25);
        self.attackRezCoeff = 1;
    } else if (!self.onWall) {
        setFactors(self, 1.25, 1.75);
        self.attackRezCoeff = 1.5;
        // High in the air the combo timer is held at half or more, so the combo cannot run out
        // there. On a wall no branch applies, and the last factors stay.
        atLeast(self.comboTimer, self.maxComboTime / 2);
    }
    if (self.breakAttack) self.finalDamageFactor = 1;
}

void rideTheWind(Player& self) {
    if (!any<oWindAirStatus>()) spawn<oWindAirStatus>(self.x, self.y, self.depth + 1);
    // Ground, nearness to it or a wall refills the hover time.
    if (self.onGround || self.closeToGround || self.onWall) {
        self.windHoverTimer = self.windHoverMaxTimer;
        return;
    }
    const bool free = self.hasControl && self.state != PLAYER_STATE_DASH && !self.isJumping;
    // Up is negative, so while she still rises at 2 or faster the hover waits and its time is not
    // spent.
    if (!free || self.windHoverTimer <= 0 || self.velY <= -2 || !(self.key_jump_hold || self.key_up)) return;

    // Only limits the fall to 1 a frame; a slow rise goes on as it is.
    self.velY = min(self.velY, 1);
    self.windHovering = true;
    if (--self.windHoverTimer % 20 == 0) createEffect(self.x, self.box().bottom, self.depth + 1, sPuff, {.scale = 0.5});
}

void chargeDash(Player& self) {
    // Outside a dash she hits for three quarters, except with a break attack.
    if (self.state != PLAYER_STATE_DASH) return setFactors(self, self.breakAttack ? 1 : 0.75, 1.25);
    atLeast(self.dashDamage, 2);
    setFactors(self, 1.2, 2);
    self.attackRezCoeff = 1;
}

}  // namespace

bool unlockForm(PlayerForm form) {
    if (stances[form].record.empty()) return false;
    records().levelMap.setFlag(unlockKey(form), true);
    SaveCurrentFile();
    return true;
}

bool checkFormUnlocked(PlayerForm form) {
    // False for base as well, since its record is empty; callers have to allow base themselves.
    return !stances[form].record.empty() && records().levelMap.flag(unlockKey(form));
}

bool anyFormsUnlocked() {
    constexpr std::array all{PLAYER_FORM_SHIELD, PLAYER_FORM_FIRE, PLAYER_FORM_ICE, PLAYER_FORM_ELEC, PLAYER_FORM_WIND};
    return std::any_of(all.begin(), all.end(), checkFormUnlocked);
}

void PlayUnlockJingle() {
    playSound(snRainbowNode);
    diaForceAutoTime(90);
}

void PlayerFormStats(Player& self) {
    const Stance& stance = stances[self.form];
    // The stats here are worked out from the base values and not from the current ones, so calling
    // this again does not pile up bonuses.
    self.maxWalkSp = self.walkSpeed = self.baseWalkSp + stance.walkBonus;
    if (!self.hyperForm()) self.maxDashSpeed = self.baseMaxDashSpeed * stance.dashSpeed;
    self.maxDashDecay = self.baseDashDecay * stance.dashDecay;
    self.maxDashCD = self.baseMaxDashCD * stance.dashCD;
    self.maxDodgeCD = self.baseMaxDodgeCD;
    self.maxJumps = self.baseMaxJumps + stance.extraJumps;
    self.maxJumpHangtime = self.baseJumpHangtime * stance.hangtime;
    self.attackRezCoeff = stance.rezCoeff;
    setFactors(self, stance.damageFactor, stance.critFactor);

    if (self.form == PLAYER_FORM_WIND && !self.onGround) self.jumps = 1;
    if (self.hyperForm()) self.HP = min(self.HP, 2);
}

void PlayerFormChecks(Player& self) {
    // Until the first stance is unlocked nothing here runs, not even the cooldown.
    if (self.status == PLAYER_STATUS_HYPER || !anyFormsUnlocked()) return;
    // The cooldown also runs while she has no control, but input is read only once it is over.
    if (self.formCD > 0) {
        self.showFormWheel = false;
        --self.formCD;
    } else if (self.hasControl) {
        switchOnInput(self);
    }

    // Cleared every frame and set again by rideTheWind(), so the hover ends with the first frame
    // that does not renew it.
    self.windHovering = false;
    switch (self.form) {
        case PLAYER_FORM_SHIELD: return renewShield(self);
        case PLAYER_FORM_WIND: weighAltitude(self); return rideTheWind(self);
        case PLAYER_FORM_ELEC: return chargeDash(self);
        // Replaces the table's 0.2 and 1.5 for ice on every frame.
        case PLAYER_FORM_ICE: return setFactors(self, 0.25, 2);
        default: return;
    }
}

void elecTargetEnemy(class_attackable& target) {
    // An existing mark is sent to the new enemy, so it glides over from the old one and there is
    // just one.
    oElecReticle* reticle = first<oElecReticle>();
    (reticle ? *reticle : spawn<oElecReticle>(target.x, target.y)).enemyToTarget = target;
}

oElecReticle::oElecReticle() { sprite = sElecReticle; }

void oElecReticle::step() {
    constexpr Real snapDistance = 32, chaseShare = 0.1;

    if (!enemyToTarget || !any<oPlayer>() || player().form != PLAYER_FORM_ELEC) return destroy(*this);
    // Covers a tenth of the way each step, so 100 becomes 90; closer than 32 it locks onto the
    // enemy.
    const Real share = distanceBetween(*this, *enemyToTarget) < snapDistance ? 1 : chaseShare;
    x = lerp(x, enemyToTarget->x, share);
    y = lerp(y, enemyToTarget->y, share);
    ++rotation;
}

void oElecReticle::drawScreen() {
    drawSprite(sprite, animFrame, ConvertToGUI_X(x), ConvertToGUI_Y(y), {.scale = 2, .rotation = rotation});
}

void oElecReticle::onDestroy() { createEffect(x, y, depth, sShotSpark, {.scale = scaleX / 2, .rotation = rotation}); }

}  // namespace qp
