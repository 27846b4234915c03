/*
 * Each step lists the directions of the enemies off screen in the player's running arena, and
 * draw() puts a pointer for each on a circle around her. Her position is copied in the step, so
 * drawing needs no lookup.
 */
#include "art/stage/arena.h"
#include "core/core.h"
#include "enemies/attackable.h"
#include "player/player.h"
#include "stage/arena/arena.h"

namespace qp {
namespace {

// Points from the player to the enemies of her arena that are off screen. One serves a whole stage.
struct game_arena : Instance {
    struct Sighting {
        Real direction;
        bool attacking;
    };

    Real playerX, playerY;
    std::vector<Sighting> eOffscreenList;

    void step() override {
        const oPlayer* pyxa = first<oPlayer>();
        if (!pyxa) return;
        depth = pyxa->depth - 10;
        playerX = pyxa->x;
        playerY = pyxa->y;

        // Emptied before the checks below, so the pointers vanish once the fight stops or she
        // leaves the arena.
        eOffscreenList.clear();
        const oArena* arena = arenaOf(*pyxa);
        if (!arena || !arena->active || !arena->showArenaStats) return;
        for (const class_enemy* enemy : allTouching<class_enemy>(*arena)) {
            // Arena delayers turn countsToScore off, so no pointer leads to them.
            if (enemy->offscreenOverride || !enemy->visible || !enemy->countsToScore) continue;
            if (objectOnscreen(*enemy)) continue;
            eOffscreenList.push_back({directionBetween(*pyxa, *enemy), enemy->state == ENEMY_STATE_ATTACK});
        }
    }

    void draw() override {
        // The circle grows with the zoom value: 176 at 1, 352 at 2.
        const Real radius = 176 * camera().currentZoom;
        for (const Sighting& enemy : eOffscreenList) {
            // The flag picks the frame: 0 normally, 1 for an attacking enemy.
            drawSprite(sArenaPointer, enemy.attacking, playerX + alongX(radius, enemy.direction),
                       playerY + alongY(radius, enemy.direction),
                       {.scale = 0.5, .rotation = enemy.direction, .opacity = 0.9});
        }
    }
};

}  // namespace

REGISTER_KIND(game_arena);

}  // namespace qp
