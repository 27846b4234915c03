/*
 * Hands out a spawner's enemies one at a time, at its own place. A turn first takes the count from
 * the list, if there is one. If the spawner is armed it then runs the delay down or, with the
 * delay spent, uses one entry up and starts the delay again. A spawner with nothing left removes
 * itself at the end of its turn.
 */
#include "stage/arena/wave_spawner.h"

#include <algorithm>

#include "art/stage/arena.h"
#include "core/core.h"
#include "enemies/attackable.h"
#include "player/player.h"
#include "roster/street/pawn.h"
#include "stage/arena/arena.h"

namespace qp {
namespace {

// A list has the last word on how many are left.
void countList(spawn_wave& self) {
    if (self.enemySpawnList) self.spawnsLeft = static_cast<int>(self.enemySpawnList->size());
}

// A spawner in an arena waits until the arena is active and asks for a wave. In or out of one, it
// also waits while its last enemy is still referenced or the player is nearer than spawnDist.
bool isArmed(const spawn_wave& self, const oPlayer& pyxa) {
    const oArena* arena = arenaOf(self);
    if (arena && !(arena->needNewWave && arena->active)) return false;
    return self.enemyToSpawn && !self.spawnedEnemy && gapBetween(self, pyxa) >= self.spawnDist;
}

// Uses a turn up. None for a gap.
Kind takeNext(spawn_wave& self) {
    if (!self.enemySpawnList) {
        --self.spawnsLeft;
        return self.enemyToSpawn;
    }
    // back() needs a list that is not empty. The caller makes sure of it by recounting and testing
    // spawnsLeft before it comes here.
    const Kind next = self.enemySpawnList->back();
    self.enemySpawnList->pop_back();
    countList(self);
    return next;
}

void releaseEnemy(spawn_wave& self, Kind enemyKind, const oPlayer& pyxa) {
    createEffect(self.x, self.y, self.depth - 1, sSpawnFlash, {.scale = 1.5});
    Instance& spawned = spawn(enemyKind, self.x, self.y, self.depth);
    spawned.rotation = self.rotation;
    self.spawnedEnemy = spawned;
    auto* enemy = as<class_attackable>(spawned);
    // With both at the same x there is no side to turn to, so the enemy keeps its own facing.
    if (enemy && pyxa.x != spawned.x) enemy->facingDir = sign(pyxa.x - spawned.x);
}

}  // namespace

spawn_wave::spawn_wave() {
    deactiveOverride = true;
    enemyToSpawn = kind<oEnemy>;
}

void spawn_wave::step() { arenaCheckEnemies(*this); }

// Gaps are left out: a list of pawn, gap, pawn gives 2 here, while spawnsLeft is 3.
int spawn_wave::trueSpawnsLeft() const {
    if (!enemySpawnList) return spawnsLeft;
    return static_cast<int>(std::count_if(enemySpawnList->begin(), enemySpawnList->end(),
                                          [](Kind entry) { return static_cast<bool>(entry); }));
}

REGISTER_KIND(spawn_wave);

void arenaCheckEnemies(spawn_wave& self) {
    const oPlayer* pyxa = first<oPlayer>();
    if (!pyxa || gameIsPaused()) return;

    countList(self);
    if (self.spawnsLeft > 0 && isArmed(self, *pyxa)) {
        // The delay stands still while the spawner is not armed. From 15, fifteen armed turns
        // count down and the sixteenth releases.
        if (self.spawnDelay > 0) {
            --self.spawnDelay;
        } else {
            // A gap costs a turn and a full delay too, but leaves spawnedEnemy unset, so no kill
            // is needed before the next entry.
            if (const Kind next = takeNext(self)) releaseEnemy(self, next, *pyxa);
            self.spawnDelay = self.maxSpawnDelay;
        }
    }
    if (self.spawnsLeft <= 0) destroy(self);
}

}  // namespace qp
