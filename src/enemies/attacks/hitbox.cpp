/*
 * Makes and runs the masks that ride on an enemy's attack, one that hurts and one that can be
 * parried. The two Create functions copy the attacker's size and facing and store the new box in
 * its hitbox or parryZone. Each step then wakes the box, takes over the attacker's pose and frame,
 * and destroys the box once the attack is over. Hitstop is handled from the draw event, which
 * takes attackDamage away and later restores it from damage.
 */
#include "enemies/attacks/hitbox.h"

#include "combat/hitbox_view.h"
#include "core/core.h"

namespace qp {
namespace {

// The active test comes first, so a sleeping box gets its damage one step after it wakes: the step
// that sees activeFrame sets active, and the next one sets attackDamage.
void wake(AttackBox& self) {
    if (self.active) {
        self.attackDamage = self.damage;
        self.animSpeed = 1;
    } else {
        self.attackDamage = 0;
        self.active = self.animFrame >= self.activeFrame;
    }
}

// False if the attack is over.
bool rideOnAttacker(AttackBox& self) {
    const class_attackable* attacker = self.attacker.get();
    // hazardBox and ignoreState excuse the attacker from being in its attack state, but not from
    // existing.
    if (!attacker || (attacker->state != ENEMY_STATE_ATTACK && !self.hazardBox && !self.ignoreState)) return false;
    takePoseOf(self, *attacker);
    self.animFrame = attacker->animFrame;
    self.depth = attacker->depth - 1;
    return true;
}

void finishStep(AttackBox& self) {
    self.visible = hitMasksAreShown();
    // A looping box skips this test, so the end of its animation does not remove it.
    if (!self.hazardBox && !self.staticBox && animation_end(self)) destroy(self);
}

template <class Box>
Box& attach(class_attackable& self, Sprite shape, int depth, bool hazardBox) {
    auto& box = spawn<Box>(self.x, self.y, depth);
    box.sprite = shape;
    box.size = self.size;
    box.facingDir = self.facingDir;
    box.attacker = self;
    // A box made here does not wait for activeFrame; a caller who wants a delay has to clear
    // active afterwards.
    box.active = true;
    box.hazardBox = hazardBox;
    return box;
}

}  // namespace

void AttackBox::create() {
    class_hazard::create();
    HP = 30000;
    superArmor = 99999;
    state = ENEMY_STATE_INTANGIBLE;
    attackDamage = 0;
    visible = false;
}

// It is only ever drawn for debugging and training.
void AttackBox::draw() {
    if (!active) return;
    holdBlowThroughHitstop(*this, attacker.get());
    drawMaskShapes(*this, Color::hex(damage > 0 ? 0xff3048 : 0xffd23e));
}

void holdBlowThroughHitstop(class_attackable& box, const Instance* attacker) {
    if (inHitstop() && !box.hitstopIgnore && !box.hitStopped) {
        box.attackDamage = 0;
        box.hitStopped = true;
        // hitStopped lets this run once per hitstop. A second pass would save the zeroed speed
        // over the real one.
        box.hitstopImgSpeed = std::exchange(box.animSpeed, 0);
    } else if (!inHitstop() && box.hitStopped) {
        box.attackDamage = box.damage;
        box.hitStopped = false;
        box.animSpeed = box.hitstopImgSpeed;
        if (attacker) box.animFrame = attacker->animFrame;
    }
}

void AttackBox::cleanUp() {
    class_hazard::cleanUp();
    attackDamage = 0;
}

void oEnemyHitbox::create() {
    AttackBox::create();
    counterable = true;
    deflectDamage = 8;
}

void oEnemyHitbox::step() {
    if (gameIsPaused() || !init) return;
    wake(*this);
    if (followAttacker && !rideOnAttacker(*this)) return destroy(*this);
    finishStep(*this);
}

void oEnemyParryzone::create() {
    AttackBox::create();
    // wake copies damage into attackDamage, so a damage of zero is what keeps the zone harmless.
    damage = attackKB = 0;
}

void oEnemyParryzone::step() {
    if (gameIsPaused() || !init) return;
    wake(*this);
    if (hazardBox) active = true;
    if (!rideOnAttacker(*this)) return destroy(*this);
    // The attacker exists here because rideOnAttacker has just returned true. Its speed replaces
    // the 1 that wake may have set.
    animSpeed = attacker->animSpeed;
    finishStep(*this);
}

oEnemyHitbox& CreateEnemyHitbox(class_attackable& self, Sprite shape, Real knockback, bool hazardBox,
                                Real deflectDamage) {
    clearEnemyHitboxes(self);
    auto& box = attach<oEnemyHitbox>(self, shape, self.depth - 1, hazardBox);
    takePoseOf(box, self);
    box.attackDamage = box.damage;
    box.attackKB = knockback;
    box.deflectDamage = deflectDamage;
    self.hitbox = box;
    return box;
}

oEnemyParryzone& CreateEnemyParryZone(class_attackable& self, Sprite shape, bool hazardBox, Real parryArmor,
                                      Real parryFX_X, Real parryFX_Y) {
    destroy(self.parryZone);
    auto& zone = attach<oEnemyParryzone>(self, shape, self.depth - 5, hazardBox);
    zone.animSpeed = self.animSpeed;
    zone.parryArmor = parryArmor;
    zone.parryFX_X = parryFX_X;
    zone.parryFX_Y = parryFX_Y;
    self.parryZone = zone;
    return zone;
}

void clearEnemyHitboxes(class_attackable& self) {
    // The reference is emptied before its box is destroyed, so nothing that runs during the
    // destruction can reach the box through self.
    destroy(std::exchange(self.hitbox, {}));
    destroy(std::exchange(self.parryZone, {}));
}

}  // namespace qp
