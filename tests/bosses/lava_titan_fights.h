// The lava titan's three stages, where the spire's first draft stands them.
#pragma once

#include "bosses/arenas.h"
#include "bosses/lava_titan/lava_titan.h"

namespace qp {

// The room without the arenas of the other parts, so that the portal at the end of this stage's fight sets Pyxa down
// in the open.
template <class Part>
void onlyThisStage() {
    for (oArena& arena : each<oArena>()) {
        if (!touching<Part>(arena)) destroy(arena);
    }
}

// Sets Pyxa down at a spot of the room, and lets a frame go by.
template <class Part>
class TitanStage : public BossFight<Part> {
public:
    TitanStage(std::uint64_t seed, Real x, Real y) : BossFight<Part>(Room::spireAct1_Fi, {.seed = seed}) {
        onlyThisStage<Part>();
        player().x = x;
        player().y = y;
        this->run();
    }
};

// The shoulder's course: three rails at 272, 432 and 576 from the arena's left at 1968 to the shoulder at 4752, over
// a pit, with the flood behind them. Pyxa on the top rail at its start.
class ShoulderCourse : public TitanStage<oLavaTitan_shoulder> {
public:
    static constexpr Real startX = 2100, startY = 242;
    explicit ShoulderCourse(std::uint64_t seed = 1) : TitanStage(seed, startX, startY) {}
};

// The hand's hall: its box (1296, 2512, 1872, 2048, 1440, 1808), the hand at 2400 with its claws reaching left, and a
// platform at 1888 from 1472 to 1728. Pyxa where its portal sets her down, at the left of the floor.
class HandHall : public TitanStage<oLavaTitan_hand> {
public:
    static constexpr Real startX = 1424, startY = 2016, platformY = 1888;
    explicit HandHall(std::uint64_t seed = 1) : TitanStage(seed, startX, startY) {}
};

// The head's pit: its box (6416, 7664, 7040, 1264, 736, 1008), ledges at either side at 1082, three falling
// platforms between them over the pool, the head rising out of it at 7040 with its core at 1040, and Zizu. Pyxa on
// the left ledge.
class HeadPit : public TitanStage<oLavaTitan_head> {
public:
    static constexpr Real startX = 6528, startY = 1040;
    explicit HeadPit(std::uint64_t seed = 1) : TitanStage(seed, startX, startY) {}
};

}  // namespace qp
