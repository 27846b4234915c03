#pragma once

#include "core/active.h"

namespace qp {

// Releases one enemy in each wave of its arena. Outside an arena it replaces each one that is beaten.
struct spawn_wave : Zone {
    Kind enemyToSpawn;
    int spawnsLeft = 3;  // with a list, its length
    // Instead of those two: used up from the back. An empty Kind sits a wave out.
    std::optional<std::vector<Kind>> enemySpawnList;

    Real spawnDist;  // the player must be at least so far away
    Real maxSpawnDelay = 45, spawnDelay = 15;
    Ref<> spawnedEnemy;

    spawn_wave();
    void step() override;

    // The enemies that it still owes.
    int trueSpawnsLeft() const;
};

// One turn of a spawner. It takes one in every step, and its arena gives it more during a wave.
void arenaCheckEnemies(spawn_wave& self);

}  // namespace qp
