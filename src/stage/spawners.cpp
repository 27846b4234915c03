/*
 * Puts enemies, items and nodes into the room, mostly on countdowns that the spawners keep
 * themselves. A step first asks whether the spawner may run, then counts down, then spawns and
 * resets the delay; the enemy and item spawners also use up spawnsLeft and remove themselves at 0.
 * The trigger works on the timed spawners it covers: they read its active flag, and it writes
 * their spawnDelay.
 */
#include "stage/spawners.h"

#include "art/stage/arena.h"
#include "core/core.h"
#include "gimmicks/pickups/node.h"
#include "player/player.h"
#include "roster/street/pawn.h"
#include "sound/common.h"
#include "stage/arena/arena.h"

namespace qp {
namespace {

// Where a trigArenaNodeSpawner's rows may start.
struct trigArenaNodeSpawnPoint : Zone {
    trigArenaNodeSpawnPoint() { deactiveOverride = true; }
};

// Makes something where the spawner is, and turned as it is.
Instance& spawnAt(const Instance& spawner, Kind made, bool keepAwake) {
    Instance& spawned = spawn(made, spawner.x, spawner.y, spawner.depth);
    spawned.rotation = spawner.rotation;
    // Only adds to the flag: a kind that stays awake by itself keeps doing so when keepAwake is
    // false.
    if (auto* active = as<class_active>(spawned)) active->deactiveOverride |= keepAwake;
    return spawned;
}

bool isAwake(spawn_timer& self) {
    constexpr Real arenaRange = 31968;
    // An arena settles it alone, whatever the distance; without one an active trigger is enough,
    // and last comes her distance. By default 96 to 3200 counts, so at 50 it sleeps.
    if (const oArena* arena = arenaOf(self)) {
        self.spawnRange = arenaRange;  // and so it stays after the fight
        return arena->active;
    }
    if (const auto* trigger = touching<trigSpawnTimer>(self); trigger && trigger->active) return true;

    const oPlayer* pyxa = first<oPlayer>();
    if (!pyxa) return false;
    const Real distance = gapBetween(self, *pyxa);
    return distance >= self.spawnDist && distance <= self.spawnRange;
}

bool hasRoom(const spawn_timer& self) {
    return !CollisionCheck(self, self.x, self.y) && !touching(self.enemyToSpawn, self) && !touching<oPlayer>(self);
}

void placeItem(spawn_noArena& self, bool onscreen) {
    if (onscreen) {
        playSound(snPlink);
        createEffect(self.x, self.y, self.depth - 1, sSpawnFlash);
    }
    Instance& item = spawnAt(self, self.itemToSpawn, !onscreen);
    if (self.scale) {
        item.scaleX = self.scaleX;
        item.scaleY = self.scaleY;
    }
    self.spawnedItem = item;
    self.spawnDelay = self.maxSpawnDelay;
    --self.spawnsLeft;
}

// Earlier points are favoured. Null if the room has none.
const Instance* pickNodeSpawnPoint() {
    constexpr Real chance = 0.2;
    // Each point has a chance of 0.2 as it is reached, so the second is taken in the first round
    // at 0.8 * 0.2 = 0.16. Rounds repeat until one is taken, and this check keeps a room without
    // points from looping forever.
    while (any<trigArenaNodeSpawnPoint>()) {
        for (const Instance& point : each<trigArenaNodeSpawnPoint>()) {
            if (Chance(chance)) return &point;
        }
    }
    return nullptr;
}

}  // namespace

spawn_timer::spawn_timer() {
    deactiveOverride = true;
    enemyToSpawn = kind<oEnemy>;
}

void spawn_timer::step() {
    if (inHitstop() || !isAwake(*this)) return;
    // The delay goes on falling below 0 while the place is blocked, so the enemy comes in the
    // first step that there is room.
    if (!enemyToSpawn || spawnDelay > 0 || !hasRoom(*this)) {
        --spawnDelay;
        return;
    }
    spawnedEnemy = spawnAt(*this, enemyToSpawn, true);
    spawnDelay = maxSpawnDelay;
    if (--spawnsLeft <= 0) destroy(*this);
}

void trigSpawnTimer::step() {
    const bool touched = touching<oPlayer>(*this);
    if (touched && !active) debugLog("spawn timers now active");
    active = touched;
    if (!active) return;

    const std::vector<spawn_timer*> spawners = allTouching<spawn_timer>(*this);
    Real soonest = 9999;
    for (const spawn_timer* spawner : spawners) soonest = min(soonest, spawner->spawnDelay);
    // Delays of 180, 60 and 90 all become 60. At 1 or less they are left alone, so that a blocked
    // spawner below 0 does not drag the others with it.
    if (spawners.size() < 2 || soonest <= 1) return;
    for (spawn_timer* spawner : spawners) spawner->spawnDelay = soonest;
}

spawn_noArena::spawn_noArena() { itemToSpawn = kind<oNode>; }

void spawn_noArena::step() {
    const bool onscreen = objectOnscreen(*this);
    if (arenaOf(*this) || !(onscreen || spawnOffscreen) || inHitstop()) return;

    const oPlayer* pyxa = first<oPlayer>();
    // The delay runs only once the last item is gone, so a full wait comes before the next.
    if (!spawnedItem && pyxa && gapBetween(*this, *pyxa) >= spawnDist) {
        if (spawnDelay > 0) {
            --spawnDelay;
        } else {
            placeItem(*this, onscreen);
        }
    }
    if (spawnsLeft <= 0) destroy(*this);
}

void trigArenaNodeSpawner::step() {
    if (playIsHalted() || !any<oPlayer>() || !inActiveArena(*this)) return;
    if (nodeSpawnTimer > 0) {
        --nodeSpawnTimer;
        return;
    }
    const Instance* start = pickNodeSpawnPoint();
    // The timer stays at 0, so the next step looks again.
    if (!start) return;

    for (int i = 0; i < nodes; ++i) {
        // With the default offsets a start at x 100 gives 100, 132, 164 and 196, at one height.
        oNode& node = spawn<oNode>(start->x + offX * i, start->y + offY * i, depth);
        node.addlX = velX;
        node.addlY = velY;
        node.deactiveOverride = true;
    }
    nodeSpawnTimer = maxNodeSpawnTimer;
}

spawn_controller::spawn_controller() {
    deactiveOverride = true;
    enemyToSpawn = kind<oEnemy>;
}

void spawn_controller::keyEvents() {
    constexpr int limit = 20;
    if (!keyHeld(Key::Ctrl) || !keyPressed(Key::G)) return;
    if (enemyToSpawn && countOf(enemyToSpawn) < limit) spawn(enemyToSpawn, x, y, depth);
}

REGISTER_KIND(spawn_timer);
REGISTER_KIND(trigSpawnTimer);
REGISTER_KIND(spawn_noArena);
REGISTER_KIND(trigArenaNodeSpawner);
REGISTER_KIND(trigArenaNodeSpawnPoint);
REGISTER_KIND(spawn_controller);

}  // namespace qp
