#include "stage/hazards/hazard_kit.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/rings.h"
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

namespace {

constexpr int tileSize = 32;
// How far out of view a tile's origin may lie and still be drawn: a tile may reach that far from it.
constexpr int tileMargin = 2 * tileSize;

// The tiles of a row, by number, whose place on one axis can fall between `low` and `high`, when the first lies at
// `start` and each pixel along the row moves it by `step`. A tile more on either side, so that no rounding loses one.
struct TileSpan {
    double first, last;
};

TileSpan tilesWithin(double start, double step, double low, double high) {
    if (step == 0) return {-HUGE_VAL, HUGE_VAL};
    const double a = (low - start) / step / tileSize, b = (high - start) / step / tileSize;
    return {std::floor(std::min(a, b)) - 1, std::ceil(std::max(a, b)) + 1};
}

}  // namespace

bool tileRowMayShow(Real x, Real y, Real reach) { return reachesInto(view(), x, y, reach + tileMargin); }

void drawTileRow(Sprite tile, Real frame, Real x, Real y, Real length, Real angle) {
    constexpr int margin = tileMargin;
    if (!tileRowMayShow(x, y, length)) return;
    const View& seen = view();
    const Real left = seen.x - margin, top = seen.y - margin;
    const Real right = seen.x + seen.width + margin, bottom = seen.y + seen.height + margin;

    // Every tile turns the same way, so the angle is worked out once, and only the tiles that can be in view are
    // visited. Each is placed and tested as alongX and alongY would place it, so the row looks the same.
    const Real cosine = cosDeg(angle), sine = sinDeg(angle);
    const TileSpan across = tilesWithin(x.value(), cosine.value(), left.value(), right.value());
    const TileSpan down = tilesWithin(y.value(), -sine.value(), top.value(), bottom.value());
    // A row reaches as far as an int counts its pixels.
    constexpr int mostTiles = std::numeric_limits<int>::max() / tileSize - 1;
    const double first = std::max({across.first, down.first, 0.0});
    const double last =
        std::min({across.last, down.last, std::ceil(length.value() / tileSize), static_cast<double>(mostTiles)});
    if (!(first <= last)) return;

    for (int along = static_cast<int>(first) * tileSize; along <= last * tileSize && along < length;
         along += tileSize) {
        const Real tileX = x + along * cosine, tileY = y - along * sine;
        if (!pointInRect(tileX - seen.x, tileY - seen.y, -margin, -margin, seen.width + margin, seen.height + margin))
            continue;
        drawSprite(tile, frame, tileX, tileY, {.rotation = angle});
    }
}

void releaseArena(const Instance& self) { destroy(nearest<oBossArenaDelayer>(self.x, self.y)); }

}  // namespace qp
