// What Pyxa fires from the jet. None of it can be hit or hurts her: each strikes by borrowing her.
#pragma once

#include "core/active.h"

namespace qp {

struct Player;
struct class_attackable;

// What the pellets and the missile share: they fly, and hit with these numbers.
struct PlayerShot : class_active {
    Real velX, velY;
    Real pelletDamage, pelletBDMG;
    Sprite hbSprite;  // the mask of its hit
    Sound hitSound;
    Real hsFrames;    // the hitstop of its hit
    bool dC = false;  // its hit counts as a counter
    bool breakShot = false;
    int frames = 0;

    PlayerShot() { deactiveOverride = true; }
    void draw() override;
};

// The ordinary pellet. Other shots build on it.
struct oJetShot : PlayerShot {
    bool pierceEnemies = false;
    bool pierceBullets = true;  // it shoots enemy bullets down
    int ignoreFrames = 3;       // in which it passes through walls
    bool slowDestroy = false;   // a bullet has stopped it, and it is coming to rest
    std::vector<Ref<class_attackable>> enemiesHit;

    oJetShot();
    void step() override;
};

// Never blocked, and bursts into two missiles however it ends.
struct oJetShotCrit : oJetShot {
    oJetShotCrit();
    void step() override;
    void onDestroy() override;
};

// Slow and heavy, and goes through enemies.
struct oJetChargeShot : oJetShot {
    oJetChargeShot();
    void step() override;
};

// What the orbital mirror makes of an enemy's shot. It flies through walls.
struct oMirrorShot2 : oJetShot {
    oMirrorShot2();
    void step() override;
    void onDestroy() override;
};

// Coasts for a moment, then homes on an enemy.
struct oJetMissile : PlayerShot {
    Ref<class_attackable> closestEnemy;
    int initDelay = 20;  // frames of coasting left
    Real missileSpeed = 2;

    oJetMissile();
    void create() override;
    void step() override;
};

// The ring of a jet boost: it wears down the break meter of what it touches and turns shots into missiles.
struct oJetDeflectWave : class_active {
    std::vector<Ref<class_attackable>> enemiesHit;

    oJetDeflectWave();
    void create() override;
    void step() override;
};

// Stuns a target whose guard a shot or a wave has broken.
void stunByShot(class_attackable& target, const Instance& shot);
// The REZ, the combo time and the sound of sending one shot back.
void rewardDeflection(Player& self);

}  // namespace qp
