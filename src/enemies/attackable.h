// The roots of everything that the player can hit or be hurt by.
#pragma once

#include "core/active.h"
#include "enemies/record.h"
#include "enemies/tags.h"

namespace qp {

// Anything that the player's attacks can reach. It has no step, and draws only its flashes.
struct class_attackable : class_active, EnemyRecord, EnemyContact, ArenaBox, PlayerFix {
    bool avoidsLedges = false;
    Real phase = BOSS_PHASE_ONE;
    Real shakeFrames;  // for kinds that shake themselves

    void create() override;
    void draw() override;
    void cleanUp() override;
};

// An ordinary enemy. It counts to the score, and an arena waits for it.
struct class_enemy : class_attackable {
    class_enemy() { avoidsLedges = true; }
    void create() override;
    void step() override;
    void draw() override;
    void drawScreen() override;
};

// An enemy that plays its clips on the skeletal clock. No query for class_enemy finds it.
struct class_enemySkel : class_attackable {
    class_enemySkel() { avoidsLedges = true; }
    void create() override;
    void step() override;
    void draw() override;
    void drawScreen() override;
};

// Hurts the player by touch, and takes no damage.
struct class_hazard : class_attackable {
    Real attackKBX, attackKBY;  // against enemies

    void create() override;
    void draw() override;
    void drawScreen() override;
};

// A spot on an enemy where hits count with the spot's own damageTaken and breakResist.
struct class_weakpoint : class_attackable {
    void create() override;
    void step() override;
    void draw() override;
};

// Resets the whole record and makes the health bar. Bosses run it a second time, and still have one bar.
void EnemyInitialize(class_attackable& self);

// A role that is left out repeats the one before it, and the first is then the current sprite.
struct SpriteRoles {
    Sprite resting, mask, running, jumping, hit;
    std::vector<Sprite> ko;  // left out: the current sprite
};
void SetEnemySprites(class_attackable& self, const SpriteRoles& roles);

// For the debug overlay.
std::string_view EnemyStateToString(EnemyState state);

// Gives a boss the bounds that its moves steer by.
void setEnemyArenaCoords(ArenaBox& self, Real left, Real right, Real midX, Real groundY, Real topY, Real midY);
// Those bounds as the room's map draws them, a box of that name: its bottom is the ground.
ArenaBox mapBox(std::string_view name);

// Adds a weak point, shaped as `area`, to the enemy's list.
class_weakpoint& CreateEnemyWeakpoint(class_attackable& self, Sprite area, Real damageTaken, Real breakResist,
                                      bool intangible = false);
// Poses the weak points as their enemy is posed.
void EnemyAnchorWeakpoints(class_attackable& self);

}  // namespace qp
