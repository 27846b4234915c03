/*
 * Moves the player's jet shots and strikes with them in her name. Most steps first ask mustWait(),
 * which also guarantees a living player for the code after it, then test for contact, and only
 * then move. A hit goes through strikeAsPlayer(), which lends the shot's values to her attack for
 * one strike. Critical shots leave homing missiles behind when they end, and the deflect wave
 * turns enemy shots into more of them. The wave also wears enemies down until they are stunned.
 */
#include "combat/shots/jet_shots.h"

#include "art/combat/shots.h"
#include "combat/move_kit.h"
#include "enemies/attacks/bullet.h"
#include "enemies/feedback.h"
#include "enemies/step.h"

namespace qp {
namespace {

constexpr Real missileKick = 15;

// Also ends a shot that has nowhere left to be.
bool mustWait(PlayerShot& self) {
    // The pause comes first, so nothing is removed during it. Hitstop only delays a shot that is
    // on screen.
    if (gameIsPaused()) return true;
    if (objectOnscreen(self) && any<oPlayer>()) return inHitstop();
    destroy(self);
    return true;
}

void advance(PlayerShot& self) {
    self.x += self.velX;
    self.y += self.velY;
    // A shot at rest keeps its last heading.
    if (self.velX != 0 || self.velY != 0) self.rotation = directionOf(self.velX, self.velY);
    ++self.frames;
}

// `breakAttack`, `attackSound` and `forceHSFrames` are left as the hit set them.
void strikeAsPlayer(const PlayerShot& self, Real rezValue) {
    Player& owner = player();
    BorrowedAttack attack(owner, self);
    // These three are lent for the length of the strike, so her own REZ values do not change what
    // a shot earns.
    ScopedValue value(owner.attackRezValue, rezValue);
    ScopedValue coeff(owner.attackRezCoeff, 1);
    ScopedValue counter(owner.dashCounter, self.dC);
    owner.breakAttack = self.breakShot;
    owner.attackSound = self.hitSound;
    owner.forceHSFrames = self.hsFrames;
    owner.forceHitSound = true;

    attack.strikeAfresh(self.hbSprite, {.damage = self.pelletDamage, .breakDamage = self.pelletBDMG});
    owner.forceHitSound = owner.setDamage = false;
    // Shots and her own attacks share this list; left filled, it could keep the next strike from
    // hitting the same enemies.
    clearEnemiesHit(owner);
}

// What it overlaps and has not met before.
std::vector<class_attackable*> meetNewTargets(oJetShot& self) {
    std::vector<class_attackable*> met;
    for (class_attackable* target : allTouching<class_attackable>(self)) {
        // Looking also records, so a second call in the same step would find nothing.
        if (canBeStruck(*target) && noteOnce(self.enemiesHit, *target)) met.push_back(target);
    }
    return met;
}

void sparkAtNose(const PlayerShot& self, const EffectStyle& style = {}) {
    createEffect(self.box().right, self.y, self.depth - 1, sShotSpark, style);
}

// Returns whether the pellet is spent.
bool hitTargets(oJetShot& self) {
    bool found = false;
    for (const class_attackable* target : meetNewTargets(self)) {
        // A target that takes no damage blocks the shot, unless the shot breaks and the target's
        // resistance is above 0. A block ends a shot that does not pierce before it strikes.
        if (target->damageTaken > 0 || (self.breakShot && target->breakResist > 0)) {
            found = true;
            continue;
        }
        playSound(snBlock);
        createEffect(self.x, self.y, self.depth - 1, sShotBlocked);
        if (!self.pierceEnemies) return true;
    }
    if (!found) return false;

    resetAttackStaling(player());
    // One strike serves for all the targets found, so it is made after the loop.
    strikeAsPlayer(self, 1);
    if (!self.pierceEnemies) sparkAtNose(self);
    return !self.pierceEnemies;
}

void shootDownBullet(oJetShot& self) {
    constexpr Real stallSpeed = 1.25;

    oBullet* bullet = self.pierceBullets ? touching<oBullet>(self) : nullptr;
    if (!bullet) return;
    sparkAtNose(self, {.rotation = bullet->rotation});
    destroy(bullet);
    // A piercing shot loses no speed. Others drop to a quarter: 19.2 becomes 4.8 and flies on,
    // while anything down to 1.25 or less is destroyed.
    if (self.pierceEnemies) return;

    self.slowDestroy = true;
    self.velX *= 0.25;
    if (abs(self.velX) <= stallSpeed) destroy(self);
}

// A side of -1 sends it upward at 15 and 1 downward; the sideways speed is the missile's own.
void launchMissile(Real x, Real y, int depth, int side) { spawn<oJetMissile>(x, y, depth).velY = side * missileKick; }

// The first on screen that can be hurt, or else the nearest.
class_enemy* pickQuarry(const oJetMissile& self) {
    for (class_enemy& enemy : each<class_enemy>()) {
        if (objectOnscreen(enemy) && !enemy.intangible && enemy.damageTaken > 0) return &enemy;
    }
    return nearest<class_enemy>(self.x, self.y);
}

void home(oJetMissile& self) {
    constexpr Real topSpeed = 24, snapAngle = 2, turnShare = 0.25;

    const Real turn = turnBetween(self.rotation, directionBetween(self, *self.closestEnemy));
    // Turns a quarter of the way, so 40 degrees off becomes 30, and takes the last 2 degrees at
    // once so that it does not trail forever. Needs a quarry.
    self.rotation += abs(turn) <= snapAngle ? turn : turn * turnShare;
    // Grows by 35 percent a step, 10 to 13.5 for example, up to 24.
    self.missileSpeed = min(topSpeed, self.missileSpeed * 1.35);
    self.velX = alongX(self.missileSpeed, self.rotation);
    self.velY = alongY(self.missileSpeed, self.rotation);
}

void wearDown(class_enemy& enemy, const Instance& wave) {
    constexpr Real breakDamage = 60, unbreakable = 100;

    // At a resistance of 0.5 each wave adds 30, so the fourth brings 120 and the stun. An enemy
    // already stunned is not stunned again.
    enemy.breakPercent += breakDamage * enemy.breakResist;
    if (enemy.breakResist < unbreakable && enemy.breakPercent >= 100 && enemy.stunTime <= 0) stunByShot(enemy, wave);
}

}  // namespace

void stunByShot(class_attackable& target, const Instance& shot) {
    showStunBurst(target);
    createEffect(target.x, target.y, target.depth - 1, sImpact,
                 {.scale = max(1, target.sizeLevel), .rotation = directionBetween(shot, target)});
    EnemyFreeze(target);
    // Set after the freeze, to one frame less than the target's longest stun and never below 0.
    target.stunTime = max(target.maxStunTime - 1, 0);
}

void rewardDeflection(Player& self) {
    ++self.rezPercent;
    self.comboTimer = self.maxComboTime;
    self.rezMaxedTimeDecay = 0;
    restartSound(snMirrorDeflect);
}

void PlayerShot::draw() {
    hitstopFreeze(*this);
    drawSelf(*this);
}

oJetShot::oJetShot() {
    sprite = sJetShot;
    velX = 19.2;
    pelletDamage = 4;
    pelletBDMG = 5.0 / 3;
    hbSprite = sHitMaskBody;
    hitSound = snPelletHit;
}

void oJetShot::step() {
    if (mustWait(*this)) return;

    // Read before the countdown, so the last of these frames still passes walls.
    const bool passesWalls = ignoreFrames > 0;
    countDown(ignoreFrames);
    // Contact is tested before moving, so a target at the muzzle is hit on the first step.
    if (hitTargets(*this) || (!passesWalls && CollisionCheck(*this, x, y))) return destroy(*this);
    shootDownBullet(*this);
    advance(*this);
    if (slowDestroy && (velX /= 2) == 0) destroy(*this);
}

oJetShotCrit::oJetShotCrit() {
    sprite = sJetShotCrit;
    velX = 25.6;
    pelletBDMG = 25;
    hitSound = snPelletCrit;
}

void oJetShotCrit::step() {
    constexpr Real extraMissileChance = 0.2;  // at full REZ

    if (mustWait(*this)) return;
    if (!meetNewTargets(*this).empty()) {
        strikeAsPlayer(*this, 0.67);
        // At 50 REZ the chance is 0.1. This missile comes on top of the two from onDestroy().
        if (const Player& owner = player(); Chance(extraMissileChance * owner.rezPercent / 100)) {
            const int side = choose({-1, 1});
            launchMissile(owner.x, owner.y + 32 * side, owner.depth - 1, side);
        }
        return destroy(*this);
    }
    if (CollisionCheck(*this, x, y)) return destroy(*this);
    if (oBullet* bullet = touching<oBullet>(*this)) {
        sparkAtNose(*this, {.scale = 0.5, .rotation = bullet->rotation});
        destroy(bullet);
    }
    advance(*this);
}

void oJetShotCrit::onDestroy() {
    // Runs however the shot ended, so a wall or the screen's edge releases the pair too.
    launchMissile(x, box().top, depth - 1, -1);
    launchMissile(x, box().bottom, depth - 1, 1);
}

oJetChargeShot::oJetChargeShot() {
    sprite = hbSprite = sJetChargeShot;
    velX = 14.4;
    pelletDamage = 15;
    pelletBDMG = 150;
    hitSound = snPunchDeep;
    hsFrames = 20;
    pierceEnemies = dC = breakShot = true;
}

void oJetChargeShot::step() {
    // The waits are tested here as well because the frame count stands still during them, and a
    // puff would otherwise appear every frame.
    if (frames % 5 == 0 && !inHitstop() && !gameIsPaused()) createEffect(x, y, depth - 1, sPuff);
    oJetShot::step();
}

oMirrorShot2::oMirrorShot2() {
    sprite = sReflectedShot;
    pelletDamage = 2;
    breakShot = true;
    pierceBullets = false;
    // Lets it fly through walls for this many steps.
    ignoreFrames = 99999;
}

void oMirrorShot2::step() {
    if (playIsHalted()) return;
    if (const oPlayer* owner = first<oPlayer>()) depth = owner->depth + 1;
    scaleY = rotation >= 90 && rotation < 270 ? -1 : 1;  // it may be sent back any way at all
    oJetShot::step();
}

void oMirrorShot2::onDestroy() { createEffect(x, y, depth, sDeflectSpark, {.scale = 0.6, .rotation = rotation}); }

oJetMissile::oJetMissile() {
    sprite = sJetMissile;
    velX = 10;
    pelletDamage = 0.35;
    pelletBDMG = 2;
    hbSprite = sHitMaskSmall;
}

void oJetMissile::create() {
    PlayerShot::create();
    hitSound = choose({snPelletHit, snPunchLight});
    // The quarry nearest to the launch point, chosen before the missile drifts.
    closestEnemy = nearest<class_enemy>(x, y);
}

void oJetMissile::step() {
    constexpr int retargetDelay = 15;

    if (mustWait(*this)) return;
    if (frames % 5 == 0) leaveAfterimage(*this, tints::green, 5, moveTint);

    if (initDelay > 0) {
        --initDelay;
        // The launch speed dies away before homing starts: a kick of 15 becomes 7.5, then 3.75.
        velX /= 2;
        velY /= 2;
        return advance(*this);
    }
    // When its quarry is gone it picks another and drifts for 15 steps before it turns. With no
    // enemy left it is destroyed. Returning here keeps home() from running without a quarry.
    if (!closestEnemy) {
        closestEnemy = pickQuarry(*this);
        initDelay = retargetDelay;
        if (!closestEnemy) destroy(*this);
        return;
    }

    home(*this);
    advance(*this);
    // Whatever it touches on the way is hit, not just its quarry. The hit earns no REZ value.
    if (const class_attackable* target = touching<class_attackable>(*this); target && canBeStruck(*target)) {
        player().setDamage = false;
        strikeAsPlayer(*this, 0);
        destroy(*this);
    }
}

oJetDeflectWave::oJetDeflectWave() {
    sprite = sJetDeflectWave;
    scaleX = scaleY = 0.5;
    deactiveOverride = true;
}

void oJetDeflectWave::create() {
    class_active::create();
    opacity = max(0.25, globals().fxOpacity);
}

void oJetDeflectWave::step() {
    oPlayer* owner = first<oPlayer>();
    if (!owner) return destroy(*this);

    x = owner->x;
    y = owner->y;
    // Renewed on every step, so her recovery outlasts the wave.
    atLeast(owner->recoveryFrames, 19.8);
    for (class_enemy* enemy : allTouching<class_enemy>(*this)) {
        // Each enemy is worn down once per wave, however long they overlap.
        if (canBeStruck(*enemy) && noteOnce(enemiesHit, *enemy)) wearDown(*enemy, *this);
    }
    for (Instance* shot : allTouching<class_projHazard>(*this)) {
        rewardDeflection(*owner);
        createEffect(shot->x, shot->y, shot->depth - 1, sDeflectSpark);
        // Takes the place of the enemy's shot and looks for the nearest enemy from there.
        spawn<oJetMissile>(shot->x, shot->y, shot->depth);
        destroy(shot);
    }
    if (animation_end(*this)) destroy(*this);
}

}  // namespace qp
