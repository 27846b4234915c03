/*
 * Drives the older enemies: a few targets, a gun, two attacks and the damage numbers. A tackle
 * starts in EnemyPrepareTackle, which freezes the enemy and puts it in the attack state;
 * EnemyAttack_Melee then waits, lunges and brakes until standDown frees it. It tells the wait from
 * the lunge by gravity alone, so other code must not change grav in between. The slash also ends
 * through standDown, and leaves the tackle as the next attack.
 */
#include "enemies/older.h"

#include "art/enemies/older.h"
#include "art/ui/digits.h"
#include "combat/hitbox_view.h"
#include "dialogue/text.h"
#include "enemies/enemy.h"

namespace qp {
namespace {

void brace(OlderEnemy& self) {
    self.attackKB = 20;
    self.superArmor = self.maxHP / 2;
}

void standDown(OlderEnemy& self) {
    endAttack(self);
    self.attackPrep = self.maxAttackCD / 2;
    self.grav = self.baseGrav;
    self.attackKB = 10;
    self.superArmor = self.flashTime = 0;
}

}  // namespace

void class_weapon::draw() { outlineSprite(*this); }

// The flying enemy's gun.
struct oE1GUN : class_weapon {
    oE1GUN() {
        sprite = sE1GUN;
        ammo = maxAmmo = 3;
    }
};
REGISTER_KIND(oE1GUN);

// A practice target that heals whenever it is left alone.
struct oEnemyDummy : OlderEnemy {
    oEnemyDummy() { sprite = sEnemyDummy; }

    void create() override {
        class_enemy::create();
        setHealth(*this, 500);
    }

    void step() override {
        if (!init) return;
        // One point per frame: after 120 damage it needs 120 free frames.
        if (state == ENEMY_STATE_FREE && HP < maxHP) ++HP;
        class_enemy::step();
    }
};
REGISTER_KIND(oEnemyDummy);

// A heavy target that walks about.
struct oEnemyBig : OlderEnemy {
    oEnemyBig() { sprite = sEnemyBig_idle; }

    void create() override {
        class_enemy::create();
        setHealth(*this, 30);
        size = 1.5;
        weight = 0.5;
        attack = Attack::Melee;
        attackSprite = sEnemyBig_slash;
    }
};
REGISTER_KIND(oEnemyBig);

// A target that hovers, and flies back when it is pushed away.
struct oEnemyFlying : OlderEnemy {
    oEnemyFlying() { sprite = sEnemyFlying; }

    void create() override {
        class_enemy::create();
        type = ENEMY_TYPE_FLYING;
        size = 1.5;
        weight = 0.9;
        // standDown restores baseGrav, so this has to be 0 for the enemy to go on hovering after
        // an attack.
        baseGrav = walkSpeed = turnaroundTime = 0;
        attack = Attack::Ranged;
        weaponKind = kind<oE1GUN>;
    }

    void step() override {
        constexpr Real leash = 32, returnSpeed = 2;
        if (enemyFreezeCheck(*this)) return;
        // Within 32 pixels of its start it stays put. At 40 right and 30 below it is 50 away, so
        // both speeds become -2.
        const Real speed = distanceBetween(x, y, xStart, yStart) > leash ? returnSpeed : 0;
        velX = speed * sign(xStart - x);
        velY = speed * sign(yStart - y);
        class_enemy::step();
    }
};
REGISTER_KIND(oEnemyFlying);

void EnemyWeaponEquip(OlderEnemy& self) {
    // A new weapon appears 10 below the enemy and is lined up with it from the next call on.
    if (self.weaponKind && self.weapon.empty()) {
        self.weapon = spawn(self.weaponKind, self.x, self.y + 10, self.depth - 1);
        return;
    }
    if (!self.weapon) return;

    Instance& weapon = *self.weapon;
    weapon.x = self.x;
    weapon.y = self.y;
    if (self.attack == OlderEnemy::Attack::Ranged) {
        const bool aimsLeft = weapon.rotation > 90 && weapon.rotation < 270;
        weapon.scaleX = abs(self.scaleX);
        // Turned past the vertical, the picture would be upside down, so it is mirrored in height.
        weapon.scaleY = aimsLeft ? -weapon.scaleX : weapon.scaleX;
    } else {
        weapon.scaleX = self.scaleX;
        weapon.scaleY = sign(self.scaleY);
    }
}

void EnemyPrepareTackle(OlderEnemy& self) {
    if (self.attackCD > 0 || !any<oPlayer>() || !facesPlayer(self)) return;
    if (abs(player().x - self.x) > 160 || abs(player().y - self.y) > max(64, drawnHeight(self))) return;

    EnemyFreeze(self);
    brace(self);
    self.flashTime = 30;
    self.attackCD = self.maxAttackCD;
    self.attackPrep = self.maxAttackCD / 2;
    self.state = ENEMY_STATE_ATTACK;
}

void EnemyAttack_Melee(OlderEnemy& self) {
    // The tackle took its gravity, and getting a little back is what marks the lunge as begun.
    if (self.grav == 0) {
        if (self.attackPrep > 0) return;
        self.velX = 8 * self.walkSpeed * self.facingDir;
        self.velY = player().y < self.y ? -5 : 5;
        self.grav = 0.01;
        self.flashTime = 30;
        return;
    }

    self.velX *= 0.875;
    self.velY *= 0.875;
    // Only a downward lunge is cut short here; an upward one goes on losing an eighth of its speed
    // each frame.
    if (abs(self.velX) <= 2 && self.velY > 0) self.velX = self.velY = 0;
    if (self.flashTime % 2 == 0) leaveAfterimage(self, self.superArmor > 0 ? tints::orange : tints::windUp, 10);

    if (self.flashTime > 0) return;
    // If it is still faster than a walk when the flash ends, it gets 20 more frames. Starting from
    // 8 times walking speed, 16 frames of braking bring it below a walk.
    if (abs(self.velX) > self.walkSpeed) {
        self.flashTime = 20;
    } else {
        standDown(self);
        self.velX = self.walkSpeed * self.facingDir;
    }
}

void EnemyAttack_Slash(OlderEnemy& self) {
    brace(self);
    self.mask = self.attackSprite;
    self.velX /= 2;
    self.velY /= 2;
    self.grav = self.baseGrav / 2;
    self.attackDamage = 1;
    self.animSpeed = 1;
    // It can turn only in the first quarter of the swing: with 10 frames, while animFrame is below
    // 2.5.
    if (self.animFrame < self.frameCount() / 4.0) facePlayer(self);

    // Made once, then reused and matched to the enemy's frame, place and facing, so that the hit
    // area follows the picture.
    if (!self.slashBox) self.slashBox = spawn<oHitbox>(self.x, self.y, self.depth - 1);
    oHitbox& box = *self.slashBox;
    box.sprite = self.attackSprite;
    box.animFrame = self.animFrame;
    box.x = self.x;
    box.y = self.y;
    box.scaleX = self.size * self.facingDir;
    box.scaleY = self.size;

    const bool ended = attackAnimationEnded(self);
    if (self.weapon) self.weapon->visible = ended;
    if (!ended) return;
    destroy(box);
    standDown(self);
    self.attack = OlderEnemy::Attack::Melee;
    self.mask = self.maskSprite;
    self.restFrames = shortRest;
}

oText* damageTextEnemyOld(OlderEnemy& self, Real damage) {
    struct Tier {
        Real from;
        Font font;
        Real size, rise, life;
        int layers;
    };
    constexpr std::array<Tier, 4> tiers{{{0, HUDFontBlue, 0.67, 1, 20, 0},
                                         {5, HUDFontGreen, 1, 0.5, 26.6, 1},
                                         {10, HUDFontGold, 1.25, 0, 35, 2},
                                         {15, HUDFontBright, 1.5, 0, 35, 2}}};
    constexpr Real damageCap = 30;

    const bool fights =
        self.type != ENEMY_TYPE_OBJECT || self.attackDamage > 0 || self.attack != OlderEnemy::Attack::None;
    // Harmless objects and anything with a single point of health get no number, so callers must
    // expect null.
    if (!damageNumbersAreOn() || self.maxHP <= 1 || !fights) return nullptr;

    // Searched from the highest tier down, so 12 finds the one from 10. The search stops short of
    // the lowest, which makes that the answer when no other matches.
    const Tier& tier = *std::find_if(tiers.rbegin(), tiers.rend() - 1, [&](const Tier& t) { return damage >= t.from; });
    oText& number = showDamageNumber(self, damage, self.x, self.y, layerDepth("GUI") - tier.layers);
    // From 30 up the font and size change, but the rise and life stay those of the top tier.
    number.font = damage >= damageCap ? HUDFontPurple : tier.font;
    number.size = damage >= damageCap ? 1.75 : tier.size;
    if (self.superArmor > 0) number.color = colors::grey;
    // A rise of 1 gives -5 against a pull of 0.25, so the number comes to rest after 20 frames,
    // just as that tier's life ends.
    number.velY = -5 * tier.rise;
    number.grav = 0.25 * tier.rise;
    number.lastFor(tier.life);
    return &number;
}

}  // namespace qp
