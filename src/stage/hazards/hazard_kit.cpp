#include "stage/hazards/hazard_kit.h"

#include "enemies/enemy.h"
#include "player/player.h"
#include "stage/arena/delayer.h"

namespace qp {

class_enemy* exposedEnemy(const Instance& self) {
    for (class_enemy* enemy : allTouching<class_enemy>(self)) {
        if (!enemy->hazardImmune && !isIntangible(*enemy) && enemy->state != ENEMY_STATE_INVINCIBLE) return enemy;
    }
    return nullptr;
}

void carryAlong(oPlayer& pyxa, Real frontSpeed, Heading flow) {
    constexpr Real pushFactor = 1.5;
    pyxa.addlX = pushFactor * frontSpeed * flow.x;
    pyxa.addlY = pushFactor * frontSpeed * flow.y;
}

void sweepAlong(class_enemy& enemy, Heading flow) {
    constexpr Real knockback = 20;
    if (enemy.hazardImmune || enemy.intangible) return;
    EnemyState_Hit(enemy, enemy.maxHP, knockback * flow.x, knockback * flow.y);
}

void spikeHit(class_enemy& enemy, Real damage, Real back, Real up) {
    const int direction = -sign(enemy.velX + enemy.addlX);
    enemy.flashTime = 15;
    enemy.velX = enemy.velY = enemy.superArmor = 0;
    enemy.critLevel = CRIT_LEVEL_ENV;
    enemy.attackCD = enemy.maxAttackCD;
    enemy.state = ENEMY_STATE_HIT;
    EnemyState_Hit(enemy, damage, direction * back, -up);
    EnemyCollisionMove(enemy);
}

void drawTileRow(Sprite tile, Real frame, Real x, Real y, Real length, Real angle) {
    constexpr int tileSize = 32, margin = 2 * tileSize;
    const View& seen = view();
    for (int along = 0; along < length; along += tileSize) {
        const Real tileX = x + alongX(along, angle), tileY = y + alongY(along, angle);
        if (!pointInRect(tileX - seen.x, tileY - seen.y, -margin, -margin, seen.width + margin, seen.height + margin))
            continue;
        drawSprite(tile, frame, tileX, tileY, {.rotation = angle});
    }
}

void releaseArena(const Instance& self) { destroy(nearest<oBossArenaDelayer>(self.x, self.y)); }

}  // namespace qp
