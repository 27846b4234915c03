// What makes an enemy a boss. See docs/bosses.md.
#pragma once

#include "enemies/attackable.h"

namespace qp {

struct oDangerLine;

// What a boss carries on top of the enemy's record. Derive from it beside class_enemy or class_enemySkel.
struct BossRecord {
    Real maxUltimateCD = 1800, ultimateCD = 1800;
    Real maxStrongAtkCD = 600, strongAtkCD = 600;
    Real maxAmmo = 5, ammo = 5;  // whatever its attacks count: each move that uses it says what
    Ref<oDangerLine> dangerLine;
};

// For a create event, after the parent's: resets the records to a boss's defaults.
void BossInit(class_attackable& self, BossRecord& record);
template <std::derived_from<BossRecord> Boss>
void BossInit(Boss& self) {
    BossInit(self, self);
}

// Moves its health bar to the bottom of the screen, where it fills a second after the arena opens.
void giveBossBar(class_attackable& self);

// --- Where it fights ---
//
// A boss's moves go by its box and never by the room's coordinates: the walls it keeps between (`arenaLeft`,
// `arenaRight`), its floor (`arenaGroundY`), the height it rises to (`arenaTopY`) and the middle it crashes into
// (`arenaMidX`, `arenaMidY`). A room whose fight needs other bounds than its arena's names the box in the boss's
// settings with `setEnemyArenaCoords`; a boss without one takes its arena's (`boxOf`) when it first finds it open.
// What else differs by room, the room sets on the boss in the same place.

// The arena's walls, floor and ceiling, and its middle.
ArenaBox boxOf(const Instance& arena);
inline bool hasBox(const ArenaBox& box) { return box.arenaRight > box.arenaLeft; }

// The two ways to wait for the arena; both keep bossArenaActive. This one stays true for good...
bool arenaHasOpened(class_attackable& self);
// ...and this one only while it stands in an arena whose fight is on.
bool arenaIsOpen(class_attackable& self);

// --- Choosing. A boss chooses a frame before the enemy step would start whatever is left in the slot. ---

inline bool attackIsDue(const class_attackable& self) { return self.attackCD <= 1; }
inline bool actionIsDue(const class_attackable& self) { return self.actionCD <= 1; }

// In its second phase, on the last third of its health, once the cooldown is spent.
bool ultimateIsDue(const class_attackable& self, const BossRecord& record);
template <std::derived_from<BossRecord> Boss>
bool ultimateIsDue(const Boss& self) {
    return ultimateIsDue(self, self);
}

// Puts one of the attacks in the slot, and remembers it. List an attack twice to make it twice as likely. Drawing the
// last attack again stands only with `repeatChance`.
void pickAttack(class_attackable& self, std::initializer_list<EnemyScript> attacks, Real repeatChance = 0);

// These set the slot and the state. The enemy step runs the script's next frame.
void startAttack(class_attackable& self, EnemyScript attack);
void startAction(class_attackable& self, EnemyScript action);

}  // namespace qp
