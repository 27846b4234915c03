/*
 * Runs a fighter on the player's side together with the blow she carries. Each frame
 * class_ally::step either runs the action script she was given or lets her cooldown fall.
 * CreateAllyHitbox puts out a blow that then steps by itself, copying her pose and animation frame
 * until the animation ends. An enemy it touches goes through strike, which applies damage, then
 * break, then knockback; the order matters, because the break may change the values that the other
 * two read. endAllyAction puts her back to waiting.
 */
#include "rivals/ally.h"

#include "combat/hitbox_view.h"
#include "enemies/attacks/hitbox.h"
#include "enemies/enemy.h"
#include "stage/arena/arena.h"

namespace qp {
namespace {

void drawAlly(const class_ally& self) {
    if (self.opacity >= 1) return outlineSprite(self, allyOutline);
    drawSelf(self);
}

// --- Her blow ---

// A blow never takes a boss that ends itself below 2 HP, nor lifts one that is lower already.
void wound(class_attackable& enemy, Real damage) {
    constexpr Real leastLeft = 2;
    const Real before = enemy.HP;
    enemy.HP -= damage * enemy.damageTaken;
    // From 5 HP a blow of 10 at damageTaken 1 leaves -5, raised to 2; from 1 HP the floor is
    // min(1, 2), so it stays at 1.
    if (enemy.deadOverride) atLeast(enemy.HP, min(before, leastLeft));
}

void wearDown(class_attackable& enemy, const oAllyHitbox& blow) {
    constexpr Real fullMeter = 100;
    enemy.breakPercent += blow.breakDamage * enemy.breakResist;
    // The meter goes on filling during a stun, but a new stun needs 100 or more, no stun time left
    // and a state other than the hit state.
    if (enemy.breakPercent < fullMeter || enemy.stunTime > 0 || enemy.state == ENEMY_STATE_HIT) return;
    restartSound(snPunchBreak);
    enemy.stunTime = max(enemy.maxStunTime - 1, 0);
    // wound has already run, so the blow that breaks an enemy is itself still scaled by the old
    // damageTaken.
    enemy.damageTaken = 1;
    enemy.state = ENEMY_STATE_HIT;
}

struct Push {
    Real x, y;
};

Push pushFor(const class_attackable& enemy, const oAllyHitbox& blow) {
    constexpr Real pullSpeed = 5;
    switch (blow.hbType) {
        case HB_TYPE_RADIAL: {
            const Real away = directionBetween(blow, enemy);
            return {alongX(blow.attackKBX, away), alongY(blow.attackKBY, away)};
        }
        case HB_TYPE_PULL: {
            const Real toX = blow.x + blow.attackKBX, toY = blow.y + blow.attackKBY;
            // Capped by the distance left so that the pull does not overshoot: before weight, an
            // enemy 3 away is moved 3, and one 200 away is moved 5.
            const Real length = min(pullSpeed, distanceBetween(enemy.x, enemy.y, toX, toY));
            const Real toward = directionBetween(enemy.x, enemy.y, toX, toY);
            return {alongX(length, toward), alongY(length, toward)};
        }
        case HB_TYPE_DEFAULT: break;
    }
    return {blow.attackKBX, blow.attackKBY};
}

// Only one that is reeling from it is moved.
void knockBack(class_attackable& enemy, const oAllyHitbox& blow) {
    if (enemy.state != ENEMY_STATE_HIT) return;
    const Push push = pushFor(enemy, blow);
    if (push.x != 0 || push.y != 0) enemy.velX = enemy.velY = 0;
    // Weight multiplies the push, so an enemy with a higher weight is thrown harder.
    enemy.knockbackX = push.x * enemy.weight;
    enemy.knockbackY = push.y * enemy.weight;
    EnemyState_Hit(enemy, 0, enemy.knockbackX, enemy.knockbackY);
}

void strike(class_attackable& enemy, const oAllyHitbox& blow) {
    constexpr Real shakeFrames = 20;
    restartSound(blow.attackSound);
    screenShake(blow.damage, shakeFrames);
    wound(enemy, blow.damage);
    wearDown(enemy, blow);
    knockBack(enemy, blow);
    enemy.hitThisFrame = true;
}

}  // namespace

// --- The ally ---

void class_ally::create() {
    class_attackable::create();
    destroy(hpBar);
    facingDir = 1;
    layerAbovePlayer = false;
    depth = ogDepth;
    moveScript = actionScript = {};
    actionFrames = 0;
    xTarg = x;
    yTarg = y;
    breakResist = 0;
    deactiveOverride = true;
    // Not even the strikes that tear through every defence find her.
    intangible = ultimateIntangible = hazardImmune = true;
    timestopVuln = false;
}

void class_ally::step() {
    const oPlayer* pyxa = first<oPlayer>();
    if (playIsHalted() || !pyxa || !inActiveArena(*this)) return;

    if (active && actionScript) {
        allyCooldown = maxAllyCooldown;
        actionScript(*this);
        // Counted after the script, so that its first run sees 0; if the script has just ended the
        // action, the count goes back to 0 below.
        ++actionFrames;
    } else if (allyCooldown > 0) {
        // At 50 REZ and a rate of 1 it loses 1.5 a frame, so a cooldown of 180 lasts 120 frames.
        allyCooldown -= (1 + pyxa->rezPercent / 100) * allyCDRate;
    }
    if (allyStrongCooldown > 0) allyStrongCooldown -= allyCDRate;
    if (!active) actionFrames = 0;
    scaleX = facingDir;
}

void class_ally::draw() {
    hitstopFreeze(*this);
    if (!guiDraw) drawAlly(*this);
}

// In stopped time she stands out above the tint, as the player does.
void class_ally::drawScreen() {
    if (!guiDraw) return;
    const oPlayer* pyxa = first<oPlayer>();
    ScopedValue depthNow(depth, pyxa ? pyxa->depth : depth);
    ScreenPose pose(*this);
    drawAlly(*this);
}

void endAllyAction(class_ally& self) {
    self.active = false;
    self.actionScript = {};
    self.allyCooldown = self.maxAllyCooldown;
}

// --- Her blow ---

void oAllyHitbox::create() {
    class_attackable::create();
    destroy(hpBar);
    HP = 30000;
    superArmor = 99999;
    state = ENEMY_STATE_INTANGIBLE;
    intangible = ultimateIntangible = hazardImmune = true;
    timestopVuln = false;
    counterable = false;
    deflectDamage = 0;
    restingSprite = {};
    deactiveOverride = true;
    attackSound = snPunchLight;
    visible = false;
}

void oAllyHitbox::step() {
    if (playIsHalted() || !any<oPlayer>()) return;
    const class_ally* ally = attacker.get();
    if (!ally) return destroy(*this);

    takePoseOf(*this, *ally);
    animFrame = ally->animFrame;
    depth = ally->depth - 1;
    visible = hitMasksAreShown();

    if (attackDamage > 0) {
        for (class_enemy* enemy : allTouching<class_enemy>(*this)) {
            // The intangible test comes first, so an enemy that is untouchable now is not noted
            // and can still be struck later by the same blow.
            if (!isIntangible(*enemy) && noteOnce(enemiesHit, *enemy)) strike(*enemy, *this);
        }
    }
    if (!hazardBox && !staticBox && animation_end(*this)) destroy(*this);
}

// Drawn only while the masks are shown, like an enemy's.
void oAllyHitbox::draw() {
    holdBlowThroughHitstop(*this, attacker.get());
    drawMaskShapes(*this, Color::hex(0x3cff6e));
}

void oAllyHitbox::cleanUp() {
    class_attackable::cleanUp();
    attackDamage = 0;
    enemiesHit.clear();
}

oAllyHitbox& CreateAllyHitbox(class_ally& self, Sprite shape, Real KBX, Real KBY, bool hazardBox, Real damage,
                              Real breakDamage) {
    clearEnemyHitboxes(self);
    auto& blow = spawn<oAllyHitbox>(self.x, self.y, self.depth - 1);
    blow.sprite = shape;
    blow.animFrame = 0;
    blow.animSpeed = 1;
    blow.size = self.size;
    blow.facingDir = self.facingDir;
    takePoseOf(blow, self);
    blow.attacker = self;
    // In step attackDamage serves as the switch, while strike takes its amounts from damage and
    // breakDamage. With damage 0 nobody is struck, so breakDamage is not dealt either.
    blow.attackDamage = blow.damage = damage;
    blow.breakDamage = breakDamage;
    blow.attackKBX = KBX;
    blow.attackKBY = KBY;
    blow.hazardBox = hazardBox;
    self.hitbox = blow;
    return blow;
}

oAllyHitbox* allyHitbox(const class_ally& self) { return as<oAllyHitbox>(self.hitbox.get()); }

}  // namespace qp
