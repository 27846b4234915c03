#pragma once

#include "enemies/attackable.h"
#include "enemies/segments.h"

namespace qp {

struct oEnemyLevi;

// A piece of the serpent. It passes its damage on to the head, until it has passed on all its health and breaks.
struct oEnemyLevi_segment : class_enemy, SegmentTrail {
    static constexpr Real health = 110;

    Ref<oEnemyLevi> boss;
    Ref<> prevSeg;
    bool isTail = false;  // the tail cannot be hit
    Real totalDamageTaken;

    oEnemyLevi_segment();
    void create() override;
    void step() override;
    void draw() override;
    void drawScreen() override;

    bool isBroken() const { return totalDamageTaken >= health; }
    bool isWholeBody() const { return !isTail && !isBroken(); }
};

// The serpent's head, which is hurt only through its body. It sleeps until the arena that it lies in wakes.
// A room gives it a home and, with setEnemyArenaCoords, the box that it charges across.
struct oEnemyLevi : class_enemy, SegmentTrail {
    static constexpr int segmentCount = 5;  // and a tail

    std::vector<Ref<oEnemyLevi_segment>> segmentList;  // front to back
    Real xTarg, yTarg;                                 // its home
    int ammo = 0;                                      // charges left in this series
    bool charging = false;

    oEnemyLevi();
    void create() override;
    void step() override;
    void onDestroy() override;
};

// Swims off, and crosses the arena at the player from one side after another.
void EATK_LeviathanCharge(oEnemyLevi& self);
// Keeps its body over the player, and drops lightning from it.
void EATK_LeviathanShock(oEnemyLevi& self);

}  // namespace qp
