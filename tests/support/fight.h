// A flat street with walls at both ends, for tests of enemies.
#pragma once

#include "art/roster/street/pawn.h"
#include "enemies/enemy.h"
#include "support/fixture.h"

namespace qp {

// The framework's defaults in the pawn's shape: it faces left, rests, walks and never attacks.
struct PlainEnemy : class_enemy {
    PlainEnemy() { sprite = sEnemy_idle; }
};

// Makes it hang where it is and only flinch, however hard it is hit.
inline PlainEnemy& punchbag(PlainEnemy& enemy) {
    enemy.moveScript = {};
    enemy.grav = enemy.baseGrav = 0;
    setArmor(enemy, 0);
    enemy.maxHP = enemy.HP = 1000;
    return enemy;
}

class Street : public TestWorld {
public:
    Street()
        : TestWorld(R"(
        #..............................#
        #..............................#
        #..............................#
        #..............................#
        #..............................#
        #..............................#
        #..............................#
        #..............................#
        #..............P...............#
        ################################)") {}

    // Stands an enemy on the ground, with that gap between its box and the player's. A negative gap is on her left.
    template <class Enemy = PlainEnemy>
    Enemy& stand(Real gap) {
        auto& enemy = spawn<Enemy>(player().x + 400 * sign(gap), player().y);
        enemy.y += player().box().bottom - enemy.box().bottom;
        enemy.x -= sign(gap) * (gapToPlayer(enemy) - abs(gap));
        enemy.facingDir = -sign(gap);
        return enemy;
    }

    // One that stays where it is, and flinches.
    PlainEnemy& target(Real gap = 40) {
        PlainEnemy& enemy = stand(gap);
        enemy.moveScript = {};
        setArmor(enemy, 0);
        return enemy;
    }
};

}  // namespace qp
