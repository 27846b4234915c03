/*
 * Turns one hit by the player into what happens to its target, and runs the frames that follow.
 * EnemyAttackReactions shapes the knockback, passes hits that matter to parryAndBreak, and then
 * takes one of three ways: the hit is absorbed, a dash picks the target up, or it is knocked back.
 * The last two go on through EnemyState_HitDash and EnemyState_Hit, each call of which is one
 * frame. State, knockback and flashTime carry the reaction from frame to frame, until recover or
 * hangAfterCarry frees the target.
 */
#include "enemies/reactions.h"

#include "art/enemies/impacts.h"
#include "combat/moves.h"
#include "enemies/break_meter.h"
#include "enemies/enemy.h"
#include "progress/achievements.h"
#include "rivals/soma/soma.h"

namespace qp {
namespace {

constexpr Real guardedAt = 0.25;  // a damageTaken at which hits glance off
constexpr Real hitShakeFrames = 7;

// For as long as it lives, the target defends itself as the weak point that the hit went through.
class [[nodiscard]] ThroughWeakpoint {
public:
    // Lends the target the weak point's damageTaken and breakResist, so the code that runs
    // meanwhile needs no case of its own for weak points. A hit that does no harm also loses the
    // weak point's flash.
    ThroughWeakpoint(class_attackable& self, Real damage)
        : self_(self), damageTaken_(self.damageTaken), breakResist_(self.breakResist) {
        if (self.wpIntangible) return;
        self.damageTaken = self.wpDamageTaken;
        self.breakResist = self.wpBreakResist;
        if (self.hitFXWeakpoint && (damage <= 0 || damage * self.damageTaken <= 0)) {
            self.hitFXWeakpoint->flashTime = 0;
            self.hitFXWeakpoint = {};
        }
    }

    ~ThroughWeakpoint() {
        // The exchange closes the weak point for the next hit and tells whether this one went
        // through it. Without the test, an ordinary hit would put the saved values back over
        // anything changed meanwhile.
        if (std::exchange(self_.wpIntangible, true)) return;
        self_.wpDamageTaken = self_.wpBreakResist = EnemyDefence::noWeakpoint;
        self_.damageTaken = damageTaken_;
        self_.breakResist = breakResist_;
    }

private:
    class_attackable& self_;
    Real damageTaken_, breakResist_;
};

// Keeps the direction of the first and takes the larger size: -3 against 8 gives -8.
Real noWeakerThan(Real knockback, Real other) { return sign(knockback) * max(abs(knockback), abs(other)); }

void keepFullRezFresh(oPlayer& pyxa) {
    if (pyxa.fullRez()) pyxa.rezMaxedTimeDecay = pyxa.rezMaxedBaseDecay;
}

// A break attack throws its target further the more it is worn down: twice as far at a quarter of its health.
Real wornDownFactor(const class_attackable& self, Real damage) {
    // An untouched target gets no bonus, however hard the hit. Otherwise this hit's damage counts
    // as already taken: with 12 of 20 HP and 1 damage, rest is 12 - 5 - 1 = 6, and 2 - 6 / 15
    // gives 1.6.
    if (self.HP == self.maxHP) return 1;
    const Real rest = max(0, min(self.maxHP - 0.25, self.HP - self.maxHP / 4) - damage * self.damageTaken);
    return 2 - ratio(rest, 0.75 * self.maxHP);
}

void shapeKnockback(const class_attackable& self, IncomingHit& hit) {
    constexpr Real pullSpeed = 5;
    const oPlayer& pyxa = hit.attacker;

    if (pyxa.hbType == HB_TYPE_RADIAL) {
        hit.KBX = alongX(hit.KBX, directionBetween(pyxa, self));
        hit.KBY = alongY(hit.KBY, directionBetween(pyxa, self));
    } else if (pyxa.hbType == HB_TYPE_PULL) {
        // For a pull, KBX and KBY are the offset from the player of the point to draw towards.
        // Capping the length at the distance keeps the push from overshooting that point.
        const Real toX = pyxa.x + hit.KBX, toY = pyxa.y + hit.KBY;
        const Real length = min(pullSpeed, distanceBetween(self.x, self.y, toX, toY));
        const Real direction = directionBetween(self.x, self.y, toX, toY);
        hit.KBX = alongX(length, direction);
        hit.KBY = alongY(length, direction);
    } else if (pyxa.breakAttack && hit.damage > 0) {
        hit.scaleKnockback(wornDownFactor(self, hit.damage));
    }
}

bool threatensMeter(const IncomingHit& hit) {
    constexpr Real mirrorParryFrames = 15;
    const oPlayer& pyxa = hit.attacker;
    return hit.damage > 0 || hit.breakDamage > 0 ||
           (pyxa.attackScript == SPATK_OrbitalMirror && pyxa.elapsedATKFrames <= mirrorParryFrames);
}

void startShaking(class_attackable& self, const IncomingHit& hit) {
    if (hit.KBX != 0) atLeast(self.shakeFramesX, hitShakeFrames);
    if (hit.KBY != 0) atLeast(self.shakeFramesY, hitShakeFrames);
}

// Takes the unscaled damage and applies damageTaken itself, while knockBack gets it already
// scaled. The target gets no knockback unless this kills it; then it takes the hit's along into
// the dead state.
void absorb(class_attackable& self, const IncomingHit& hit, bool meantToHurt) {
    const Real dealt = hit.damage * self.damageTaken;
    self.knockbackX = self.knockbackY = self.addlX = self.addlY = 0;
    keepFullRezFresh(hit.attacker);

    self.HP -= dealt;
    if (self.HP <= 0) {
        self.state = ENEMY_STATE_DEAD;
        self.solid = self.eSolid = false;
        self.knockbackX = hit.KBX;
        self.knockbackY = hit.KBY;
    }

    // meantToHurt stems from the damage before invincibility cleared it, so a blow at an
    // invincible target shows as guarded, while a harmless touch does not.
    if (meantToHurt && (dealt <= 0 || self.damageTaken <= guardedAt)) {
        if (!self.ignoreGuardFX) showGuardedHit(self);
    } else {
        EnemyDamagedFX(self, dealt, hit.KBX, hit.KBY);
        startShaking(self, hit);
        damageTextEnemy(self, dealt, self.critLevel);
    }
}

void loseFooting(class_attackable& self) {
    self.knockbackX = self.knockbackY = self.addlX = self.addlY = self.velX = self.velY = 0;
    self.superArmor = 0;
    clearEnemyHitboxes(self);
}

// Only a dash without damage of its own can catch. An attacker that is neither carriable nor
// stunned is caught only at full rez, and only with a weight of 0.2 or more.
bool dashCatches(const class_attackable& self, const oPlayer& pyxa) {
    if (pyxa.state != PLAYER_STATE_DASH || pyxa.dashDamage != 0 || self.hitDashOverride || self.freezeStun)
        return false;
    return self.carriable || self.stunTime > 0 || self.state == ENEMY_STATE_HIT || self.state == ENEMY_STATE_HITDASH ||
           (self.weight > 0 && self.state != ENEMY_STATE_ATTACK) || (pyxa.fullRez() && self.weight >= 0.2);
}

struct Point {
    Real x, y;
};

// Y grows downwards: a player on the ground holds the target 8 px above its own position, one in
// the air 8 px below.
Point carryPoint(const oPlayer& pyxa) { return {pyxa.x + 16 * pyxa.facingDir, pyxa.y + (pyxa.onGround ? -8 : 8)}; }

void startCarry(class_attackable& self, const IncomingHit& hit) {
    self.flashTime = 0;
    EnemyFreeze(self);
    if (self.stunTime > 0) self.stunTime += 2;
    keepFullRezFresh(hit.attacker);

    const Point to = carryPoint(hit.attacker);
    EnemyState_HitDash(self, hit.damage, to.x - self.x, to.y - self.y);
    self.state = ENEMY_STATE_HITDASH;
}

// A dash goes through something heavy, and leaves it standing dazed.
void dazeByDash(class_attackable& self, IncomingHit& hit) {
    EnemyFreeze(self);
    self.knockbackDecay = 0;
    hit.KBX = hit.KBY = 0;
    self.flashTime = ceil(40 * self.weight);
    if (self.stunTime > 0) self.flashTime *= 1.5;
    if (hit.attacker.dashDamage > 0) self.flashTime *= 1.5;
}

void launchBeaten(class_attackable& self, IncomingHit& hit) {
    const oPlayer& pyxa = hit.attacker;
    const bool vertical = pyxa.attackDirection == ATTACK_DIR_UP || pyxa.attackDirection == ATTACK_DIR_DOWN;
    if (abs(hit.KBX) < 5 && !vertical) {
        hit.KBX += 7 * pyxa.facingDir;
        hit.KBY -= 2;
    }
    // sendFlying multiplies the knockback by weight, so this must come first: weight 1 becomes
    // 2.2, and 3.6 after a break attack. Adding before doubling lets even a target of weight 0 be
    // thrown.
    self.weight = (self.weight + 0.1) * 2;
    if (pyxa.breakAttack) self.weight = (self.weight + 0.2) * 1.5;
    self.state = ENEMY_STATE_DEAD;
    self.intangible = true;
}

// A new hit never slows a target that is already flying, which is what makes juggles build up.
void sendFlying(class_attackable& self, const IncomingHit& hit, Point incoming) {
    constexpr Real quickTurn = 15;

    if (hit.attacker.breakAttack && !self.dodgeCDOverride) self.dodgeCD = self.maxDodgeCD;
    self.bounceBonusGiven = false;
    EnemyFreeze(self);
    // Runs the first frame of the hit state now, and with it the loss of HP. At weight 0.5 a
    // knockback of 6 counts as 3, so an incoming 8 in the same direction wins.
    EnemyState_Hit(self, hit.damage, noWeakerThan(hit.KBX * self.weight, incoming.x),
                   noWeakerThan(hit.KBY * self.weight, incoming.y));
    if (sideOfPlayer(self) == -self.facingDir) self.turnaroundTime = min(self.turnaroundTime, quickTurn);
}

void hurryNextDash(oPlayer& pyxa) {
    if (pyxa.rezFactor <= 0 || pyxa.dashes >= pyxa.maxDashes) return;
    Real framesPerRez = 4;
    if (pyxa.form == PLAYER_FORM_ELEC) framesPerRez = 10;
    if (pyxa.form == PLAYER_FORM_WIND && !pyxa.onGround) framesPerRez = 8;
    pyxa.dashCD -= pyxa.attackRezValue * framesPerRez;
}

void knockBack(class_attackable& self, IncomingHit& hit, Point incoming) {
    constexpr Real iceSpares = 2, tumbleFrames = 10;
    oPlayer& pyxa = hit.attacker;
    // Both are worked out anew at each use, because the steps below change the damage and the
    // state. They must be asked before sendFlying, which takes the damage off HP. A harmless touch
    // does not interrupt an attack.
    const auto lethal = [&] { return self.HP - hit.damage <= 0; };
    const auto interrupts = [&] { return hit.damage > 0 || self.state != ENEMY_STATE_ATTACK; };

    startShaking(self, hit);
    for (Real* frames : {&self.shakeFramesX, &self.shakeFramesY}) *frames = ceil(*frames * (1 + hit.damage / 10));
    if (pyxa.state == PLAYER_STATE_DASH && pyxa.iFrames && self.weight > 0 && self.weight < 1) dazeByDash(self, hit);

    // The hit that freezes it holds back a little, to leave something to shatter.
    if (lethal() && self.HP >= iceSpares && self.freezeStun && hit.stuns) hit.damage -= iceSpares;
    // Asked again after the reduction: 11 damage against 10 HP has become 9, so the target lives
    // with 1 HP, while 12 would still kill.
    if (lethal()) {
        launchBeaten(self, hit);
    } else if (interrupts()) {
        self.state = ENEMY_STATE_HIT;
        self.tumbleFrames = tumbleFrames;
    }
    self.grav = self.baseGrav;

    if (!hit.stuns && hit.damage > 0 && self.freezeStun && self.stunTime) hitIce(self, hit);
    if (interrupts()) sendFlying(self, hit, incoming);
    hurryNextDash(pyxa);
}

void celebrateOpenHit(class_attackable& self, const IncomingHit& hit) {
    const bool justStunned = self.stunTime > 0 && self.stunTime == self.maxStunTime;
    if (justStunned && !self.ignoreBreakFX && self.HP - hit.damage > 0) showStunBurst(self);

    if (hit.attacker.fullRez()) ++hit.attacker.rezMaxedTimePercent;
    keepFullRezFresh(hit.attacker);
    if (self.damageTaken > guardedAt) EnemyDamagedFX(self, hit.damage, hit.KBX, hit.KBY);
}

// Takes the hit by value, as a dash's knockback is dropped from this copy only. At crit level 1, 3
// damage with a knockback of (6, -3) gives magnitude 9; the duration comes to 3 and is raised to
// 6, the floor set by the damage.
void shakeScreen(const class_attackable& self, IncomingHit hit) {
    constexpr Real maxMagnitude = 21.44, maxFrames = 24;
    if (hit.damage <= 0) return;
    if (hit.attacker.state == PLAYER_STATE_DASH) hit.KBX = hit.KBY = 0;

    const int crit = self.critLevel;
    const Real byDamage = hit.damage * 2 * crit;
    screenShake(clamp(abs(hit.KBX) + abs(hit.KBY) * crit, byDamage, maxMagnitude),
                clamp((abs(hit.KBX) + abs(hit.KBY)) / 3 * crit, byDamage, maxFrames), hit.direction());
}

// --- The frames after the hit ---

void tumble(class_attackable& self) {
    // For these frames it hangs without weight and counts as airborne, even if the blow met it on
    // the ground. After that it falls at half gravity.
    if (self.tumbleFrames > 0) {
        --self.tumbleFrames;
        self.grav = 0;
        self.onGround = self.closeToGround = false;
    } else {
        self.grav = self.baseGrav / 2;
    }
}

void takeDamage(class_attackable& self, Real damage) {
    self.hitFrame = true;
    if (self.sprite == self.hitSprite && (self.stunTime <= 0 || !self.stunSprite)) showRandomFrame(self);

    self.HP -= damage;
    if (self.HP <= 0) self.hitstunFrames = 0;
    if (self.HP <= 0 && self.overkillTime > 0) {
        self.overkillKBX += self.knockbackX;
        self.overkillKBY += self.knockbackY;
    }
    // Weight 1 flinches for 60 frames and weight 0.5 for 36. For a beaten target this is the
    // weight that launchBeaten has raised.
    self.flashTime = 48 * self.weight + 12;
    damageTextEnemy(self, damage, self.critLevel);
}

void hangInOverkill(class_attackable& self) {
    self.state = ENEMY_STATE_HIT;
    // launchBeaten made it intangible; undoing that lets further hits land and add to the overkill
    // knockback.
    self.intangible = false;
    --self.overkillTime;
    atLeast(self.flashTime, 50);
    EnemyFreeze(self);
}

// Moves round away from zero, so the tail of a knockback is cut short or it would never drop below 2.
Real pushOf(Real knockback) { return abs(knockback) <= 2 ? sign(knockback) * floor(abs(knockback)) : knockback; }

Real knockbackSpeed(const class_attackable& self) { return max(abs(self.knockbackX), abs(self.knockbackY)); }

Real travelDirection(const class_attackable& self) {
    return directionOf(self.knockbackX + self.velX, self.knockbackY + self.velY);
}

void leaveFlightPuff(const class_attackable& self) {
    leaveSpeedPuff(self, travelDirection(self), randomRange(0.67, 1));
}

// Decides on the flight effects and also on the knockout out of view. A stunned target counts at
// any speed, a frozen or immovable one never.
bool isHurled(const class_attackable& self) {
    constexpr Real hurledSpeed = 9;
    return self.HP > 0 && !inHitstop() && !self.freezeStun && self.weight > 0 &&
           (knockbackSpeed(self) >= hurledSpeed || self.stunTime > 0);
}

void showFlight(const class_attackable& self) {
    constexpr Real burstSpeed = 15.03;
    if (self.hitFrame && !self.hitStopped && knockbackSpeed(self) >= burstSpeed) {
        createEffect(self.x, self.y, self.depth - 3, sKnockbackBurst, {.rotation = travelDirection(self)});
        restartSound(snKBWoosh, {.pitch = randomRange(0.925, 1.075)});
    }
    if (!self.hitFrame && everyNthFrame(2) && knockbackSpeed(self) != 0) leaveFlightPuff(self);
}

bool hasLeftTheView(const class_attackable& self) {
    return !objectOnscreen(self, -(abs(drawnWidth(self)) + abs(drawnHeight(self))) / 2);
}

// One move goes 30 px at most, so a very hard hit gets several.
void fly(class_attackable& self) {
    constexpr Real speedPerExtraMove = 45;
    // Speed 100 gives 2 extra moves, and 3 is the ceiling however hard the hit.
    const int extraMoves = min(toInt(knockbackSpeed(self) / speedPerExtraMove), 3);
    if (extraMoves > 0) leaveFlightPuff(self);
    for (int i = 0; i < extraMoves; ++i) EnemyCollisionMove(self);

    for (Real* knockback : {&self.knockbackX, &self.knockbackY}) {
        *knockback *= self.knockbackDecay;
        if (abs(*knockback) < 1) *knockback = 0;
    }
}

void recover(class_attackable& self) {
    self.addlX = self.addlY = self.velX = self.velY = 0;
    self.grav = self.baseGrav;
    // dazeByDash may have set the decay to 0, which would end the next knockback after one frame.
    self.knockbackDecay = self.baseKBDecay;
    self.flashTime = self.tumbleFrames = 0;
    self.critLevel = CRIT_LEVEL_NORMAL;
    self.state = ENEMY_STATE_FREE;
}

void followDash(class_attackable& self, const oPlayer& pyxa) {
    self.grav = 0;
    const bool dashing = pyxa.state == PLAYER_STATE_DASH || pyxa.gravTimer > 0;
    // With a dashSpeed of 30, the dash loses its target at a gap of 90 px. From then on the
    // division shrinks the knockback, as long as dashDecay is above 1.025.
    if (!dashing || gapBetween(self, pyxa) >= 80 + pyxa.dashSpeed / 3) {
        const Real slowing = pyxa.dashDecay - 0.025;
        self.knockbackX /= slowing;
        self.knockbackY /= slowing;
    } else if (self.carriable) {
        self.knockbackX = carryPoint(pyxa).x - self.x;
        self.knockbackY = carryPoint(pyxa).y - self.y;
    }
}

// Left behind by the dash, it hangs for a moment as a target, and then drops.
void hangAfterCarry(class_attackable& self, const oPlayer* pyxa) {
    // The first call starts the timer, and a later one lets go once it is down to 3. Letting go
    // above 0 matters, because at 0 this branch would start the wait over.
    if (self.flashTime <= 0) {
        EnemyFreeze(self);
        self.flashTime = pyxa && pyxa->superDash ? 60 : 30;
    } else if (self.flashTime <= 3) {
        self.addlX = self.addlY = 0;
        self.velY = self.grav = self.baseGrav;
        self.state = ENEMY_STATE_FREE;
    }
}

// Meeting Soma's spin with a meteor spin is rewarded.
void rewardSpinAgainstSpin(const class_attackable& self, const oPlayer& pyxa) {
    if (pyxa.attackScript == SPATK_MeteorSpin && self.state == ENEMY_STATE_ATTACK &&
        self.attackScript == EnemyScript{SOM_ATK_Spin}) {
        unlockAchievement("SOMAMOVE");
    }
}

}  // namespace

void EnemyAttackReactions(class_attackable& self, Real KBX, Real KBY, Real damage, Real breakDamage) {
    if (!any<oPlayer>() || self.intangible) return;
    IncomingHit hit{player(), KBX, KBY, damage, breakDamage};
    // Has to run before the reactions, as they can replace the attack state that it checks for.
    rewardSpinAgainstSpin(self, hit.attacker);
    measureSizeLevel(self);
    // Being named, this lives to the end of the function, past the early return for a dash too; an
    // unnamed one would end at once.
    ThroughWeakpoint weakpoint(self, damage);
    // Saved here because absorb and loseFooting clear the knockback that the target was flying
    // with.
    const Point incoming{self.knockbackX, self.knockbackY};

    if (self.stunTime || self.freezeStun) {
        self.superArmor = 0;
        self.breakPercent = 100;
    }
    if (self.freezeStun) {
        hit.KBX = noWeakerThan(hit.KBX, incoming.x);
        hit.KBY = noWeakerThan(hit.KBY, incoming.y);
    }
    revealHPBar(self);
    shapeKnockback(self, hit);
    if (threatensMeter(hit)) parryAndBreak(self, hit);

    const bool invincible = self.state == ENEMY_STATE_INVINCIBLE;
    // Only the copy in hit is cleared; the parameter still tells absorb that the blow was meant to
    // hurt.
    if (invincible) hit.damage = 0;
    if (hit.damage > 0 && self.damageTaken > 0 && self.state != ENEMY_STATE_INTANGIBLE) self.hitThisFrame = true;

    if (invincible || self.superArmor > 0 || self.damageTaken <= guardedAt) {
        absorb(self, hit, damage > 0);
    } else {
        hit.damage *= self.damageTaken;
        loseFooting(self);
        if (dashCatches(self, hit.attacker)) return startCarry(self, hit);
        knockBack(self, hit, incoming);
    }

    if (self.superArmor <= 0 || self.breakPercent >= 100 || self.stunTime > 0) celebrateOpenHit(self, hit);
    EnemyHPBar(self);
    shakeScreen(self, hit);
}

void EnemyState_Hit(class_attackable& self, Real damage, Real KBX, Real KBY) {
    self.deactiveOverride = true;
    tumble(self);
    self.knockbackX = KBX;
    self.knockbackY = KBY;
    self.breakExposeTime = 0;
    clearEnemyHitboxes(self);

    if (self.stunTime > 0) {
        self.superArmor = 0;
        // Keeps a stunned target's flinch above the 2 at which recover may act.
        atLeast(self.flashTime, 3);
    }
    if (damage > 0) takeDamage(self, damage);
    if (self.HP <= 0) {
        if (self.overkillTime > 0) return hangInOverkill(self);
        self.state = ENEMY_STATE_DEAD;
        self.hitstunFrames = 0;
    }

    self.addlX = pushOf(self.knockbackX);
    self.addlY = pushOf(self.knockbackY);
    if (isHurled(self)) {
        showFlight(self);
        // A foe hurled out of sight is gone; a boss is beaten only by what it takes.
        if (!self.deadOverride && self.type != ENEMY_TYPE_BOSS && hasLeftTheView(self)) {
            self.HP = 0;
            EnemyState_Dead(self, 2 * self.knockbackX, 2 * self.knockbackY);
            return;
        }
    }
    // A frozen target keeps its knockback without decay, and the next hit can take it up again
    // through incoming.
    if (!self.freezeStun) fly(self);

    if (knockbackSpeed(self) < 1 && self.stunTime <= 0 && self.flashTime <= 2) {
        recover(self);
    } else if (self.flashTime <= 0) {
        // Holds the flinch open while the target still moves, yet low enough for recover to act
        // once its speed falls below 1.
        self.flashTime = 1;
    }
}

void EnemyState_HitDash(class_attackable& self, Real damage, Real KBX, Real KBY) {
    constexpr Real lift = 4;
    const oPlayer* pyxa = first<oPlayer>();

    self.deactiveOverride = true;
    if (self.stunTime > 0) atLeast(self.stunTime, 5);
    self.velX = 0;
    self.velY = 0;
    if (KBX != 0) self.knockbackX = KBX;
    if (KBY != 0) self.knockbackY = KBY;
    if (!self.carriable) self.knockbackX = self.knockbackY = 0;
    if (CheckGrounded(self) && CollisionCheck(self, self.x, self.y - lift)) self.y -= lift;

    if (damage > 0) {
        self.HP -= damage;
        damageTextEnemy(self, damage, self.critLevel);
    }
    if (self.HP <= 0) {
        self.state = ENEMY_STATE_DEAD;
    } else {
        if (pyxa) followDash(self, *pyxa);
        if (self.carriable) {
            self.addlX = self.knockbackX;
            self.addlY = self.knockbackY;
        }
    }
    // Set before hangAfterCarry, which overwrites it with a downward speed when the target is to
    // drop.
    self.velY = -self.grav;
    if (knockbackSpeed(self) < 1) hangAfterCarry(self, pyxa);
}

}  // namespace qp
