/*
 * Gives an enemy its boss defaults, tells it when its arena is open and where the walls are, and
 * helps it choose and start moves. BossInit comes first and overwrites the enemy's settings, so a
 * boss's own values must be set after it. The arena tests then keep bossArenaActive and fill in
 * the box if it has none.
 */
#include "bosses/boss.h"

#include "enemies/enemy.h"
#include "stage/arena/arena.h"
#include "ui/hp_bar.h"

namespace qp {

void BossInit(class_attackable& self, BossRecord& record) {
    constexpr Real actionsPerAttack = 2.33;

    self.depth = self.ogDepth;
    EnemyInitialize(self);
    record = {};
    keepOwnDepth(self);
    SetEnemySprites(self, {});

    self.type = ENEMY_TYPE_BOSS;
    self.phase = BOSS_PHASE_ONE;
    self.deactiveOverride = self.countsToScore = self.momentumResist = true;
    self.playerDist = 999;

    self.weight = 0;
    self.walkSpeed = 7;
    self.turnaroundTime = 10;
    self.restFrames = 0;
    setActionCooldown(self, 30);
    // Reads the maxActionCD set just above, so the order matters: 2.33 * 30 gives 69.9 frames.
    setAttackCooldown(self, actionsPerAttack * self.maxActionCD);

    setHealth(self, 300);
    setArmor(self, 20);
    self.breakResist = 0.5;
    self.deadOverride = self.majorBossBoom = true;
    self.maxBoomTimer = 300;

    giveBossBar(self);
    self.hpBar->invisOverride = true;
}

void giveBossBar(class_attackable& self) {
    oHPBar& bar = *self.hpBar;
    bar.bossBar = true;
    bar.boss = self;
    bar.maxInitDelay = 60;
}

// Once the flag is true the arena is no longer asked. A call to arenaIsOpen can still clear it,
// since that one rewrites the flag each time.
bool arenaHasOpened(class_attackable& self) { return self.bossArenaActive || arenaIsOpen(self); }

bool arenaIsOpen(class_attackable& self) {
    self.bossArenaActive = inActiveArena(self);
    if (self.bossArenaActive && !hasBox(self)) static_cast<ArenaBox&>(self) = boxOf(*arenaOf(self));
    return self.bossArenaActive;
}

ArenaBox boxOf(const Instance& arena) {
    const Box walls = arena.box();
    // The far edges count as the last pixels inside, hence the + 1: walls from 0 to 1279 give a
    // right of 1280 and a middle of 640.
    const Real left = walls.left, right = walls.right + 1, top = walls.top, floor = walls.bottom + 1;
    return {left, right, (left + right) / 2, floor, top, (top + floor) / 2};
}

bool ultimateIsDue(const class_attackable& self, const BossRecord& record) {
    constexpr Real desperateAt = 0.33;
    return self.phase >= BOSS_PHASE_TWO && record.ultimateCD <= 0 && self.HP <= desperateAt * self.maxHP;
}

void pickAttack(class_attackable& self, std::initializer_list<EnemyScript> attacks, Real repeatChance) {
    // If the list held nothing but the last attack, the loop below would never end at a
    // repeatChance of 0.
    const bool hasChoice = std::any_of(attacks.begin(), attacks.end(),
                                       [&](const EnemyScript& attack) { return attack != self.lastAttack; });
    do {
        self.attackScript = choose(attacks);
    } while (hasChoice && self.attackScript == self.lastAttack && !Chance(repeatChance));
    self.lastAttack = self.attackScript;
}

void startAttack(class_attackable& self, EnemyScript attack) {
    // The attack's clock is left alone, so a caller that switches in mid-attack zeroes
    // elapsedATKFrames itself.
    self.attackScript = attack;
    self.state = ENEMY_STATE_ATTACK;
}

void startAction(class_attackable& self, EnemyScript action) {
    self.actionScript = action;
    self.state = ENEMY_STATE_ACTION;
}

}  // namespace qp
