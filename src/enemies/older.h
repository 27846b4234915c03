// The first enemies, from before attack scripts and hitboxes. Test rooms may still place them.
#pragma once

#include "enemies/attackable.h"

namespace qp {

struct oHitbox;
struct oText;

// Something for an older enemy to hold.
struct class_weapon : Instance {
    Real maxAmmo = 5, ammo = 5;
    Real fireCD = 5;

    void draw() override;
};

// An enemy that fights by the functions below, which its own step has to call.
struct OlderEnemy : class_enemy {
    enum class Attack { None, Melee, Ranged };

    Attack attack = Attack::None;
    Kind weaponKind;
    Ref<> weapon;  // once it is equipped
    Ref<oHitbox> slashBox;
};

// Makes its weapon, and from then on carries it.
void EnemyWeaponEquip(OlderEnemy& self);
// Starts a lunge if the player is near and in front.
void EnemyPrepareTackle(OlderEnemy& self);
// One frame of that lunge.
void EnemyAttack_Melee(OlderEnemy& self);
// One frame of a slash.
void EnemyAttack_Slash(OlderEnemy& self);
// The first damage numbers, which grow with the damage. Null if none is shown.
oText* damageTextEnemyOld(OlderEnemy& self, Real damage);

}  // namespace qp
