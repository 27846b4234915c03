// Beaten enemies: their flying bodies and what they spill.
#pragma once

#include "enemies/attackable.h"

namespace qp {

// A KO body. It spins away, bounces, bowls other enemies over and bursts at the edge of the screen.
struct enemy_dead : class_active {
    Real velX = 6, velY = -4;
    Real tVelX, tVelY;  // carried to the next frame, without the speed limit
    Real grav = 0.7;
    int bounces = 5;
    int frames = 0;
    Real timeLimit = 60;     // for impact effects
    Real cleanupTime = 600;  // its life, if it does not burst
    bool collides = true;
    bool trails = true;
    bool explodes = true;  // bursts when it leaves the view
    bool damaging = true;
    bool bomb = false;  // blows up at the first thing it meets
    bool done = false;  // has stopped spinning
    Real angle;         // for drawing only
    Real size = 1;
    std::vector<Ref<class_attackable>> enemiesHit;

    enemy_dead();
    // Lets a kind of body take what else it needs from the enemy it was.
    virtual void takeAfter(class_attackable&) {}
    void step() override;
    void draw() override;
};

// Counts the KO, pays its nodes and replaces the enemy by its bodies. Gives the last body, or null if it leaves none.
enemy_dead* EnemyState_Dead(class_attackable& self, Real KBX, Real KBY);

// If the body has left the view, replaces it by a burst at the screen's edge and gives that; otherwise null.
Instance* offScreenKO(Instance& self, bool isPlayer = false);
// One move of a body, with bounces.
void KOCollisionMove(enemy_dead& self);
// Strikes each enemy that the body overlaps, once.
void EnemyHitEnemy(enemy_dead& self, Real xspeed, Real yspeed);

// The streak of something that flies fast.
void leaveSpeedPuff(const Instance& self, Real direction, Real scale);

// Throws up glass shards, away from the player.
void GenerateDebris(class_attackable& self, int count);
// Whether the player's current swing has beaten anything.
bool EnemiesDead();

}  // namespace qp
