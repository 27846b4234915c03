#pragma once

#include "core/active.h"

namespace qp {

// Releases an enemy every few seconds while the player is in range, its arena is active or its trigger is touched.
struct spawn_timer : Zone {
    Kind enemyToSpawn;
    int spawnsLeft = 200;
    Real maxSpawnDelay = 180, spawnDelay = 180;
    Real spawnDist = 96, spawnRange = 3200;  // the nearest and the farthest that she may be
    Ref<> spawnedEnemy;

    spawn_timer();
    void step() override;
};

// While the player is inside, it wakes the timed spawners that it covers and keeps them in step.
struct trigSpawnTimer : Zone {
    bool active = false;

    void step() override;
};

// Places an item, and another each time the last one is gone, but not while an arena covers it.
struct spawn_noArena : Zone {
    Kind itemToSpawn;
    int spawnsLeft = 1;
    Real maxSpawnDelay = 15, spawnDelay = 15;
    Real spawnDist;
    bool spawnOffscreen = false;
    bool scale = false;  // the item takes the spawner's
    Ref<> spawnedItem;

    spawn_noArena();
    void step() override;
};

// While its arena is active, sends rows of nodes drifting from the room's trigArenaNodeSpawnPoint markers.
struct trigArenaNodeSpawner : Zone {
    int nodes = 4;
    Real maxNodeSpawnTimer = 135, nodeSpawnTimer = 135;
    Real velX = -6, velY = 0;
    Real offX = 32, offY = 0;  // from one node of a row to the next

    void step() override;
};

// For developers: Ctrl+G makes an enemy here.
struct spawn_controller : Zone {
    Kind enemyToSpawn;

    spawn_controller();
    void keyEvents() override;
};

}  // namespace qp
