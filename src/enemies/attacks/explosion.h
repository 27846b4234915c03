#pragma once

#include "art/enemies/explosions.h"
#include "enemies/attackable.h"

namespace qp {

// A blast that lasts as long as its animation, and strikes each enemy once.
struct Explosion : class_hazard, class_Ehazard {
    bool projInit = false;
    Real xscale = 1, yscale = 1;  // on top of size
    Real imgSpeed = 1;
    bool damagePlayer = false, damageEnemy = false;
    Real eDamage = 20, breakDamage = 50;
    int inactiveFrame = -1;  // from this frame on it spares the player
    Sound boomSound;
    bool soundPlayed = false;
    std::vector<Ref<class_attackable>> enemiesHit;

    Explosion();
    void create() override;
    void step() override;

    virtual bool reaches(const class_attackable& target) const;
    virtual void strike(class_attackable& target) = 0;
};

// The usual blast, which throws those it breaks or beats.
struct oExplosion : Explosion {
    void strike(class_attackable& target) override;
};

// A blast that throws nobody about, and spares those already beaten.
struct oExplosionSpecial : Explosion {
    bool reaches(const class_attackable& target) const override;
    void strike(class_attackable& target) override;
};

//     createExplosion(self, x, y, sExplosion, {.size = 2, .damagePlayer = true});
struct Blast {
    Real size = 1;
    bool damagePlayer = false, damageEnemy = false;
    Real angle = 0;
    Real eDamage = 20;
    std::optional<Sound> boomSound;  // left out: the usual one. Sound{} is silence
    Real breakDamage = 50;
    Real xscale = 1, yscale = 1;
    Sprite mask;
};

// Each sets one off, at the depth of `self`.
oExplosion& createExplosion(const Instance& self, Real x, Real y, Sprite sprite, const Blast& blast);
oExplosionSpecial& createExplosionSpecial(const Instance& self, Real x, Real y, Sprite sprite, const Blast& blast);

}  // namespace qp
