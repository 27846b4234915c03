// A rival who fights on Pyxa's side in another boss's fight. The boss of that fight gives the orders: it wakes her with
// an action and keeps her cooldowns, and the action ends itself. Nothing hits an ally, no arena waits for her, and her
// blows hurt only enemies.
#pragma once

#include "enemies/attackable.h"
#include "player/states.h"

namespace qp {

// Allies are outlined in green, so that none of them passes for one of the boss's side.
inline constexpr ShaderColor allyOutline{0, 1, 0, 1};

// She waits until she stands in an arena whose fight is on. The enemy step never runs her: her actions move her.
struct class_ally : class_attackable {
    bool active = false;  // runs actionScript once a frame, with actionFrames from 0; the action clears it
    Real allyCDRate = 1;
    Real maxAllyCooldown = 180, allyCooldown;              // held full while she acts; falls the faster, the more REZ
    Real maxAllyStrongCooldown = 600, allyStrongCooldown;  // for what she may do only now and then
    Real xTarg, yTarg;                                     // where her move takes her

    void create() override;
    void step() override;
    void draw() override;
    void drawScreen() override;
};

// Ends her action: she is idle, and her cooldown falls from full.
void endAllyAction(class_ally& self);

// An ally's blow. It rides on her and strikes each enemy that it touches once, without hitstop and without paying the
// player anything.
struct oAllyHitbox : class_attackable {
    Ref<class_ally> attacker;
    Real breakDamage;
    Real attackKBX, attackKBY;
    HitboxType hbType = HB_TYPE_DEFAULT;  // radial aims the knockback away from it; pull, at a point beside it
    bool active = true;
    bool hazardBox = false;  // outlives its animation
    bool staticBox = false;
    std::vector<Ref<class_attackable>> enemiesHit;
    Sound attackSound;

    void create() override;
    void step() override;
    void draw() override;
    void cleanUp() override;
};

// Replaces her boxes with a blow of that shape, which takes `damage` and fills the break meter by `breakDamage`.
oAllyHitbox& CreateAllyHitbox(class_ally& self, Sprite shape, Real KBX, Real KBY, bool hazardBox, Real damage,
                              Real breakDamage);
// Her blow, if she has one out.
oAllyHitbox* allyHitbox(const class_ally& self);

}  // namespace qp
