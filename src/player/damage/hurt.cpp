// Being hit. Only a hazard that has damage hurts her; an enemy's body is there to be dodged.
#include "art/fx/common.h"
#include "combat/attack.h"
#include "core/core.h"
#include "enemies/attacks/hitbox.h"
#include "gimmicks/gimmick.h"
#include "gimmicks/pickups/node.h"
#include "player/hurtbox.h"
#include "player/looks.h"
#include "player/phases.h"
#include "progress/records.h"
#include "progress/score.h"
#include "sound/common.h"
#include "stage/training/tutorial.h"
#include "ui/hud/hud.h"
#include "ui/hud/mini_hud.h"

namespace qp {
namespace {

// A hit, as much of it as her shields let through.
struct Blow {
    // Fields left out of the braces are zero, so a shielded blow has no damage and no extraNodes.
    Real damage, knockback;
    Real extraNodes;
};

bool rezShieldIsUp(const Player& self) { return self.fullRez() && self.rezShieldLevel >= 1 && !self.rezPermaMax; }

void knockOut(Player& self) {
    stopAllSounds();
    for (int side : {1, -1}) effectOn(self, sKOBurst, {.scaleX = side});
    globals().hitstopFrames = 0;
    self.hitstopIgnore = true;
    self.animFrame = self.animSpeed = 0;
    // In a fatal blow PlayerState_Dead comes next and may turn this into PLAYER_STATE_REVIVE, so
    // it has to be called after knockOut.
    self.state = PLAYER_STATE_DEAD;
}

// --- The moment of contact ---

// A harmless box under her, such as an attack still winding up, must not hide one that hurts.
class_attackable* findHazard(const Probe& hurtbox) {
    class_attackable* harmless = nullptr;
    for (class_hazard& hazard : each<class_hazard>()) {
        if (!overlaps(hurtbox, hazard)) continue;
        if (hazard.attackDamage > 0) return &hazard;
        if (!harmless) harmless = &hazard;
    }
    return harmless;
}

Contact findContact(const Player& self) {
    const Probe hurtbox(*self.hurtbox);
    Contact contact{.body = touching<class_enemy>(hurtbox), .hazard = findHazard(hurtbox)};
    // Searched for on its own, so it need not be the same object as hazard, which may be of
    // another kind.
    if (contact.hazard) contact.hitbox = touching<oEnemyHitbox>(hurtbox);
    return contact;
}

// Nothing wounds the hyper form, but some things still throw it.
bool knockHyperAside(Player& self, const class_attackable& hazard) {
    if (!self.hyperForm() || self.hyperRecoveryFrames > 0 || !hazard.hyperDamage) return false;
    // None of the fields below are touched before this test, so on false PlayerCheckHit can go on
    // to its ordinary checks.
    if (PlayerIsHyperHit() || !startGimmick(self, EXGimmick_HyperHit)) return false;
    self.hyperFlight = true;
    self.hasControl = false;
    screenShake(5, 5);
    self.forceDir = self.zeroHorzDir = self.horzDir = self.facingDir;
    self.hyperRecoveryFrames = 60;
    EXGimmick_HyperHit(self);
    return true;
}

// Comes before the blow is taken in: takeIn accepts damage in PLAYER_STATE_HIT, and the old speed
// is cleared so that it does not mix with the knockback.
void stagger(Player& self) {
    PlayerAttackReset(self);
    PlayerDashReset(self);
    self.state = PLAYER_STATE_HIT;
    self.noFlashFrames = 2;
    self.velX = self.velY = self.addlX = self.addlY = self.dashSpeed = 0;
    self.grav = self.baseGrav;
}

void drainRezShield(Player& self) {
    // A blocked blow costs 60 points: 90 leaves 30, while 50 stops at 0 and sets off the spark.
    self.rezMaxedTimePercent = clamp(self.rezMaxedTimePercent - 60, 0, 100);
    self.rezMaxedTimeDecay += 10 * self.rezMaxedBaseDecay;
    if (self.rezMaxedTimePercent <= 0) effectOn(self, sRezSpark, {.follow = self, .scale = 3});
}

// The rez shield goes ahead of the ordinary one. Neither lets damage through, only part of the
// push: from an attackKB of 20, 5 remain under the rez shield and 15 under the other.
Blow weighBlow(Player& self, const class_attackable& hazard) {
    const bool rezShield = rezShieldIsUp(self);
    if (rezShield || self.shielded) {
        globals().hitstopFrames = rezShield ? 15 : 19.8;
        playSound(snPunchAbsorbed);
        for (oHUD& hud : each<oHUD>()) hud.ignoreFrames = 1;
        if (rezShield) drainRezShield(self);
        return {.knockback = hazard.attackKB * (rezShield ? 0.25 : 0.75)};
    }
    const bool heavy = hazard.attackDamage >= 2;
    globals().hitstopFrames = heavy ? 60 : 40.2;
    playSound(heavy ? snHitHard : snHit);
    return {.damage = hazard.attackDamage, .knockback = hazard.attackKB, .extraNodes = heavy ? 10 : 0};
}

void showBlow(const Player& self, const Blow& blow, int side) {
    // Up is negative y, so the first slash points up and away from the hazard. The second, half as
    // large, crosses it at a right angle. A shielded blow gives both a scale of 0.
    const Real angle = directionOf(blow.knockback * side, -blow.knockback);
    effectOn(self, sImpact);
    effectOn(self, sSlash, {.scale = 2 * blow.damage, .rotation = angle});
    effectOn(self, sSlash, {.scale = blow.damage, .rotation = angle + 90});
}

// Her HP stays as it was, which is how a revive can tell this death from one beyond help.
void takeFatalBlow(Player& self, class_attackable& killer) {
    // Her whole store goes, but at most 50 fly out: 80 nodes leave 0 and scatter 50.
    const Real lost = min(std::exchange(self.nodes, 0), 50);
    knockOut(self);
    PlayerState_Dead(self, killer);
    scatterLostNodes(self, lost, {.minX = 10, .maxX = 25, .minY = 10, .maxY = 25});
}

// She loses her way toward the next heal: down to the ten below.
void loseNodes(Player& self, Real extra) {
    // 37 nodes lose 7 and 40 lose 10, both leaving 30. A heavy blow takes 10 more, so 37 drop to
    // 20, and the cap keeps a store of 4 from going below 0.
    const Real odd = self.nodes % 10;
    const Real lost = min((odd == 0 ? 10 : odd) + extra, self.nodes);
    scatterLostNodes(self, lost, {.minX = 7, .maxX = 12, .minY = 7, .maxY = 15});
    self.nodes -= lost;
}

void takeBlow(Player& self, class_attackable& hazard) {
    screenShake(35, self.maxRecovery / 3);
    if (!self.ignoreKnockback) stagger(self);

    const int side = sign(self.x - hazard.x);
    const Blow blow = weighBlow(self, hazard);
    showBlow(self, blow, side);
    // Tested before any HP is taken off, so that PlayerState_Dead still finds HP above 0 and can
    // revive her. With 2 HP, a blow of 2 ends here.
    if (self.HP - blow.damage <= 0) return takeFatalBlow(self, hazard);

    if (!self.shielded && !self.fullRez()) loseNodes(self, blow.extraNodes);
    if (self.HP - blow.damage == 1 && !self.revived) playSound(snHitWarning);
    self.hitstopIgnore = false;
    // A shielded blow was weighed as 0 damage; the 1 passed instead is what takeIn books against
    // the shield.
    PlayerState_Hit(self, self.shielded ? 1 : blow.damage, blow.knockback * side, -blow.knockback, hazard);
}

// --- What it costs her ---

void recordHit(Player& self) {
    // While dmgRecorded stays set, further hits add nothing to either tally.
    if (std::exchange(self.dmgRecorded, true)) return;
    if (isAlternateGameMode()) {
        ++records().mdCur_hits;
    } else {
        ++score().penDamage;
    }
}

void takeIn(Player& self, Real damage) {
    // Without ignoreKnockback, the 999 from catchFall takes nothing off, as it arrives in
    // PLAYER_STATE_DEAD; the HP already set to 0 there is what ends her.
    const bool exposed =
        self.state == PLAYER_STATE_HIT || self.ignoreKnockback || (self.state == PLAYER_STATE_DASH && self.dashVuln);
    self.damageTaken = 0;
    if (self.shielded) {
        if (damage > 0 && !rezShieldIsUp(self)) self.shieldDamage = damage;
    } else if (exposed) {
        self.damageTaken = damage;
        self.comboTimer = -2;
        self.comboCount = 0;
        self.isJumping = self.drillMomentum = false;
        // When she is in real trouble she keeps her way out.
        if (self.HP > self.maxHP / 2 && self.dashes > 0) {
            // HP is read before this blow comes off: with a maxHP of 6 she loses her dashes at 4
            // or more and keeps them at 3.
            self.dashes = 0;
            self.dashCD = self.maxDashCD * (self.dashEffLevel >= 1 ? 1 : 1.5);
        }
        if (damage > 0) recordHit(self);
    }
}

// Runs after the damage has come off but before PlayerState_Hit looks for 0 HP, so lifting her to
// 1 here averts the knockout.
void spendEmergencyNodes(Player& self) {
    if (self.HP > 1 || self.emergencyNodeLevel <= 0 || self.emergencyNodeLives <= 0) return;
    if (self.HP <= 0) self.HP = 1;
    createEffect(self.x, self.y - 48, self.depth - 10, sHeal);
    --self.emergencyNodeLives;
    GenerateNodes(self, self.x, self.y - 64, toInt(self.emergencyNodeAmount));
}

void loseRez(Player& self) {
    // From 80 percent, level 2 keeps 40, level 1 keeps 30 and level 0 nothing. From 30, level 1
    // gives -20, which the next line makes 0.
    const Real kept = self.minRezLevel >= 2 ? self.rezPercent / 2 : self.minRezLevel >= 1 ? self.rezPercent - 50 : 0;
    self.rezPercent = max(kept, 0);
    keepRezFloor(self);
}

void loseHealth(Player& self) {
    self.HP -= std::exchange(self.damageTaken, 0);
    dropMomentum(self);
    self.momentumAirTurn = self.timeStopped = false;
    self.momentumAirTurnFrames = 0;
    spendEmergencyNodes(self);
    self.recoveryFrames = self.maxRecovery;
    loseRez(self);
    self.gravTimer = self.jumpBuffer = 0;
    self.miniHUD->show();
    self.miniHUD->healFrames = 0;
}

void recover(Player& self) {
    atLeast(self.recoveryFrames, self.maxRecovery);
    self.addlX = self.addlY = 0;
    self.grav = self.baseGrav;
}

void tumble(Player& self) {
    self.addlX *= 0.9;
    self.addlY *= 0.9;
    if (game().frames % 2 == 0) {
        leaveAfterimage(self, self.fullRez() ? tints::green : self.shielded ? tints::cyan : tints::orange, 15);
    }

    // A blow taken with ignoreKnockback did not stagger her, so she keeps her state and recovers
    // at once.
    if (self.state != PLAYER_STATE_HIT) {
        recover(self);
        self.gravTimer = 0;
        if (self.shieldHP <= 0) self.shielded = false;
    } else if (max(abs(self.addlX), abs(self.addlY)) < 1 || self.hitTimer <= 0) {
        recover(self);
        self.hitTimer = self.maxHitTime;
        self.state = PLAYER_STATE_FREE;
    } else {
        --self.hitTimer;
    }
}

// A dash is too fast for the tutorial's gates to wait for their own turn.
void passBoostGate(const Player& self) {
    if (oTutBoost* gate = self.hurtbox ? touching<oTutBoost>(*self.hurtbox) : nullptr) gate->step();
}

}  // namespace

void scatterLostNodes(const Player& self, Real count, const NodeSpray& spray) {
    for (int i = 0; i < count; ++i) {
        const int side = choose({-1, 1});
        const Real velX = side * randomRange(spray.minX, spray.maxX);
        spillNode(self.x, self.y, self.depth, velX, -randomRange(spray.minY, spray.maxY)).defunct = true;
    }
}

void PlayerCheckHit(Player& self) {
    if (!any<oPlayer>() || self.queueRevive) return;
    // This is what lets her dash out of any state.
    if (self.key_dash_tap && self.dashes > 0 && self.state != PLAYER_STATE_DASH) PlayerDashCheck(self);
    // Worked out after the dash check, so a dash begun in this call already counts.
    const bool dashing = self.state == PLAYER_STATE_DASH && !self.dashVuln;
    if (dashing) atLeast(self.recoveryFrames, 5);

    const Contact contact = findContact(self);
    if (dashing && here().tutorial) passBoostGate(self);
    if (!contact.body && !contact.hazard && !self.forceDodge && !self.forceSpecDodge) return;
    if (tryDodge(self, contact)) return;

    // A harmless hazard still matters to tryDodge, so it is dropped only after that.
    class_attackable* hazard = contact.hazard && contact.hazard->attackDamage > 0 ? contact.hazard : nullptr;
    if (hazard && knockHyperAside(self, *hazard)) return;

    // forceDamage, which punishFall sets, gets past iFrames and recoveryFrames and is spent here.
    // A dash has just been given at least 5 recovery frames, so without forceDamage she is
    // normally not open.
    const bool open = std::exchange(self.forceDamage, false) || (!self.iFrames && self.recoveryFrames <= 0);
    if (open && hazard && (!dashing || hazard->weight < 1)) takeBlow(self, *hazard);
}

void PlayerState_Hit(Player& self, Real damage, Real knockbackX, Real knockbackY, Ref<> attacker) {
    self.mask = self.maskSprite;
    clearEnemiesHit(self);
    self.iFrames = true;
    self.overChargePercent = 0;
    stopSound(snRZBreakerScream);
    stopSound(snRZBreakerScream2);

    takeIn(self, damage);
    if (!self.ignoreKnockback) {
        // While she stays in PLAYER_STATE_HIT, tumble takes a tenth off in this same call: a
        // knockback of 20 leaves it as 18.
        self.addlX = knockbackX;
        self.addlY = knockbackY;
        self.otherInst = attacker;
        self.grindBoostFrames = self.grindBoostSpeed = 0;
        self.gimmickScript = {};
        self.onGround = false;
    }
    if (self.damageTaken > 0) loseHealth(self);
    if (self.shielded && self.shieldDamage > 0) {
        self.shieldHP -= std::exchange(self.shieldDamage, 0);
        self.shielded = self.shieldHP > 0;
    }

    // This way out is for HP that has really reached 0, which PlayerState_Dead will not revive.
    if (self.HP <= 0 && !self.queueRevive) {
        knockOut(self);
    } else {
        tumble(self);
    }
}

}  // namespace qp
