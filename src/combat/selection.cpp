/*
 * Turns the frame's keys, queued presses and stick flicks into an attack for the player.
 * PlayerAttackCheck first offers the input to the hyper form's forced dodge, then weighs it as
 * heavy, light or nothing; the matching start function picks a direction, looks up a script and
 * sets the flags that go with it. previewMove weighs and aims in the same way but hands the script
 * back instead of starting it. Aiming writes `zeroHorzDir` and may turn her, so even a preview can
 * change the player.
 */
#include "combat/selection.h"

#include "bosses/zevuv/manifest.h"
#include "combat/move_kit.h"
#include "ui/bindings.h"

namespace qp {
namespace {

bool wantsLight(const Player& self) { return self.key_punch || self.queueAttack; }
bool wantsHeavy(const Player& self) { return pressesHeavy(self) || self.queueHeavy; }
Real breakCost(const Player& self) { return self.hyperForm() ? 0 : self.batkCost; }

// In the hyper form the heavy key is a dodge that needs nothing to dodge. The hurt check carries it out.
bool tryForcedDodge(Player& self) {
    // The cooldown is set before PlayerAttackCheck is called again below, so with a positive
    // maxDodgeCD the inner call is refused here and the recursion ends. The queues are emptied
    // first as well, so the inner call starts a move only if the punch key itself is down.
    if (self.timeStopped || !self.hyperForm() || !wantsHeavy(self) || self.dodgeCD > 0) return false;
    self.queueHeavy = self.queueAttack = false;
    self.hyperDodge = self.forceDodge = self.forceSpecDodge = self.forceDodgeCheck = true;
    self.dodgeCD = self.maxDodgeCD;
    self.dashes = 0;
    PlayerAttackCheck(self);
    return true;
}

enum class Weight { none, light, heavy };

// A heavy press that she cannot pay for still gives a light move.
Weight weighInput(const Player& self) {
    // Heavy alone gives nothing here, because in this form it belongs to tryForcedDodge.
    if (self.hyperForm()) return wantsLight(self) ? Weight::heavy : Weight::none;

    // During a dodge, punch is enough for a counter, except in the shield form, where it stays
    // light. Heavy needs no dashes then: with a cost of 2 and 1 dash left it gives a break move
    // during a dodge, but a light move otherwise.
    const bool counters = self.dashDodge && self.form != PLAYER_FORM_SHIELD && wantsLight(self);
    if (counters || (wantsHeavy(self) && (self.dashDodge || self.dashes >= self.batkCost))) return Weight::heavy;
    return wantsLight(self) || wantsHeavy(self) ? Weight::light : Weight::none;
}

AttackDir aimBreakMove(Player& self) {
    // A queued direction wins over the stick, and the stick over the keys. A flick straight up or
    // down leaves `zeroHorzDir` as it was.
    if (self.queueAtkDir) return *self.queueAtkDir;
    if (self.s_stickDir == ATTACK_DIR_NEUTRAL) return PlayerAttackDirCheck(self);
    if (self.s_stickHorz != 0) {
        self.face(self.s_stickHorz);
        self.zeroHorzDir = self.s_stickHorz;
    }
    return self.s_stickDir;
}

// The argument of value_or is evaluated in any case, so `zeroHorzDir` is refreshed even when a
// queued direction is returned.
AttackDir aimLightMove(Player& self) { return self.queueAtkDir.value_or(PlayerAttackDirCheck(self)); }

Script<Player> breakMove(const Player& self, AttackDir direction) {
    const bool hyper = self.hyperForm();
    if (direction == ATTACK_DIR_UP) return hyper ? EXATK_Up : BATK_Up;
    if (direction == ATTACK_DIR_DOWN) return hyper ? EXATK_Down : BATK_Down;
    if (hyper) return EXATK_Neutral;
    // Side and neutral differ only here: the Solar Sting needs a neutral aim, and a side aim
    // always gives the punch.
    return direction == ATTACK_DIR_NEUTRAL && self.solarStingUnlock ? SPATK_SolarSting : BATK_Neutral;
}

Script<Player> lightMove(const Player& self, AttackDir direction) {
    // A jump that has begun counts as air even while onGround is still set.
    const bool inAir = !self.onGround || self.isJumping;
    if (direction == ATTACK_DIR_UP) return inAir ? ATK_Uair : ATK_up;
    if (direction == ATTACK_DIR_DOWN) return inAir ? ATK_Dair : ATK_down;
    if (inAir) return direction == ATTACK_DIR_SIDE ? ATK_Fair : ATK_Nair;
    if (self.attackStage == 0) return ATK_jab_1;
    return self.attackStage == 1 ? ATK_jab_2 : ATK_jab_inf2;
}

void startCounter(Player& self) {
    for (fx_trail& trail : each<fx_trail>()) {
        if (!trail.timestopCleanupOverride) destroy(trail);
    }
    PlayerButtonReset(self);
    beginCounter(self);
    if (self.hyperForm() || self.hyperFlight || self.status == PLAYER_STATUS_HYPER) {
        // Replaces the script that startBreakMove has just put in, so the direction no longer
        // matters to which move is played.
        self.attackScript = pickHyperCounter(self);
    } else {
        playCounterSound();
    }
}

// Unlike a light move, it plays its first frame at once.
void startBreakMove(Player& self) {
    // Must come before resetPlayerQueues, which wipes the queued direction that this reads.
    self.attackDirection = aimBreakMove(self);
    startMove(self, breakMove(self, self.attackDirection));
    self.breakAttack = true;
    self.aerial = !self.onGround;
    self.series = false;
    resetPlayerQueues(self);
    resetSquashStretch(self);

    // A counter costs no dashes and leaves lastAttack alone, so the staling check still compares
    // with the move before it.
    if (self.dashDodge) {
        startCounter(self);
    } else {
        self.dashes -= breakCost(self);
        self.lastAttack = self.attackScript;
    }
    PlayerState_Attack(self);
}

// Jump and punch together give an aerial out of a short hop.
void hopIntoAerial(Player& self) {
    constexpr Real hopShare = 0.67;
    // lightMove reads this flag afterwards, which is what turns the move into an aerial.
    self.onGround = false;
    PlayerJump(self);
    self.velY *= hopShare;
}

// One light move cannot be milked for REZ: used over and over on an enemy, it goes stale.
void countRepeats(Player& self, Script<Player> move) {
    // Another move, or momentum still running, counts as fresh and wipes the staling.
    if (move != self.lastAttack || self.momentumFrames > 0) {
        clearHitboxes(self);
        resetAttackStaling(self);
        return;
    }
    // The exchange uses up the flag, so one setting of it adds at most one repeat, however often
    // the move is restarted. With a limit of 3, the third counted repeat closes the series and
    // sets the REZ factor to 0, unless the meter is full.
    if (std::exchange(self.checkedRepeatAttack, false)) ++self.repeatAttacks;
    self.repeatAttackResetTimer = self.repeatAttackResetMaxTimer;
    if (!self.fullRez() && self.repeatAttacks >= self.repeatMaxAttacks) {
        closeSeries(self);
        self.rezFactor = 0;
    }
}

void startLightMove(Player& self) {
    constexpr int carriedMomentumFrames = 15;

    self.grav = self.baseGrav;
    if (self.onGround && self.key_jump) hopIntoAerial(self);
    resetSquashStretch(self);
    resetPlayerQueues(self);

    self.attackDirection = aimLightMove(self);
    const Script<Player> move = lightMove(self, self.attackDirection);
    // Has to run before lastAttack is overwritten below, or every move would look like a repeat of
    // itself.
    countRepeats(self, move);

    startMove(self, move);
    self.lastAttack = move;
    self.breakAttack = false;
    self.aerial = !self.onGround;
    self.animFrame = 0;
    clearEnemiesHit(self);
    if (!self.decelToWalkSpeed && self.momentumFrames > 0) PlayerCheckSetMomentum(self, carriedMomentumFrames);
}

bool isAmong(Script<Player> move, std::initializer_list<Script<Player>> moves) {
    return std::find(moves.begin(), moves.end(), move) != moves.end();
}

}  // namespace

void PlayerAttackCheck(Player& self) {
    self.parryTriggered = false;
    if (tryForcedDodge(self)) return;
    switch (weighInput(self)) {
        case Weight::heavy: return startBreakMove(self);
        case Weight::light: return startLightMove(self);
        case Weight::none: return;
    }
}

MoveChoice previewMove(Player& self) {
    // The dodge has already been carried out by this point, so the caller gets an empty choice.
    if (tryForcedDodge(self)) return {};
    switch (weighInput(self)) {
        case Weight::heavy: return {breakMove(self, aimBreakMove(self)), true};
        case Weight::light: return {lightMove(self, aimLightMove(self)), false};
        case Weight::none: break;
    }
    return {};
}

bool pressesHeavy(const Player& self) {
    return self.key_heavy || (bindings().smash_stick && self.s_stickDir != ATTACK_DIR_NEUTRAL);
}

AttackDir PlayerAttackDirCheck(Player& self) {
    // Noted before any direction is returned, so tapping up while holding a side gives an up
    // attack that still knows the side.
    self.zeroHorzDir = self.heldX();
    if (self.key_up_tap) return ATTACK_DIR_UP;
    if (self.key_down_tap) return ATTACK_DIR_DOWN;
    // Fresh taps beat held keys, and up beats down beats side within each group. Left and right
    // tapped together cancel out and fall through to the held keys.
    if (self.key_left_tap != self.key_right_tap) return ATTACK_DIR_SIDE;
    if (self.key_up) return ATTACK_DIR_UP;
    if (self.key_down) return ATTACK_DIR_DOWN;
    return self.heldX() != 0 ? ATTACK_DIR_SIDE : ATTACK_DIR_NEUTRAL;
}

void PlayerAttackVarsFromScript(Player& self) {
    // Scripts in neither list, such as the aerials and the hyper counters, keep the flags they
    // had.
    if (isAmong(self.attackScript, {ATK_down, ATK_up, ATK_jab_1, ATK_jab_2, ATK_jab_inf2})) {
        self.breakAttack = false;
        self.aerial = false;
    } else if (isAmong(self.attackScript, {BATK_Up, BATK_Down, BATK_Neutral, BATK_Maxout, UATK_ResonanceBreaker,
                                           EXATK_Down, EXATK_Up, EXATK_Neutral})) {
        self.breakAttack = true;
        self.aerial = !self.onGround;
    }
}

void resetPlayerQueues(Player& self) {
    self.queueAttack = self.queueHeavy = self.queueJump = false;
    self.queueAtkDir = {};
}

void beginCounter(Player& self) {
    // With the window closed, the next press is weighed and paid for as usual.
    self.dashDodge = false;
    self.dashCounter = true;
    self.hitstopIgnore = true;
}

void playCounterSound() {
    stopSound(snCounter1);
    restartSound(snCounter2);
}

Script<Player> pickHyperCounter(const Player& self) {
    constexpr Real cutInChance = 0.1;
    const auto riftOpen = [] {
        const oZevuvFP2_Rift* rift = first<oZevuvFP2_Rift>();
        return rift && rift->counterable;
    };
    // The chance is rolled only outside the finale and only if no special counter is set. In the
    // finale a counterable rift takes the place of the roll.
    const bool cutIn = self.hyperSpecialCounter || (!here().finale && Chance(cutInChance)) || game().debugMode ||
                       (here().finale && riftOpen());
    return cutIn ? EXATK_AltCounter : EXATK_Counter;
}

}  // namespace qp
