/*
 * Works out what a strike of hers does and what she gains by it. An Attacker is a snapshot of the
 * player, so later steps judge the strike by her state when it was taken, even though they change
 * the player as they go. weighBlow turns a Strike into a Blow, which causeHitstop and payRewards
 * then read. The order matters: causeHitstop subtracts the damage from the target's HP itself and
 * so expects it untouched, while payRewards looks for HP already at 0 or below.
 */
#include "combat/damage.h"

#include "combat/move_kit.h"
#include "combat/shelved/stances.h"

namespace qp {
namespace {

// --- Factors ---

void scaleKnockback(Blow& blow, Real factor) {
    blow.knockbackX *= factor;
    blow.knockbackY *= factor;
}

// Sets the crit level, scales break and knockback, and gives the factor on damage.
Real applyCrit(const Player& player, const Attacker& attacker, Blow& blow) {
    constexpr Real glancingFactor = 0.5, critFactor = 1.5, maxCritFactor = 1.55, rushFactor = 1.65;

    const bool light = !attacker.isBreak;
    const bool hasMomentum = player.momentumBonus > 0;
    const bool lucky = Chance(attacker.rezPercent / 100);
    // Luck helps only fresh light moves; a break move needs a counter or momentum to crit. A light
    // move that does not crit deals half damage, a break move its full damage.
    const bool critical = (light && lucky && attacker.fresh) || attacker.isCounter || hasMomentum;
    if (!critical) return light ? glancingFactor : 1;

    blow.critLevel = CRIT_LEVEL_CRIT;
    // The hyper form shows the crit but gains no damage, break or knockback from it.
    if (attacker.hyper) return 1;

    const bool maximal = attacker.fullRez || attacker.isCounter;
    if (maximal) blow.critLevel = CRIT_LEVEL_MAXCRIT;
    if (light) blow.breakDamage *= 3;
    if (!attacker.isCounter && !hasMomentum) return maximal ? maxCritFactor : critFactor;

    scaleKnockback(blow, 2);
    // Stacks with the tripling above: a light move with momentum and 10 break damage reaches 30,
    // then 37.5.
    blow.breakDamage *= 1.25;
    return rushFactor;
}

// The perk that halves the cost of break moves also weakens them.
bool isCheapBreak(const Player& player, const Attacker& attacker) {
    return player.batkCost == 1 && !attacker.hyper && attacker.isBreak && !attacker.isCounter &&
           attacker.move != SPATK_MeteorSpin;
}

void applyBonuses(const Player& player, const Attacker& attacker, Blow& blow) {
    constexpr Real leastDamage = 0.1;

    Real factor = applyCrit(player, attacker, blow);
    if (isCheapBreak(player, attacker)) {
        // Replaces the crit factor instead of multiplying it: 4 damage with momentum becomes 2.6,
        // not 6.6. The crit level and knockback from applyCrit stay.
        factor = 0.65;
        blow.breakDamage *= 0.6;
    }
    // Set damage skips the factor and the crit level, but the break damage and knockback have
    // already been scaled. Otherwise a strike of 0 stays at 0, and any other deals at least 0.1.
    if (player.setDamage) {
        blow.critLevel = CRIT_LEVEL_NORMAL;
    } else if (blow.damage != 0) {
        blow.damage = max(blow.damage * factor * player.finalDamageFactor, leastDamage);
    }
    if (attacker.isCounter && attacker.fullRez && !attacker.hyper) {
        // Comes on top of the rush factor: with finalDamageFactor at 1, 4 damage becomes 6.6 and
        // then 8.25. Knockback ends at 2 times 1.55, or 3.1 times.
        blow.damage *= 1.25;
        blow.critLevel = CRIT_LEVEL_COUNTER;
        scaleKnockback(blow, 1.55);
    }
}

void applyInvincibility(Blow& blow) {
    // A fixed value, whatever the strike was worth; its break damage is left alone.
    blow.damage = 50;
    blow.critLevel = CRIT_LEVEL_COUNTER;
    scaleKnockback(blow, 5);
}

void applyMomentum(const Attacker& attacker, Real bonus, Blow& blow) {
    if (blow.damage <= 0) return;
    blow.damage *= 1 + bonus;
    // A bonus of 0.4 gives a light move 1.4 times the damage and 1.6 times the break damage; a
    // break move gets 1.4 and 1.2.
    blow.breakDamage *= 1 + bonus * (attacker.isBreak ? 0.5 : 1.5);
}

void applyGodMode(Blow& blow) {
    for (Real* value : {&blow.damage, &blow.breakDamage, &blow.plainDamage, &blow.plainBreakDamage, &blow.knockbackX,
                        &blow.knockbackY}) {
        *value *= 1000;
    }
}

// --- Hitstop ---

bool deservesHitstop(const Attacker& attacker, const class_attackable& target, const Blow& blow) {
    const bool lethal = blow.damage > 0 && target.HP - blow.damage * target.damageTaken <= 0;
    const bool special = blow.critLevel > CRIT_LEVEL_NORMAL || attacker.isBreak;
    // A lethal blow needs no minimum. Others need 1 damage if they crit or break, and 1.5 if not.
    const bool weighty = lethal || blow.damage >= (special ? 1 : 1.5);
    const bool substantial = target.maxHP >= 5 || target.attackScript;
    const bool vulnerable = target.state != ENEMY_STATE_INVINCIBLE && !target.intangible && target.damageTaken > 0;
    return attacker.state != PLAYER_STATE_FREE && weighty && substantial && vulnerable;
}

// Break moves and KOs also catch her up in the hitstop, even if she was running through it.
Real hitstopForDamage(Player& player, const Attacker& attacker, const class_attackable& target, const Blow& blow) {
    // Uses plainDamage, so that momentum does not lengthen the stop. 10 plain damage at
    // damageTaken 1 gives 11.5 frames, or 12.65 with a crit.
    Real frames = 5 + min(blow.plainDamage * 0.65 * target.damageTaken, 45);
    if (blow.critLevel > CRIT_LEVEL_NORMAL) frames *= 1.1;
    if (blow.critLevel == CRIT_LEVEL_MAXCRIT && blow.damage < 5) frames *= 0.45;
    if (attacker.isBreak && attacker.state == PLAYER_STATE_ATTACK) {
        frames = frames * 1.05 + 2;
        if (!attacker.timeStopped || attacker.isCounter) player.hitstopIgnore = false;
    }
    if (target.HP - blow.damage <= 0 && target.maxHP > 5) {
        // At least doubles the stop: 12 frames with 20 plain damage become 32.
        frames += max(frames, blow.plainDamage);
        if (attacker.status == PLAYER_STATUS_NONE && !attacker.dodging) player.hitstopIgnore = false;
    }
    frames = min(frames, 60);

    // Neutral air moves and later stages strike in quick succession, so each light hit gets only a
    // quarter of the stop.
    const bool hitsRapidly = (attacker.aerial && attacker.direction == ATTACK_DIR_NEUTRAL) || attacker.stage >= 2;
    return !attacker.isBreak && hitsRapidly ? frames * 0.25 : frames;
}

Real hitstopLength(Player& player, const Attacker& attacker, const class_attackable& target, const Blow& blow) {
    constexpr int dashHitstop = 5, longest = 45;

    Real frames = dashHitstop;
    // A forced length comes before all else, even the fixed one of a dash, but is still scaled and
    // capped below.
    if (attacker.forcedHitstop != computedHitstop) {
        frames = attacker.forcedHitstop;
    } else if (attacker.state != PLAYER_STATE_DASH) {
        frames = hitstopForDamage(player, attacker, target, blow);
    }
    if (attacker.status == PLAYER_STATUS_INVINCIBLE || PlayerIsGrinding()) frames *= 0.25;
    frames = min(frames * target.hitstopTimeCoeff, longest);
    // Applied after the cap, so with momentum the stop is never longer than 14.85 frames.
    return holdsMomentum(player) ? frames * 0.33 : frames;
}

// --- Rewards ---

void rewardKO(Player& player, const Attacker& attacker, const class_attackable& target) {
    constexpr int lightRecovery = 5, rezForKO = 2, fullRezTimeForKO = 7;

    if (attacker.fullRez || attacker.form == PLAYER_FORM_ELEC) {
        PlayerRestoreDashes(player.maxDashes);
    } else {
        player.dashCD /= 2;
    }
    if (!attacker.isBreak) atLeast(player.recoveryFrames, lightRecovery);
    player.comboTimer = 2 * player.maxComboTime;
    if (attacker.fullRez) {
        player.rezMaxedTimePercent = 100;
        player.rezMaxedTimeDecay = 0;
    }
    if (attacker.isCounter) {
        player.dashCD = 0;
        PlayerRestoreDashes(player.maxDashes);
        // endCounter reads this when the move ends; without it, the long wait for dashes would
        // replace the 0 set here.
        player.counterKO = true;
    }
    if (target.maxHP >= 5 && attacker.fresh && !attacker.isBreak && attacker.status != PLAYER_STATUS_INVINCIBLE) {
        player.rezPercent += rezForKO;
        if (attacker.fullRez) {
            player.rezMaxedTimePercent += fullRezTimeForKO;
            player.rezMaxedTimeDecay = player.rezMaxedBaseDecay;
        }
    }
}

Real rezGain(const Player& player, const Attacker& attacker, const class_attackable& target, bool hitWeakPoint) {
    if (!attacker.fresh || attacker.isBreak) return 0;

    Real gain = attacker.rezValue;
    if (hitWeakPoint && target.damageTaken > 1) gain *= 1.5;
    // From 50 up the rate applies in any state. Below 50 it applies only to attacks, so a dash
    // keeps its plain gain.
    if (attacker.rezPercent >= 50) {
        gain *= player.rezRateAbove50;
    } else if (attacker.state == PLAYER_STATE_ATTACK) {
        gain *= player.rezRateSub50;
    }
    return target.freezeStun ? gain * 1.5 : gain;
}

void rewardHit(Player& player, const Attacker& attacker, Real gain) {
    if (attacker.fresh) ++player.comboCount;
    player.rezPercent = clamp(player.rezPercent + gain, 0, 100);
    if (attacker.fullRez) {
        // A hit adds at most 1 here: a gain of 0.3 adds 0.6, a gain of 2 adds 1.
        player.rezMaxedTimePercent = clamp(player.rezMaxedTimePercent + 2 * min(gain, 0.5), 0, 100);
        player.rezMaxedTimeDecay = player.rezMaxedBaseDecay;
    }
}

// Moving on to another enemy brings the next dodge nearer.
void markTarget(Player& player, const Attacker& attacker, class_attackable& target) {
    constexpr int dodgeRefund = 12;

    // Has to be compared before lastEnemyHit is overwritten, or no target would count as new.
    if (player.lastEnemyHit != target) player.dodgeCD -= dodgeRefund;
    player.lastEnemyHit = target;
    phantomDashTarget(target);
    if (attacker.form == PLAYER_FORM_ELEC) elecTargetEnemy(target);
}

}  // namespace

Attacker::Attacker(const Player& player)
    : state(player.state),
      status(player.status),
      form(player.form),
      move(player.attackScript),
      direction(player.attackDirection),
      stage(player.attackStage),
      isBreak(player.breakAttack),
      isCounter(player.dashCounter),
      aerial(player.aerial),
      forceRun(player.forceRun),
      dodging(player.dashDodge),
      timeStopped(player.timeStopped),
      fresh(player.rezFactor > 0),
      hyper(player.hyperForm()),
      fullRez(player.fullRez()),
      rezPercent(player.rezPercent),
      rezValue(player.attackRezValue),
      forcedHitstop(player.forceHSFrames) {}

Blow weighBlow(Player& player, const Attacker& attacker, const Strike& strike) {
    const bool standing = !attacker.forceRun && player.storedMomentum == 0 && player.momentumFrames <= 0;
    // Written to the player, so the bonus is gone for later strikes too. It has to happen before
    // applyBonuses, since applyCrit takes any bonus above 0 for a crit.
    if (standing || player.setDamage || attacker.hyper) player.momentumBonus = 0;

    Blow blow{strike};
    blow.knockbackX *= player.facingDir;

    const bool invincible = attacker.status == PLAYER_STATUS_INVINCIBLE;
    if (invincible) {
        applyInvincibility(blow);
    } else {
        applyBonuses(player, attacker, blow);
    }
    // Taken after the crit and before momentum: these are the values that hitstop is measured by.
    blow.plainDamage = blow.damage;
    blow.plainBreakDamage = blow.breakDamage;
    if (!invincible) applyMomentum(attacker, player.momentumBonus, blow);

    // Changes only the level; the damage keeps the factors it was given above.
    if (!attacker.fresh) blow.critLevel = CRIT_LEVEL_NORMAL;
    scaleKnockback(blow, min(player.finalDamageFactor, 1.33));
    if (player.debugGodMode) applyGodMode(blow);
    return blow;
}

void causeHitstop(Player& player, const Attacker& attacker, const class_attackable& target, const Blow& blow) {
    if (game().freezeQueue > 0 || !game().useHitstop || !deservesHitstop(attacker, target, blow)) return;
    raiseHitstop(hitstopLength(player, attacker, target, blow));
    globals().hitstopCD = Hitstop::maxHitstopCD;
}

void payRewards(Player& player, const Attacker& attacker, class_attackable& target, const Blow& blow,
                bool hitWeakPoint) {
    constexpr int counterRecovery = 15;

    const bool fights = bool(target.attackScript);
    // A target needs a script and more than 1 maxHP to count as a knockout, so plain breakable
    // things pay nothing here.
    if ((fights || target.moveScript) && target.HP <= 0 && target.maxHP > 1) rewardKO(player, attacker, target);

    if (blow.damage > 0 && target.damageTaken > 0 && (fights || target.type == ENEMY_TYPE_BOSS) && target.maxHP > 1) {
        // The blow that knocks a target out earns this as well as the knockout's reward.
        rewardHit(player, attacker, rezGain(player, attacker, target, hitWeakPoint) * player.attackRezCoeff);
        if (!player.elecHomingDash) markTarget(player, attacker, target);
    }
    if (attacker.fresh) atLeast(player.comboTimer, player.maxComboTime);
    if (blow.damage > 0 && fights) {
        // A rezValue of 1.7 gives 3 frames, while a counter gets at least 15.
        atLeast(player.recoveryFrames, max(floor(2 * attacker.rezValue), attacker.isCounter ? counterRecovery : 0));
    }
}

}  // namespace qp
