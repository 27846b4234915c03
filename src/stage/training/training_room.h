#pragma once

#include "core/rooms.h"
#include "stage/spawners.h"

namespace qp {

// The switches of the training menu, and the rows' last choices.
struct TrainingSwitches {
    bool autoSpawn = true;  // keeps one enemyToSpawn in the room
    bool infPlayerHP = false, infEnemyHP = false, instantCD = false, showHitboxes = false;
    int idxCurrentHub = 0, idxLastEnemySpawned = 0, idxLastItemSpawned = 0;
};

// Runs the training room: makes what the menu asks for, and applies its switches.
struct controller_training : spawn_controller, TrainingSwitches {
    static constexpr int maxSpawnCD = 30;

    Room currentWorld = Room::neoH;  // whose enemies the menu offers
    Kind itemToSpawn;
    bool controlSpawn = false, itemSpawn = false;  // a request waits for room
    int spawnCD = maxSpawnCD;

    void create() override;
    void keyEvents() override {}
    void step() override;
};

// The rows of the training menu. Each takes the place in its list, and what stands there.
void trainingSetHub(int index, Room hub);
void trainingSpawnEnemy(int index, Kind enemy);
void trainingSpawnItem(int index, Kind item);
// Switching it off takes back the health that it gave.
void trainingSetInfEnemyHP(bool on);
void clearTrainingEnemies();
// Puts the player and the room back as they began, and closes the menu.
void resetTrainingRoom();

}  // namespace qp
